// The opening list: project-file lines and reader, XML, QA, summary and report lines, limits.

#include "WebOpeningTestSupport.h"

#include "core/PlainText.h"
#include "platform/Xml.h"

namespace vt::test
{
namespace
{

class OpeningList : public OpeningsProject
{
protected:
    // The beam of the first hand calculation: 406x178x60 UB, 7.0 m, 12 + 10 kN/m.
    TBeam* beam() { return udlBeam(7.0, QStringLiteral("406x178x60 UB"), 12, 10); }

    // Reads lines as the beam's line reader hands them over ("ox" opens an opening).
    static void readLines(TVTHoleList& list, const QStringList& lines)
    {
        for (QString l : lines) {
            if (!l.startsWith(QLatin1Char('o')))
                continue;
            if (l.startsWith(QStringLiteral("ox")))
                list.AddHole();
            list.Process(l);
            EXPECT_TRUE(l.isEmpty()) << qPrintable(l);
        }
    }
};

TEST_F(OpeningList, LinesRoundTripByteIdentical)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    addOpening(list, 400, 180, 2.5f);
    TVTHole* off = addOpening(list, 300, 150, 4.5f, QStringLiteral("100"));
    off->PosData.Stiff2Sides = true;
    off->PosData.StiffThkCode = 3;
    off->PosData.Weldsize = 8;
    list.AddIntroNotes = true;
    list.AddDiag = false;
    list.RecalcAll(); // a check never rewrites an opening: the centred one stays "=" as typed

    QStringList first;
    list.AddSaveLines(first);
    const QStringList expected{
        QString(),
        QStringLiteral("{Openings}"),
        QString(),
        QStringLiteral("{New opening}"),
        QStringLiteral("ox [xpos]=2.500"),
        QStringLiteral("ol [length]=400"),
        QStringLiteral("od [depth]=180"),
        QStringLiteral("oy [ypos]=="),
        QStringLiteral("os [stiffeners both sides]=0"),
        QStringLiteral("ot [stiffener thkcode]=0"),
        QStringLiteral("ow [weld size]=6"),
        QString(),
        QStringLiteral("{New opening}"),
        QStringLiteral("ox [xpos]=4.500"),
        QStringLiteral("ol [length]=300"),
        QStringLiteral("od [depth]=150"),
        QStringLiteral("oy [ypos]=100"),
        QStringLiteral("os [stiffeners both sides]=1"),
        QStringLiteral("ot [stiffener thkcode]=3"),
        QStringLiteral("ow [weld size]=8"),
        QStringLiteral("on [full notes]=1"),
        QStringLiteral("op [print diag]=0"),
    };
    EXPECT_EQ(first, expected);

    TVTHoleList back(b->Id(), 5);
    readLines(back, first);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_TRUE(back.AddIntroNotes);
    EXPECT_FALSE(back.AddDiag);
    QStringList second;
    back.AddSaveLines(second);
    EXPECT_EQ(second.join(QStringLiteral("\r\n")).toUtf8(), first.join(QStringLiteral("\r\n")).toUtf8());
}

TEST_F(OpeningList, ReaderRules)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    // A line before any "ox" is dropped.
    QString early = QStringLiteral("ol [length]=250");
    list.Process(early);
    EXPECT_TRUE(early.isEmpty());
    EXPECT_EQ(list.Count(), 0);

    readLines(list, {QStringLiteral("ox [xpos]=1.250"), QStringLiteral("ow [weld size]=7"),
                     QStringLiteral("on+ [full notes]=0")});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_FLOAT_EQ(list.GetHole(0)->PosData.x1, 1.25f);
    EXPECT_EQ(list.GetHole(0)->PosData.Weldsize, 6); // 7 is no weld size offered: read as 6
    EXPECT_TRUE(list.AddIntroNotes);                 // "+" as third character, whatever the value

    readLines(list, {QStringLiteral("ow [weld size]=5"), QStringLiteral("on [full notes]=0")});
    EXPECT_EQ(list.GetHole(0)->PosData.Weldsize, 5);
    EXPECT_FALSE(list.AddIntroNotes);

