// Section selection on the shipped catalogue. Expected sections by hand from the catalogue's
// properties: factored w = 1.4 G + 1.6 Q, M = w L^2 / 8, Zreq = M / (1.2 x 275) per member, and
// Mc = py Sx <= 1.2 py Zx (BS 5950-1 4.2.5.2; py 275 N/mm2 for T <= 16 mm, Table 9), the lightest
// (or, in depth order, the shallowest) section of the allowed types and widths with Mc >= M.

#include "SectionTypeSets.h"
#include "SteelBeamTestSupport.h"

#include "steelbeam/SteelEditPage.h"

#include <QRegularExpression>

#include "fakes/FakeClock.h"

namespace vt
{
namespace
{

using test::SteelRec;

class SectionSelect : public test::SteelBeamProject
{
protected:
    void SetUp() override
    {
        SteelBeamProject::SetUp();
        SteelCatalogue().Clear();
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
    }

    // A fully restrained span designed from the types in useWhat (G and Q in kN/m).
    TBeam* design(double span, double G, double Q, const QString& useWhat = QStringLiteral("B"),
                  TStlOrder order = TStlOrder::soWeight, int members = 1, bool ownWeight = false)
    {
        TBeam* b = addBeam(span, QStringLiteral("127x76x13 UB"), TStlGrade::S275, members, ownWeight);
        if (G != 0)
            b->Loads().AddLoad(SteelRec('U', duDead, QString::number(G)));
        if (Q != 0)
            b->Loads().AddLoad(SteelRec('U', duLive, QString::number(Q)));
        TStlBeam* s = steel(b);
        s->Data->SSort = order;
        s->Data->UseWhat = useWhat;
        return b;
    }
    // 7 m with 40 loads of every kind reaching onto both cantilevers, own weight on: restraints
    // "" (none), "full" or two positions; the span's deflection limit as given.
    TBeam* fortyLoadBeam(const char* restraints, int members, const char* spanDeflection)
    {
        items.ZapItems();
        TBeam* b = addBeam(7.0, QStringLiteral("127x76x13 UB"), TStlGrade::S275, members, true);
        TBeamLoadList& loads = b->Loads();
        for (int i = 0; i < 10; ++i) {
            const TLoadDur dur = i % 2 ? duLive : duDead;
            const QString a = QString::number(0.5 * i - 1.5), e = QString::number(0.5 * i + 4.0);
            const QString w = QString::number(1.0 + 0.25 * i), w2 = QString::number(2.0 + 0.1 * i, 'f', 1);
            loads.AddLoad(SteelRec('U', dur, w));
            loads.AddLoad(SteelRec('R', dur, w, a, e));
            loads.AddLoad(SteelRec('P', dur, QString::number(4.0 + i), QString::number(0.9 * i - 1.5)));
            loads.AddLoad(SteelRec('V', dur, w, a, e, w2));
        }
        TStlBeam* s = steel(b);
        s->Data->MinW = 0;
        s->Data->MaxW = 500;
        s->Data->RSup = {0, 5, 5};
        s->Data->SpanMaxDefXP = QString::fromLatin1(spanDeflection);
        const QString r = QString::fromLatin1(restraints);
        if (r == QStringLiteral("full")) {
            s->Data->RestCond = srcFull;
        } else if (r.isEmpty()) {
            s->Data->RestCond = srcNone;
        } else {
            s->Data->RestCond = srcSome;
            const QStringList at = r.split(QLatin1Char(','));
            s->Data->RestXP = {QString(), at.value(0), at.value(1), {}, {}, {}, {}};
        }
        return b;
    }
    static QString chosen(TStlBeam* s)
    {
        return s->ThisStl() ? s->ThisStl()->Name() : QStringLiteral("none");
    }
    // The flash messages of beam 1 (the catalogue's load flashes too).
    int flashes() const
    {
        int n = 0;
        for (const auto& sh : prompts.shown)
            n += sh.kind == test::RecordingPrompts::Shown::Flash && sh.title == QStringLiteral("Beam 1") ? 1
                                                                                                         : 0;
        return n;
    }
    int boxes(const QString& title) const
    {
        int n = 0;
        for (const auto& sh : prompts.shown)
            n += sh.kind == test::RecordingPrompts::Shown::Task && sh.title == title ? 1 : 0;
        return n;
    }
};

struct DesignCase {
    const char* source;
    double G, Q;
    TStlOrder order;
    int members, minW, maxW;
    bool ownWeight;
    const char* expected;
};

TEST_F(SectionSelect, LightestOrShallowestAdequateSection)
{
    // 6 m, G 10 + Q 15 kN/m: w = 38.0 kN/m, M = 171.0 kNm, Zreq = 518.2 cm3 (one member).
    const DesignCase cases[] = {
        // 406x140x39 UB (38.98 kg/m): Mc = 275 x 723.7 = 199.0 kNm; the lighter UBs have Sx < 622.
        {"weight order, hand calc", 10, 15, TStlOrder::soWeight, 1, 0, 500, false, "406x140x39 UB"},
        // B 141.8 > 140: next 356x127x39 UB (B 126), Mc = 275 x 659 = 181 kNm.
        {"MaxW 140", 10, 15, TStlOrder::soWeight, 1, 0, 140, false, "356x127x39 UB"},
        // Only B >= 150: 305x165x40 UB, Mc = 275 x 623 = 171.3 kNm (99.8 %).
        {"MinW 150", 10, 15, TStlOrder::soWeight, 1, 150, 500, false, "305x165x40 UB"},
        // Twin: 85.5 kNm each; 305x102x25 UB, Mc = 275 x 342 = 94.1 kNm each.
        {"twin members", 10, 15, TStlOrder::soWeight, 2, 0, 500, false, "305x102x25 UB"},
        // Depth order: 305x165x40 (D 303.4) is the shallowest with Zx >= 518 that passes.
        {"depth order", 10, 15, TStlOrder::soDepth, 1, 0, 500, false, "305x165x40 UB"},
        // With own weight 0.40 kN/m: M = 173.5 kNm > 171.3; 305x165x46 UB (D 306.6), Mc 198 kNm.
        {"depth order, own weight", 10, 15, TStlOrder::soDepth, 1, 0, 500, true, "305x165x46 UB"},
        // Twin, B 102: 102 x 3 = 306 >= MinW 300.
        {"twin, MinW 300 by B (2n - 1)", 10, 15, TStlOrder::soWeight, 2, 300, 500, false, "305x102x25 UB"},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.source);
        items.ZapItems();
        TBeam* b = design(6, c.G, c.Q, QStringLiteral("B"), c.order, c.members, c.ownWeight);
        TStlBeam* s = steel(b);
        s->Data->MinW = c.minW;
        s->Data->MaxW = c.maxW;
        s->AutoSelect();
        EXPECT_EQ(chosen(s), QString::fromLatin1(c.expected));
        EXPECT_TRUE(s->MemberOK());
        EXPECT_FALSE(s->Chk);
        EXPECT_EQ(s->Data->SSort, c.order);
    }
}

TEST_F(SectionSelect, CheckWithoutASectionDesignsByWeightFromUniversalBeamsAndColumns)
{
    // Same beam, types left empty (read as "BC"), check asked without a section: the weight walk.
    TBeam* b = design(6, 10, 15, QString(), TStlOrder::soCheck);
    TStlBeam* s = steel(b);
    s->Data->SetStlSecIdx(-1);
    s->AutoSelect();
    EXPECT_FALSE(s->Chk);
    EXPECT_EQ(s->Data->SSort, TStlOrder::soWeight);
    EXPECT_EQ(s->Data->UseWhat, QStringLiteral("BC"));
    EXPECT_EQ(chosen(s), QStringLiteral("406x140x39 UB")); // no UC of 39 kg/m or less has Sx >= 622
}

TEST_F(SectionSelect, ImposedLoadDeflectionGoverns)
{
    // L/1000 = 6 mm: 5 x 15 x 6^4 / 384 = 253.1 kNm3, so I >= 1000 x 253.1 / (2.05 x 6) = 20579 cm4.
    // The lightest UB with that and Mc >= 171 kNm is 457x152x52 UB (Ix 21369 cm4).
    TBeam* b = design(6, 10, 15);
    TStlBeam* s = steel(b);
    s->Data->SpanMaxDefXP = QStringLiteral("L/1000");
    s->AutoSelect();
    EXPECT_EQ(chosen(s), QStringLiteral("457x152x52 UB"));
    EXPECT_TRUE(s->MemberOK());
    EXPECT_NEAR(s->fQASpanDefLL, 1000.0 * 253.125 / (2.05 * 21369), 0.01);

    // Unattainable: every allowed section fails; the heaviest UB is reported failing.
    s->Data->SpanMaxDefXP = QStringLiteral("L/100000");
    s->AutoSelect();
    EXPECT_TRUE(s->FailModes.contains(fmNoSection));
    EXPECT_TRUE(s->FailModes.contains(fmDeflection));
    float heaviest = 0;
    for (TBaseStlSection* x = SteelCatalogue().FirstSec(TStlOrder::soWeight); x;
         x = x->Next[std::size_t(TStlOrder::soWeight)])
        if (x->SecCode() == QLatin1Char('B'))
            heaviest = std::max(heaviest, x->Wt);
    EXPECT_EQ(s->ThisStl()->Wt, heaviest);
}

TEST_F(SectionSelect, WalkAgreesWithTheCheckOfEachSectionWithItsOwnWeight)
{
    // Restrained at the supports only, automatic own weight: buckling governs. The section chosen
    // passes when checked on its own, and every lighter UB fails when checked with its own weight
    // (the walk tries each with its own weight and the segment moments that follow from it).
    TBeam* b = design(6, 10, 15, QStringLiteral("B"), TStlOrder::soWeight, 1, true);
    TStlBeam* s = steel(b);
    s->AutoSelect(); // fully restrained
    const float restrainedWt = s->ThisStl()->Wt;
    s->Data->RestCond = srcNone;
    s->AutoSelect();
    ASSERT_TRUE(s->MemberOK());
    EXPECT_GT(s->ThisStl()->Wt, restrainedWt);
    const int chosenIdx = s->Data->StlSecIdx();
    const auto check = [&](int idx) {
        b->Loads().OWLoad(true)->SetLd1XP(QStringLiteral("0"));
        b->RedoAll();
        s->Data->SSort = TStlOrder::soCheck;
        s->Data->SetStlSecIdx(idx);
        s->AutoSelect();
        return s->MemberOK();
    };
    int lighter = 0;
    for (TBaseStlSection* x = SteelCatalogue().FirstSec(TStlOrder::soWeight); x && x->IdxNo() != chosenIdx;
         x = x->Next[std::size_t(TStlOrder::soWeight)]) {
        if (x->SecCode() != QLatin1Char('B'))
            continue;
        ++lighter;
        EXPECT_FALSE(check(x->IdxNo())) << qPrintable(x->Name());
    }
    EXPECT_GT(lighter, 10);
    EXPECT_TRUE(check(chosenIdx));
}

TEST_F(SectionSelect, NearLimitSectionIsFlagged)
{
    TBeam* b = design(6, 10, 15);
    TStlBeam* s = steel(b);
    s->Data->MinW = 150;
    s->AutoSelect();
    ASSERT_EQ(chosen(s), QStringLiteral("305x165x40 UB"));
    EXPECT_TRUE(s->FlagModes.contains(fmBending)); // 171.0 / 171.3 = 99.8 % > 99 %
    EXPECT_NEAR(s->fQAMomCap, 171.3, 0.1);
}

TEST_F(SectionSelect, TwinMembersTooWideForMaxW)
{
    // 2 x 102 = 204 > 200: 305x102x25 UB is passed over, and no UB with 2 B <= 200 carries 85.5 kNm.
    TBeam* b = design(6, 10, 15, QStringLiteral("B"), TStlOrder::soWeight, 2);
    TStlBeam* s = steel(b);
    s->Data->MaxW = 200;
    s->AutoSelect();
    ASSERT_NE(s->ThisStl(), nullptr);
    EXPECT_NE(chosen(s), QStringLiteral("305x102x25 UB"));
    EXPECT_LE(2 * s->ThisStl()->Width, 200.0f);
    EXPECT_TRUE(s->FailModes.contains(fmNoSection));
}

TEST_F(SectionSelect, OwnWeightOfEachCandidateLowersAReadLoad)
{
    // Read with an own-weight load of 1.25 kN/m; the walk sets each candidate's own weight.
    // 406x140x39 UB: 0.40 kN/m, w = 1.4 x 14.2 + 1.6 x 15 = 43.88 kN/m, M = 197.5 kNm <= 199.0.
    TBeam* b = design(6, 13.8, 15, QStringLiteral("B"), TStlOrder::soWeight, 1, true);
    b->Loads().OWLoad(true)->SetLd1XP(QStringLiteral("1.25"));
    TStlBeam* s = steel(b);
    s->AutoSelect();
    EXPECT_EQ(chosen(s), QStringLiteral("406x140x39 UB"));
    EXPECT_NEAR(b->Loads().OWLoadkNm(), 0.40, 1e-9);
    EXPECT_NEAR(std::fabs(b->Loads().SpanMaxBM().LdValue), 197.46, 0.01);
    EXPECT_TRUE(s->MemberOK());
    EXPECT_TRUE(s->FlagModes.contains(fmBending)); // 99.2 %
}

TEST_F(SectionSelect, CheckModeTriesNoOtherSection)
{
    // 305x165x40 UB checked under M = 173.5 kNm with its own weight: it fails, and stays.
    TBeam* b = design(6, 10, 15, QStringLiteral("B"), TStlOrder::soCheck, 1, true);
    TStlBeam* s = steel(b);
    s->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("305x165x40 UB")));
    s->AutoSelect();
    EXPECT_TRUE(s->Chk);
    EXPECT_EQ(chosen(s), QStringLiteral("305x165x40 UB"));
    EXPECT_NEAR(b->Loads().OWLoadkNm(), 0.40, 1e-9);
    EXPECT_TRUE(s->FailModes.contains(fmBending));
    EXPECT_FALSE(s->FailModes.contains(fmNoSection));
}

