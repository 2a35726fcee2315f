#pragma once

// Columns for the tests: the shipped section catalogue loaded once into the program's catalogue,
// recording prompts, and a column built from its section name, grade, length, effective
// lengths and loads.

#include "columns/VTStanchion.h"
#include "fakes/RecordingPrompts.h"
#include "project/SteelCatalogue.h"

#include <gtest/gtest.h>

#include <memory>

namespace vt::test
{

inline void LoadShippedCatalogue()
{
    if (SteelCatalogue().SteelLoaded())
        return;
    QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    SteelCatalogue().LoadSteelDataFile(path);
}

struct LoadInput {
    char at; // 'A', '1'..'4'
    TLoadDur dur;
    const char* load;
    const char* offset = "";
};

class ColumnFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { LoadShippedCatalogue(); }
    void SetUp() override { ASSERT_TRUE(SteelCatalogue().SteelLoaded()); }

    // A column checking `section` (soCheck) in `grade`, `lengthM` long, effective lengths
    // `effMajor` and `effMinor` (texts as typed).
    std::unique_ptr<TVTStanchion> column(const char* section, TStlGrade grade, float lengthM,
                                         const char* effMajor = "1.0L", const char* effMinor = "1.0L",
                                         std::initializer_list<LoadInput> loads = {}, int id = 5)
    {
        auto c = std::make_unique<TVTStanchion>(whStlCol, id, id, woStanch);
        const int idx = SectionIndexOf(QString::fromLatin1(section));
        EXPECT_GE(idx, 0) << section;
        c->Data->SetStlSort(TStlOrder::soCheck);
        c->Data->SetStlSecIdx(idx);
        c->Data->SetStlGrade(grade);
        c->Loads->SetLengthm(lengthM);
        c->Loads->SetEffLenXPMajor(QString::fromLatin1(effMajor));
        c->Loads->SetEffLenXPMinor(QString::fromLatin1(effMinor));
        c->Loads->Location = QStringLiteral("Grid B2");
        for (const LoadInput& l : loads)
            addLoad(*c, l);
        return c;
    }

    static TBaseColLoad* addLoad(TVTStanchion& c, const LoadInput& l)
    {
        TBaseColLoad* ld = c.Loads->AddLoad();
        ld->SetActsAt(QLatin1Char(l.at));
        ld->SetDur(l.dur);
        ld->SetLoadXP(QString::fromLatin1(l.load));
        ld->SetOffsetXP(QString::fromLatin1(l.offset));
        return ld;
    }

    // True when some line of `lines` contains `text`.
    static bool hasLine(const QStringList& lines, const QString& text)
    {
        for (const QString& l : lines)
            if (l.contains(text))
                return true;
        return false;
    }

    RecordingPrompts prompts;
};

} // namespace vt::test