    // An unknown key is handed back.
    QString other = QStringLiteral("oq [unknown]=1");
    list.Process(other);
    EXPECT_EQ(other, QStringLiteral("oq [unknown]=1"));
}

TEST_F(OpeningList, XmlElement)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    addOpening(list, 400, 180, 2.5f);
    TVTHole* h = addOpening(list, 300, 150, 4.5f, QStringLiteral("100"));
    h->PosData.Stiff2Sides = true;
    h->PosData.StiffThkCode = 2;
    XmlDoc doc;
    TXmlNode root = doc.SetRoot(QStringLiteral("OPENINGS"));
    list.XMLSaveToNode(root);
    const QStringList expected{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"),
        QStringLiteral("<OPENINGS"),
        QStringLiteral(" Count=\"2\">"),
        QStringLiteral(" <OPENING_1"),
        QStringLiteral("  StartPos=\"2.500\""),
        QStringLiteral("  Length=\"400\""),
        QStringLiteral("  Depth=\"180\""),
        QStringLiteral("  VPos=\"=\""),
        QStringLiteral("  Stiff2Sides=\"N\""),
        QStringLiteral("  StiffThk=\"0\""),
        QStringLiteral("  WeldSize=\"6\">"),
        QStringLiteral(" </OPENING_1>"),
        QStringLiteral(" <OPENING_2"),
        QStringLiteral("  StartPos=\"4.500\""),
        QStringLiteral("  Length=\"300\""),
        QStringLiteral("  Depth=\"150\""),
        QStringLiteral("  VPos=\"100\""),
        QStringLiteral("  Stiff2Sides=\"Y\""),
        QStringLiteral("  StiffThk=\"8\""),
        QStringLiteral("  WeldSize=\"6\">"),
        QStringLiteral(" </OPENING_2>"),
        QStringLiteral("</OPENINGS>"),
        QString(),
    };
    EXPECT_EQ(doc.ToText().split(QStringLiteral("\r\n")), expected);
}

TEST_F(OpeningList, QaLines)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    list.fUniqueId = 417;
    addOpening(list, 400, 180, 2.5f);
    QStringList ts;
    list.AddQALines(ts);
    // Hand calculation A of the check tests, in four figures.
    const QStringList expected{
        QString(),
        QStringLiteral("417,Opening 1 Dims,400 x 180mm at 2.500 = (113)"),
        QStringLiteral("417,Opening 1 Stiff,none"),
        QStringLiteral("417,Opening 1 Design BM,184.5"),
        QStringLiteral("417,Opening 1 Design SF,32.80"),
        QStringLiteral("417,Opening 1 Tee axial force,506.4"),
        QStringLiteral("417,Opening 1 Tee axial cap t/b,844.3/844.3"),
        QStringLiteral("417,Opening 1 Tee Vierendeel mom,13.12"),
        QStringLiteral("417,Opening 1 Tee Vierendeel capacity,32.52"),
    };
    EXPECT_EQ(ts, expected);
}

TEST_F(OpeningList, SummaryWithOneAndTwoOpenings)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    QStringList none;
    list.AddSummaryLines(none);
    EXPECT_TRUE(none.isEmpty());

    addOpening(list, 400, 180, 2.5f);
    QStringList one;
    list.AddSummaryLines(one);
    EXPECT_EQ(one, (QStringList{QString(), QStringLiteral("<!>Opening in beam web:"),
                                QStringLiteral("<!>400 x 180mm at 2.500m. from R1")}));

    addOpening(list, 300, 150, 4.5f);
    QStringList two;
    list.AddSummaryLines(two);
    EXPECT_EQ(two, (QStringList{QString(), QStringLiteral("<!>Openings in beam web:"),
                                QStringLiteral("<!>1: 400 x 180mm at 2.500m. from R1"),
                                QStringLiteral("<!>2: 300 x 150mm at 4.500m. from R1")}));
}

