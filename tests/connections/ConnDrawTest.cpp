// The connection drawing: the layout against a hand calculation of the scale and positions, and the
// drawn picture probed at points the layout names, for every kind, support and end of the beam.

#include "ConnTestSupport.h"

#include "connections/ConnDraw.h"
#include "core/Canvas.h"
#include "core/DrawPrims.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace vt::test
{
namespace
{

ConnSectionDims Dims(const char* name)
{
    TStlSection* s = FindSection(QString::fromLatin1(name));
    EXPECT_NE(s, nullptr) << name;
    return s ? DimsOf(*s) : ConnSectionDims{};
}

// The first case's default cleats: 2 M20 8.8 at 70 in 160 long 90 x 90 x 10 angles, bolt offset
// a = 50, 20 below the beam top, end clearance 10, to a column flange.
TConnData DefaultCleats()
{
    TConnData d;
    d.What = WebCleat;
    d.ConnTo = cnStnFlange;
    d.Bolt = BoltBlock{};
    d.PlateLen = 160;
    d.PlateWid = 90;
    d.PlateThk = 10;
    d.Offset = 50;
    d.TopCl = 20;
    d.EndCl = 10;
    d.PrintOp = cpRHBeam;
    return d;
}

struct Picture {
    QImage img;
    QStringList errors;
};

Picture Draw(const TConnData& d, const ConnSectionDims& beam, const ConnSectionDims& sup, QSize size,
             int border = 0, bool printing = false)
{
    Picture p{QImage(size, QImage::Format_RGB32), {}};
    p.img.fill(Qt::white);
    QPainter painter(&p.img);
    Canvas cnv(painter);
    p.errors = ConnDrawData(d, beam, sup, QRect(QPoint(0, 0), size), cnv, border, printing);
    painter.end();
    return p;
}

Colour At(const QImage& img, int x, int y)
{
    return FromQColor(img.pixelColor(x, y));
}

class ConnDrawing : public ConnTest
{
};

// Hand calculation: 254x146x31 UB (D 251.4, B 146.1, t 6.0, T 8.6) to the flange of a 203x203x46 UC
// (D 203.2, B 203.6, t 7.2, T 11.0) in 1000 x 700 pixels, border 0.
// E = (Db + Ds) + Bs + Db = 909.6 mm, V = 2.3 Db = 578.22 mm; Sx = 1000/909.6 = 1.09938 below
// Sy = 700/578.22, so the width governs: mx = 0, my = (700 - round(578.22 S)) div 2 = 32;
// q = round(Db/4 S) = 69; b = q + round(Ds S) = 292; c = 700 - round(1.5 Db S) - 32 = 253;
// R = round(454.6 S) + 3q + round(101.8 S) = 819. Fonts (700 - 64) div 30, 12, 15.
TEST_F(ConnDrawing, LayoutOfDefaultCleatsToColumnFlangeMatchesHandCalculation)
{
    const ConnLayout L = ComputeConnLayout(DefaultCleats(), Dims("254x146x31 UB"), Dims("203x203x46 UC"),
                                           QRect(0, 0, 1000, 700), 0);
    ASSERT_TRUE(L.valid);
    EXPECT_NEAR(L.E, 909.6, 1e-3);
    EXPECT_NEAR(L.V, 578.22, 1e-3);
    EXPECT_NEAR(L.S, 1.09938, 1e-5);
    const struct {
        const char* what;
        int got, expected;
    } rows[] = {
        {"mx", L.mx, 0},
        {"my", L.my, 32},
        {"q", L.q, 69},
        {"support face b", L.b, 292},
        {"beam top c", L.c, 253},
        {"section centre R", L.R, 819},
        {"beam end", L.beamEnd, 303},       // b + round(10 S)
        {"far break", L.farEnd, 557},       // b + round(241.4 S)
        {"beam bottom", L.beamBottom, 529}, // c + round(251.4 S)
        {"plate top", L.plateTop, 275},     // c + round(20 S)
        {"plate bottom", L.plateBottom, 451},
        {"bolt row 1", L.rows.at(0), 324}, // e = (160 - 70) div 2 = 45: c + round(65 S)
        {"bolt row 2", L.rows.at(1), 401}, // c + round(135 S)
        {"bolt line", L.boltLine, 347},    // b + round(50 S)
        {"leg end", L.plateEnd, 391},      // b + round(90 S)
        {"column top", L.supTop, 170},     // c - round(0.3 Db S)
        {"column bottom", L.supBottom, 612},
        {"beam flange tip left", L.tipL, 739}, // R -/+ round(73.05 S)
        {"beam flange tip right", L.tipR, 899},
        {"cleat leg end left", L.legEndL, 717}, // R -/+ round(93 S)
        {"cleat leg end right", L.legEndR, 921},
        {"support edge left", L.supOuterL, 707}, // R -/+ round(101.8 S)
        {"support edge right", L.supOuterR, 931},
        {"text font", L.textFont, 21},
        {"title font", L.titleFont, 53},
        {"description font", L.descFont, 42},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.got, r.expected) << r.what;
}

// The drawn picture follows that layout, and cpLHBeam draws the mirror image (x -> 1000 - x).
TEST_F(ConnDrawing, DefaultCleatsAreDrawnAtTheLayoutAndMirroredForTheLeftHandEnd)
{
    const ConnSectionDims beam = Dims("254x146x31 UB"), sup = Dims("203x203x46 UC");
    TConnData d = DefaultCleats();
    const Picture rh = Draw(d, beam, sup, QSize(1000, 700));
    d.PrintOp = cpLHBeam;
    const Picture lh = Draw(d, beam, sup, QSize(1000, 700));
    EXPECT_TRUE(rh.errors.isEmpty()) << rh.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lh.errors.isEmpty()) << lh.errors.join(QLatin1Char('\n')).toStdString();
    const struct {
        const char* what;
        int x, y, colour; // drawing colour number, 0 for white
    } probes[] = {
        {"top flange between beam end and break", 430, 257, 5},
        {"beyond the break line", 570, 257, 0},
        {"cleat face between bolt line and leg end", 375, 290, 8},
        {"far column flange seen from the side", 75, 400, 2},
        {"column flange behind the section", 712, 200, 3},
        {"beam web in section below the cleats", 819, 480, 4},
        {"beam top flange in section", 745, 258, 4},
        {"cleat leg on the support in section", 730, 290, 8},
        {"between elevation and section", 650, 400, 0},
    };
    for (const auto& p : probes) {
        const Colour want = p.colour == 0 ? clWhite : DrawingColour(p.colour);
        EXPECT_EQ(At(rh.img, p.x, p.y), want) << "RH " << p.what;
        EXPECT_EQ(At(lh.img, 1000 - p.x, p.y), want) << "LH " << p.what;
    }
}

// A border is drawn only on a printed drawing with a border width above 0.
TEST_F(ConnDrawing, BorderOnlyWhenPrintingWithWidthAboveZero)
{
    const ConnSectionDims beam = Dims("254x146x31 UB"), sup = Dims("203x203x46 UC");
    const auto greyAtLeftEdge = [](const QImage& img) {
        for (int x = 0; x <= 3; ++x)
            if (At(img, x, 350) == 0x808080)
                return true;
        return false;
    };
    EXPECT_TRUE(greyAtLeftEdge(Draw(DefaultCleats(), beam, sup, QSize(1000, 700), 2, true).img));
    EXPECT_FALSE(greyAtLeftEdge(Draw(DefaultCleats(), beam, sup, QSize(1000, 700), 2, false).img));
    EXPECT_FALSE(greyAtLeftEdge(Draw(DefaultCleats(), beam, sup, QSize(1000, 700), 0, true).img));
}

// Every kind to every support, both ends: no step fails, and the key fills stand where the layout
// puts them. The pictures are written to the build folder for looking at.
struct Case {
    TItemTypes kind;
    TConnTo to;
    int ndt, ndb;
    TConnPrintOp op;
    const char* name;
};

TEST_F(ConnDrawing, EveryKindSupportAndEndDrawsItsKeyFills)
{
    const ConnSectionDims beam = Dims("254x146x31 UB");
    const ConnSectionDims column = Dims("203x203x46 UC");
    const ConnSectionDims girder = Dims("406x178x54 UB");
    const QString outDir = QStringLiteral(VANTROSE_BINARY_DIR "/conn-drawings");
    QDir().mkpath(outDir);
    std::vector<Case> cases;
    for (TItemTypes kind : {WebCleat, EndPlate, FinPlate})
        for (TConnPrintOp op : {cpRHBeam, cpLHBeam}) {
            cases.push_back({kind, cnStnFlange, 0, 0, op, "flange"});
            cases.push_back({kind, cnStnWeb, 0, 0, op, "colweb"});
            cases.push_back({kind, cnBeamWeb, 30, 0, op, "beamweb-topnotch"});
            cases.push_back({kind, cnBeamWeb, 30, 30, op, "beamweb-doublenotch"});
        }
    for (const Case& c : cases) {
        TConnData d = DefaultCleats();
        d.What = c.kind;
        d.ConnTo = c.to;
        d.NDT = c.ndt;
        d.NDB = c.ndb;
        d.NL = c.ndt > 0 ? 100 : 0;
        d.TopCl = c.ndt > 0 ? 50 : 20;
        d.PrintOp = c.op;
        if (c.kind == EndPlate) {
            d.PlateWid = 150;
            d.PlateThk = 8;
            d.WeldSize = 6;
            d.Offset = 90;
            d.EndCl = 8;
        } else if (c.kind == FinPlate) {
            d.PlateWid = 90;
            d.PlateThk = 8;
            d.WeldSize = 8;
        }
        const ConnSectionDims& sup = c.to == cnBeamWeb ? girder : column;
        const QRect rect(0, 0, 1000, 700);
        const ConnLayout L = ComputeConnLayout(d, beam, sup, rect, 0);
        ASSERT_TRUE(L.valid);
        const Picture p = Draw(d, beam, sup, rect.size());
        const QString tag = QStringLiteral("%1-%2-%3")
                                .arg(c.kind == WebCleat   ? QStringLiteral("cleats")
                                     : c.kind == EndPlate ? QStringLiteral("endplate")
                                                          : QStringLiteral("finplate"),
                                     QLatin1String(c.name), c.op == cpLHBeam ? "LH" : "RH");
        p.img.save(outDir + QLatin1Char('/') + tag + QStringLiteral(".png"));
        EXPECT_TRUE(p.errors.isEmpty()) << tag.toStdString();
        const auto M = [&](int x) { return c.op == cpLHBeam ? 1000 - x : x; };
        // The beam's top flange between the top notch and the break line.
        EXPECT_EQ(At(p.img, M((L.topNotchEnd + L.farEnd) / 2), L.beamTop + 2), DrawingColour(5))
            << tag.toStdString();
        // The beam's bottom flange seen in section.
        EXPECT_EQ(At(p.img, M(L.R), (L.beamBotInner + L.beamBottom) / 2), DrawingColour(4))
            << tag.toStdString();
        // The connector just below its top: the face of cleats and fin plates, the edge of an end plate.
        if (c.kind == EndPlate)
            EXPECT_EQ(At(p.img, M(L.b + 5), L.plateTop + 3), DrawingColour(7)) << tag.toStdString();
        else
            EXPECT_EQ(At(p.img, M((L.boltLine + L.plateEnd) / 2), L.plateTop + 3), DrawingColour(8))
                << tag.toStdString();
    }
}

// One bolt row: no pitch dimension is needed and nothing fails; the bolt label stands between the
// plate top and the row.
// Every text of the drawing (captions, dimensions, section names) lies whole inside the picture
// for every kind and support, in wide, narrow, short and tall windows.
TEST_F(ConnDrawing, LabelsStayWholeInAnyWindowSize)
{
    const ConnSectionDims beam = Dims("254x146x31 UB");
    const ConnSectionDims column = Dims("203x203x46 UC");
    const ConnSectionDims girder = Dims("406x178x54 UB");
    const QSize sizes[] = {{1000, 700}, {420, 600}, {300, 520}, {900, 280}, {1280, 800}};
    for (TItemTypes kind : {WebCleat, EndPlate, FinPlate})
        for (TConnTo to : {cnStnFlange, cnStnWeb, cnBeamWeb})
            for (const QSize& size : sizes) {
                SCOPED_TRACE(QStringLiteral("kind %1, support %2, %3 x %4")
                                 .arg(int(kind))
                                 .arg(int(to))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .toStdString());
                TConnData d = DefaultCleats();
                d.What = kind;
                d.ConnTo = to;
                d.ShowLocOnDwg = true;
                d.Location = QStringLiteral("Gridline C/4, level 2 roof beam to column");
                if (to == cnBeamWeb)
                    d.NDT = 30, d.NL = 100, d.TopCl = 50;
                if (kind == EndPlate)
                    d.PlateWid = 150;
                QImage img(size, QImage::Format_RGB32);
                img.fill(Qt::white);
                std::vector<Canvas::PlacedText> texts;
                {
                    QPainter painter(&img);
                    Canvas cnv(painter);
                    cnv.setTextLog(&texts);
                    ConnDrawData(d, beam, to == cnBeamWeb ? girder : column, QRect(QPoint(0, 0), size), cnv,
                                 0, false);
                }
                EXPECT_FALSE(texts.empty());
                for (const Canvas::PlacedText& t : texts)
                    EXPECT_TRUE(img.rect().contains(t.cell))
                        << t.text.toStdString() << " at " << t.cell.x() << "," << t.cell.y() << " "
                        << t.cell.width() << "x" << t.cell.height();
            }
}

TEST_F(ConnDrawing, OneBoltRowDrawsWithoutError)
{
    TConnData d = DefaultCleats();
    d.Bolt.No = 1;
    d.What = EndPlate;
    d.PlateWid = 150;
    d.PlateThk = 8;
    d.Offset = 90;
    const Picture p = Draw(d, Dims("254x146x31 UB"), Dims("203x203x46 UC"), QSize(800, 600));
    EXPECT_TRUE(p.errors.isEmpty());
    const ConnLayout L =
        ComputeConnLayout(d, Dims("254x146x31 UB"), Dims("203x203x46 UC"), QRect(0, 0, 800, 600), 0);
    ASSERT_EQ(L.rows.size(), 1u);
    // e = 160 div 2 = 80 below the plate top.
    EXPECT_EQ(L.rows[0], L.c + L.px(100));
}

// Cleats wider than the support seen in section widen the support drawn behind them.
TEST_F(ConnDrawing, WideCleatsWidenTheSupportBehindThem)
{
    TConnData d = DefaultCleats();
    d.ConnTo = cnBeamWeb;
    d.PlateWid = 120;
    // 0.4 Db = 100.6 mm each side, less than t/2 + 120 = 123 mm.
    const ConnLayout L =
        ComputeConnLayout(d, Dims("254x146x31 UB"), Dims("406x178x54 UB"), QRect(0, 0, 1000, 700), 0);
    EXPECT_EQ(L.supOuterL, L.legEndL);
    EXPECT_EQ(L.supOuterR, L.legEndR);
}

// Nothing is drawn for a negative item, and a missing connection draws nothing.
TEST_F(ConnDrawing, NothingDrawnWithoutConnectionData)
{
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Canvas cnv(p);
    EXPECT_TRUE(ConnDraw(-1, 0, 0, 200, 100, cnv, 0).isEmpty());
    EXPECT_TRUE(ConnDraw(7, 0, 0, 200, 100, cnv, 0).isEmpty()); // no handler: no data
    p.end();
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ(At(img, x, y), clWhite);
}

} // namespace
} // namespace vt::test
