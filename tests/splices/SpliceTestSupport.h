#pragma once

// Splices for the tests: the shipped section catalogue, recording prompts, and a main link that
// answers a splice's questions about its beam from a small table (section, grade, members,
// location, span, and the factored moment and shear at each position asked).

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "fakes/RecordingPrompts.h"
#include "project/ItemTypes.h"
#include "project/SteelCatalogue.h"
#include "splices/VTEPSplice.h"
#include "splices/VTFPSplice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>

// Readable texts in the test messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vt::test
{

struct FakeBeam {
    int sectionIdx = -1;
    int grade = 0; // 0 S275, 1 S355
    int members = 1;
    QString location = QStringLiteral("Grid 3");
    float span = 6.0f;
    // Factored moment and shear at a position (m, rounded to mm).
    std::map<int, std::pair<float, float>> actions;
};

// The shipped section catalogue, read by the first test that asks and kept for the rest.
inline void LoadShippedSections()
{
    if (SteelCatalogue().SteelLoaded())
        return;
    QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    SteelCatalogue().LoadSteelDataFile(path);
}

class SpliceFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { LoadShippedSections(); }

    void SetUp() override
    {
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        MainLink::setCurrent(&link);
        const auto beamOf = [this](MsgParam w) -> FakeBeam* {
            auto it = beams.find(static_cast<int>(w));
            return it == beams.end() ? nullptr : &it->second;
        };
        link.setHandler(Msg::wmGetItemSectionIndex, [beamOf](MsgParam w, MsgParam) -> MsgResult {
            FakeBeam* b = beamOf(w);
            return b ? b->sectionIdx : -1;
        });
        link.setHandler(Msg::wmGetItemSteelGrade, [beamOf](MsgParam w, MsgParam) -> MsgResult {
            FakeBeam* b = beamOf(w);
            return b ? b->grade : 0;
        });
        link.setHandler(Msg::wmGetBeamNoOfSecs, [beamOf](MsgParam w, MsgParam) -> MsgResult {
            FakeBeam* b = beamOf(w);
            return b ? b->members : 0;
        });
        link.setHandler(Msg::wmGetBeamLocation, [beamOf](MsgParam w, MsgParam) -> MsgResult {
            FakeBeam* b = beamOf(w);
            SetMsgStr(b ? b->location : QString());
            return 0;
        });
        link.setHandler(Msg::wmGetBeamSpan, [beamOf](MsgParam w, MsgParam) -> MsgResult {
            FakeBeam* b = beamOf(w);
            return b ? FloatResult(b->span) : 0;
        });
        const auto action = [beamOf](MsgParam w, MsgParam l, bool moment) -> MsgResult {
            FakeBeam* b = beamOf(w);
            if (!b)
                return 0;
            const float x = ResultAsFloat(static_cast<MsgResult>(l));
            auto it = b->actions.find(static_cast<int>(std::lround(x * 1000)));
            if (it == b->actions.end())
                return FloatResult(0);
            return FloatResult(moment ? it->second.first : it->second.second);
        };
        link.setHandler(Msg::wmGetDesignBMat,
                        [action](MsgParam w, MsgParam l) { return action(w, l, true); });
        link.setHandler(Msg::wmGetDesignSFat,
                        [action](MsgParam w, MsgParam l) { return action(w, l, false); });
    }

    void TearDown() override { MainLink::setCurrent(nullptr); }

    static int idx(const char* name)
    {
        const int i = SectionIndexOf(QString::fromLatin1(name));
        EXPECT_GE(i, 0) << name;
        return i;
    }

    // A beam numbered `id` of the section, with the actions at the positions.
    FakeBeam& beam(int id, const char* section, int grade = 0)
    {
        FakeBeam& b = beams[id];
        b.sectionIdx = idx(section);
        b.grade = grade;
        return b;
    }

    static bool hasLine(const QStringList& lines, const QString& text)
    {
        for (const QString& l : lines)
            if (l.contains(text))
                return true;
        return false;
    }

    MainLink link;
    std::map<int, FakeBeam> beams;
    RecordingPrompts prompts;
};

// The end-plate splice of the hand calculations: plate 310 x 165 x 15, 3 pairs of M20 at 90 cross
// centres, rows 60 and 200 below the top of the plate, pitch 50.
inline void ThreePairsOfM20(TEPSpliceData& d)
{
    d.EPPlateHt = 310;
    d.EPPlateWid = 165;
    d.EPPlateThk = 15;
    d.EPBoltDiam = 20;
    d.EPBoltPairs = 3;
    d.EPBoltHPitch = 90;
    d.EPBoltVPitch = 50;
    d.EPBolt1Down = 60;
    d.EPBolt2Down = 200;
}

} // namespace vt::test