TEST_F(SectionSelect, NothingAdequateReportsTheHeaviestAllowed)
{
    // 6 m, G 500 + Q 500: M = 2745 kNm, beyond every UB no wider than 200 mm; the heaviest of
    // them, 457x191x161 UB (B 199.4), is reported failing.
    TBeam* b = design(6, 500, 500);
    TStlBeam* s = steel(b);
    s->Data->MaxW = 200;
    s->AutoSelect();
    EXPECT_EQ(chosen(s), QStringLiteral("457x191x161 UB"));
    EXPECT_TRUE(s->FailModes.contains(fmNoSection));
    const QStringList lines = plain(s->PrintLines);
    const qsizetype at = lines.indexOf(QStringLiteral("No suitable section found"));
    ASSERT_GT(at, 0);
    EXPECT_TRUE(lines.at(at - 1).startsWith(QStringLiteral("SECTION SIZE")));
    EXPECT_EQ(boxes(QStringLiteral("No suitable section found")), 1);
    for (const auto& sh : prompts.shown) {
        if (sh.title == QStringLiteral("No suitable section found")) {
            EXPECT_TRUE(sh.text.contains(QStringLiteral(
                "UB: every section 0-200mm wide tried, up to 457 x 191 x 161 UB (the heaviest), fails")))
                << qPrintable(sh.text);
            EXPECT_TRUE(sh.footer.startsWith(QStringLiteral("Item 1: ")));
        }
    }
}