TEST_F(OpeningList, ReportRenumbersByPositionAndWarnsOnSpacing)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    // Entered out of order: 2.900, 2.000, then one touching the 2.900 opening.
    TVTHole* second = addOpening(list, 300, 180, 2.9f);
    TVTHole* first = addOpening(list, 300, 180, 2.0f);
    TVTHole* third = addOpening(list, 300, 180, 3.2f);
    const QStringList lines = list.CalcLines(true);
    EXPECT_EQ(list.GetHole(0), first);
    EXPECT_EQ(list.GetHole(1), second);
    EXPECT_EQ(list.GetHole(2), third);
    // Gap 2900 - 2300 = 600 mm, below 2D = 812.8 mm.
    const qsizetype w =
        lines.indexOf(QStringLiteral("<e>WARNING<->: <!>Openings 1 and 2 are only separated by 600mm"));
    ASSERT_GE(w, 2) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(lines.at(w - 2), QStringLiteral("<\u00bd>"));
    EXPECT_EQ(lines.at(w - 1), QStringLiteral("!15"));
    EXPECT_EQ(lines.at(w + 1), QStringLiteral("<!>Openings 2 and 3 touch"));
    // The diagram marker line follows the heading.
    EXPECT_TRUE(lines.contains(QString(QChar(24)) + QString::number(b->Id())));

    third->PosData.x1 = 3.1f;
    EXPECT_TRUE(list.CalcLines(true).contains(QStringLiteral("<!>Openings 2 and 3 overlap")));
}

// The openings are checked in the beam's grade, and the heading names it: S355 (T 12.8 mm, py 355),
// vc = 0.6 x 355 x 0.9 x 7.9 x 113.2/1000 = 171.4 kN.
TEST_F(OpeningList, HeadingNamesTheBeamsGrade)
{
    TBeam* b = udlBeam(7.0, QStringLiteral("406x178x60 UB"), 12, 10, TStlGrade::S355);
    TVTHoleList list(b->Id(), 5);
    addOpening(list, 400, 180, 2.5f);
    const QStringList lines = list.CalcLines(true);
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("<e>SECTION SIZE<-> : <s>")) && l.contains(QStringLiteral("S355"));
    })) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Shear capacity of each section = 0.9 x 7.9 x 113.2 x 0.6 x 355/1000 = "
                                      "171 kN OK")));
}

TEST_F(OpeningList, SpacingOfTwoDepthsGivesNoWarning)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    addOpening(list, 300, 180, 2.0f);
    addOpening(list, 300, 180, 3.2f); // 900 mm apart, 2D = 812.8 mm
    for (const QString& l : list.CalcLines(true))
        EXPECT_FALSE(l.contains(QStringLiteral("Openings 1 and 2"))) << qPrintable(l);
}

struct LimitCase {
    const char* source;
    const char* section;
    int len, ht;
    const char* vpos;
    // The section's reason for not taking the opening as typed; empty: checked as typed.
    const char* reason;
};

// The limits by hand (whole millimetres below each value):
// 406x178x60 UB: D 406.4, d 360.4, T 12.8: unstiffened 1.5D = 609.6 x min(360.4, 0.6D = 243.8),
//   stiffened 2D = 812.8 x min(d - 50 = 310.4, 0.7D = 284.5): 609 x 243, 812 x 284.
// 203x203x46 UC: D 203.2, d 160.8, T 11.0: unstiffened 304.8 x min(160.8, 121.9), stiffened
//   406.4 x min(110.8, 142.2): 304 x 121, 406 x 110 (d - 50 the stricter).
const char* const k406 = "406x178x60 UB takes: at most 609 x 243mm unstiffened (1.5D x the smaller of d and "
                         "0.6D) or 812 x 284mm stiffened (2D x the smaller of d - 50 and 0.7D)";
