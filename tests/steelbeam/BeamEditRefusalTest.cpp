// Apply on the beam editor's steel, bearings, openings and splices pages of the shipped sample with
// a value that cannot be read or is outside its range: nothing of the page is written, the message
// names the field and the reason, the refusal names the field the editor focuses, and the typed
// text stays for correction. The loads page's span and load cells are held to the ranges the
// project-file reader puts on them.

#include "SampleEditFixture.h"

#include "core/MainLink.h"
#include "loads/CustomBeam.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/BearingsEditPage.h"

#include <QCoreApplication>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

class BeamEditRefusal : public test::SampleEditProject
{
protected:
    bool shownDialog(const QString& text) const
    {
        for (const Shown& s : prompts.shown)
            if (s.kind == Shown::Dialog && s.text == text)
                return true;
        return false;
    }
    QStringList lines(int id, const char* prefix)
    {
        QStringList ts;
        beam(id)->AddSaveLines(ts);
        QStringList out;
        for (const QString& l : ts)
            if (l.startsWith(QLatin1String(prefix)))
                out << l;
        return out;
    }
    void expectRefused(int page, const char* key, const QString& message)
    {
        prompts.shown.clear();
        EXPECT_FALSE(model.Apply()) << key;
        EXPECT_EQ(model.LastRefusal().page, page) << key;
        EXPECT_EQ(model.LastRefusal().key, QString::fromLatin1(key));
        EXPECT_TRUE(shownDialog(message)) << qPrintable(message);
        EXPECT_TRUE(model.Changed(page)) << "the page keeps its edits";
    }
    BeamEditModel model;
};

TEST_F(BeamEditRefusal, SteelPageWritesNothing)
{
    ASSERT_TRUE(model.SetItemId(4));
    ASSERT_TRUE(model.ChangePage(bpSteel));
    const TBeamSteelData* d = beam(4)->SteelSide()->SteelData();
    const int flagBefore = d->FlagIf;
    const QString deflBefore = d->SpanMaxDefXP;
    model.Steel().FlagIf = flagBefore == 77 ? 78 : 77;
    model.Steel().SpanMaxDef = QStringLiteral("abc");
    model.SetChanged(bpSteel, true);
    expectRefused(bpSteel, "SpanMaxDef",
                  QStringLiteral("Invalid value entered. Span deflection limit \"abc\": not a number "
                                 "(allowed: 0 to 1000000 mm)"));
    EXPECT_EQ(d->FlagIf, flagBefore);
    EXPECT_EQ(d->SpanMaxDefXP, deflBefore);
    EXPECT_EQ(model.Steel().SpanMaxDef, QStringLiteral("abc"));

    model.Steel().SpanMaxDef = QStringLiteral("L/250");
    EXPECT_TRUE(model.Apply());
    EXPECT_EQ(beam(4)->SteelSide()->SteelData()->SpanMaxDefXP, QStringLiteral("L/250"));
    EXPECT_EQ(model.LastRefusal().page, -1);
}

TEST_F(BeamEditRefusal, BearingsPageWritesNothing)
{
    ASSERT_TRUE(model.SetItemId(4));
    ASSERT_TRUE(model.ChangePage(bpBearings));
    const MsgResult r = SendToMain(Msg::wmGetBeamBearings, 4);
    ASSERT_TRUE(r != 0 && r != -1);
    const TBearingData& data = ResultAsObject<TBearings>(r)->Data;
    const bool incBefore = data.IncAddLoad[1];
    const QString deadBefore = data.AddLoadDeadXP[1];
    BearingPageFields& f = model.Bearings();
    f.End[1].IncAddLoad = true;
    f.End[1].AddDead = QStringLiteral("ten");
    model.SetChanged(bpBearings, true);
    expectRefused(bpBearings, "R2.AddDead",
                  QStringLiteral("Invalid value entered. R2 additional dead load \"ten\": not a number"));
    EXPECT_EQ(data.IncAddLoad[1], incBefore);
    EXPECT_EQ(data.AddLoadDeadXP[1], deadBefore);
    EXPECT_EQ(f.End[1].AddDead, QStringLiteral("ten"));
}

