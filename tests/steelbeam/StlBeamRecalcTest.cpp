// The check sequence of a steel beam: the report of a fully restrained span, the order of the
// span and cantilever checks, the gating of the quick pass, brittle fracture and the notes.

#include "SteelBeamTestSupport.h"

#include "steelbeam/BearingData.h"

#include <functional>
#include <string>

namespace vt
{
namespace
{

using test::SteelRec;

class StlBeamRecalc : public test::SteelBeamProject
{
protected:
    static int indexOf(const QStringList& lines, const QString& text, int from = 0)
    {
        for (int i = from; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        return -1;
    }
};

TEST_F(StlBeamRecalc, FullyRestrainedSpanReport)
{
    // 457x191x67 UB S275, 6 m, imposed 15 kN/m: Fv = 1.6 x 15 x 6/2 = 72 kN, M = 1.6 x 15 x 36/8 =
    // 108 kNm; Pv = 0.6 x 275 x 8.5 x 453.4/1000 = 635.9 kN; Mc = 275 x 1470/1000 = 404.25 kNm;
    // deflection 5 x 15 x 6^4/384 = 253.1 kNm3 / 60270 kNm2 = 4.20 mm. The shear at R1 is R1 itself,
    // printed as the load sheet prints the reaction: 72.00.
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    TStlBeam* s = run(b);
    TStlSection* sec = FindSection(QStringLiteral("457x191x67 UB"));
    ASSERT_NE(sec, nullptr);
    const QString name = MarkupToPlainText(s->ExtSectName());
    QStringList classLines;
    sec->AddBeamClassLines(classLines, TStlGrade::S275);

    QStringList expected{QString(), QStringLiteral("Beam calculation to BS5950-1:2000 using S275 steel"),
                         QString(), QStringLiteral("SECTION SIZE : ") + name + QStringLiteral(" (compact)"),
                         QString(), MarkupToPlainText(sec->InfoLine())};
    expected += test::SteelBeamProject::plain(classLines);
    expected += QStringList{
        QStringLiteral("Shear"),
        QString(),
        QStringLiteral("Maximum S.F. = 72.00 kN"),
        QString(),
        QStringLiteral("Shear capacity = 0.6 py.t.D = 0.6 x 275 x 8.5 x 453.4/1000 = 636 kN OK"),
        QString(),
        QStringLiteral("Bending"),
        QString(),
        QStringLiteral("Maximum B.M. = 108.0 kNm "),
        QString(),
        QStringLiteral("Beam has full lateral restraint"),
        QString(),
        QStringLiteral("Moment capacity, Mc = py.Sx = 275 x 1,470/1000 = 404 kNm OK"),
        // The web checks are not asked for.
        QString(),
        QStringLiteral("Web buckling and crushing have not been checked"),
        QString(),
        QStringLiteral("Deflection"),
        QString(),
        QStringLiteral(
            "LL deflection = 253 x 1e8/(205,000 x 29,400) = 4.2 mm  (L/1429) <= L/360 = 16.7 mm OK"),
        QStringLiteral("TL deflection = 253 x 1e8/(205,000 x 29,400) = 4.2 mm  (L/1429)"),
    };
    EXPECT_EQ(plain(s->PrintLines), expected);
    EXPECT_EQ(plain(s->DispLines),
              (QStringList{QString(), QStringLiteral("Use ") + name, QString(),
                           QStringLiteral("Maximum S.F. = 72.00 kN"), QString(),
                           QStringLiteral("Shear capacity = 636 kN OK"), QString(),
                           QStringLiteral("Maximum B.M. = 108.0 kNm "),
                           QStringLiteral("Moment capacity = 404 kNm OK"), QString(),
                           QStringLiteral("LL deflection = 4.2 mm  (L/1429) <= L/360 = 16.7 mm OK"),
                           QStringLiteral("TL deflection = 4.2 mm  (L/1429)")}));
    EXPECT_TRUE(s->MemberOK());
    EXPECT_FALSE(s->MemberFlagged());
    EXPECT_FALSE(s->Edited());
    EXPECT_FALSE(s->IsNew);
    // CBV: shear area, modulus and stiffness of the member group.
    EXPECT_NEAR(s->CBV.ShrArea, 8.5 * 453.4, 0.1);
    EXPECT_NEAR(s->CBV.Z, 1300, 0.01);
    EXPECT_NEAR(s->CBV.EI, 60270, 0.5);
}

TEST_F(StlBeamRecalc, BothCantileversAreCheckedAfterTheSpan)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("10")));
    b->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("10"), QStringLiteral("-1.5")));
    b->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("10"), QStringLiteral("7.5")));
    TStlBeam* s = steel(b);
    s->Data->CantR1EffLXP = QStringLiteral("0"); // fully restrained cantilevers
    s->Data->CantR2EffLXP = QStringLiteral("0");
    run(b);
    const QStringList p = plain(s->PrintLines);
    const int span = indexOf(p, QStringLiteral("- Span -"));
    const int spanDefl = indexOf(p, QStringLiteral("LL deflection"), span);
    const int c1 = indexOf(p, QStringLiteral("- Cantilever at R1 -"));
    const int c1Defl = indexOf(p, QStringLiteral("LL deflection"), c1);
    const int c2 = indexOf(p, QStringLiteral("- Cantilever at R2 -"));
    const int c2Defl = indexOf(p, QStringLiteral("LL deflection"), c2);
    EXPECT_GT(span, indexOf(p, QStringLiteral("Shear capacity")));
    EXPECT_LT(span, spanDefl);
    EXPECT_LT(spanDefl, c1);
    EXPECT_LT(c1, c1Defl);
    EXPECT_LT(c1Defl, c2);
    EXPECT_LT(c2, c2Defl);
    EXPECT_TRUE(s->MemberOK()) << qPrintable(s->FailMsg(0));
    EXPECT_GT(s->fQALHCantDefLL, 0.0f);
    EXPECT_GT(s->fQARHCantDefLL, 0.0f);
}