const LimitCase kLimits[] = {
    {"0.7D = 284.5: 285 deep is beyond it", "406x178x60 UB", 300, 285, "=", "300 x 285mm is larger than %1"},
    {"284 deep: within 0.7D, stiffened", "406x178x60 UB", 300, 284, "=", ""},
    {"2D = 812.8: 813 long is beyond it", "406x178x60 UB", 813, 180, "=", "813 x 180mm is larger than %1"},
    {"812 long: within 2D, stiffened", "406x178x60 UB", 812, 180, "=", ""},
    {"longer than 1.5D needs stiffening and deeper than 0.7D cannot have it", "406x178x60 UB", 610, 290, "=",
     "610 x 290mm is larger than %1"},
    {"top 20 mm down: web 7.2 above (20 - 12.8), 273.6 below (406.4 - 25.6 - 7.2 - 100); the top 3.0 mm "
     "into the 10.2 mm root radius, named before the factor of two",
     "406x178x60 UB", 300, 100, "20",
     "its top 20mm below the top of the beam puts the 100mm deep opening 3.0mm into the root radius above "
     "it: it must lie within the web between the root radii, its top at least T + r = 23.0mm below the top "
     "of the beam and its bottom at least T + r = 23.0mm above the bottom"},
    {"top 106 mm down: 93.2 above, 187.6 below, just over twice", "406x178x60 UB", 300, 100, "106",
     "its top 106mm below the top of the beam leaves web depths of 93.2mm above and 187.6mm below it, which "
     "may differ by a factor of two at most"},
    {"top 106.4 mm down: 93.6 above, 187.2 below, twice exactly", "406x178x60 UB", 300, 100, "106.4", ""},
    // 4.0 m, 10 + 10 kN/m (w 30), 300 x 120 at 0.5 m: the end nearer R1 has the lower moment (26.25
    // against 38.4 kNm) and V = 30 x 1.5 = 45 kN, Vm = 45 x 0.3 = 13.5 kNm. Each tee (flange 203.6 x
    // 11, web 30.6 x 7.2 at most) has a plastic neutral axis 6.04 mm into the flange and S = 2239.6 x
    // 11 x 0.2525 + 20.26 x 220.3 = 10.7 cm3, Mp = 2.94 kNm: Mv <= 0.9 x 4 x 2.94 = 10.6 < 13.5, so
    // the opening needs stiffeners, and 120 is deeper than the 110 a stiffened opening may be.
    {"needs stiffeners, deeper than d - 50 = 110.8", "203x203x46 UC", 300, 120, "=",
     "120mm deep needs stiffeners, and a stiffened opening in 203x203x46 UC is at most 110mm deep (the "
     "smaller of d - 50 and 0.7D)"},
};

class OpeningLimits : public OpeningsProject, public ::testing::WithParamInterface<LimitCase>
{
};

