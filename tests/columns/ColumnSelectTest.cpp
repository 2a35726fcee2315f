// Section selection: the walk through the catalogue, the allowed types, the quick and full
// checks agreeing, the case where nothing passes, and the S275 hollow-section query.

#include "ColumnTestSupport.h"
#include "SectionTypeSets.h"

#include "columns/ColumnEditModel.h"
#include "columns/ColumnMessages.h"
#include "core/PlainText.h"

#include "core/Evaluator.h"
#include "fakes/FakeClock.h"
#include "loads/ReactionSource.h"
#include "project/StlSection.h"

#include <cmath>

namespace vt::test
{
namespace
{

// Records the section of every check the selection runs.
class RecordingColumn : public TVTStanchion
{
public:
    using TVTStanchion::TVTStanchion;
    bool Calc(bool CheckAll) override
    {
        (CheckAll ? full : quick).push_back(Data->GetStlSecIdx());
        return TVTStanchion::Calc(CheckAll);
    }
    std::vector<int> quick, full;
};

class ColumnSelectTest : public ColumnFixture
{
protected:
    void TearDown() override { FreeDefaultColumnData(); }

    std::unique_ptr<RecordingColumn> designed(const char* useWhat, const char* load, float length = 4)
    {
        auto c = std::make_unique<RecordingColumn>(whStlCol, 3, 3, woStanch);
        c->Data->SetStlSort(TStlOrder::soWeight);
        c->Data->SetUseWhat(QString::fromLatin1(useWhat));
        c->Data->SetStlGrade(TStlGrade::S275);
        c->Loads->SetLengthm(length);
        addLoad(*c, {'A', duDead, load});
        return c;
    }
};

TEST_F(ColumnSelectTest, ByWeightVisitsOnlyAllowedTypesFromTheLightest)
{
    auto c = designed("BC", "600");
    c->AutoSelect();
    ASSERT_FALSE(c->quick.empty());
    float lastArea = 0;
    for (int idx : c->quick) {
        TStlSection* s = SectionAt(idx);
        EXPECT_TRUE(s->SecCode() == QLatin1Char('B') || s->SecCode() == QLatin1Char('C'))
            << s->Name().toStdString();
        EXPECT_GE(s->CSA, lastArea);
        lastArea = s->CSA;
    }
    // The first section tried is the lightest B or C section of the catalogue.
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* s = SectionAt(i);
        if (s->SecCode() == QLatin1Char('B') || s->SecCode() == QLatin1Char('C')) {
            EXPECT_GE(s->CSA, SectionAt(c->quick.front())->CSA);
        }
    }
    // The chosen section is the last one tried, it passes the full check, and every lighter
    // candidate failed.
    ASSERT_EQ(c->full.size(), 1u);
    EXPECT_EQ(c->full.front(), c->quick.back());
    EXPECT_EQ(c->Data->GetStlSecIdx(), c->quick.back());
    EXPECT_TRUE(c->MemberOK());
    EXPECT_LE(c->SumStress, 1.0f);
    // The choice becomes the default for new columns.
    EXPECT_EQ(DefaultColumnData().GetStlSecIdx(), c->quick.back());
}

TEST_F(ColumnSelectTest, EmptyUseWhatIsTakenAsColumns)
{
    auto c = designed("", "600");
    c->AutoSelect();
    EXPECT_EQ(c->Data->GetUseWhat(), QStringLiteral("C"));
    for (int idx : c->quick)
        EXPECT_EQ(SectionAt(idx)->SecCode(), QLatin1Char('C'));
}

TEST_F(ColumnSelectTest, NothingPassesKeepsTheLastAllowedCandidate)
{
    auto c = designed("C", "1000000");
    c->AutoSelect();
    TStlSection* s = c->GetSection();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SecCode(), QLatin1Char('C'));
    EXPECT_EQ(c->Data->GetStlSecIdx(), c->quick.back());
    EXPECT_TRUE(c->FailModes.contains(fmNoSection));
    EXPECT_TRUE(hasLine(c->PrintLines, QStringLiteral("no suitable section found")));
    // The next design run starts again and is not marked by the last one's result alone.
    c->Loads->At(0)->SetLoadXP(QStringLiteral("100"));
    c->AutoSelect();
    EXPECT_FALSE(c->FailModes.contains(fmNoSection));
}