TEST_F(StlBeamRecalc, CantileverAloneReport)
{
    // 457x191x67 UB S275 cantilever of 2 m, imposed point load 10 kN at the tip, restrained:
    // Fv = 1.6 x 10 = 16 kN; root moment 16 x 2 = 32 kNm, printed as the analysis prints it (two
    // decimals for the mean of 32 kNm and 16 kN); Mc = 404.25 kNm;
    // tip deflection PL^3/3EI = 10 x 8/3 = 26.67 kNm3 / 60270 kNm2 = 0.442 mm = L/4520.
    TBeam* b = addBeam(0, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("10"), QStringLiteral("2")));
    TStlBeam* s = steel(b);
    s->Data->CantR2EffLXP = QStringLiteral("0");
    run(b);
    TStlSection* sec = FindSection(QStringLiteral("457x191x67 UB"));
    const QString name = MarkupToPlainText(s->ExtSectName());
    QStringList classLines;
    sec->AddBeamClassLines(classLines, TStlGrade::S275);
    QStringList expected{QString(), QStringLiteral("Beam calculation to BS5950-1:2000 using S275 steel"),
                         QString(), QStringLiteral("SECTION SIZE : ") + name + QStringLiteral(" (compact)"),
                         QString(), MarkupToPlainText(sec->InfoLine())};
    expected += plain(classLines);
    expected += QStringList{
        QStringLiteral("Shear"),
        QString(),
        QStringLiteral("Maximum S.F. = 16.00 kN"),
        QString(),
        QStringLiteral("Shear capacity = 0.6 py.t.D = 0.6 x 275 x 8.5 x 453.4/1000 = 636 kN OK"),
        QString(),
        QStringLiteral("Bending"),
        QString(),
        QStringLiteral("Root moment = 32.00 kNm"),
        QString(),
        QStringLiteral("Cantilever has full lateral restraint"),
        QString(),
        QStringLiteral("Moment capacity, Mc = py.Sx = 275 x 1,470/1000 = 404 kNm OK"),
        // The web checks are not asked for.
        QString(),
        QStringLiteral("Web buckling and crushing have not been checked"),
        QString(),
        QStringLiteral("Deflection"),
        QString(),
        QStringLiteral(
            "LL deflection = 26.7 x 1e8/(205,000 x 29,400) = 0.4 mm  (L/4520) <= L/180 = 11.1 mm OK"),
        QStringLiteral("TL deflection = 26.7 x 1e8/(205,000 x 29,400) = 0.4 mm  (L/4520)"),
    };
    EXPECT_EQ(plain(s->PrintLines), expected);
    EXPECT_EQ(
        plain(s->DispLines),
        (QStringList{QString(), QStringLiteral("Use ") + name, QString(),
                     QStringLiteral("Maximum S.F. = 16.00 kN"), QString(),
                     QStringLiteral("Shear capacity = 636 kN OK"), QStringLiteral("Root moment = 32.00 kNm"),
                     QStringLiteral("Moment capacity = 404 kNm OK"),
                     QStringLiteral("LL deflection = 0.4 mm  (L/4520) <= L/180 = 11.1 mm OK"),
                     QStringLiteral("TL deflection = 0.4 mm  (L/4520)")}));
    EXPECT_NEAR(s->fQARHCantDefLL, 1000.0 * 10.0 * 8.0 / 3.0 / 60270.0, 0.001);
    EXPECT_TRUE(s->MemberOK());
}

