// What a connection report says in words where a figure would mislead: an upward end shear is
// named and checked for its magnitude, with its figures positive; a bolt beyond an edge falls
// outside it by so many millimetres, never a negative distance; and the printout keeps each check's
// title with its body and the notes with the connection's verdict. First case: 254x146x31 UB to the
// flange of a 203x203x46 UC, 2 M20 8.8 at 70 (ConnTestSupport.h).

#include "ConnTestSupport.h"
#include "core/PlainText.h"

#include <QRegularExpression>

namespace vt::test
{
namespace
{

class ConnWords : public ConnTest
{
public:
    std::unique_ptr<TBaseConnect> Kind(TItemTypes kind) { return FirstCaseOfKind(kind); }
};

const TItemTypes kConnKinds[] = {WebCleat, FinPlate, EndPlate};

// A beam item with uplift gives the connection an upward reaction of 33.3 kN: the report says so
// and every check is made for 33.3 kN, as for a downward 33.3 kN (the same capacities and
// verdicts); no line divides or multiplies a negative load, and the fin plate does not look for a
// capacity as if no load were given ("Assume a load of").
TEST_F(ConnWords, UpwardReactionIsCheckedForItsMagnitude)
{
    for (TItemTypes kind : kConnKinds) {
        SCOPED_TRACE(kind);
        std::unique_ptr<TBaseConnect> down = Kind(kind);
        down->Data.ConnLoad = 33.3f;
        down->Check();

        members[5] = FakeMember{QStringLiteral("254x146x31 UB"), TStlGrade::S275, -33.3f, 0};
        std::unique_ptr<TBaseConnect> up = Kind(kind);
        up->Data.BeamNo = 5;
        up->Check();
        EXPECT_TRUE(up->UpwardLoad());
        EXPECT_DOUBLE_EQ(up->FactLoad, 33.3);
        EXPECT_EQ(up->Data.ConnLoad, -33.3f) << "the reaction itself is kept as the beam gives it";
        const QString all = up->PrintLines.join(QLatin1Char('\n'));
        // Fv is one figure on the sheet, in its style: the head's 33.3 on the upward line too (the
        // project summary gives it in its own load style, 33.30).
        EXPECT_TRUE(all.contains(QStringLiteral("Factored shear at support, F<\\>v</> = 33.3 kN\n")));
        EXPECT_TRUE(
            all.contains(QStringLiteral("The reaction R1 of item 5 is upward (-33.3 kN): the connection is "
                                        "checked for its magnitude, F<\\>v</> = 33.3 kN upward")))
            << all.toStdString();
        EXPECT_TRUE(up->DispLines.join(QLatin1Char('\n')).contains(QStringLiteral("is upward")));
        EXPECT_FALSE(all.contains(QStringLiteral("Determine connection capacity")));
        EXPECT_FALSE(all.contains(QStringLiteral("Assume a load of")));
        // Every figure after the upward line is positive.
        const qsizetype from = all.indexOf(QStringLiteral("is upward"));
        EXPECT_FALSE(QRegularExpression(QStringLiteral("[ (=/]-\\d")).match(all.mid(from + 30)).hasMatch())
            << all.mid(from).toStdString();
        for (int i = 1; i <= 10; ++i)
            EXPECT_DOUBLE_EQ(up->Ult[size_t(i)], down->Ult[size_t(i)]) << "check " << i;
        EXPECT_EQ(up->UltLoad, down->UltLoad);
        EXPECT_EQ(up->Fails(), down->Fails());
        // The verdicts as for the downward load.
        QStringList upMarks, downMarks;
        for (const QString& l : up->PrintLines)
            if (l.endsWith(QLatin1String(" OK")) || l.contains(QLatin1String("FAIL")))
                upMarks << l;
        for (const QString& l : down->PrintLines)
            if (l.endsWith(QLatin1String(" OK")) || l.contains(QLatin1String("FAIL")))
                downMarks << l;
        EXPECT_EQ(upMarks, downMarks);
        EXPECT_FALSE(upMarks.isEmpty());
        QStringList summary;
        up->AddSummaryLines(summary);
        EXPECT_TRUE(summary.join(QLatin1Char('\n')).contains(QStringLiteral("= 33.30 kN upward")))
            << summary.join(QLatin1Char('\n')).toStdString();
    }
    // A beam whose reaction can reverse (greatest 10.0 kN down, least 25.0 kN up under its uplift
    // pattern) shears the connection most upward: it is checked for 25.0 kN, as for a downward
    // 25.0 kN, and the report gives both.
    for (TItemTypes kind : kConnKinds) {
        SCOPED_TRACE(kind);
        std::unique_ptr<TBaseConnect> down = Kind(kind);
        down->Data.ConnLoad = 25.0f;
        down->Check();
        FakeMember m{QStringLiteral("254x146x31 UB"), TStlGrade::S275, 10.0f, 0};
        m.least1 = -25.0f;
        members[6] = m;
        std::unique_ptr<TBaseConnect> reversing = Kind(kind);
        reversing->Data.BeamNo = 6;
        reversing->Check();
        EXPECT_TRUE(reversing->UpwardLoad());
        EXPECT_DOUBLE_EQ(reversing->FactLoad, 25.0);
        EXPECT_EQ(reversing->Data.ConnLoad, 10.0f) << "the greatest reaction is kept as the beam gives it";
        EXPECT_TRUE(
            Contains(reversing->PrintLines,
                     QStringLiteral("The reaction R1 of item 6 can be upward: least factored reaction "
                                    "-25.0 kN, greatest 10.0 kN: the connection is checked for the "
                                    "greater magnitude, F<\\>v</> = 25.0 kN upward")))
            << qPrintable(reversing->PrintLines.join(QLatin1Char('\n')));
        EXPECT_EQ(reversing->UltLoad, down->UltLoad);
        EXPECT_EQ(reversing->Fails(), down->Fails());
        // A least reaction of smaller magnitude than the greatest leaves the downward check, and
        // the upward shear it can take is named, not left unsaid.
        members[6].least1 = -5.0f;
        std::unique_ptr<TBaseConnect> holds = Kind(kind);
        holds->Data.BeamNo = 6;
        holds->Check();
        EXPECT_FALSE(holds->UpwardLoad());
        EXPECT_DOUBLE_EQ(holds->FactLoad, 10.0);
        EXPECT_TRUE(
            Contains(holds->PrintLines,
                     QStringLiteral("The reaction R1 of item 6 can be upward: least factored reaction "
                                    "-5.00 kN, greatest 10.00 kN: the connection is checked for the "
                                    "greater magnitude, F<\\>v</> = 10.00 kN downward")))
            << holds->PrintLines.join(QLatin1Char('\n')).toStdString();
        // A least reaction that does not lift: no such line.
        members[6].least1 = 2.0f;
        std::unique_ptr<TBaseConnect> down2 = Kind(kind);
        down2->Data.BeamNo = 6;
        down2->Check();
        EXPECT_FALSE(Contains(down2->PrintLines, QStringLiteral("can be upward")));
    }
    // An entered load that is negative (only a project file can hold one) is upward too.
    auto entered = Fin();
    entered->Data.ConnLoad = -20;
    entered->Check();
    EXPECT_TRUE(entered->UpwardLoad());
    EXPECT_TRUE(Contains(entered->PrintLines, QStringLiteral("The load entered is upward (-20.00 kN)")));
    EXPECT_FALSE(Contains(entered->PrintLines, QStringLiteral("Assume a load of")));
}

struct OutsideRow {
    const char* source;
    TItemTypes kind;
    int width, offset, endClearance, top, length, notchTop, notchBottom;
    const char* support; // a supporting beam's web (notched rows), or null for the column flange
    const char* words;   // the failure line, in words
};

// Bolts beyond an edge, worked by hand on the first case (D 251.4; 2 M20 at 70, so e1 = (L - 70)/2),
// each distance worked out in the dimension style and the least in whole millimetres:
//  fin plate 40 wide with a = 50: e2 = 40 - 50 = -10, the bolts 10 mm outside the plate;
//  cleats 40 wide: the same, outside the cleats;
//  fin plate with a = 5 and an end clearance of 10: e3 = 5 - 10 = -5, outside the beam web;
//  cleats 160 long 150 below the top: eb = 45 + 251.4 - (150 + 160) = -13.6, the bottom bolt 13.6
//  mm below the web;
//  end plate 200 long 60 below the top: eb = 65 + 251.4 - 260 = 56.4; 200 below: -83.6;
//  cleats into a beam web notched 100 deep with the cleats 20 below the top: et = 45 + 20 - 100 =
//  -35, the top bolt 35 mm above the web;
//  notches 150 and 120 deep into a 254x146x31 UB (whose bottom notch stays): the web left,
//  251.4 - 270 = -18.6 mm: no web.
const OutsideRow kOutside[] = {
    {"fin plate narrower than its bolt line", FinPlate, 40, 50, 10, 20, 160, 0, 0, nullptr,
     "Fin plate bolt edge clearance, e<\\>2</>: the bolts fall outside the plate by 10.0 mm (2d = 40mm "
     "required)"},
    {"cleats narrower than their bolt line", WebCleat, 40, 50, 10, 20, 160, 0, 0, nullptr,
     "Cleat/plate side clearance: the bolts fall outside the cleats by 10.0 mm (1.25 x hole diameter = 28mm "
     "required) <r>[Table 29]"},
    {"fin plate bolt line beyond the beam end", FinPlate, 90, 5, 10, 20, 160, 0, 0, nullptr,
     "Beam web bolt end distance, e<\\>3</>: the bolts fall outside the beam web by 5.00 mm (2.0d = 40mm "
     "required)"},
    {"cleats reaching below the beam", WebCleat, 90, 50, 10, 150, 160, 0, 0, nullptr,
     "Beam web bolt top/bottom clearance: the bottom bolt falls outside the beam web by 13.6 mm (1.25 x hole "
     "diameter = 28mm required) <r>[Table 29]"},
    {"end plate reaching below the beam", EndPlate, 150, 90, 10, 200, 200, 0, 0, nullptr,
     "Beam web bolt top/bottom clearance: the bottom bolt falls outside the beam web by 83.6 mm (1.25 x hole "
     "diameter = 28mm required) <r>[Table 29]"},
    {"cleats above a deep top notch", WebCleat, 90, 50, 10, 20, 160, 100, 0, "406x178x54 UB",
     "Beam web bolt top/bottom clearance: the top bolt falls outside the beam web by 35.0 mm (1.25 x hole "
     "diameter = 28mm required) <r>[Table 29]"},
    {"notches that leave no web", FinPlate, 90, 50, 10, 20, 160, 150, 120, "254x146x31 UB",
     "Plate/cleat length is greater than remaining beam web: the notches leave no web (they overlap by "
     "18.6mm)"},
};

// A bolt, hole or plate beyond an edge is said in words with how far outside it falls; no failure
// line prints a negative size.
TEST_F(ConnWords, BoltsBeyondAnEdgeAreSaidInWords)
{
    for (const OutsideRow& r : kOutside) {
        SCOPED_TRACE(r.source);
        std::unique_ptr<TBaseConnect> c = Kind(r.kind);
        c->Data.PlateWid = r.width;
        c->Data.Offset = r.offset;
        c->Data.EndCl = r.endClearance;
        c->Data.TopCl = r.top;
        c->Data.PlateLen = r.length;
        if (r.support) {
            members[5] = FakeMember{QStringLiteral("254x146x31 UB"), TStlGrade::S275, 50, 0};
            c->Data.BeamNo = 5;
            c->Data.SupportSecName = QString::fromLatin1(r.support);
            c->Data.ConnTo = cnBeamWeb;
            c->Data.NDT = r.notchTop;
            c->Data.NDB = r.notchBottom;
        }
        EXPECT_FALSE(c->Check());
        EXPECT_TRUE(c->DetailingFailed());
        EXPECT_TRUE(c->PrintLines.contains(QString::fromUtf8(r.words)))
            << c->PrintLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(c->DispLines.contains(QString::fromUtf8(r.words)));
        for (const QString& l : c->PrintLines)
            EXPECT_FALSE(QRegularExpression(QStringLiteral("\\(-\\d|-\\d+(\\.\\d+)?mm")).match(l).hasMatch())
                << l.toStdString();
    }
}

// The lines a check's title keeps on its page: the title line starts a block (the character 31 and
// a count) that ends with the check's last line; the summary block runs to the report's end, and
// the notes are kept with the capacity line above them.
TEST_F(ConnWords, ChecksAndNotesAreMarkedToStayWithTheirBodies)
{
    for (TItemTypes kind : kConnKinds) {
        SCOPED_TRACE(kind);
        std::unique_ptr<TBaseConnect> c = Kind(kind);
        c->Data.ConnLoad = 50;
        c->Data.Notes =
            QStringList{QStringLiteral("Bolts to be fully tightened"), QStringLiteral("See drawing 7")};
        c->Check();
        const QStringList& p = c->PrintLines;
        int titles = 0;
        for (qsizetype i = 0; i < p.size(); ++i) {
            const QString& l = p[i];
            const bool prefixed = l.size() > 2 && l.at(0).unicode() == 31;
            const QString text = prefixed ? l.mid(2) : l;
            if (!text.startsWith(QLatin1String("<e>Check ")))
                continue;
            ++titles;
            // The body: up to the next check's spacer (or the summary's).
            qsizetype end = i + 1;
            while (end < p.size() && p[end] != QStringLiteral("<\u00BD>"))
                ++end;
            while (end - 1 > i && (p[end - 1].isEmpty() || p[end - 1].at(0).unicode() == 22))
                --end;
            if (end - i == 1) {
                EXPECT_FALSE(prefixed) << text.toStdString();
                continue;
            }
            ASSERT_TRUE(prefixed) << text.toStdString();
            EXPECT_EQ(int(l.at(1).unicode()), int(end - i)) << text.toStdString();
        }
        EXPECT_EQ(titles, 10);
        const qsizetype summary = p.indexOf(QRegularExpression(QStringLiteral("^\\x1F.<e>Summary:$")));
        ASSERT_GE(summary, 0);
        EXPECT_EQ(int(p[summary].at(1).unicode()), int(p.size() - summary));
        const qsizetype capacity =
            p.indexOf(QRegularExpression(QStringLiteral("\\x1F.Connection capacity = .*")));
        ASSERT_GE(capacity, 0) << p.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(int(p[capacity].at(1).unicode()), int(p.size() - capacity));
        EXPECT_TRUE(p.last().contains(QLatin1String("See drawing 7")));
    }
}

} // namespace
} // namespace vt::test