TEST_F(ColumnSelectTest, MissingInputKeepsTheSection)
{
    auto c = designed("BC", "600", 0);
    const int before = c->Data->GetStlSecIdx();
    c->AutoSelect();
    EXPECT_EQ(c->quick.size(), 1u);
    EXPECT_EQ(c->Data->GetStlSecIdx(), before);
    EXPECT_TRUE(hasLine(c->DispLines, QStringLiteral("Column length not yet entered")));
    EXPECT_FALSE(c->FailModes.contains(fmNoSection));
}

// No message box opens during the trial passes: the message about a load that cannot be found
// is shown once, after the selection.
TEST_F(ColumnSelectTest, MessagesWaitForTheEndOfTheSelection)
{
    // Item 1 is before item 3 but is not there: a reference the engineer must correct.
    struct NoItems : ReactionSource {
        NoItems() { SetReactions(this); }
        ~NoItems() override { SetReactions(nullptr); }
        double reaction(int, int, ReactionKind) override { return std::nan(""); }
        ReactionItem itemKind(int) override { return ReactionItem::None; }
    } none;
    auto c = designed("C", "600");
    addLoad(*c, {'A', duDead, "#1R1"});
    c->AutoSelect();
    EXPECT_GT(c->quick.size(), 0u);
    int boxes = 0;
    for (const auto& s : prompts.shown)
        if (s.title == QStringLiteral("B/F load data error"))
            ++boxes;
    EXPECT_EQ(boxes, 1);
}

// Advance sections: by weight, 152x152x37 UC fails 850 kN at 3 m (Pc about 781 kN) and the
// Advance 152x152x44 UC passes (about 938 kN); the next, 203x203x46 UC, passes (1198 kN).
TEST_F(ColumnSelectTest, AdvanceSectionsUsedFlaggedOrIgnored)
{
    struct Restore {
        TUseAdvSteel saved = PRJInfo().UseAdvSteel;
        ~Restore() { PRJInfo().UseAdvSteel = saved; }
    } restore;
    const int adv44 = SectionIndexOf(QStringLiteral("152x152x44 UC"));
    const int uc46 = SectionIndexOf(QStringLiteral("203x203x46 UC"));
    ASSERT_TRUE(SectionAt(adv44)->IsAdvance());

    PRJInfo().UseAdvSteel = uAdvUse;
    auto c = designed("C", "607.15", 3); // 1.4 x 607.15 = 850 kN
    c->AutoSelect();
    EXPECT_EQ(c->Data->GetStlSecIdx(), adv44);

    PRJInfo().UseAdvSteel = uAdvFlag;
    prompts.shown.clear();
    c->AutoSelect();
    EXPECT_EQ(c->Data->GetStlSecIdx(), uc46);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, RecordingPrompts::Shown::Flash);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Column 3"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Advance section 152 x 152 x 44 UC skipped"));
    const QString note =
        QStringLiteral("<n>Non BS4 Advance section 152 x 152 x 44 UC would also be suitable");
    for (const QStringList* lines : {&c->PrintLines, &c->DispLines}) {
        qsizetype use = -1;
        for (qsizetype i = 0; i < lines->size() && use < 0; ++i)
            use = lines->at(i).startsWith(QStringLiteral("Use <s>")) ? i : -1;
        ASSERT_GE(use, 0);
        EXPECT_EQ(lines->value(use + 1), QString());
        EXPECT_EQ(lines->value(use + 2), note);
    }
    // A second run flashes again but adds no note.
    c->AutoSelect();
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_FALSE(c->PrintLines.contains(note));

    PRJInfo().UseAdvSteel = uAdvIgnore;
    c->quick.clear();
    prompts.shown.clear();
    c->AutoSelect();
    EXPECT_EQ(c->Data->GetStlSecIdx(), uc46);
    EXPECT_TRUE(prompts.shown.empty());
    for (int idx : c->quick) {
        EXPECT_FALSE(SectionAt(idx)->IsAdvance()) << SectionAt(idx)->Name().toStdString();
    }
}