TEST_F(StlBeamRecalc, PartsNotFullyRestrainedAreCheckedForBuckling)
{
    // 457x191x67 UB, 6 m E/E: lambdaLT 110.60, pb 108.15 (Annex B.2), Mb = 108.15 x 1470/1000 =
    // 159 kNm (4.3.6), pb printed by its size (108). Q 15 kN/m:
    // mLT M = 0.925 x 108 = 100 kNm passes; Q 30 kN/m: 0.925 x 216 = 200 kNm fails.
    for (const char* q : {"15", "30"}) {
        TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
        b->Loads().AddLoad(SteelRec('U', duLive, QString::fromLatin1(q)));
        TStlBeam* s = steel(b);
        s->Data->RestCond = srcNone;
        run(b);
        const bool fails = QLatin1String(q) == QLatin1String("30");
        EXPECT_EQ(s->FailModes.contains(fmBuckling), fails) << q;
        const QStringList p = plain(s->PrintLines);
        EXPECT_GT(indexOf(p, QStringLiteral("Lateral-torsional buckling")),
                  indexOf(p, QStringLiteral("Moment capacity, Mc")))
            << q;
        EXPECT_GE(
            indexOf(p, QStringLiteral("Buckling resistance moment, Mb = pb.Sx = 108 x 1,470/1000 = 159 kNm") +
                           (fails ? QStringLiteral(" FAIL") : QStringLiteral(" OK"))),
            0)
            << q;
    }
}