// Faults pinned: an opening the section could not take was checked as a copy brought within the
// limits ("checked as 906 x 317mm", or centred), and a beam with it passed; the check and the
// editor held two depth limits (d, or d - 50 for a stiffened opening). The opening is checked as
// typed or fails with its size or position and the limit; it stays as typed; nothing is told in a
// dialog.
TEST_P(OpeningLimits, TypedOpeningCheckedOrFailsWithTheLimit)
{
    const LimitCase& c = GetParam();
    SCOPED_TRACE(c.source);
    const QString section = QString::fromLatin1(c.section);
    TBeam* b = section.endsWith(QStringLiteral("UC")) ? udlBeam(4.0, section, 10, 10)
                                                      : udlBeam(7.0, section, 12, 10);
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, c.len, c.ht, section.endsWith(QStringLiteral("UC")) ? 0.5f : 2.5f,
                            QString::fromLatin1(c.vpos));
    prompts.shown.clear();
    h->Recalc();
    EXPECT_EQ(h->PosData.Len, c.len);
    EXPECT_EQ(h->PosData.Ht, c.ht);
    EXPECT_EQ(h->PosData.VPosXP, QString::fromLatin1(c.vpos));
    QString reason = QString::fromLatin1(c.reason);
    if (reason.contains(QStringLiteral("%1")))
        reason = reason.arg(QString::fromLatin1(k406));
    EXPECT_EQ(h->LimitProblem, reason);
    EXPECT_EQ(h->FaiLModes.contains(fmOpeningLimits), !reason.isEmpty());
    // The sheet names the opening as typed, and says why the section cannot take it, or checks it.
    ASSERT_GE(h->Lines.size(), 5);
    EXPECT_TRUE(h->Lines.at(2).contains(QStringLiteral("<e>%1mm x %2mm deep<->").arg(c.len).arg(c.ht)))
        << qPrintable(h->Lines.at(2));
    const QString refusal = QStringLiteral("<e>Opening outside the section's limits<->: ") + reason +
                            QStringLiteral(" <e>FAIL<->");
    const bool checked = h->Lines.join(QLatin1Char('\n'))
                             .contains(QStringLiteral("x %1/1000 = ").arg(c.len)); // Vierendeel moment
    if (reason.isEmpty()) {
        EXPECT_TRUE(checked) << qPrintable(h->Lines.join(QLatin1Char('\n')));
        EXPECT_FALSE(h->Lines.contains(refusal));
    } else {
        EXPECT_TRUE(h->Lines.contains(refusal)) << qPrintable(h->Lines.join(QLatin1Char('\n')));
        EXPECT_EQ(list.FailMsg(0).contains(QStringLiteral("opening outside the section's limits")), true);
        // The member's report names the opening as typed and the reason.
        const QStringList why = h->FailReasonLines();
        ASSERT_FALSE(why.isEmpty());
        EXPECT_EQ(why.first(),
                  QStringLiteral("Web opening 1 (%1 x %2mm at %3m. from R1): outside the "
                                 "section's limits: ")
                          .arg(c.len)
                          .arg(c.ht)
                          .arg(h->PosData.x1 == 0.5f ? QStringLiteral("0.500") : QStringLiteral("2.500")) +
                      reason + QStringLiteral(" <e>FAIL<->"));
        for (const QString& l : why)
            EXPECT_FALSE(l.contains(QStringLiteral("checked as"))) << qPrintable(l);
    }
    // Stiffened where longer than 1.5D or deeper than 0.6D and checked.
    if (reason.isEmpty() && (c.len > 609 || c.ht > 243)) {
        EXPECT_GE(h->fStiffCount, 1);
    }
    for (const auto& shown : prompts.shown)
        ADD_FAILURE() << "a dialog inside the recalculation: " << qPrintable(shown.text);
}

INSTANTIATE_TEST_SUITE_P(Limits, OpeningLimits, ::testing::ValuesIn(kLimits));

TEST_F(OpeningList, ZeroSizedOpeningHasNoLinesAndNoFailure)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, 400, 180, 2.5f);
    h->Recalc();
    EXPECT_FALSE(h->Lines.isEmpty());
    h->PosData.Len = 0;
    h->Recalc();
    EXPECT_TRUE(h->Lines.isEmpty());
    EXPECT_TRUE(h->FaiLModes.empty());
    EXPECT_EQ(h->VmCapac, 0);
    EXPECT_EQ(h->VmActual, 0);
}

TEST_F(OpeningList, UncheckedOpeningsFailAsOutsideProgramLimits)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    TVTHole* h = addOpening(list, 400, 180, 6.8f); // runs past the 7.0 m span
    h->Recalc();
    EXPECT_TRUE(h->FaiLModes.contains(fmCannotHandle));
    EXPECT_TRUE(h->Lines.contains(QStringLiteral("<e>WARNING<->: Opening falls outside span !!!")));
    const QString why =
        QStringLiteral("Opening falls outside span: position (m from R1) \"6.800\": is outside 0 "
                       "to 6.6 m, the span less the opening's width");
    EXPECT_EQ(h->Lines.last(), why);
    // The openings page's line names what the sheet names.
    EXPECT_EQ(list.FailMsg(0), QStringLiteral("Member fails: outside program limits (") + why + u')');

    steel(b)->Data->SetNoOfSecs(2);
    h->PosData.x1 = 2.5f;
    h->Recalc();
    EXPECT_EQ(h->Lines.last(), QStringLiteral("Vantrose does not handle openings in multi-section beams"));
    EXPECT_TRUE(h->FaiLModes.contains(fmCannotHandle));

    TBeam* rhs = udlBeam(7.0, QStringLiteral("200x100x10 RHS"), 12, 10);
    TVTHoleList hollow(rhs->Id(), 5);
    TVTHole* hh = addOpening(hollow, 100, 50, 2.5f);
    hh->Recalc();
    EXPECT_EQ(
        hh->Lines,
        (QStringList{QString(), QStringLiteral("Openings in hollow sections are not handled by Vantrose")}));
    EXPECT_TRUE(hh->FaiLModes.contains(fmCannotHandle));
}

