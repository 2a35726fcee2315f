// The beam editor's load grid and span box without widgets: the type and duration keys, standard
// loads, the order loads are stored in, deleting the own-weight row, a full grid, cell colours and
// the span keys.

#include "loads/LoadGrid.h"
#include "core/NumberLocale.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/SavedSettings.h"
#include "loads/LoadExpr.h"

#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

QStringList row(const TLoadGrid& g, int r)
{
    QStringList out;
    for (int c = 1; c < kLoadGridColumns; ++c)
        out << g.Cell(c, r);
    return out;
}

TLoadGrid gridOf(const std::vector<QStringList>& rows)
{
    TLoadGrid g;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 1; c < kLoadGridColumns; ++c)
            g.SetCell(c, static_cast<int>(i) + 1, rows[i].value(c - 1));
    return g;
}

class LoadGridTest : public test::SavedSettingsTest
{
protected:
    void SetUp() override
    {
        test::SavedSettingsTest::SetUp();
        SetNumberLocale(NumberLocale::english());
        Settings().setLoadTimeStartValues(ScreenSize{1280, 800});
    }
};

// Keys in the type and duration columns.
TEST_F(LoadGridTest, TypeAndDurationKeys)
{
    TLoadGrid g;
    EXPECT_EQ(row(g, 1), (QStringList{"-", "", "", "", "", "", ""}));
    // "u" on a "-" row: a UDL over the span, then the duration cell is edited.
    EXPECT_EQ(g.TypeKey(1, u'u'), 2);
    EXPECT_EQ(row(g, 1), (QStringList{"U", "", "", "", "0", "", "L"}));
    // "x" in the duration cell does nothing.
    EXPECT_EQ(g.DurationKey(1, u'x'), 0);
    EXPECT_EQ(g.Cell(2, 1), QString());
    EXPECT_EQ(g.DurationKey(1, u'd'), 3);
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("D"));
    // "x" in the type cell does nothing; "p" clears W2 and End; "-" deletes the row.
    EXPECT_EQ(g.TypeKey(1, u'x'), 0);
    EXPECT_EQ(g.TypeKey(1, u'p'), 2);
    EXPECT_EQ(row(g, 1), (QStringList{"P", "D", "", "", "0", "", ""}));
    EXPECT_EQ(g.TypeKey(1, u'-'), 0);
    EXPECT_EQ(row(g, 1), (QStringList{"-", "", "", "", "", "", ""}));
}

// A standard load fills only what is missing; "G" reads as dead.
TEST_F(LoadGridTest, StandardLoadOnAnEmptyRow)
{
    const QString setting = StandardLoadSetting(QStringLiteral("Cavity wall"));
    ASSERT_EQ(setting, QStringLiteral("Cavity wall|U|G|3.0x!"));
    EXPECT_TRUE(StandardLoadNames().contains(QStringLiteral("Cavity wall")));
    TLoadGrid g;
    g.ApplyStandardLoad(1, setting);
    EXPECT_EQ(row(g, 1), (QStringList{"U", "D", "Cavity wall", "3.0x!", "0", "", "L"}));
    // A row already typed live P with a value keeps them.
    TLoadGrid h = gridOf({{"P", "L", "", "12", "2.0"}});
    h.ApplyStandardLoad(1, setting);
    EXPECT_EQ(row(h, 1), (QStringList{"P", "L", "Cavity wall", "12", "2.0", "", ""}));
}

// A standard load's empty parts give nothing: no blank is put in a cell for them. Fault pinned: an
// empty value part put a blank in W1, and the value typed after it was stored " 12.25".
TEST_F(LoadGridTest, AStandardLoadsEmptyPartsLeaveTheirCellsEmpty)
{
    TLoadGrid g;
    g.ApplyStandardLoad(1, QStringLiteral("Roof plant|U|G|"));
    EXPECT_EQ(row(g, 1), (QStringList{"U", "D", "Roof plant", "", "0", "", "L"}));
    TLoadGrid h;
    h.ApplyStandardLoad(1, QStringLiteral("Plant||"));
    EXPECT_EQ(row(h, 1), (QStringList{"-", "", "Plant", "", "", "", ""}));
}