TEST_F(SectionSelect, NoSectionAllowedLeavesTheBeamWithout)
{
    // Cold-formed square hollow sections only, in S275: none may be used.
    TBeam* b = design(4, 0, 5, QStringLiteral("V"));
    TStlBeam* s = steel(b);
    s->AutoSelect();
    EXPECT_EQ(s->ThisStl(), nullptr);
    EXPECT_TRUE(s->FailModes.contains(fmNoSection));
    EXPECT_TRUE(plain(s->PrintLines).contains(QStringLiteral("No suitable section found")));
    EXPECT_EQ(boxes(QStringLiteral("No suitable section found")), 1);
    // In S355 they may.
    s->Data->StlGrade = TStlGrade::S355;
    s->AutoSelect();
    ASSERT_NE(s->ThisStl(), nullptr);
    EXPECT_TRUE(s->ThisStl()->IsCFHollow());
    EXPECT_TRUE(s->MemberOK());
}

// Every set of section types a beam may be given, in both grades, with a load some section carries
// and one none carries: the beam is only ever shown a section of its own types. Where none of its
// types gives a section to try (cold-formed hollow sections in S275, a type the tables do not hold),
// that is said type by type before any is tried and no section is shown; where none passes, each type
// is named with why above the heaviest allowed, shown failing.
TEST_F(SectionSelect, ABeamIsShownOnlyItsOwnTypesAndToldWhyNonePasses)
{
    const auto within = [](const TStlSection& s) { return s.Width <= 500.0f; };
    const QString wide = QStringLiteral(" 0-500mm wide");
    int notDesigned = 0, noneFound = 0, chosenOne = 0;
    for (const QString& set : test::SectionTypeSetsToSweep(SteelPageShowList()))
        for (const TStlGrade grade : {TStlGrade::S275, TStlGrade::S355})
            for (const double w : {1.0, 5000.0}) {
                SCOPED_TRACE(testing::Message()
                             << set.toStdString() << " " << StlGradeText(grade) << " " << w);
                items.ZapItems();
                prompts.shown.clear();
                TBeam* b = design(4, w, w, set);
                TStlBeam* s = steel(b);
                s->Data->StlGrade = grade;
                s->Data->MinW = 0;
                s->Data->MaxW = 500;
                s->AutoSelect();
                const QStringList lines = plain(s->PrintLines);
                const QString all = lines.join(QLatin1Char('\n'));
                QStringList expected;
                bool anyToTry = false;
                for (const QChar l : set) {
                    expected << QStringLiteral("  ") +
                                    test::ExpectedTypeReason(l, grade, within,
                                                             QStringLiteral("no section") + wide, wide);
                    anyToTry = anyToTry || test::LastOfType(l, grade, within);
                }
                if (!anyToTry) {
                    ++notDesigned;
                    EXPECT_EQ(s->ThisStl(), nullptr);
                    EXPECT_TRUE(s->GetCaption().contains(QStringLiteral("[SECTION NOT FOUND]")));
                    EXPECT_TRUE(s->FailModes.contains(fmNoSection));
                    test::ExpectNoTypeToTry(lines, grade, expected);
                    continue;
                }
                TStlSection* sec = s->ThisStl();
                ASSERT_NE(sec, nullptr) << qPrintable(all);
                EXPECT_TRUE(set.contains(sec->SecCode())) << qPrintable(sec->LongName());
                if (!s->FailModes.contains(fmNoSection)) {
                    ++chosenOne;
                    continue;
                }
                ++noneFound;
                test::ExpectNonePasses(lines, expected,
                                       QStringLiteral("the heaviest allowed, ") + sec->LongName() +
                                           QStringLiteral(", is shown with its checks FAIL"));
            }
    EXPECT_GT(notDesigned, 0);
    EXPECT_GT(noneFound, 0);
    EXPECT_GT(chosenOne, 0);
}