// A selection's trial passes (no report lines, the loads and lengths evaluated once) give the
// verdict and stress sum of the full calculation for every section of the catalogue.
class TrialColumn : public TVTStanchion
{
public:
    using TVTStanchion::TVTStanchion;
    bool trial()
    {
        EvalNoDialogScope noDialog;
        fTrialPass = true;
        const bool ok = Calc(false);
        fTrialPass = false;
        fInputsReady = true;
        return ok;
    }
    void endTrials() { fInputsReady = false; }
};

TEST_F(ColumnSelectTest, TrialAndFullChecksAgreeForEverySection)
{
    struct Load {
        char at;
        TLoadDur dur;
        const char* load;
        const char* offset;
    };
    const std::vector<std::vector<Load>> columns = {
        {{'A', duDead, "450", ""}, {'A', duLive, "300", ""}},
        {{'A', duDead, "300", ""}, {'1', duDead, "60", "100"}, {'3', duLive, "15", "100"}},
    };
    for (const auto& loads : columns) {
        TrialColumn c(whStlCol, 4, 4, woStanch);
        c.Data->SetStlSort(TStlOrder::soCheck);
        c.Data->SetStlGrade(TStlGrade::S355);
        c.Loads->SetLengthm(4);
        c.Loads->SetAddMxxXP(QStringLiteral("W*0.01"));
        for (const Load& l : loads)
            addLoad(c, {l.at, l.dur, l.load, l.offset});
        std::vector<bool> verdicts;
        std::vector<float> sums;
        int passes = 0;
        for (int i = 0; i < SectionCount(); ++i) {
            c.Data->SetStlSecIdx(i);
            verdicts.push_back(c.trial());
            sums.push_back(c.SumStress);
            passes += verdicts.back() ? 1 : 0;
        }
        c.endTrials();
        EXPECT_GT(passes, 10);
        EXPECT_LT(passes, SectionCount() - 10);
        for (int i = 0; i < SectionCount(); ++i) {
            c.Data->SetStlSecIdx(i);
            const bool full = c.Calc(true);
            ASSERT_EQ(verdicts[std::size_t(i)], full) << SectionAt(i)->Name().toStdString();
            if (!std::isnan(sums[std::size_t(i)])) {
                EXPECT_EQ(sums[std::size_t(i)], c.SumStress) << SectionAt(i)->Name().toStdString();
            }
        }
    }
}

// The S275 hollow-section query: at most once in 20 s per item, on the monotonic clock.
TEST_F(ColumnSelectTest, S275HollowQueryIsThrottled)
{
    FakeClock clock;
    auto c = column("100x5 SHS", TStlGrade::S275, 3, "L", "L", {{'A', duDead, "100"}});
    const auto queries = [&] {
        int n = 0;
        for (const auto& s : prompts.shown)
            if (s.title == QStringLiteral("Item 5 steel grade query"))
                ++n;
        return n;
    };
    c->AutoSelect();
    EXPECT_EQ(queries(), 1);
    clock.advanceMs(19000);
    c->AutoSelect();
    EXPECT_EQ(queries(), 1);
    clock.advanceMs(1500);
    c->AutoSelect();
    EXPECT_EQ(queries(), 2);
    // S355 and open sections are never queried.
    c->Data->SetStlGrade(TStlGrade::S355);
    clock.advanceMs(60000);
    c->AutoSelect();
    EXPECT_EQ(queries(), 2);
}

