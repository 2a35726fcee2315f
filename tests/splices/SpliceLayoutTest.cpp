// Splice sizes left to the program (given as 0) on every family of I-section of the catalogue (light
// and heavy universal beams and columns, rolled steel joists), end plate and flange plate, stand-alone
// and in a beam: every splice the program lays out passes its own detailing and strength checks, keeps
// every bolt within the largest edge distance of BS 5950-1 6.2.2.5 (worked here by hand), and
// where no layout within the program's limits passes, the sheet says what is needed and the limit and
// prints no layout as laid out by the program.
//
// The shipped catalogue has no joists: the test's catalogue adds the rolled steel joists of EN 10365
// (dimensions of the reference data; section properties from the dimensions with parallel flanges
// of the mean thickness, which the splice checks do not use beyond D, B, t, T, r and d).
//
// VANTROSE_AUDIT_SPLICE_LAYOUTS=1 runs the same checks over every I-section of that catalogue.

#include "SpliceTestSupport.h"

#include "core/PlainText.h"
#include "project/StlSection.h"
#include "splices/SpliceDraw.h"
#include "splices/SpliceLayout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <memory>

namespace vt::test
{
namespace
{

// The 13 joists of EN 10365 (reference data, h, b, s, t, r1, h1, A) as rows of the steel data file.
QStringList joistRows()
{
    QStringList rows;
    QFile f(QStringLiteral(VANTROSE_REFERENCE_DATA_DIR "/sections/magmaworks/EN10365-2017.csv"));
    if (!f.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.startsWith(QStringLiteral("J ")))
            continue;
        const QStringList c = line.split(QLatin1Char(','));
        // Label "J 127 × 114 × 29": the designation's three numbers.
        const QStringList name = c[0].mid(2).split(QStringLiteral(" \u00D7 "));
        if (name.size() != 3 || c.size() < 10)
            continue;
        const double D = c[2].toDouble(), B = c[3].toDouble(), t = c[4].toDouble(), T = c[5].toDouble();
        const double r = c[7].toDouble(), d = c[9].toDouble(), A = c[6].toDouble();
        const double Ix = (B * D * D * D - (B - t) * std::pow(D - 2 * T, 3)) / 12 / 1e4;
        const double Iy = (2 * T * B * B * B + (D - 2 * T) * t * t * t) / 12 / 1e4;
        const double Zx = Ix / (D / 20);
        const double Sx = (B * T * (D - T) + t * (D - 2 * T) * (D - 2 * T) / 4) / 1000;
        rows << QStringLiteral("RSJ,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15,%16,0.9,%17,0")
                    .arg(name[0], name[1], name[2])
                    .arg(D)
                    .arg(B)
                    .arg(t)
                    .arg(T)
                    .arg(r)
                    .arg(d)
                    .arg(A)
                    .arg(Ix)
                    .arg(Iy)
                    .arg(std::sqrt(Ix / A))
                    .arg(std::sqrt(Iy / A))
                    .arg(Zx)
                    .arg(Sx)
                    .arg(D / T);
    }
    return rows;
}

class SpliceLayout : public SpliceFixture
{
protected:
    // The shipped catalogue with the joists, for this suite; the shipped one again after it.
    static void SetUpTestSuite()
    {
        static QTemporaryDir dir;
        QFile shipped(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QByteArray bytes = shipped.readAll();
        const QStringList joists = joistRows();
        haveJoists = joists.size() == 13;
        for (const QString& row : joists)
            bytes += row.toLatin1() + "\r\n";
        QString path = dir.filePath(QStringLiteral("WithJoists.dta"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        SteelCatalogue().Clear();
        SteelCatalogue().LoadSteelDataFile(path);
    }
    static void TearDownTestSuite()
    {
        SteelCatalogue().Clear();
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
    }

    static inline bool haveJoists = false; // the reference data was found

    void SetUp() override
    {
        SpliceFixture::SetUp();
        link.setHandler(Msg::wmGetBeamRestCond, [](MsgParam, MsgParam) -> MsgResult { return 1; });
    }

    // The moment and shear a beam of `sec` carries at its splice: `m` of its plastic moment
    // capacity py.Sx and `v` of its shear capacity 0.6 py t D (BS 5950-1 4.2.3, 4.2.5).
    static std::pair<float, float> actionsFor(TStlSection& sec, double m, double v)
    {
        const double py = sec.GetPy(TStlGrade::S275);
        return {float(m * py * sec.SMajor / 1000.0), float(v * 0.6 * py * sec.WebT * sec.Depth / 1000.0)};
    }

    struct Outcome {
        bool laidOut = false; // a layout passes
        QStringList sheet;    // the print lines as plain text
        QString problem;
    };

    // A splice of `section` with every plate and bolt size 0 and bolts of `diam`, stand-alone or in a
    // beam (fully restrained, 8 m, the splice at 2.5 m) carrying the actions; checked twice (the
    // second check lays the sizes out again for the same actions and must agree).
    Outcome run(const QString& section, bool endPlate, bool inBeam, double m, double v, int diam, int webDiam)
    {
        const int idx = SectionIndexOf(section);
        EXPECT_GE(idx, 0) << section.toStdString();
        TStlSection* sec = SectionAt(idx);
        std::unique_ptr<TBaseSplice> s;
        if (inBeam) {
            FakeBeam& b = beams[7];
            b.sectionIdx = idx;
            b.span = 8;
            b.actions[2500] = actionsFor(*sec, m, v);
            if (endPlate)
                s = std::make_unique<TVTEPBeamSplice>(BeamEPSplice, 7, 8, woSplice);
            else
                s = std::make_unique<TVTFPBeamSplice>(BeamFPSplice, 7, 8, woSplice);
            s->SpliceData().xPos1 = 2.5f;
        } else {
            if (endPlate)
                s = std::make_unique<TVTEPSpliceItem>(EPSplice, 1, 0, woSplice);
            else
                s = std::make_unique<TVTFPSpliceItem>(FPSplice, 1, 0, woSplice);
            s->SpliceData().SetStlSecIdx(idx);
        }
        if (auto* ep = dynamic_cast<TBaseEPSplice*>(s.get())) {
            for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
                ep->Data().*f = 0;
            ep->Data().EPBoltDiam = diam;
        } else if (auto* fp = dynamic_cast<TBaseFPSplice*>(s.get())) {
            for (int TFPSpliceData::*f : TFPSpliceData::LayoutFields())
                fp->Data().*f = 0;
            fp->Data().FPBoltDiam = diam;
            fp->Data().FPWPBoltDiam = webDiam;
        }
        s->Recalc(true);
        Outcome o;
        o.laidOut = s->LayoutProblem().isEmpty();
        o.sheet = MarkupLinesToPlainText(s->PrintLines);
        o.problem = s->LayoutProblem().join(QLatin1Char('\n'));
        std::vector<int> first = sizes(*s);
        s->Recalc(true);
        EXPECT_EQ(sizes(*s), first) << "laid out again alike";
        expectTheSheetSaysIt(*s, o);
        return o;
    }

    static std::vector<int> sizes(TBaseSplice& s)
    {
        std::vector<int> v;
        if (auto* ep = dynamic_cast<TBaseEPSplice*>(&s))
            for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
                v.push_back(ep->Data().*f);
        if (auto* fp = dynamic_cast<TBaseFPSplice*>(&s))
            for (int TFPSpliceData::*f : TFPSpliceData::LayoutFields())
                v.push_back(fp->Data().*f);
        return v;
    }

    // BS 5950-1 6.2.2.5 by hand: no bolt further from the edge or end of a part than 11 t sqrt(275/py),
    // t the thinner outer part, py of Table 9 (the beams here are S275, plates S275).
    static double elevenTE(double t)
    {
        const double py = t <= 16    ? 275
                          : t <= 40  ? 265
                          : t <= 63  ? 255
                          : t <= 80  ? 245
                          : t <= 100 ? 235
                                     : 225;
        return 11.0 * t * std::sqrt(275.0 / py);
    }
    static void expectWithinTheLargestEdgeDistance(TBaseSplice& s)
    {
        TStlSection* sec = s.StlSec();
        ASSERT_NE(sec, nullptr);
        const auto within = [](const char* what, double e, double limit) {
            EXPECT_LE(e, limit + 1e-4) << what << " " << e << " mm > 11te = " << limit << " mm";
        };
        if (auto* ep = dynamic_cast<TBaseEPSplice*>(&s)) {
            const TEPSpliceData& d = ep->Data();
            const double limit = elevenTE(d.EPPlateThk);
            const int n = d.EPBoltPairs;
            const int lowest = n > 2    ? d.EPBolt2Down + (n - 2) * d.EPBoltVPitch
                               : n == 2 ? d.EPBolt2Down
                                        : d.EPBolt1Down;
            within("end plate edge distance", (d.EPPlateWid - d.EPBoltHPitch) / 2.0, limit);
            within("top end distance", d.EPBolt1Down, limit);
            within("bottom end distance", d.EPPlateHt - lowest, limit);
        } else if (auto* fp = dynamic_cast<TBaseFPSplice*>(&s)) {
            const TFPSpliceData& d = fp->Data();
            const double flange = elevenTE(std::min<double>(d.FPPlateThk, sec->FlangeT));
            within("flange plate edge distance", (d.FPPlateWid - d.FPBoltHPitch) / 2.0, flange);
            within("beam flange edge distance", (sec->Width - d.FPBoltHPitch) / 2.0, flange);
            within("flange plate end distance",
                   (d.FPPlateLen - 2.0 * (d.FPBoltPairs - 1) * d.FPBoltLPitch - d.FPBolt1Pitch) / 2.0,
                   flange);
            within("beam flange end distance", d.FPBolt1Pitch / 2.0, flange);
            const double web = elevenTE(d.FPWPThk);
            within("web plate end distance H", (d.FPWPWid - d.FPWPBoltHPitch) / 2.0, web);
            within("web plate end distance V", (d.FPWPHt - (d.FPWPBoltPairs - 1.0) * d.FPWPBoltVPitch) / 2.0,
                   web);
            within("web bolt end clearance", d.FPWPBoltHPitch / 2.0, web);
        }
    }

    // A layout the program made passes every check of the sheet and is named as laid out; where none
    // passes, the sheet says so, names nothing as laid out and the splice fails.
    static void expectTheSheetSaysIt(TBaseSplice& s, const Outcome& o)
    {
        const QString text = o.sheet.join(QLatin1Char('\n'));
        const QString laid = QStringLiteral("Sizes given as 0, laid out by the program:");
        if (o.laidOut) {
            EXPECT_FALSE(text.contains(QLatin1String("FAIL"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String("All dimensional checks satisfied")))
                << text.toStdString();
            EXPECT_TRUE(s.MemberOK()) << text.toStdString();
            EXPECT_TRUE(text.contains(laid)) << text.toStdString();
            for (int v : sizes(s))
                EXPECT_GT(v, 0);
            // The pitch of rows 3- is named only where a third row exists.
            if (auto* ep = dynamic_cast<TBaseEPSplice*>(&s)) {
                EXPECT_EQ(text.contains(QLatin1String("pitch of rows 3-")), ep->Data().EPBoltPairs > 2)
                    << text.toStdString();
            }
            EXPECT_TRUE(SpliceNotDrawnReason(s.SpliceData()).isEmpty());
            expectWithinTheLargestEdgeDistance(s);
        } else {
            EXPECT_TRUE(text.contains(QLatin1String("within the program's limits"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String("laid out by the program"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String("Use S275"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String("All dimensional checks satisfied")));
            EXPECT_TRUE(s.FailModes.contains(fmSpliceDims));
            EXPECT_FALSE(SpliceNotDrawnReason(s.SpliceData()).isEmpty());
        }
    }
};

// Sizes of 0 on light and heavy UBs and UCs and on joists, each kind of splice stand-alone and in a
// beam carrying a third of the section's plastic moment and a fifth of its shear capacity: laid out
// to pass, or the sheet says why none does. None does where the bolts given cannot: M16 flange bolts
// on the 76 mm flange of 127x76x13 UB (their washers need 50 mm cross centres clear of the web's
// roots, the edge distances 2 x 22.5 mm more: 95 mm); a flush end plate on 914x419x388 UB or
// 356x406x634 UC at a third of py Sx (1,620 and 3,990 kNm: ten rows of M24 carry at most some
// 10 x 2 x 198 kN = 3,960 kN, on lever arms below 0.9 and 0.4 m); M16 on the 127x114x29 joist,
// whose two rows carry 14.1 kNm of its 16.4.
TEST_F(SpliceLayout, SizesOfZeroAreLaidOutToPassOrTheSheetSaysWhyNone)
{
    const struct {
        const char* section;
        int diam, webDiam;                     // bolts of the end plate and flange plates; web plates
        bool epAlone, epBeam, fpAlone, fpBeam; // a layout passes
    } rows[] = {
        {"127x76x13 UB", 16, 12, true, true, false, false},
        {"305x165x40 UB", 20, 16, true, true, true, true},
        {"533x210x92 UB", 20, 20, true, true, true, true},
        {"914x419x388 UB", 24, 24, true, false, true, true},
        {"152x152x23 UC", 16, 12, true, true, true, true},
        {"152x152x37 UC", 20, 16, true, true, true, true},
        {"356x406x634 UC", 24, 24, true, false, true, true},
        {"127x114x29 RSJ", 16, 12, true, false, true, true},
        {"254x203x82 RSJ", 24, 20, true, true, true, true},
    };
    for (const auto& r : rows) {
        if (!haveJoists && QByteArray(r.section).endsWith("RSJ")) {
            std::printf("No joists: the reference data is not at %s\n", VANTROSE_REFERENCE_DATA_DIR);
            continue;
        }
        for (const bool endPlate : {true, false}) {
            for (const bool inBeam : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(QLatin1String(r.section),
                                      endPlate ? QStringLiteral("end plate") : QStringLiteral("flange plate"),
                                      inBeam ? QStringLiteral("in a beam") : QStringLiteral("stand-alone"))
                                 .toStdString());
                const Outcome o =
                    run(QString::fromLatin1(r.section), endPlate, inBeam, 1.0 / 3, 0.2, r.diam, r.webDiam);
                const bool expected =
                    endPlate ? (inBeam ? r.epBeam : r.epAlone) : (inBeam ? r.fpBeam : r.fpAlone);
                EXPECT_EQ(o.laidOut, expected) << o.problem.toStdString();
            }
        }
    }
}

// Sizes given as 0 stay the program's: when the beam's moment grows they are laid out again for it
// (more bolt pairs), and a size the engineer gives is kept. On 305x165x40 UB with M20, 50 kNm takes
// 2 pairs; 100 kNm more, named on the sheet with the pitch of rows 3-; with 2 pairs given at 100 kNm
// no layout passes, and the sheet says so with the strongest the given pairs allow.
TEST_F(SpliceLayout, LaidOutSizesFollowTheActionsAndGivenSizesStay)
{
    FakeBeam& b = beam(7, "305x165x40 UB");
    b.span = 8;
    TVTEPBeamSplice s(BeamEPSplice, 7, 8, woSplice);
    TEPSpliceData& d = s.Data();
    for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
        d.*f = 0;
    d.EPBoltDiam = 20;
    d.xPos1 = 2.5f;
    b.actions[2500] = {50, 20};
    s.Recalc(true);
    EXPECT_EQ(d.EPBoltPairs, 2);
    EXPECT_TRUE(s.MemberOK());
    b.actions[2500] = {100, 20};
    s.Recalc(true);
    const int pairs = d.EPBoltPairs;
    EXPECT_GT(pairs, 2);
    EXPECT_TRUE(s.MemberOK()) << MarkupLinesToPlainText(s.PrintLines).join('\n').toStdString();
    EXPECT_GE(s.BMUlt, 100.0f);
    EXPECT_TRUE(s.LaidOutLine().contains(QStringLiteral("bolt pairs %1,").arg(pairs)))
        << s.LaidOutLine().toStdString();
    EXPECT_TRUE(s.LaidOutLine().contains(QStringLiteral("pitch of rows 3-")))
        << s.LaidOutLine().toStdString();
    // The engineer gives 2 pairs: kept; the rest cannot carry 100 kNm with them.
    d.EPBoltPairs = 2;
    d.ForgetLaidOutFromZero(d.EPBoltPairs);
    s.Recalc(true);
    EXPECT_EQ(d.EPBoltPairs, 2);
    EXPECT_EQ(d.EPPlateHt, 0) << "nothing laid out";
    ASSERT_FALSE(s.LayoutProblem().isEmpty());
    EXPECT_TRUE(s.LayoutProblem().first().startsWith(
        QStringLiteral("No end plate layout within the program's limits carries the design actions: the "
                       "strongest, 2 pairs of M20 bolts in a")))
        << s.LayoutProblem().join('\n').toStdString();
    EXPECT_TRUE(s.LayoutProblem().last().contains(QStringLiteral("2 pairs as given")));
    EXPECT_TRUE(s.FailModes.contains(fmSpliceDims));
    // Back to 50 kNm: laid out again.
    b.actions[2500] = {50, 20};
    s.Recalc(true);
    EXPECT_EQ(d.EPPlateHt, 310);
    EXPECT_TRUE(s.MemberOK());
}

// The whole catalogue, when asked for (VANTROSE_AUDIT_SPLICE_LAYOUTS): every I-section, both kinds,
// stand-alone and in a beam at a third of its plastic moment, with M20 bolts (M16 below 200 mm deep,
// M24 above 600 mm).
TEST_F(SpliceLayout, EveryCatalogueSectionWhenAsked)
{
    if (qEnvironmentVariableIsEmpty("VANTROSE_AUDIT_SPLICE_LAYOUTS"))
        GTEST_SKIP() << "set VANTROSE_AUDIT_SPLICE_LAYOUTS=1 to lay out splices on every section";
    int laid = 0, none = 0;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* sec = SectionAt(i);
        if (!sec->IsIBeam() || sec->IsASB())
            continue;
        const int diam = sec->Depth < 200 ? 16 : sec->Depth > 600 ? 24 : 20;
        for (const bool endPlate : {true, false})
            for (const bool inBeam : {false, true}) {
                SCOPED_TRACE(sec->Name().toStdString() + (endPlate ? " end plate" : " flange plate") +
                             (inBeam ? " in a beam" : " stand-alone"));
                const Outcome o = run(sec->Name(), endPlate, inBeam, 1.0 / 3, 0.2, diam, diam > 16 ? 16 : 12);
                if (o.laidOut)
                    ++laid;
                else
                    ++none;
                if (!o.laidOut)
                    std::printf("%s %s %s: %s\n", qPrintable(sec->Name()), endPlate ? "EP" : "FP",
                                inBeam ? "beam" : "alone", qPrintable(o.problem));
            }
    }
    std::printf("laid out %d, none within the limits %d\n", laid, none);
}

} // namespace
} // namespace vt::test