// Every cold-formed hollow section of the catalogue (circular, square, rectangular) checked as named:
// in S275, a grade it is not made in, it is refused as outside the program's limits, and nothing of
// the member is worked from the strengths the section tables give it there (a web strength of 0, a
// slender load of 0.00001 kN): no classification, capacity, buckling or deflection line, no fail mode
// but the refusal, and the QA writes no capacity or deflection. In S355 the same section is checked.
TEST_F(SectionSelect, ColdFormedHollowInS275IsRefusedWithNoCheckWorked)
{
    TBeam* b = design(4, 0, 5, QStringLiteral("UVW"), TStlOrder::soCheck);
    TStlBeam* s = steel(b);
    static const QRegularExpression worked(
        QStringLiteral("(?i)capacity|deflection|slenderness|classification|buckling|\\bqw\\b|= 0\\.6 x 0"));
    int sections = 0;
    QStringList faults;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* cf = SectionAt(i);
        if (!cf || !cf->IsCFHollow())
            continue;
        ++sections;
        s->Data->SetStlSecIdx(i);
        for (const TStlGrade grade : {TStlGrade::S275, TStlGrade::S355}) {
            s->Data->StlGrade = grade;
            s->AutoSelect();
            const bool refused = grade == TStlGrade::S275;
            const QString where = cf->Name() + QLatin1Char(' ') + QLatin1String(StlGradeText(grade));
            if (s->GradeRefused() != refused)
                faults << where + QStringLiteral(": refusal");
            if (refused && (s->FailModes.bits() != (1u << fmCannotHandle)))
                faults << where + QStringLiteral(": fail modes other than the refusal");
            if (!refused && s->FailModes.contains(fmCannotHandle))
                faults << where + QStringLiteral(": refused in S355");
            const QStringList lines = plain(s->PrintLines);
            if (refused) {
                if (!lines.contains(QStringLiteral(
                        "Cold-formed hollow sections are made in S355 only: change the grade to S355")) ||
                    !lines.contains(kGradeRefusedText))
                    faults << where + QStringLiteral(": the refusal is not printed");
                for (const QString& l : lines)
                    if (worked.match(l).hasMatch())
                        faults << where + QStringLiteral(": worked: ") + l;
                if (!plain(s->DispLines).contains(kGradeRefusedText))
                    faults << where + QStringLiteral(": the summary does not say it");
                QStringList qa;
                s->AddQALines(qa);
                for (const QString& key : {QStringLiteral(",Stl shear cap,"), QStringLiteral(",Stl mom cap,"),
                                           QStringLiteral(",Stl span LL def,")}) {
                    const QStringList found = qa.filter(key);
                    if (found.size() != 1 ||
                        !found.first().endsWith(QLatin1String(",outside program limits")))
                        faults << where + QStringLiteral(": QA ") + found.join(QLatin1Char('|'));
                }
            } else if (printLine(s, QStringLiteral("Shear capacity")).isEmpty()) {
                faults << where + QStringLiteral(": not checked");
            }
        }
    }
    EXPECT_GT(sections, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << qPrintable(faults.mid(0, 40).join(QLatin1Char('\n')));
}