TEST_F(StlBeamRecalc, QuickPassStopsAfterAShearFailure)
{
    // 127x76x13 UB: Pv 83.8 kN; 1.4 x 150 x 1.5/2 = 157.5 kN fails shear (and bending).
    TBeam* b = addBeam(1.5, QStringLiteral("127x76x13 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("150")));
    TStlBeam* s = steel(b);
    b->RedoAll();
    s->PrintLines.clear();
    s->DispLines.clear();
    EXPECT_FALSE(s->Recalc(false));
    EXPECT_TRUE(s->FailModes.contains(fmShear));
    EXPECT_FALSE(s->FailModes.contains(fmBending));
    EXPECT_TRUE(s->PrintLines.isEmpty()); // no deflection lines: the deflection check did not run
    EXPECT_FALSE(s->Recalc(true));
    EXPECT_TRUE(s->FailModes.contains(fmBending));
    EXPECT_NE(indexOf(plain(s->PrintLines), QStringLiteral("LL deflection")), -1);
    EXPECT_EQ(plain(s->PrintLines).last(), QStringLiteral("Member fails: ") + FailModeList(s->FailModes));
}

// A cantilever's root moment is one figure in the analysis and in the check: 305x165x40 UB, 6 m span
// with a 1.5 m cantilever carrying 14.505 kN dead at its tip: M = 1.4 x 14.505 x 1.5 = 30.46 kNm,
// V = 20.31 kN, both printed to one decimal (their mean is above 25). Taken 1 mm out from the root
// (30.44) the check printed 30.4 under the analysis's -30.5.
TEST_F(StlBeamRecalc, CantileverRootMomentIsOneFigureInTheAnalysisAndTheCheck)
{
    TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"));
    b->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("14.505"), QStringLiteral("7.5")));
    TStlBeam* s = run(b);
    EXPECT_NE(indexOf(plain(b->PrintLines), QStringLiteral("B.M. at root = -30.5 kNm (factored)")), -1)
        << plain(b->PrintLines).join(u'\n').toStdString();
    EXPECT_NE(indexOf(plain(s->PrintLines), QStringLiteral("Root moment = 30.5 kNm")), -1)
        << plain(s->PrintLines).join(u'\n').toStdString();
    EXPECT_TRUE(s->DispLines.contains(QStringLiteral("Root moment = 30.5 kNm")));
}

TEST_F(StlBeamRecalc, BrittleFractureByFlangeThickness)
{
    // 356x406x340 UC: T = 42.9 mm, above 32 mm (S355) and below 50 mm (S275).
    for (TStlGrade g : {TStlGrade::S275, TStlGrade::S355}) {
        TBeam* b = addBeam(6, QStringLiteral("356x406x340 UC"), g);
        b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("10")));
        TStlBeam* s = run(b);
        EXPECT_EQ(s->FailModes.contains(fmBrittle), g == TStlGrade::S355);
    }
}

TEST_F(StlBeamRecalc, MultiMemberNoteAddedOnceAndRemovedAgain)
{
    const QString note = QStringLiteral("Sections to be bolted together with tube spacers or suitable "
                                        "alternative connection at max 1.5m c/s");
    TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"), TStlGrade::S275, 2);
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("10")));
    TStlBeam* s = run(b);
    EXPECT_EQ(s->Data->Notes, QStringList{note});
    EXPECT_FALSE(s->Data->AutoAddMultiSecNote);
    s->Recalc(true);
    EXPECT_EQ(s->Data->Notes, QStringList{note});
    EXPECT_NE(indexOf(plain(s->PrintLines), QStringLiteral("Sections to be bolted together")), -1);
    s->SetNoOfSecs(1);
    s->Recalc(true);
    EXPECT_TRUE(s->Data->Notes.isEmpty());
    EXPECT_TRUE(s->Data->AutoAddMultiSecNote);
    // A note of the engineer's own stays.
    s->Data->Notes = QStringList{QStringLiteral("Paint grey")};
    s->SetNoOfSecs(2);
    s->Recalc(true);
    EXPECT_EQ(s->Data->Notes, QStringList{QStringLiteral("Paint grey")});
}

TEST_F(StlBeamRecalc, MinorAxisRhsNoteUnderTheSectionSize)
{
    TBeam* b = addBeam(3, QStringLiteral("100x200x10 RHS*"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("5")));
    TStlBeam* s = run(b);
    const QStringList p = plain(s->PrintLines);
    ASSERT_GT(p.size(), 5);
    EXPECT_TRUE(p[3].startsWith(QStringLiteral("SECTION SIZE : ")));
    EXPECT_EQ(p[4], QStringLiteral("    * RHS section loaded about minor axis"));
    TBeam* c = addBeam(3, QStringLiteral("200x100x10 RHS"));
    c->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("5")));
    EXPECT_EQ(indexOf(plain(run(c)->PrintLines), QStringLiteral("minor axis")), -1);
}