// Rows entered P, U, O, R are stored O, U, R, P; "-" rows are dropped; "T" is written back live.
TEST_F(LoadGridTest, RecordsAreGroupedByType)
{
    const TLoadGrid g = gridOf({{"P", "D", "post", "20", "1.5"},
                                {"-", "", "", "9"},
                                {"U", "d", "floor", "10", "0", "", "L"},
                                {"O", "D", "o.w.", "0.5"},
                                {"R", "T", "wall", "3", "1", "", "4"}});
    const std::vector<TBeamLoadRec> r = g.Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(QString(r[0].TypChr) + r[1].TypChr + r[2].TypChr + r[3].TypChr, QStringLiteral("OURP"));
    EXPECT_EQ(r[1].Dur, duDead); // "d" in either case
    EXPECT_EQ(r[2].Dur, duLive); // "T" goes back as live
    EXPECT_EQ(r[3].FromXP, QStringLiteral("1.5"));
    EXPECT_TRUE(g.HasOwnWeightRow());
    TLoadGrid shown;
    shown.FillRecords(r);
    EXPECT_EQ(row(shown, 1).first(), QStringLiteral("O"));
    EXPECT_EQ(row(shown, 4).first(), QStringLiteral("P"));
    EXPECT_EQ(row(shown, 5).first(), QStringLiteral("-"));
}

// A duration a project file gave as none of the letters is shown as read and never applied as
// dead or live: the grid refuses it until "D" or "L" is given.
TEST_F(LoadGridTest, DurationKeptFromTheFileIsShownAndRefused)
{
    TBeamLoadRec rec;
    rec.TypChr = QLatin1Char('U');
    rec.Dur = duLive;
    rec.DurAsRead = QStringLiteral("X");
    rec.LdName = QStringLiteral("floor");
    rec.Ld1XP = QStringLiteral("10");
    TLoadGrid g;
    g.FillRecords({rec});
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("X"));
    const LoadCellProblem p = g.FirstUnreadableCell(6.0, 0);
    EXPECT_EQ(p.Message(), QStringLiteral("Load row 1, Duration \"X\": is none of D, L"));
    EXPECT_EQ(p.col, 2);
    EXPECT_EQ(g.DurationKey(1, u'd'), 3);
    EXPECT_EQ(g.FirstUnreadableCell(6.0, 0).row, 0);
    ASSERT_EQ(g.Records().size(), 1u);
    EXPECT_EQ(g.Records()[0].Dur, duDead);
    EXPECT_FALSE(g.Records()[0].DurAsRead);
}

