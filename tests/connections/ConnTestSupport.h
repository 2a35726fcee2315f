#pragma once

// A connection test project: the shipped steel catalogue, a main link answering the beam and
// support messages from a table of fake members, and recording prompts.

#include "connections/EndPlateConn.h"
#include "connections/FinPlateConn.h"
#include "connections/WebCleatConn.h"
#include "core/MainLink.h"
#include "fakes/RecordingPrompts.h"
#include "project/SteelCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace vt::test
{

// The most M20 rows at 70 mm that a plate or cleats `L` long hold, centred, with the least end distance (2d =
// 40 mm on a fin plate, 1.25 x 22 = 27.5 mm elsewhere), as the layout from 0 takes them: at least
// one (two on a fin plate, whose single bolt carries no moment). The end distances then stay below
// 40 + 35 = 75 mm, within 11te of any plate 7 mm thick or more.
inline int MostBoltRows(TItemTypes kind, int L)
{
    const double least = kind == FinPlate ? 40 : 27.5;
    int n = 1;
    while (n < 15 && (L - n * 70) / 2.0 >= least)
        ++n;
    return std::max(n, kind == FinPlate ? 2 : 1);
}

// A beam or column item as the connection sees it through the messages.
struct FakeMember {
    QString section;
    TStlGrade grade = TStlGrade::S275;
    float r1 = 0, r2 = 0; // factored reactions, kN; NaN: not found
    int restCond = 4;     // 1 = full lateral restraint
    int noOfSecs = 1;
    float cantL = 0, cantR = 0;
    bool throwOnSecs = false; // the member-count request raises an error
    bool throwOnRestraint = false;
    TItemTypes kind = whStlBeam; // a column support: whStlCol
    // least factored reactions (the beam's uplift pattern), kN; NaN: none given
    float least1 = std::numeric_limits<float>::quiet_NaN(), least2 = std::numeric_limits<float>::quiet_NaN();
};

// A section's name as a case gives it.
inline QString SectionName(const char* name)
{
    return QString::fromUtf8(name);
}
inline QString SectionName(const QString& name)
{
    return name;
}

// A drawn connection's description (for a failing case's trace): its kind, members, bolts, plate,
// bolt line and top clearance.
template <class Case> std::string DrawnName(const Case& e)
{
    return QStringLiteral("%1 %2 to %3 %4, %5 M%6 at %7, %8 x %9 x %10, a %11, %12 below the top")
        .arg(e.kind == WebCleat   ? QStringLiteral("cleats")
             : e.kind == FinPlate ? QStringLiteral("fin plate")
                                  : QStringLiteral("end plate"))
        .arg(SectionName(e.beam), SectionName(e.support))
        .arg(e.to == cnStnFlange ? QStringLiteral("flange") : QStringLiteral("web"))
        .arg(e.bolts)
        .arg(e.diameter)
        .arg(e.pitch)
        .arg(e.length)
        .arg(e.width)
        .arg(e.thickness)
        .arg(e.offset)
        .arg(e.top)
        .toStdString();
}

class ConnTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        LoadSteelDataFile(path);
    }

    void SetUp() override
    {
        MainLink::setCurrent(&link);
        // The members are items of their kind; any other number names no item.
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            auto it = members.find(int(w));
            return it == members.end() ? MsgResult(Nul) : MsgResult(it->second.kind);
        });
        link.setHandler(Msg::wmGetItemSteelSection, [this](MsgParam w, MsgParam) -> MsgResult {
            auto it = members.find(int(w));
            return it == members.end() ? 0 : ObjectResult(FindSection(it->second.section));
        });
        link.setHandler(Msg::wmGetItemSteelGrade, [this](MsgParam w, MsgParam) -> MsgResult {
            auto it = members.find(int(w));
            return it == members.end() ? 0 : MsgResult(it->second.grade);
        });
        link.setHandler(Msg::wmGetItemR1Total, [this](MsgParam w, MsgParam) {
            auto it = members.find(int(w));
            return it == members.end() ? FloatMissingResult() : FloatResult(it->second.r1);
        });
        link.setHandler(Msg::wmGetItemR2Total, [this](MsgParam w, MsgParam) {
            auto it = members.find(int(w));
            return it == members.end() ? FloatMissingResult() : FloatResult(it->second.r2);
        });
        for (const bool r1 : {true, false})
            link.setHandler(
                r1 ? Msg::wmGetBeamR1FactMin : Msg::wmGetBeamR2FactMin, [this, r1](MsgParam w, MsgParam) {
                    auto it = members.find(int(w));
                    return it == members.end() ? FloatMissingResult()
                                               : FloatResult(r1 ? it->second.least1 : it->second.least2);
                });
        link.setHandler(Msg::wmGetBeamRestCond, [this](MsgParam w, MsgParam) -> MsgResult {
            auto it = members.find(int(w));
            if (it != members.end() && it->second.throwOnRestraint)
                throw std::runtime_error("restraint lost");
            return it == members.end() ? 0 : it->second.restCond;
        });
        link.setHandler(Msg::wmGetBeamNoOfSecs, [this](MsgParam w, MsgParam) -> MsgResult {
            auto it = members.find(int(w));
            if (it != members.end() && it->second.throwOnSecs)
                throw std::runtime_error("member count lost");
            return it == members.end() ? 0 : it->second.noOfSecs;
        });
        link.setHandler(Msg::wmGetBeamLHCantLen, [this](MsgParam w, MsgParam) {
            auto it = members.find(int(w));
            return FloatResult(it == members.end() ? -1.0f : it->second.cantL);
        });
        link.setHandler(Msg::wmGetBeamRHCantLen, [this](MsgParam w, MsgParam) {
            auto it = members.find(int(w));
            return FloatResult(it == members.end() ? -1.0f : it->second.cantR);
        });
    }

    void TearDown() override { MainLink::setCurrent(nullptr); }

    // The connection of the cases is item 9 (its members, items 5 to 8, come before it).
    static constexpr int kConnItem = 9;

    // The first case: 254x146x31 UB S275 to the flange of a 203x203x46 UC S275; 2 M20 8.8 at
    // 70 mm; plate or cleats 160 long, 20 below the beam top; end clearance 10; no load. The kinds'
    // own defaults give 2 No 90x90x10 cleats with a = 50, a 90 x 8 fin plate with a = 50 and 8 mm
    // welds, and a 150 x 8 end plate at 90 mm cross-centres with 6 mm welds.
    template <class Kind> std::unique_ptr<Kind> FirstCase(TItemTypes kind)
    {
        auto c = std::make_unique<Kind>(kind, kConnItem, kConnItem, woConn);
        c->Data.SupportedSecName = QStringLiteral("254x146x31 UB");
        c->Data.SupportSecName = QStringLiteral("203x203x46 UC");
        c->Data.ConnTo = cnStnFlange;
        c->Data.ConnLoad = 0;
        c->Data.Bolt = BoltBlock{};
        c->Data.PlateLen = 160;
        c->Data.TopCl = 20;
        c->Data.EndCl = 10;
        c->Data.PlateThk = kind == WebCleat ? 10 : 8;
        c->Data.ForgetLayout(); // the sizes given here are the engineer's
        return c;
    }
    std::unique_ptr<TVTWebCleatConn> Cleats() { return FirstCase<TVTWebCleatConn>(WebCleat); }
    std::unique_ptr<TVTFinPlateConn> Fin() { return FirstCase<TVTFinPlateConn>(FinPlate); }
    std::unique_ptr<TVTEndPlateConn> EndPlateCase() { return FirstCase<TVTEndPlateConn>(EndPlate); }
    // The first case as the given kind of connection.
    std::unique_ptr<TBaseConnect> FirstCaseOfKind(TItemTypes kind)
    {
        if (kind == WebCleat)
            return Cleats();
        if (kind == FinPlate)
            return Fin();
        return EndPlateCase();
    }

    // A connection drawn from a case's fields (its kind, beam, support, grade, plate, bolts, bolt
    // line, top clearance and notch); a length of 0 is laid out by the program. A beam's web takes
    // its load from a restrained beam item (item 5), whose R1 reaction Load sets.
    template <class Case> std::unique_ptr<TBaseConnect> MakeDrawn(const Case& e)
    {
        std::unique_ptr<TBaseConnect> c = FirstCaseOfKind(e.kind);
        const QString beam = SectionName(e.beam);
        c->Data.SupportedSecName = beam;
        c->Data.SupportedSecGrade = e.grade;
        c->Data.SupportSecName = SectionName(e.support);
        c->Data.SupportSecGrade = e.grade;
        c->Data.ConnTo = e.to;
        c->Data.PlateLen = e.length;
        if (e.length == 0)
            c->Data.LengthFromZero = false;
        c->Data.PlateWid = e.width;
        c->Data.PlateThk = e.thickness;
        c->Data.Bolt.No = static_cast<std::uint16_t>(std::max(e.bolts, 0));
        c->Data.Bolt.Diam = static_cast<std::uint16_t>(e.diameter);
        c->Data.Bolt.Pitch = static_cast<std::uint16_t>(e.pitch);
        c->Data.Bolt.Grade = e.boltGrade;
        c->Data.Offset = e.offset;
        c->Data.TopCl = e.top;
        c->Data.WeldSize = static_cast<std::uint16_t>(std::max(6, (8 * e.thickness + 9) / 10));
        c->Data.NL = e.notchLength;
        c->Data.NDT = e.notchTop;
        c->Data.NDB = e.notchBottom;
        if (e.to == cnBeamWeb) {
            members[5] = FakeMember{beam, e.grade, 0, 0, 1};
            c->Data.BeamNo = 5;
        }
        return c;
    }
    // A drawn connection checked under `kN`: its own load, or its beam item's R1 reaction.
    void Load(TBaseConnect& c, float kN)
    {
        if (c.Data.BeamNo > 0)
            members[c.Data.BeamNo].r1 = kN;
        else
            c.Data.ConnLoad = kN;
        c.Check();
    }

    // The notched case: the first case's cleats into the web of a 406x178x54 UB, 40 below the
    // top, carrying the R1 reaction of beam item 5 (a 254x146x31 UB).
    std::unique_ptr<TVTWebCleatConn> NotchedCleats(int restCond, float r1 = 0)
    {
        members[5] = FakeMember{QStringLiteral("254x146x31 UB"), TStlGrade::S275, r1, 0, restCond};
        auto c = Cleats();
        c->Data.BeamNo = 5;
        c->Data.SupportSecName = QStringLiteral("406x178x54 UB");
        c->Data.ConnTo = cnBeamWeb;
        c->Data.TopCl = 40;
        return c;
    }

    static bool Contains(const QStringList& lines, const QString& text)
    {
        for (const QString& l : lines)
            if (l.contains(text))
                return true;
        return false;
    }

    MainLink link;
    RecordingPrompts prompts;
    std::map<int, FakeMember> members;
};

} // namespace vt::test