TEST_F(SectionSelect, ColdFormedHollowCheckedInS275CannotBeUsed)
{
    TBeam* b = design(4, 0, 5, QStringLiteral("V"), TStlOrder::soCheck);
    TStlBeam* s = steel(b);
    TStlSection* cf = SteelCatalogue().FirstSec(TStlOrder::soWeight);
    while (cf && !cf->IsCFHollow())
        cf = SectionAt(cf->Next[std::size_t(TStlOrder::soWeight)]->IdxNo());
    ASSERT_NE(cf, nullptr);
    s->Data->SetStlSecIdx(cf->IdxNo());
    s->AutoSelect();
    EXPECT_TRUE(s->FailModes.contains(fmCannotHandle));
    EXPECT_TRUE(plain(s->PrintLines)
                    .contains(QStringLiteral(
                        "Cold-formed hollow sections are made in S355 only: change the grade to S355")));
}

TEST_F(SectionSelect, AdvanceSectionsFlaggedSkippedOrIgnored)
{
    // 6 m, Q 65.3 kN/m: M = 470.2 kNm. Weight order (A to 0.1 cm2, then name): 533x165x75
    // (A 95.2, Mc 275 x 1808 = 497.3) and 610x178x82 (A 104.2, Mc 603.4), both Advance, then
    // 457x152x82 UB (A 104.5; T 18.9 > 16 so py 265: Mc = 265 x 1811.5 = 480.0 kNm).
    PRJInfo().UseAdvSteel = uAdvFlag;
    TBeam* b = design(6, 0, 65.3);
    TStlBeam* s = steel(b);
    s->AutoSelect();
    EXPECT_EQ(chosen(s), QStringLiteral("457x152x82 UB"));
    EXPECT_EQ(flashes(), 2);
    // The note names the last section skipped and stands after the section line.
    qsizetype at = -1;
    for (qsizetype i = 0; i < s->PrintLines.size(); ++i)
        if (s->PrintLines.at(i).startsWith(QStringLiteral("<n>Non BS4 Advance section ")))
            at = i;
    ASSERT_GT(at, 1);
    EXPECT_TRUE(s->PrintLines.at(at).contains(QStringLiteral("610 x 178 x 82")));
    EXPECT_TRUE(s->PrintLines.at(at).endsWith(QStringLiteral(" would also be suitable")));
    EXPECT_TRUE(s->PrintLines.at(at - 2).contains(QStringLiteral("<s>")));
    EXPECT_TRUE(s->PrintLines.at(at - 1).isEmpty());

    // Ignored: never tried, no flash, no note.
    prompts.shown.clear();
    PRJInfo().UseAdvSteel = uAdvIgnore;
    s->AutoSelect();
    EXPECT_EQ(chosen(s), QStringLiteral("457x152x82 UB"));
    EXPECT_EQ(flashes(), 0);
    EXPECT_FALSE(s->PrintLines.join(QString()).contains(QStringLiteral("Advance")));

    // Used: the lightest adequate section, Advance or not.
    PRJInfo().UseAdvSteel = uAdvUse;
    s->AutoSelect();
    EXPECT_TRUE(s->ThisStl()->IsAdvance());
    EXPECT_TRUE(chosen(s).startsWith(QStringLiteral("533x165x75")));
}