TEST_F(StlBeamRecalc, CheckTakesTheOwnWeightOfTheChosenSection)
{
    // 457x191x67 UB: 85.5 cm2 x 0.785 = 67.1 kg/m = 0.658 kN/m, taken up to the next 0.05 kN/m;
    // twin members 1.316 -> 1.35 kN/m.
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"), TStlGrade::S275, 1, true);
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    TStlBeam* s = run(b);
    EXPECT_NEAR(b->Loads().OWLoadkNm(), 0.70, 1e-6);
    EXPECT_TRUE(s->Chk);
    s->Data->SetNoOfSecs(2);
    s->AutoSelect();
    EXPECT_NEAR(b->Loads().OWLoadkNm(), 1.35, 1e-6);
    // The deflection now includes the own weight: total above live.
    EXPECT_GT(s->fQASpanDefTL, s->fQASpanDefLL);
}

TEST_F(StlBeamRecalc, NoSpanGivesTheEditMessage)
{
    TBeam* b = addBeam(0, QStringLiteral("457x191x67 UB"));
    TStlBeam* s = steel(b);
    EXPECT_TRUE(s->Recalc(true));
    EXPECT_EQ(plain(s->PrintLines),
              (QStringList{QString(), QStringLiteral("STEEL BEAM CALCULATION"), QString(),
                           QStringLiteral("Beam loads and/or span not yet entered")}));
    EXPECT_TRUE(s->MemberOK());
}

// A report worked again for a figure's digits keeps what its first pass worked of the section's
// classification and of the web's bearing and buckling; a beam reported again after a change prints
// what a beam reported only as changed prints, for every section of the catalogue and each change
// those lines are worked from (grade, section, members, web checks asked, reactions, bearing width).
TEST_F(StlBeamRecalc, AReportAfterAChangePrintsWhatTheChangedBeamPrintsAlone)
{
    struct Change {
        const char* what;
        std::function<void(TBeam&, TStlBeam&)> apply;
    };
    const int sections = SteelCatalogue().SectionCount();
    ASSERT_GT(sections, 1);
    const Change changes[] = {
        {"grade", [](TBeam&, TStlBeam& s) { s.Data->StlGrade = TStlGrade::S355; }},
        {"section",
         [sections](TBeam&, TStlBeam& s) { s.Data->SetStlSecIdx((s.Data->StlSecIdx() + 1) % sections); }},
        {"members", [](TBeam&, TStlBeam& s) { s.Data->SetNoOfSecs(2); }},
        {"R1 web check", [](TBeam&, TStlBeam& s) { s.Data->WebCheckR1 = false; }},
        {"reactions",
         [](TBeam& b, TStlBeam&) {
             b.Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("40"), QStringLiteral("1.5")));
         }},
        {"R2 plate width",
         [](TBeam&, TStlBeam& s) {
             s.Bearings().Data.BTyp[1] = kBearPlate;
             s.Bearings().Data.BearWid[1] = 150;
         }},
    };
    const auto make = [&](int section) {
        TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
        TStlBeam* s = steel(b);
        s->Data->SetStlSecIdx(section);
        s->Data->RestCond = srcNone;
        s->Data->WebCheckR1 = s->Data->WebCheckR2 = true;
        b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("12")));
        b->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("25"), QStringLiteral("4")));
        return b;
    };
    for (int section = 0; section < sections; ++section)
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(c.what) + " of section " + std::to_string(section));
            items.ZapItems();
            TBeam* again = make(section);
            run(again);
            c.apply(*again, *steel(again));
            const QStringList reportedAgain = plain(run(again)->PrintLines);
            TBeam* alone = make(section);
            c.apply(*alone, *steel(alone));
            const QStringList reportedAlone = plain(run(alone)->PrintLines);
            EXPECT_EQ(reportedAgain, reportedAlone);
        }
}

TEST_F(StlBeamRecalc, NoSectionIsAnError)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    TStlBeam* s = steel(b);
    b->RedoAll();
    s->Data->SetStlSecIdx(-1);
    try {
        s->Recalc(true);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Steel beam calc error: ")));
    }
}

} // namespace
} // namespace vt
