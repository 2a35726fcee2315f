// A beam framing into a column's web passes between the column's flanges: where its flange is wider
// than the column's depth between them (D - 2T), the detailing check names both figures and that
// the flanges must be cut back, and the connection is not taken as built.

#include "ConnTestSupport.h"

#include "connections/ConnDraw.h"
#include "core/Canvas.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace vt::test
{
namespace
{

class ConnColumnWebFit : public ConnTest
{
protected:
    std::unique_ptr<TBaseConnect> Make(TItemTypes kind, const QString& beam, const QString& column,
                                       TConnTo to)
    {
        std::unique_ptr<TBaseConnect> c = kind == FinPlate   ? std::unique_ptr<TBaseConnect>(Fin())
                                          : kind == EndPlate ? std::unique_ptr<TBaseConnect>(EndPlateCase())
                                                             : std::unique_ptr<TBaseConnect>(Cleats());
        c->Data.SupportedSecName = beam;
        c->Data.SupportSecName = column;
        c->Data.ConnTo = to;
        return c;
    }
};

// A section's dimension in tenths of a millimetre, as the catalogue gives it (one decimal).
long long Tenths(float mm)
{
    return std::llround(double(mm) * 10);
}

// Regression: a 457x191x67 UB (B 189.9) framed into the web of a 203x203x46 UC (203.2 - 2 x 11.0 =
// 181.2 mm between its flanges) passed as a fin plate and as an end plate, nothing saying its
// flanges must be cut back to fit. Onto the column's flange, or with a beam whose flange passes
// (254x146x31 UB, B 146.1), nothing is said.
TEST_F(ConnColumnWebFit, AFlangeWiderThanTheColumnsClearDepthIsNamedWithBothFigures)
{
    const QString line = QStringLiteral(
        "Beam flange width B = 189.9mm is more than the column's depth between its flanges, D - 2T = 203.2 - "
        "2 "
        "x 11 = 181mm: the beam's flanges must be cut back to fit between the column's flanges");
    const struct {
        const char* source;
        const char* beam;
        TConnTo to;
        bool named;
    } rows[] = {
        {"457x191x67 UB into the column's web", "457x191x67 UB", cnStnWeb, true},
        {"the same onto the column's flange", "457x191x67 UB", cnStnFlange, false},
        {"254x146x31 UB into the column's web: 146.1 < 181.2", "254x146x31 UB", cnStnWeb, false},
    };
    for (const auto& r : rows)
        for (const TItemTypes kind : {WebCleat, FinPlate, EndPlate}) {
            SCOPED_TRACE(std::string(r.source) + ", kind " + std::to_string(int(kind)));
            auto c = Make(kind, QString::fromLatin1(r.beam), QStringLiteral("203x203x46 UC"), r.to);
            c->Data.PlateLen = 280;
            c->Data.Bolt.No = 3;
            c->Check();
            EXPECT_EQ(c->DispLines.contains(line), r.named) << c->DispLines.join('\n').toStdString();
            if (r.named) {
                EXPECT_TRUE(c->PrintLines.contains(line));
                EXPECT_EQ(c->Ult[1], kUltDetailing);
                EXPECT_EQ(c->UltLoad, 0);
            }
        }
}

// Every I-section and channel of the catalogue framed into the web of every I-section column: the
// verdict is B against D - 2T worked by hand in tenths of a millimetre, and where the sections are
// UBs and UCs the connection's detailing check says it (for one kind in turn).
TEST_F(ConnColumnWebFit, EverySectionPairOfTheCatalogue)
{
    std::vector<TStlSection*> beams, columns;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* s = SectionAt(i);
        if (!s || s->IsHollow())
            continue;
        if (s->IsIBeam() || s->IsChannel())
            beams.push_back(s);
        if (s->IsIBeam())
            columns.push_back(s);
    }
    ASSERT_GT(beams.size(), 100u);
    int pairs = 0, clashes = 0, checked = 0;
    const TItemTypes kinds[] = {WebCleat, FinPlate, EndPlate};
    for (TStlSection* col : columns) {
        ASSERT_EQ(double(Tenths(col->Depth)), std::round(double(col->Depth) * 10))
            << col->Name().toStdString();
        for (TStlSection* beam : beams) {
            ++pairs;
            const bool clash = Tenths(beam->Width) > Tenths(col->Depth) - 2 * Tenths(col->FlangeT);
            clashes += clash ? 1 : 0;
            const TColumnWebFit fit = ColumnWebFit(*beam, *col);
            ASSERT_EQ(fit.fits, !clash)
                << beam->Name().toStdString() << " into " << col->Name().toStdString();
            EXPECT_EQ(fit.Text().isEmpty(), !clash);
            const bool universal = [](const TStlSection* s) {
                return s->IsIBeam() && (s->SecCode() == QLatin1Char('B') || s->SecCode() == QLatin1Char('C'));
            }(beam);
            if (!universal || col->SecCode() != QLatin1Char('C'))
                continue;
            auto c = Make(kinds[checked % 3], beam->LongName(), col->LongName(), cnStnWeb);
            ++checked;
            c->Check();
            EXPECT_EQ(Contains(c->DispLines,
                               QStringLiteral("must be cut back to fit between the column's flanges")),
                      clash)
                << beam->Name().toStdString() << " into " << col->Name().toStdString();
            if (clash) {
                EXPECT_EQ(c->Ult[1], kUltDetailing);
            }
        }
    }
    EXPECT_GT(clashes, 100);
    EXPECT_GT(checked, 1000);
    EXPECT_GT(pairs, clashes);
}

// The drawing says what the sheet says: its caption names the flanges to be cut back, with both
// figures, where the beam does not pass between the column's flanges, and nothing otherwise.
TEST_F(ConnColumnWebFit, TheDrawingsCaptionSaysTheFlangesAreCutBack)
{
    const ConnSectionDims column = DimsOf(*FindSection(QStringLiteral("203x203x46 UC")));
    const struct {
        const char* beam;
        TConnTo to;
        bool said;
    } rows[] = {
        {"457x191x67 UB", cnStnWeb, true},
        {"457x191x67 UB", cnStnFlange, false},
        {"254x146x31 UB", cnStnWeb, false},
    };
    for (const auto& r : rows)
        for (const TItemTypes kind : {WebCleat, FinPlate, EndPlate}) {
            SCOPED_TRACE(std::string(r.beam) + ", kind " + std::to_string(int(kind)));
            auto c = Make(kind, QString::fromLatin1(r.beam), QStringLiteral("203x203x46 UC"), r.to);
            c->Data.PrintOp = cpRHBeam;
            QImage img(QSize(1200, 800), QImage::Format_RGB32);
            img.fill(Qt::white);
            std::vector<Canvas::PlacedText> texts;
            {
                QPainter painter(&img);
                Canvas cnv(painter);
                cnv.setTextLog(&texts);
                ConnDrawData(c->Data, DimsOf(*FindSection(QString::fromLatin1(r.beam))), column,
                             QRect(0, 0, 1200, 800), cnv, 0, false);
            }
            bool said = false;
            for (const Canvas::PlacedText& t : texts)
                said = said || t.text.contains(QStringLiteral(
                                   "beam flanges (B = 189.9mm) to be cut back to fit between the column "
                                   "flanges (D - 2T = 181mm)"));
            EXPECT_EQ(said, r.said);
        }
}

} // namespace
} // namespace vt::test
