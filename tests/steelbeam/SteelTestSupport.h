#pragma once

// Sections of the steel beam tests from their published properties (SCI "Blue Book" section
// tables, one SDF20 data line each), load lists built from load records, and a moment capacity
// of 4.2.5 for plastic and compact sections that records what it was asked.

#include "fakes/RecordingPrompts.h"
#include "loads/BeamLoadList.h"
#include "project/StlSection.h"
#include "steelbeam/LtbCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vt::test
{

// Name, D, B, t, T, r, d, A, Ix, Iy, rx, ry, Zx, Sx, u, x.
inline constexpr const char* k457x191x67 =
    "UB,457,191,67,453.4,189.9,8.5,12.7,10.2,407.6,85.5,29400,1450,18.5,4.12,1300,1470,0.872,37.9,0";
inline constexpr const char* k610x229x125 =
    "UB,610,229,125,612.2,229.0,11.9,19.6,12.7,547.6,159,98600,3930,24.9,4.97,3220,3680,0.875,34.1,0";
inline constexpr const char* k305x165x40 =
    "UB,305,165,40,303.4,165.0,6.0,10.2,8.9,265.2,51.3,8500,764,12.9,3.86,560,623,0.889,31.0,0";
inline constexpr const char* k152x152x23 =
    "UC,152,152,23,152.4,152.2,5.8,6.8,7.6,123.6,29.2,1250,400,6.54,3.70,164,182,0.842,20.6,0";
inline constexpr const char* k200x100x6_3RHS =
    "RHS,200,100,28,200,100,6.3,6.3,9.45,181.1,35.8,1829,613,7.15,4.14,183,228,0,0,0";

inline std::unique_ptr<TStlSection> MakeSection(const char* line)
{
    QString s = QString::fromLatin1(line);
    s.remove(QLatin1Char(' '));
    auto sec = CreateStlSection(SectionTypeLetter(s.section(QLatin1Char(','), 0, 0)));
    EXPECT_TRUE(sec);
    if (sec) {
        EXPECT_TRUE(sec->ProcessFileDataLine(TSteelDataFileFormat::SDF20, s)) << line;
    }
    return sec;
}

inline TBeamLoadRec LoadRec(char typ, TLoadDur dur, QString v1, QString from = {}, QString thru = {})
{
    TBeamLoadRec r;
    r.TypChr = QLatin1Char(typ);
    r.Dur = dur;
    r.LdName = QStringLiteral("load");
    r.Ld1XP = std::move(v1);
    r.FromXP = std::move(from);
    r.ThruXP = std::move(thru);
    return r;
}

// A span (m; 0 for a cantilever alone) with dead and imposed full-length UDLs (kN/m).
inline void UdlSpan(TBeamLoadList& list, double span, double dead, double live)
{
    list.SetOwnerId(1);
    list.SetSpan(span);
    list.AddLoad(LoadRec('U', duDead, QString::number(dead)));
    list.AddLoad(LoadRec('U', duLive, QString::number(live)));
    list.RedoAll();
}

// One run of a buckling check on a section with its own line lists, modes and moment capacity.
struct LtbHarness {
    explicit LtbHarness(const char* line, TStlGrade grade = TStlGrade::S275)
        : sec(MakeSection(line)), grade(grade)
    {
    }

    TLtbRun run(bool checkAll)
    {
        return TLtbRun{*sec,
                       grade,
                       members,
                       loads,
                       checkAll,
                       flagIf,
                       printFullPbCalc,
                       print,
                       disp,
                       fail,
                       flag,
                       [this](float F, double M, int) {
                           shearAsked = F;
                           momentAsked = static_cast<float>(M);
                           // 4.2.5.2, class 1 and 2: Mc = py Sx <= 1.2 py Zx, N members.
                           const float py = static_cast<float>(sec->GetPy(grade));
                           return static_cast<float>(members) *
                                  std::min(py * sec->SMajor, 1.2f * py * sec->ZMajor) / 1000.0f;
                       },
                       BeamPages{}};
    }
    // The restraints of the span as entered, tidied, then the segment moments.
    void prepare(const TRestraintInput& in)
    {
        input = in;
        seg.TidyRestraints(input, loads.Span(), 7);
        seg.SegmentMoments(loads);
    }
    void span(bool checkAll = true)
    {
        TLtbRun r = run(checkAll);
        CheckSpanLTB(seg, r);
    }
    void cant(int c, bool checkAll = true)
    {
        TLtbRun r = run(checkAll);
        CheckCantLTB(seg, r, c, cantR1, cantR2);
    }
    bool printed(const QString& line) const { return print.contains(line); }
    // The first print line that starts with head (empty when none).
    QString printedStarting(const QString& head) const
    {
        for (const QString& l : print)
            if (l.startsWith(head))
                return l;
        return {};
    }

    RecordingPrompts prompts;
    std::unique_ptr<TStlSection> sec;
    TStlGrade grade;
    TBeamLoadList loads;
    TRestraintInput input;
    TSpanSegments seg;
    int members = 1;
    int flagIf = 99;
    bool printFullPbCalc = false;
    QString cantR1 = QStringLiteral("2.5L"), cantR2 = QStringLiteral("2.5L");
    QStringList print, disp;
    TFailModes fail, flag;
    float shearAsked = -1, momentAsked = -1;
};

} // namespace vt::test