TEST_F(BeamEditRefusal, OpeningsPageWritesNothing)
{
    // Beam 11: 7 m, openings at 2.5 m and 5.6 m.
    ASSERT_TRUE(model.SetItemId(11));
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    const QStringList before = lines(11, "ox");
    OpeningPageFields& f = model.Openings();
    f.X1 = 8.0;
    model.HoleEdited();
    expectRefused(
        bpOpenings, "X1",
        QStringLiteral(
            "Invalid value entered. Opening position \"8\": is outside 0 to 6.6 m, the span less the "
            "opening's width"));
    EXPECT_EQ(lines(11, "ox"), before);
    // Clicking another opening does not write or drop the edits either: the shown one stays.
    model.HoleSelect(1);
    EXPECT_EQ(f.Selected, 0);
    EXPECT_DOUBLE_EQ(f.X1, 8.0);
    EXPECT_EQ(lines(11, "ox"), before);

    f.X1 = 3.0;
    f.VPos = QStringLiteral("top");
    expectRefused(bpOpenings, "VPos",
                  QStringLiteral(
                      "Invalid value entered. Opening level from the top of the beam \"top\": not a number"));
    EXPECT_EQ(lines(11, "ox"), before);
}

// An opening's size on a fixed section: 0 is no opening, and the section's own limits are the most
// (406x178x60 UB, D 406.4, d 360.4: 2D = 812.8, the smaller of d - 50 = 310.4 and 0.7D = 284.5).
// Each refused with the field, the value and the range named; the opening keeps its size.
TEST_F(BeamEditRefusal, OpeningSizesOfNothingOrBeyondTheSectionAreRefused)
{
    ASSERT_TRUE(model.SetItemId(11));
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    const QStringList before = lines(11, "o");
    struct Case {
        const char* key;
        const char* typed;
        const char* message;
    } const cases[] = {
        // The declaration's reason, as the project file's reader gives it for the same 0.
        {"Len", "0",
         "Invalid value entered. Opening width \"0\": is 0: an opening needs a size (allowed: 1 to 10000 "
         "mm)"},
        {"Ht", "0",
         "Invalid value entered. Opening height \"0\": is 0: an opening needs a size (allowed: 1 to 10000 "
         "mm)"},
        {"Len", "813",
         "Invalid value entered. Opening width \"813\": more than 812 mm (allowed: 1 to 812 mm, 2 D of "
         "406x178x60 UB, stiffened)"},
        {"Ht", "285",
         "Invalid value entered. Opening height \"285\": more than 284 mm (allowed: 1 to 284 mm, the smaller "
         "of d - 50 and 0.7 D of 406x178x60 UB, stiffened)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OpeningPageFields& f = model.Openings();
        f.Typed.clear();
        f.Typed.insert(QString::fromLatin1(c.key), QString::fromLatin1(c.typed));
        model.HoleEdited();
        expectRefused(bpOpenings, c.key, QString::fromLatin1(c.message));
        EXPECT_EQ(lines(11, "o"), before);
        EXPECT_EQ(f.Typed.value(QString::fromLatin1(c.key)), QString::fromLatin1(c.typed));
    }
}

TEST_F(BeamEditRefusal, SplicesPageWritesNothing)
{
    // Beam 16: 8 m, an end-plate splice.
    ASSERT_TRUE(model.SetItemId(16));
    ASSERT_TRUE(model.ChangePage(bpSplices));
    QStringList before;
    beam(16)->AddSaveLines(before);
    SplicePageFields& f = model.Splices();
    ASSERT_EQ(f.Type, spEndPlate);
    f.EPPlateThk = 99999999;
    model.SpliceEdited();
    expectRefused(bpSplices, "EPPlateThk",
                  QStringLiteral("Invalid value entered. End plate thickness \"99999999\": is outside 0 to "
                                 "100 mm"));
    f.EPPlateThk = 15;
    f.Pos1 = 9.0;
    expectRefused(
        bpSplices, "Pos1",
        QStringLiteral("Invalid value entered. Splice position 1 \"9\": is outside 0 to 8 m, the span"));
    QStringList after;
    beam(16)->AddSaveLines(after);
    EXPECT_EQ(after, before);
}

// Closing (or switching the item) with Yes while a page holds a value the program cannot use: the
// page is refused with the field named and keeps its text, the editor stays; a page written before
// it in the same question is recalculated all the same.
TEST_F(BeamEditRefusal, ClosingWithARefusedPageKeepsTheEditor)
{
    int itemChanged = 0;
    link.setHandler(Msg::wmItemChanged, [&itemChanged](MsgParam, MsgParam) -> MsgResult {
        ++itemChanged;
        return 0;
    });
    ASSERT_TRUE(model.SetItemId(4));
    ASSERT_TRUE(model.ChangePage(bpSteel));
    const TBeamSteelData* d = beam(4)->SteelSide()->SteelData();
    const int flagBefore = d->FlagIf;
    // The steel page (asked first) is good, the bearings page is not.
    model.Steel().Typed.insert(QStringLiteral("FlagIf"), QStringLiteral("88"));
    model.Steel().FlagIf = 88;
    model.SetChanged(bpSteel, true);
    model.Bearings().End[0].Type = 2;
    model.Bearings().Typed.insert(BearingKey(1, "Wid"), QStringLiteral("abc"));
    model.SetChanged(bpBearings, true);
    prompts.answers = {mrYes, mrYes};
    prompts.shown.clear();
    EXPECT_FALSE(model.CloseQuery());
    EXPECT_TRUE(shownDialog(QStringLiteral(
        "Invalid value entered. R1 bearing width \"abc\": is not a number (allowed: 0 to 5000 mm)")));
    EXPECT_EQ(model.LastRefusal().key, QStringLiteral("R1.Wid"));
    EXPECT_TRUE(model.Changed(bpBearings));
    EXPECT_EQ(model.Bearings().Typed.value(BearingKey(1, "Wid")), QStringLiteral("abc"));
    EXPECT_FALSE(model.Changed(bpSteel));
    EXPECT_EQ(beam(4)->SteelSide()->SteelData()->FlagIf, 88);
    EXPECT_NE(flagBefore, 88);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(itemChanged, 1) << "the steel page written is recalculated";

    // Switching to another beam: the same refusal keeps the item.
    prompts.answers = {mrYes};
    EXPECT_FALSE(model.SetItemId(5));
    EXPECT_EQ(model.ItemId(), 4);
    EXPECT_TRUE(model.Changed(bpBearings));
    link.removeHandler(Msg::wmItemChanged);
}

// A span emptied is refused as "-3" is: the beam keeps its span (never a 0 m cantilever) and its
// loads as they are; a span typed 0 is the cantilever.
TEST_F(BeamEditRefusal, EmptySpanIsRefused)
{
    ASSERT_TRUE(model.SetItemId(1));
    const QStringList before = lines(1, "");
    for (const char* span : {"", "  "}) {
        model.Loads().Span = QString::fromLatin1(span);
        model.SetChanged(bpLoads, true);
        prompts.shown.clear();
        EXPECT_FALSE(model.Apply()) << span;
        EXPECT_TRUE(
            shownDialog(QStringLiteral("Invalid span entered. Span \"\": is empty (allowed: 0 to 1000 m)")));
        EXPECT_EQ(model.LastRefusal().field, QStringLiteral("span"));
        EXPECT_EQ(lines(1, ""), before);
        EXPECT_DOUBLE_EQ(beam(1)->Loads().Span(), 6.0);
    }
    model.Loads().Span = QStringLiteral("0");
    EXPECT_TRUE(model.Apply());
    EXPECT_DOUBLE_EQ(beam(1)->Loads().Span(), 0.0);
}

// A location takes the 60 characters the project-file reader takes: one longer is refused at Apply
// (nothing of the page written), the longest is applied.
TEST_F(BeamEditRefusal, ALocationLongerThanTheReaderTakesIsRefused)
{
    ASSERT_TRUE(model.SetItemId(1));
    const QStringList before = lines(1, "");
    model.Loads().Location = QString(61, QLatin1Char('x'));
    model.SetChanged(bpLoads, true);
    prompts.shown.clear();
    EXPECT_FALSE(model.Apply());
    EXPECT_TRUE(shownDialog(QStringLiteral("Invalid value entered. Location \"") +
                            QString(61, QLatin1Char('x')) +
                            QStringLiteral("\": is longer than 60 characters")));
    EXPECT_EQ(model.LastRefusal().field, QStringLiteral("location"));
    EXPECT_EQ(lines(1, ""), before);
    model.Loads().Location = QString(60, QLatin1Char('x'));
    EXPECT_TRUE(model.Apply());
    EXPECT_EQ(beam(1)->GetLocation(), QString(60, QLatin1Char('x')));
}

// The span and the load cells take what the project-file reader takes: a span up to 1000 m, load
// positions within 1000 m of a support and values up to 1,000,000 kN (kN/m).
TEST_F(BeamEditRefusal, LoadsPageHeldToTheReadersRanges)
{
    ASSERT_TRUE(model.SetItemId(1));
    const int loadsBefore = beam(1)->Loads().Count();
    struct Case {
        const char* span;
        int col;
        const char* cell;
        const char* message;
    };
    const Case cases[] = {
        {"1000000000000", 0, "", "Invalid span entered. Span \"1000000000000\": is outside 0 to 1000 m"},
        {"1000.5", 0, "", "Invalid span entered. Span \"1000.5\": is outside 0 to 1000 m"},
        {"6", 5, "1007",
         "Invalid load entered. Load row 3, Start x1 \"1007\": load position is more than 1000 m beyond a "
         "support"},
        {"6", 5, "-1000.5",
         "Invalid load entered. Load row 3, Start x1 \"-1000.5\": load position is more than 1000 m beyond a "
         "support"},
        {"6", 4, "2000000",
         "Invalid load entered. Load row 3, Loading w1 \"2000000\": load value is outside -1000000 to "
         "1000000 kN (kN/m)"},
        {"6", 4, "2^999",
         "Invalid load entered. Load row 3, Loading w1 \"2^999\": load value is outside -1000000 to 1000000 "
         "kN (kN/m)"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(model.SetItemId(1));
        TLoadGrid& g = model.Loads().Grid;
        g.TypeKey(3, u'P');
        g.DurationKey(3, u'D');
        g.SetCell(3, 3, QStringLiteral("Post"));
        g.SetCell(4, 3, QStringLiteral("5"));
        g.SetCell(5, 3, QStringLiteral("2"));
        if (c.col > 0)
            g.SetCell(c.col, 3, QString::fromLatin1(c.cell));
        model.Loads().Span = QString::fromLatin1(c.span);
        model.SetChanged(bpLoads, true);
        prompts.shown.clear();
        EXPECT_FALSE(model.Apply()) << c.message;
        EXPECT_TRUE(shownDialog(QString::fromLatin1(c.message))) << c.message;
        EXPECT_EQ(beam(1)->Loads().Count(), loadsBefore);
        EXPECT_DOUBLE_EQ(beam(1)->Loads().Span(), 6.0);
        model.SetChanged(bpLoads, false);
    }
    // The edges of the ranges are taken.
    QString edge = QStringLiteral("1000");
    EXPECT_TRUE(CheckSpanText(edge));
    TLoadGrid& g = model.Loads().Grid;
    g.TypeKey(3, u'P');
    g.DurationKey(3, u'D');
    g.SetCell(3, 3, QStringLiteral("Post"));
    g.SetCell(4, 3, QStringLiteral("1000000"));
    g.SetCell(5, 3, QStringLiteral("1006"));
    model.Loads().Span = QStringLiteral("6");
    model.SetChanged(bpLoads, true);
    EXPECT_TRUE(model.Apply());
    EXPECT_EQ(beam(1)->Loads().Count(), loadsBefore + 1);
}

} // namespace
} // namespace vt
