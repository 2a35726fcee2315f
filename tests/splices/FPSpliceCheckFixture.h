#pragma once

// A flange-plate splice checked as the engineer reads it, for tests: a beam-owned splice on a test
// section of its own (the 300x150 of FPSpliceCheckTest.cpp and others), the beam's answers to it, and
// its detailing and design check run and read.

#include "SpliceTestSupport.h"

#include "project/StlSection.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace vt::test
{

inline std::unique_ptr<TStlSection> MakeSection(const char* line)
{
    const QString s = QString::fromLatin1(line);
    auto sec = CreateStlSection(SectionTypeLetter(s.section(QLatin1Char(','), 0, 0)));
    EXPECT_TRUE(sec && sec->ProcessFileDataLine(TSteelDataFileFormat::SDF20, s)) << line;
    return sec;
}

constexpr const char* k300x150 =
    "UB,300,150,40,300.0,150.0,7.0,10.0,10.2,259.6,50.0,8000,600,12.6,3.46,533,600,0.88,30.0,0";
// B 173.0 and d 247.3 for the default dimensions; t 7.0, r 10.2.
constexpr const char* k290x173 =
    "UB,290,173,45,290.0,173.0,7.0,10.0,10.2,247.3,55.0,9000,800,12.8,3.8,620,700,0.88,30.0,0";
// d = 220.0 exactly, for the web plate height rule.
constexpr const char* k260x150 =
    "UB,260,150,35,260.0,150.0,7.0,10.0,10.0,220.0,45.0,6000,550,11.5,3.5,460,520,0.88,30.0,0";

// A beam-owned splice on a section of the test's own.
class TestBeamSplice : public TVTFPBeamSplice
{
public:
    explicit TestBeamSplice(TStlSection* sec) : TVTFPBeamSplice(BeamFPSplice, 7, 1, woSplice), sec_(sec) {}
    TStlSection* StlSec() override { return sec_; }

private:
    TStlSection* sec_;
};

class FPSpliceCheck : public SpliceFixture
{
protected:
    void SetUp() override
    {
        SpliceFixture::SetUp();
        link.setHandler(Msg::wmGetBeamRestCond, [this](MsgParam, MsgParam) -> MsgResult {
            if (throwOnRestraint)
                throw std::runtime_error("restraint lost");
            return restCond;
        });
        link.setHandler(Msg::wmGetBeamNoOfSecs, [this](MsgParam, MsgParam) -> MsgResult { return noOfSecs; });
        link.setHandler(Msg::wmProjectChanged, [this](MsgParam, MsgParam) -> MsgResult {
            ++projectChanged;
            return 0;
        });
    }
    // The splice described at the top, beam-owned, on the 300x150 section or another.
    std::unique_ptr<TestBeamSplice> BeamCase(const char* section = k300x150)
    {
        sections.push_back(MakeSection(section));
        auto s = std::make_unique<TestBeamSplice>(sections.back().get());
        TFPSpliceData& d = s->Data();
        d.FPPlateLen = 320;
        d.FPPlateWid = 150;
        d.FPPlateThk = 12;
        d.FPBoltDiam = 20;
        d.FPBoltPairs = 2;
        d.FPBolt1Pitch = 80;
        d.FPBoltLPitch = 80;
        d.FPBoltHPitch = 70;
        d.FPWPWid = 180;
        d.FPWPHt = 220;
        d.FPWPThk = 8;
        d.FPWPBoltDiam = 20;
        d.FPWPBoltPairs = 3;
        d.FPWPBoltVPitch = 70;
        d.FPWPBoltHPitch = 80;
        d.Span = 6;
        d.xPos1 = 2;
        d.BM1 = d.BMDes = 100;
        d.SF1 = d.SFDes = 150;
        return s;
    }

    // Detailing, then the design check when the detailing passes; true when it passed.
    static bool Run(TVTFPSplice& s)
    {
        s.PrintLines.clear();
        s.DispLines.clear();
        const bool ok = s.CheckDetailingOK();
        if (ok)
            s.CheckSplice();
        return ok;
    }

    static bool Has(const QStringList& lines, const QString& line) { return lines.contains(line); }
    static bool HasPart(const QStringList& lines, const QString& text)
    {
        for (const QString& l : lines)
            if (l.contains(text))
                return true;
        return false;
    }

    int restCond = 4;
    int noOfSecs = 1;
    bool throwOnRestraint = false;
    int projectChanged = 0;
    std::vector<std::unique_ptr<TStlSection>> sections;
};

} // namespace vt::test