// A load's description is asked of its declared domain at Apply, in the words the project file's
// reader names it with: its length (the longest a reaction brought forward takes), and the
// characters the file cannot give back (the backtick, which the file writes for ";"). A ";" is
// the file's to write: taken.
TEST_F(LoadGridTest, ADescriptionIsAppliedInItsDeclaredDomain)
{
    const auto most = static_cast<qsizetype>(kBeamLoadName.hi);
    const struct {
        QString desc;
        QString why; // empty: applied
    } cases[] = {
        {QString(), QString()},
        {QString(most, QLatin1Char('d')), QString()},
        {QStringLiteral("Plant; roof"), QString()},
        {QString(most + 1, QLatin1Char('d')), QStringLiteral("is longer than %1 characters").arg(most)},
        {QStringLiteral("Plant `roof"), QStringLiteral("cannot be saved: ")},
        {QStringLiteral("Plant \u03A9"), QStringLiteral("cannot be saved: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desc.toStdString());
        const TLoadGrid g =
            gridOf({{QStringLiteral("U"), QStringLiteral("D"), c.desc, QStringLiteral("10")}});
        const LoadCellProblem p = g.FirstUnreadableCell(6.0, 0);
        EXPECT_EQ(p.row == 0, c.why.isEmpty()) << qPrintable(p.Message());
        if (c.why.isEmpty())
            continue;
        EXPECT_EQ(p.col, 3);
        EXPECT_TRUE(p.reason.startsWith(c.why)) << qPrintable(p.reason);
        EXPECT_EQ(p.reason, FieldTypedProblem(kBeamLoadName, c.desc));
    }
}

// Deleting moves the rows below up; deleting the own-weight row says so.
TEST_F(LoadGridTest, DeleteRows)
{
    TLoadGrid g = gridOf({{"O", "D", "o.w.", "0.5"}, {"U", "D", "floor", "10", "0", "", "L"}});
    EXPECT_TRUE(g.DeleteRow(1));
    EXPECT_EQ(row(g, 1).first(), QStringLiteral("U"));
    EXPECT_EQ(row(g, 2).first(), QStringLiteral("-"));
    EXPECT_FALSE(g.DeleteRow(1));
    EXPECT_EQ(g.FirstFreeLoadRow(), 1);
}

// 50 rows is the limit: Add, Copy and B/F refuse; B/F needs two rows; deleting leaves row 50 "-".
TEST_F(LoadGridTest, FullGrid)
{
    TLoadGrid g;
    for (int r = 1; r <= 49; ++r)
        EXPECT_EQ(g.AddLoad(u'U', false), r);
    EXPECT_EQ(g.BringForward(1, 2, QStringLiteral("Beam"), QStringLiteral("0")), 0); // 49 rows used
    EXPECT_EQ(g.AddLoad(u'P', true), 50);
    EXPECT_EQ(row(g, 50).mid(0, 2), (QStringList{"P", "L"}));
    EXPECT_EQ(g.FirstFreeLoadRow(), 0);
    EXPECT_EQ(g.AddLoad(u'U', false), 0);
    EXPECT_EQ(g.CopyRow(1), 0);
    g.DeleteRow(3);
    EXPECT_EQ(row(g, 50), (QStringList{"-", "", "", "", "", "", ""}));
    EXPECT_EQ(row(g, 49).mid(0, 2), (QStringList{"P", "L"}));

    // Two free rows: the dead and live parts of the reaction, as point loads.
    TLoadGrid h;
    EXPECT_EQ(h.BringForward(1, 2, QString(), QStringLiteral("1.25")), 1);
    EXPECT_EQ(row(h, 1), (QStringList{"P", "D", "Load B/F", "#1R2D", "1.25", "", ""}));
    EXPECT_EQ(row(h, 2), (QStringList{"P", "L", "Load B/F", "#1R2L", "1.25", "", ""}));
    // Copy goes to the first free row after the last load.
    EXPECT_EQ(h.CopyRow(1), 3);
    EXPECT_EQ(row(h, 3), row(h, 1));
}

// Leaving a row normalises it; the cells a type does not use are no-edit; "?" and missing values
// are gold.
TEST_F(LoadGridTest, NormalisingAndCellLooks)
{
    TLoadGrid g = gridOf({{"U", "D", "floor", "", "3", "7", "2"},
                          {"R", "D", "wall", "2.0?", "1", "5", "4"},
                          {"O", "D", "o.w.", "0.5"},
                          {"-", "", "", "6"}});
    g.NormaliseRow(1);
    g.NormaliseRow(2);
    EXPECT_EQ(row(g, 1), (QStringList{"U", "D", "floor", "", "0", "", "L"}));
    EXPECT_EQ(row(g, 2), (QStringList{"R", "D", "wall", "2.0?", "1", "", "4"}));
    struct Case {
        int col, row, current;
        LoadCellLook look;
        const char* why;
    } cases[] = {
        {4, 1, 0, LoadCellLook::Missing, "empty W1 of a U row"},
        {4, 1, 1, LoadCellLook::Normal, "the current row is being typed"},
        {5, 1, 0, LoadCellLook::NoEdit, "U has no start"},
        {4, 2, 0, LoadCellLook::Missing, "a defaulted value holds ?"},
        {4, 2, 2, LoadCellLook::Missing, "? shows in the current row too"},
        {6, 2, 0, LoadCellLook::NoEdit, "R has no W2"},
        {7, 2, 0, LoadCellLook::Normal, "R has an end"},
        {1, 3, 0, LoadCellLook::NoEdit, "O rows: type, duration, name"},
        {4, 3, 0, LoadCellLook::Normal, "O W1"},
        {2, 4, 0, LoadCellLook::Missing, "a value without a type"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.Look(c.col, c.row, c.current), c.look) << c.why;
    EXPECT_FALSE(g.CanSelect(1, 3));
    EXPECT_TRUE(g.CanSelect(4, 3));
    EXPECT_FALSE(g.CanSelect(6, 2));
    EXPECT_EQ(g.HintLine(5, 1), QStringLiteral("Load start position m. from R1"));
}

// A value the project file gave and its reading refused keeps its text as read (no "?" is put in
// front of it) and shows gold in the grid wherever it stands, until it is changed.
TEST_F(LoadGridTest, ValuesRefusedOnReadingShowGoldUntilChanged)
{
    // A load's record as the reader gives it, with one field's text refused.
    const auto read = [](char type, const char* name, const char* w1, const char* from, const char* thru,
                         char refusedField, const char* refused) {
        TBeamLoadRec r;
        r.TypChr = QLatin1Char(type);
        r.LdName = QString::fromLatin1(name);
        r.Ld1XP = QString::fromLatin1(w1);
        r.FromXP = QString::fromLatin1(from);
        r.ThruXP = QString::fromLatin1(thru);
        r.RefusedOnRead.push_back({refusedField, QString::fromLatin1(refused), QStringLiteral("refused")});
        return r;
    };
    TBeamLoadRec udl = read('U', "floor", "1e2", "0", "L", '1', "1e2");
    TBeamLoadRec part = read('R', "wall", "4", "99999999", "3", 'f', "99999999");
    TLoadGrid g;
    g.FillRecords({udl, part});
    EXPECT_EQ(g.Cell(4, 1), QStringLiteral("1e2"));
    EXPECT_EQ(g.Look(4, 1, 0), LoadCellLook::Missing);
    EXPECT_EQ(g.Look(5, 2, 0), LoadCellLook::Missing);
    EXPECT_EQ(g.Look(4, 2, 0), LoadCellLook::Normal) << "a value read whole";
    EXPECT_EQ(g.Look(7, 2, 0), LoadCellLook::Normal);
    // Moved, the text is still the one refused.
    g.MoveRow(2, 1);
    EXPECT_EQ(g.Look(5, 1, 0), LoadCellLook::Missing);
    EXPECT_EQ(g.Look(4, 2, 0), LoadCellLook::Missing);
    // Changed, it is the engineer's value and is read as typed.
    g.SetCell(4, 2, QStringLiteral("100"));
    EXPECT_EQ(g.Look(4, 2, 0), LoadCellLook::Normal);
    // Filled again from loads read whole: nothing is gold.
    udl.RefusedOnRead.clear();
    part.RefusedOnRead.clear();
    g.FillRecords({udl, part});
    EXPECT_EQ(g.Look(4, 1, 0), LoadCellLook::Normal);
    EXPECT_EQ(g.Look(5, 2, 0), LoadCellLook::Normal);
}

// Span box keys and up-down, and the check on leaving it.
TEST_F(LoadGridTest, SpanKeys)
{
    struct Case {
        const char* text;
        int key;
        const char* result;
    } cases[] = {
        {"2.0", Qt::Key_PageUp, "3.0"}, {"0.5", Qt::Key_PageDown, "0.0"}, {"0.0", Qt::Key_Down, "0.0"},
        {"2.25", Qt::Key_Up, "2.3"},    {"4.35", Qt::Key_Down, "4.2"},
    };
    for (const Case& c : cases) {
        bool handled = false;
        EXPECT_EQ(SpanKeyStep(QString::fromLatin1(c.text), c.key, &handled), QString::fromLatin1(c.result))
            << c.text;
        EXPECT_TRUE(handled);
    }
    EXPECT_EQ(SpanArrowStep(QStringLiteral("5.0"), true), QStringLiteral("5.1"));
    EXPECT_EQ(SpanArrowStep(QStringLiteral("0.0"), false), QStringLiteral("0.0"));
    // An empty span is refused as "-3" is: never read as 0, which makes the beam a cantilever.
    for (const char* bad : {"-3", "abc", "3m", "1.2.3", "", " "}) {
        QString t = QString::fromLatin1(bad);
        EXPECT_FALSE(CheckSpanText(t)) << bad;
        EXPECT_EQ(t, QString::fromLatin1(bad));
    }
    QString t = QStringLiteral(".5");
    double v = 0;
    EXPECT_TRUE(CheckSpanText(t, &v));
    EXPECT_EQ(t, QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(v, 0.5);
    t = QStringLiteral("0");
    EXPECT_TRUE(CheckSpanText(t)); // a span typed 0 is the cantilever
    EXPECT_EQ(t, QStringLiteral("0.0"));
    t = QStringLiteral("6");
    EXPECT_TRUE(CheckSpanText(t));
    EXPECT_EQ(t, QStringLiteral("6.0"));
}

} // namespace
} // namespace vt