TEST_F(SectionSelect, OnlyAdvanceSectionsPassWhenFlagged)
{
    // 6 m, G 20 + Q 18.6: M = 259.9 kNm; in widths 140-150 only 406x140x53 (Advance, Mc 283.5)
    // passes: it is the result, with its note. Ignored, the heaviest allowed fails.
    PRJInfo().UseAdvSteel = uAdvFlag;
    TBeam* b = design(6, 20, 18.6);
    TStlBeam* s = steel(b);
    s->Data->MinW = 140;
    s->Data->MaxW = 150;
    s->AutoSelect();
    EXPECT_TRUE(chosen(s).startsWith(QStringLiteral("406x140x53")));
    EXPECT_TRUE(s->MemberOK());
    EXPECT_TRUE(s->PrintLines.join(QString()).contains(QStringLiteral("would also be suitable")));

    PRJInfo().UseAdvSteel = uAdvIgnore;
    s->AutoSelect();
    EXPECT_EQ(chosen(s), QStringLiteral("406x140x46 UB"));
    EXPECT_TRUE(s->FailModes.contains(fmNoSection));
}

TEST_F(SectionSelect, S275HollowQueryAtMostOnceIn20Seconds)
{
    test::FakeClock clock;
    TBeam* b = design(4, 0, 5, QStringLiteral("S"));
    TStlBeam* s = steel(b);
    const QString title = QStringLiteral("Item 1 steel grade query");
    s->AutoSelect();
    ASSERT_TRUE(s->ThisStl() && s->ThisStl()->IsHollow());
    EXPECT_EQ(boxes(title), 1);
    clock.advanceMs(19000);
    s->AutoSelect();
    EXPECT_EQ(boxes(title), 1);
    clock.advanceMs(1001);
    s->AutoSelect();
    EXPECT_EQ(boxes(title), 2);
    for (const auto& sh : prompts.shown) {
        if (sh.title == title) {
            EXPECT_EQ(sh.timeToLiveSec, 10);
        }
    }
    // S355: no query.
    clock.advanceMs(60000);
    s->Data->StlGrade = TStlGrade::S355;
    s->AutoSelect();
    EXPECT_EQ(boxes(title), 2);
}