// Every set of section types a column may be given, in both grades, with a load some section
// carries and one none carries: the column is only ever shown a section of its own types. Where none
// of its types gives a section to try in its grade (cold-formed hollow sections are made in S355
// only; a type the tables do not hold), the sheet says so type by type before any is tried and the
// column is not designed; where none passes, each type is named with why, above the last tried.
// Regression: a column of cold-formed types only in S275 ("au=UVW") was shown as "COLUMN DESIGN
// [152 x 152 x 30 UC S275]", a type it may not take, with no word of why.
TEST_F(ColumnSelectTest, AColumnIsShownOnlyItsOwnTypesAndToldWhyNonePasses)
{
    const auto usable = [](const TStlSection& s) {
        auto& t = const_cast<TStlSection&>(s);
        return t.CSA > 0.0f && t.RadMajor > 0.0f && t.RadMinor > 0.0f && t.Zy() > 0.0f;
    };
    int notDesigned = 0, noneFound = 0, chosen = 0;
    for (const QString& set : SectionTypeSetsToSweep(ColumnShowList()))
        for (const TStlGrade grade : {TStlGrade::S275, TStlGrade::S355})
            for (const char* load : {"100", "1000000"}) {
                SCOPED_TRACE(testing::Message()
                             << set.toStdString() << " " << StlGradeText(grade) << " " << load);
                auto c = designed("", load);
                c->Data->SetUseWhat(set);
                c->Data->SetStlGrade(grade);
                c->Loads->SetEffLenXPMajor(QStringLiteral("1.0L"));
                c->Loads->SetEffLenXPMinor(QStringLiteral("1.0L"));
                c->AutoSelect();
                const QStringList lines = MarkupLinesToPlainText(c->PrintLines);
                const QString all = lines.join(QLatin1Char('\n'));
                QStringList expected;
                bool anyToTry = false;
                for (const QChar l : set) {
                    expected << QStringLiteral("  ") + ExpectedTypeReason(l, grade, usable, QString());
                    anyToTry = anyToTry || LastOfType(l, grade, usable);
                }
                if (!anyToTry) {
                    ++notDesigned;
                    // Said before any section is tried; no section shown anywhere.
                    EXPECT_TRUE(c->quick.empty());
                    EXPECT_TRUE(c->full.empty());
                    EXPECT_TRUE(c->GetCaption().contains(QStringLiteral("[Not designed]")))
                        << qPrintable(c->GetCaption());
                    EXPECT_EQ(c->ShownSection(), nullptr);
                    EXPECT_TRUE(c->FailModes.contains(fmNoSection));
                    ExpectNoTypeToTry(lines, grade, expected);
                    EXPECT_FALSE(all.contains(QStringLiteral("Use "))) << qPrintable(all);
                    QStringList qa, summary;
                    c->AddQALines(qa);
                    c->AddSummaryLines(summary);
                    EXPECT_TRUE(qa.contains(QStringLiteral("%1,Col section,not designed").arg(c->UniqueId())))
                        << qPrintable(qa.join(QLatin1Char('\n')));
                    EXPECT_TRUE(
                        MarkupLinesToPlainText(summary)
                            .join(QLatin1Char('\n'))
                            .contains(QStringLiteral("Not designed: None of the section types allowed")))
                        << qPrintable(summary.join(QLatin1Char('\n')));
                    // Its loads are not worked out: the item below takes none from it.
                    double r1 = 0;
                    EXPECT_FALSE(ColumnReaction(*c, Msg::wmGetItemR1Total, r1));
                    EXPECT_TRUE(std::isnan(ColumnFactoredReaction(*c, 1, ReactionKind::Total, false)));
                    continue;
                }
                // A section of its own types, tried and shown.
                TStlSection* s = c->ShownSection();
                ASSERT_NE(s, nullptr) << qPrintable(all);
                EXPECT_TRUE(set.contains(s->SecCode())) << qPrintable(s->LongName());
                for (const int idx : c->quick)
                    EXPECT_TRUE(set.contains(SectionAt(idx)->SecCode()))
                        << qPrintable(SectionAt(idx)->LongName());
                EXPECT_FALSE(c->GetCaption().contains(QStringLiteral("Not designed")));
                double r1 = 0;
                EXPECT_TRUE(ColumnReaction(*c, Msg::wmGetItemR1Total, r1));
                if (!c->FailModes.contains(fmNoSection)) {
                    ++chosen;
                    EXPECT_FALSE(all.contains(QStringLiteral("No suitable section found")))
                        << qPrintable(all);
                    continue;
                }
                ++noneFound;
                ExpectNonePasses(lines, expected,
                                 s->LongName() +
                                     QStringLiteral(", the last tried, is shown with its checks FAIL"));
            }
    // The sweep met each outcome.
    EXPECT_GT(notDesigned, 0);
    EXPECT_GT(noneFound, 0);
    EXPECT_GT(chosen, 0);
}

} // namespace
} // namespace vt::test