// Hand calculation C: tee shear fails at both ends and no stiffener within the width limit serves
// the higher-moment end (Mv 10.89 < 11.98 kNm).
TEST_F(OpeningList, FailMsgNamesEveryModeJoinedByAnd)
{
    TBeam* b = udlBeam(4.0, QStringLiteral("406x178x60 UB"), 40, 52.5);
    TVTHoleList list(b->Id(), 5);
    addOpening(list, 80, 280, 0.85f);
    list.RecalcAll();
    EXPECT_EQ(list.FailMsg(0),
              QStringLiteral("Member fails: opening Vierendeel capacity inadequate and opening "
                             "tee shear capacity inadequate"));
    list.GetHole(0)->FaiLModes.include(fmTeeAxial);
    EXPECT_EQ(list.FailMsg(0),
              QStringLiteral("Member fails: opening tee axial capacity inadequate and opening Vierendeel "
                             "capacity inadequate and opening tee shear capacity inadequate"));
    EXPECT_TRUE(list.FailMsg(5).isEmpty());
}

// Hand calculation G of the check tests (point loads, 500 x 250 at 1.000 m): the QA values are those
// of the governing end nearest R2, M = 105.0 kNm, V = 70.0 kN, T0 = 276.9 kN, 1no 50 x 8 stiffener,
// Mv = 35.33 kNm.
TEST_F(OpeningList, QaLinesGiveTheGoverningEnd)
{
    TBeam* b = addBeam(6.0, QStringLiteral("406x178x60 UB"));
    for (const char* a : {"2", "4"})
        b->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("50"), QString::fromLatin1(a)));
    b->RedoAll();
    TVTHoleList list(b->Id(), 5);
    list.fUniqueId = 418;
    addOpening(list, 500, 250, 1.0f);
    QStringList ts;
    list.AddQALines(ts);
    const QStringList expected{
        QString(),
        QStringLiteral("418,Opening 1 Dims,500 x 250mm at 1.000 = (78)"),
        QStringLiteral("418,Opening 1 Stiff,50x8 one side"),
        QStringLiteral("418,Opening 1 Design BM,105.0"),
        QStringLiteral("418,Opening 1 Design SF,70.00"),
        QStringLiteral("418,Opening 1 Tee axial force,276.9"),
        QStringLiteral("418,Opening 1 Tee axial cap t/b,768.3/768.3"),
        QStringLiteral("418,Opening 1 Tee Vierendeel mom,35.00"),
        QStringLiteral("418,Opening 1 Tee Vierendeel capacity,35.33"),
    };
    EXPECT_EQ(ts, expected);
}

TEST_F(OpeningList, FullNotesSayBothSidesAreChecked)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    addOpening(list, 400, 180, 2.5f);
    const QStringList lines = list.HeadingLines(true);
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "<I><@>Shear and bending moment values are calculated at both sides of the opening; the side giving "
        "the higher Vierendeel ratio governs. Vierendeel moment = shear x opening length. Axial force in "
        "upper and lower residual beam sections = moment/centres of upper and lower centroids. Stiffeners "
        "(if provided) contribute to Vierendeel resistance moment only.")))
        << qPrintable(lines.join(QLatin1Char('\n')));
}