// The walk over beams of many loads with cantilevers and automatic own weight, restrained at two
// points, at the supports only or throughout, one member or two: the section it chooses is the
// first allowed one in weight order that passes when checked on its own with its own weight (the
// loads evaluated afresh and every check run), so reusing the loads between candidates and
// passing sections over on bounds change no choice.
TEST_F(SectionSelect, ChoiceIsTheFirstSectionThatPassesItsOwnCheck)
{
    struct ChoiceCase {
        const char* restraints; // "" none, "full", or two positions
        int members;
    };
    const ChoiceCase cases[] = {{"2.5,5", 1}, {"", 1}, {"full", 1}, {"", 2}};
    PRJInfo().UseAdvSteel = uAdvIgnore;
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "restraints \"" << c.restraints << "\", " << c.members << " member(s)");
        TBeam* b = fortyLoadBeam(c.restraints, c.members, "L/360");
        TStlBeam* s = steel(b);
        const auto check = [&](int idx) {
            b->Loads().OWLoad(true)->SetLd1XP(QStringLiteral("0"));
            b->RedoAll();
            s->Data->SSort = TStlOrder::soCheck;
            s->Data->SetStlSecIdx(idx);
            s->AutoSelect();
            return s->MemberOK();
        };
        s->Data->SSort = TStlOrder::soWeight;
        s->Data->UseWhat = QStringLiteral("BC");
        b->RedoAll();
        s->AutoSelect();
        ASSERT_TRUE(s->MemberOK());
        const int chosenIdx = s->Data->StlSecIdx();
        const QString chosenName = chosen(s);
        // The same widths rule as the walk: B from MinW to MaxW for one member; side by side,
        // B (2n - 1) >= MinW and B n <= MaxW.
        const auto allowed = [&](const TBaseStlSection& x) {
            if (x.SecCode() != QLatin1Char('B') && x.SecCode() != QLatin1Char('C'))
                return false;
            return c.members == 1 ? x.Width <= 500.0f : x.Width * float(c.members) <= 500.0f;
        };
        int tried = 0;
        for (TBaseStlSection* x = SteelCatalogue().FirstSec(TStlOrder::soWeight);
             x && x->IdxNo() != chosenIdx; x = x->Next[std::size_t(TStlOrder::soWeight)]) {
            if (!allowed(*x) || x->IsAdvance())
                continue;
            ++tried;
            EXPECT_FALSE(check(x->IdxNo()))
                << qPrintable(x->Name()) << " passes, lighter than " << qPrintable(chosenName);
        }
        EXPECT_GT(tried, 0);
        EXPECT_TRUE(check(chosenIdx)) << qPrintable(chosenName);
    }
}

// The beams of the selection benchmark choose the sections the walk chose before its searches
// were made exact and its bounds added (recorded from that program): the typical beam with two
// restraints, the unrestrained one, and one whose imposed-load deflection limit no section meets
// (the heaviest allowed section is then reported, failing).
TEST_F(SectionSelect, BenchmarkBeamsKeepTheirRecordedChoices)
{
    struct Recorded {
        const char* restraints;
        const char* spanDeflection;
        int index;
        bool passes;
    };
    const Recorded cases[] = {
        {"2.5,5", "L/360", 734, true}, {"", "L/360", 813, true}, {"2.5,5", "L/100000", 553, false}};
    for (const Recorded& c : cases) {
        SCOPED_TRACE(::testing::Message() << "restraints \"" << c.restraints << "\", " << c.spanDeflection);
        TBeam* b = fortyLoadBeam(c.restraints, 1, c.spanDeflection);
        TStlBeam* s = steel(b);
        s->Data->SSort = TStlOrder::soWeight;
        s->Data->UseWhat = QStringLiteral("BC");
        b->RedoAll();
        s->AutoSelect();
        EXPECT_EQ(s->Data->StlSecIdx(), c.index) << qPrintable(chosen(s));
        EXPECT_EQ(s->MemberOK(), c.passes) << qPrintable(chosen(s));
    }
}

} // namespace
} // namespace vt