TEST_F(OpeningList, RenumberFollowsTheBeam)
{
    TBeam* b = beam();
    TVTHoleList list(b->Id(), 5);
    addOpening(list, 400, 180, 2.5f);
    EXPECT_FALSE(list.Renumber(b->Id() + 7, 99));
    EXPECT_EQ(list.fId, b->Id());
    QStringList copy;
    list.CopyList(copy);
    EXPECT_EQ(copy, QStringList{QStringLiteral("400 x 180 at 2.50")});
}

} // namespace
} // namespace vt::test

namespace vt::test
{
namespace
{

class BeamOpenings : public OpeningsProject
{
protected:
    static QString beamFailMsg(TBeam* b)
    {
        SendToMain(Msg::wmGetBeamFailMsg, b->Id());
        return PeekMsgStr();
    }
};

// Hand calculation C: the tee shear (80.50 kN at the R1 end, 74.90 kN at the R2 end) exceeds its
// capacity 74.14 kN, and the stiffened Vierendeel capacity at the R2 end (10.89 kNm) falls short of
// its 11.98 kNm, so the beam fails.
TEST_F(BeamOpenings, FailingOpeningFailsTheBeam)
{
    TBeam* b = udlBeam(4.0, QStringLiteral("406x178x60 UB"), 40, 52.5);
    TStlBeam* s = run(b);
    EXPECT_TRUE(s->MemberOK()) << qPrintable(beamFailMsg(b));
    EXPECT_EQ(SendToMain(Msg::wmGetOpeningCount, b->Id()), 0);

    SendToMain(Msg::wmAddBeamOpening, b->Id());
    ASSERT_EQ(SendToMain(Msg::wmGetOpeningCount, b->Id()), 1);
    auto* pos = ResultAsObject<THolePosData>(SendToMain(Msg::wmGetOpeningPosData, b->Id(), 0));
    ASSERT_NE(pos, nullptr);
    pos->Len = 80;
    pos->Ht = 280;
    pos->x1 = 0.85f;
    s = run(b);
    EXPECT_TRUE(s->FailModes.contains(fmTeeShear));
    EXPECT_FALSE(s->MemberOK());
    EXPECT_TRUE(s->FailModes.contains(fmVierendeel));
    EXPECT_EQ(beamFailMsg(b),
              QStringLiteral("Opening 1: Member fails: opening Vierendeel capacity inadequate "
                             "and opening tee shear capacity inadequate"));
    SendToMain(Msg::wmGetOpeningFailMsg, b->Id(), 0);
    EXPECT_EQ(PeekMsgStr(), QStringLiteral("Member fails: opening Vierendeel capacity inadequate and opening "
                                           "tee shear capacity inadequate"));

    // Deleting the last opening frees the list and the beam passes again.
    SendToMain(Msg::wmDeleteBeamOpening, b->Id(), 0);
    EXPECT_EQ(SendToMain(Msg::wmGetOpeningCount, b->Id()), 0);
    s = run(b);
    EXPECT_TRUE(s->MemberOK());
}

TEST_F(BeamOpenings, CopyKeepsWorkingOpeningsAfterItsSourceIsDeleted)
{
    TBeam* b = udlBeam(7.0, QStringLiteral("406x178x60 UB"), 12, 10);
    auto* hole = static_cast<TBaseHole*>(b->AddHole());
    hole->PosData.Len = 400;
    hole->PosData.Ht = 180;
    hole->PosData.x1 = 2.5f;
    run(b);
    ASSERT_TRUE(items.CopyItem(items.IndexOf(b)));
    items.PasteItem();
    auto* copy = dynamic_cast<TBeam*>(items.LastItem());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, b);
    items.FreeAndDelete(items.IndexOf(b));
    items.FreeItemClipboard();
    ASSERT_EQ(copy->HoleCount(), 1);
    run(copy);
    TVTHoleList* list = copy->HoleList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->fId, copy->Id());
    EXPECT_EQ(list->Loads, &copy->Loads());
    // Hand calculation A on the copy's own loads.
    EXPECT_NEAR(list->GetHole(0)->VmCapac, 32.52, 0.01);
    EXPECT_TRUE(steel(copy)->MemberOK());
}

} // namespace
} // namespace vt::test
