// The beam item in a project: the recalculation chain with reactions carried forward in list
// order, copy and renumber keeping references right, the project manager line, and the beam's
// project-file block read back through the program's own reader, byte for byte.

#include "columns/ColumnData.h"
#include "columns/ColumnKinds.h"
#include "columns/ColumnMessages.h"
#include "columns/VTStanchion.h"
#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "fakes/FakeClock.h"
#include "fakes/ReadProject.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SampleDetails.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../columns/ColumnTestSupport.h"
#include "BeamTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace vt
{
namespace
{

using test::Rec;

class BeamProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        clock.setNow(QDateTime(QDate(2021, 3, 12), QTime(15, 30, 12)));
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        RegisterBeamKinds(registry);
        RegisterColumnKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        RegisterColumnMessages(link, items);
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseItem* it = items.ItemId(static_cast<int>(w));
            return it ? it->What() : 0;
        });
        link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
            return ObjectResult(items.ItemId(static_cast<int>(w)));
        });
    }
    void TearDown() override
    {
        SetUserInitialsReader({});
        SetTextSettingReader({});
        items.ZapItems();
        ClearPrjLines();
        MainLink::setCurrent(nullptr);
        SetOtherItemReaction({});
        FreeDefaultColumnData();
    }

    TBeam* addBeam(double span, const QString& location)
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
        EXPECT_NE(b, nullptr) << qPrintable(items.LastCreateError());
        b->Loads().SetSpan(span);
        b->SetLocation(location);
        return b;
    }
    TBeam* beam(int index) const { return dynamic_cast<TBeam*>(items.GetItem(index)); }

    // The three beams of the sample project: a 6 m span (dead 10, live 5 kN/m), a 4 m span with
    // a 1.5 m right cantilever, and a 5 m span carrying beam 1's R2 at 2 m.
    void threeBeams()
    {
        TBeam* a = addBeam(6, QStringLiteral("Grid A; first floor"));
        a->Loads().AddLoad(Rec('U', duDead, "Floor dead", "10"));
        a->Loads().AddLoad(Rec('U', duLive, "Floor live", "5"));
        TBeam* b = addBeam(4, QStringLiteral("Grid B balcony"));
        b->Loads().AddLoad(Rec('U', duDead, "Slab", "6"));
        b->Loads().AddLoad(Rec('P', duLive, "Balustrade", "3", "5.5"));
        b->SetPrintLoadDiagram(true); // the balcony's report carries both diagrams
        b->SetPrintBMSFDiagram(true);
        TBeam* c = addBeam(5, QStringLiteral("Trimmer"));
        c->Loads().AddLoad(Rec('P', duDead, "Beam 1 R2", "#1R2D", "2"));
        c->Loads().AddLoad(Rec('P', duLive, "Beam 1 R2", "#1R2L", "2"));
        items.RefreshAll();
    }

    void expectShipped(const QString& shipped);
    void sampleDetails();

    bool readInto(const QString& path) { return vt::test::ReadProjectInto(items, path); }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items{registry};
};

// Beam 1: R2 = wL/2 = 30 dead, 15 live. Beam 3 carries them at 2 m of 5 m: R1 = P x 3/5, R2 =
// P x 2/5: dead 18 and 12, live 9 and 6. After beam 1's dead load becomes 20 kN/m (R2 = 60):
// beam 3's dead R1 = 36, R2 = 24.
TEST_F(BeamProject, ChangingTheFirstBeamChangesTheThirdAfterNoteLoadChange)
{
    threeBeams();
    TBeam* c = beam(2);
    EXPECT_NEAR(c->R1UnfAllDeadLoads(), 18.0, 1e-4);
    EXPECT_NEAR(c->R2UnfAllDeadLoads(), 12.0, 1e-4);
    EXPECT_NEAR(c->R1UnfAllLiveLoads(), 9.0, 1e-4);
    EXPECT_NEAR(c->R2UnfAllLiveLoads(), 6.0, 1e-4);
    // factored R1 = 1.4 x 18 + 1.6 x 9 = 39.6
    EXPECT_NEAR(c->R1FactMax(), 39.6, 1e-4);
    EXPECT_TRUE(c->DispLines.join('\n').contains(QStringLiteral("30.00 [B/F]")));

    TBeamLoadRec heavier = beam(0)->Loads().Load(0)->Data();
    heavier.Ld1XP = QStringLiteral("20");
    beam(0)->Loads().Load(0)->SetData(heavier);
    items.NoteLoadChange(1);
    EXPECT_NEAR(c->R1UnfAllDeadLoads(), 36.0, 1e-4);
    EXPECT_NEAR(c->R2UnfAllDeadLoads(), 24.0, 1e-4);
    EXPECT_NEAR(c->R1UnfAllLiveLoads(), 9.0, 1e-4);
    EXPECT_FALSE(c->Edited());
    EXPECT_TRUE(c->DispLines.join('\n').contains(QStringLiteral("60.00 [B/F]")));
    EXPECT_TRUE(c->DispLines.join('\n').contains(QStringLiteral("Total load (factored): <!><e>")));
}

// Cutting the first beam renumbers the others: beam 3 becomes beam 2 and its references to beam
// 2 (the cantilever beam, now beam 1) follow; its reactions stay as they were. A copy keeps the
// references of its source.
TEST_F(BeamProject, CopyAndRenumberKeepReferences)
{
    TBeam* a = addBeam(3, QStringLiteral("Lintel"));
    a->Loads().AddLoad(Rec('U', duDead, "Wall", "4"));
    TBeam* b = addBeam(6, QStringLiteral("Main"));
    b->Loads().AddLoad(Rec('U', duDead, "Floor", "10"));
    b->Loads().AddLoad(Rec('U', duLive, "Floor", "5"));
    TBeam* c = addBeam(5, QStringLiteral("Trimmer"));
    c->Loads().AddLoad(Rec('P', duDead, "From main", "#2R2D", "2"));
    c->Loads().AddLoad(Rec('P', duLive, "From main", "#2R2L", "2"));
    items.RefreshAll();
    const float deadR1 = c->R1UnfAllDeadLoads();
    EXPECT_NEAR(deadR1, 18.0, 1e-4);

    EXPECT_TRUE(c->UsesId(2));
    EXPECT_TRUE(c->UsesId(3)); // its own number
    EXPECT_FALSE(c->UsesId(1));
    EXPECT_FALSE(items.GetItem(0)->UsesId(2));

    items.CutItem(0);
    ASSERT_EQ(items.ItemCount(), 2);
    EXPECT_EQ(c->Id(), 2);
    EXPECT_EQ(c->Loads().OwnerId(), 2);
    EXPECT_EQ(c->Loads().Load(0)->Ld1XP(), QStringLiteral("#1R2D"));
    EXPECT_EQ(c->Loads().Load(1)->Ld1XP(), QStringLiteral("#1R2L"));
    items.RefreshAll();
    EXPECT_NEAR(c->R1UnfAllDeadLoads(), deadR1, 1e-4);
    EXPECT_TRUE(c->PrjMgrLine().startsWith(QStringLiteral("  2: Beam: Trimmer")));

    items.CopyItem(1);
    items.PasteItem();
    ASSERT_EQ(items.ItemCount(), 3);
    TBeam* copy = beam(2);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, c);
    EXPECT_EQ(copy->Id(), 3);
    EXPECT_EQ(copy->GetLocation(), QStringLiteral("Trimmer"));
    EXPECT_EQ(copy->Loads().Load(0)->Ld1XP(), QStringLiteral("#1R2D"));
    items.RefreshAll();
    EXPECT_NEAR(copy->R1UnfAllDeadLoads(), deadR1, 1e-4);

    EXPECT_FALSE(copy->Renumber(5, 5));
}

// A failure inside the recalculation (here the main window failing to answer a reaction) is shown
// once per failing group with the beam's number, and the rest of the report still stands.
TEST_F(BeamProject, RecalculationErrorShownOncePerGroup)
{
    threeBeams();
    // A reaction is asked of the item itself (wmGetItem), or by its message where no item answers:
    // here none answers, and the message fails.
    link.setHandler(Msg::wmGetItem, [](MsgParam, MsgParam) -> MsgResult { return 0; });
    link.setHandler(Msg::wmGetItemR2Dead,
                    [](MsgParam, MsgParam) -> MsgResult { throw std::runtime_error("no answer"); });
    prompts.shown.clear();
    TBeam* c = beam(2);
    c->SetEdited(true);
    c->RedoAndNotify();
    QStringList boxes;
    for (const auto& p : prompts.shown)
        boxes << p.title + QStringLiteral(" | ") + p.text;
    ASSERT_FALSE(boxes.isEmpty());
    for (const QString& b : boxes)
        EXPECT_EQ(boxes.count(b), 1) << qPrintable(boxes.join('\n'));
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("Beam 3 error | "))) << qPrintable(boxes.join('\n'));
    EXPECT_TRUE(c->DispLines.first().startsWith(QStringLiteral("<e>Beam 3: ")))
        << qPrintable(c->DispLines.join('\n'));
    EXPECT_TRUE(c->DispLines.join('\n').contains(QStringLiteral("Maximum S.F. = ")));
}

TEST_F(BeamProject, ProjectManagerLines)
{
    threeBeams();
    EXPECT_EQ(beam(0)->PrjMgrLine(), QStringLiteral("  1: Beam: Grid A; first floor [6.0 m.]"));
    EXPECT_EQ(beam(1)->PrjMgrLine(), QStringLiteral("  2: Beam: Grid B balcony [4.0+1.5 m.]"));
    EXPECT_EQ(beam(0)->ItemName(), QStringLiteral("Beam: Grid A; first floor"));
    EXPECT_EQ(beam(0)->GetCaption(), QStringLiteral("ITEM 1: BEAM LOADS"));

    // A heavy live load at the tip lifts R1 (1.0 x 6 x 4 / 2 = 12 against 1.6 x 30 x 1.5 / 4 =
    // 18): the beam is flagged and its line says so.
    TBeam* b = beam(1);
    b->Loads().AddLoad(Rec('P', duLive, "Crowd", "30", "5.5"));
    b->SetEdited(true);
    EXPECT_TRUE(b->PrjMgrLine().startsWith(QStringLiteral("? ")));
    EXPECT_TRUE(b->MemberFlagged());
    EXPECT_TRUE(b->FlagModes.contains(fmUplift));
    // Taken away again: the flag goes.
    b->Loads().ZapLoads();
    b->Loads().AddLoad(Rec('U', duDead, "Slab", "6"));
    b->SetEdited(true);
    EXPECT_FALSE(b->PrjMgrLine().startsWith(QStringLiteral("?")));
    EXPECT_FALSE(b->MemberFlagged());
}

TEST_F(BeamProject, NewBeamAndCopyBasics)
{
    TBeam* a = addBeam(6, QStringLiteral("A"));
    EXPECT_EQ(a->PrtPrjOps, 2);
    EXPECT_EQ(a->ValidPrtOps(), 3);
    EXPECT_EQ(a->GetStlGrade(), 0); // S275 without a steel calculation
    EXPECT_FALSE(a->CanShowStl());
    EXPECT_EQ(a->ProgramCodeStr(), QStringLiteral("VT2020"));
    a->ScriptCaption = QStringLiteral("from script");
    EXPECT_EQ(a->GetCaption(), QStringLiteral("ITEM 1: BEAM LOADS: from script"));
    a->Loads().Notes() << QStringLiteral("a note");
    std::unique_ptr<TBaseItem> copy = a->CreateCopy();
    auto* c = dynamic_cast<TBeam*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Id(), 0);
    EXPECT_EQ(c->What(), whLdOnlyBeam);
    EXPECT_EQ(c->Loads().Notes(), QStringList{QStringLiteral("a note")});
    EXPECT_THROW(c->CopyFrom(*a), TItemAssertion);
}

// ---- the project-file block ----------------------------------------------------------------------

TEST_F(BeamProject, BlockLinesInOrder)
{
    TBeam* a = addBeam(6.5, QStringLiteral("Grid A;B"));
    a->Loads().AddLoad(Rec('U', duDead, "Floor", "10"));
    a->Loads().Notes() << QStringLiteral("check; bearing") << QString();
    a->SetPrintLoadDiagram(true);
    a->PrtPrjOps = 2 | 16;
    QStringList ts;
    a->AddSaveLines(ts);
    ASSERT_GE(ts.size(), 16);
    EXPECT_EQ(ts.at(0), QStringLiteral("Item 1=Loads only beam: Grid A B"));
    EXPECT_EQ(ts.at(1), QStringLiteral("lz"));
    EXPECT_TRUE(ts.at(2).startsWith(QStringLiteral("l# [Unique ID]=")));
    EXPECT_EQ(ts.at(3), QStringLiteral("lj [location]=Grid A`B"));
    EXPECT_EQ(ts.at(4), QStringLiteral("L: [span]=6.500"));
    EXPECT_EQ(ts.at(5), QString());
    EXPECT_EQ(ts.at(6), QStringLiteral("{*** LOADS ***}"));
    const qsizetype g = ts.indexOf(QStringLiteral("lg [options]=Loads/"));
    ASSERT_GT(g, 6);
    const QStringList tail = ts.mid(g + 1);
    const QStringList expected = {
        QStringLiteral("{load notes}"),
        QStringLiteral("l/=check` bearing"),
        QStringLiteral("l/="),
        QString(),
        QStringLiteral("lp [print ops]=2"), // a loads-only beam has no openings: bit 16 goes
        QStringLiteral("lv [recalculate]"),
    };
    EXPECT_EQ(tail, expected);
}

// The sample's three beams saved, read back and saved again: the same bytes; every beam reads back
// with its location (";" included), span, loads, notes, flags and print options.
TEST_F(BeamProject, ProjectRoundTripIsByteIdentical)
{
    threeBeams();
    beam(0)->Loads().Notes() << QStringLiteral("Floor; finishes incl.") << QString()
                             << QStringLiteral("second paragraph");
    beam(1)->SetPrintLoadDiagram(false);
    beam(1)->SetPrintBMSFDiagram(true);
    beam(1)->SetAutoOW(true);
    const QString first = dir.filePath(QStringLiteral("first.vt7"));
    const QString second = dir.filePath(QStringLiteral("second.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    ASSERT_TRUE(readInto(first));
    ASSERT_EQ(items.ItemCount(), 3);
    EXPECT_EQ(beam(0)->GetLocation(), QStringLiteral("Grid A; first floor"));
    EXPECT_EQ(beam(0)->Loads().Notes(), (QStringList{"Floor; finishes incl.", "", "second paragraph"}));
    EXPECT_FALSE(beam(1)->GetPrintLoadDiagram());
    EXPECT_TRUE(beam(1)->GetPrintBMSFDiagram());
    EXPECT_TRUE(beam(1)->GetAutoOW());
    EXPECT_EQ(beam(2)->Loads().Count(), 2);
    EXPECT_NEAR(beam(2)->R1UnfAllDeadLoads(), 18.0, 1e-4);
    EXPECT_FALSE(beam(2)->Edited()); // "lv" recalculated it
    ASSERT_TRUE(items.SaveFile(second));
    const QByteArray a = bytes(first), b = bytes(second);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, b);
}

// The notes' kind as the engineer chose it survives a save and a read; a file keeps the choice only
// where the text would suggest the other kind, so a file without the "ln" line (every older file)
// reads as before: script when a line begins "//", holds ":=" or "OUTPUT.ADD", else text.
TEST_F(BeamProject, NotesFormatKeptThroughSaveAndRead)
{
    const struct {
        const char* name;
        QStringList notes;
        std::optional<TNoteFormat> chosen; // nothing: the file's own reading
        const char* line;                  // the "ln" line written ("" none)
        TNoteFormat read;
    } cases[] = {
        {"WriteLn script chosen",
         {"WriteLn('Floor checked');"},
         nfPascal,
         "ln [notes format]=Pascal",
         nfPascal},
        {"text with := chosen as text", {"x := 3 by eye"}, nfText, "ln [notes format]=Text", nfText},
        {"script chosen as suggested", {"x := 3;"}, nfPascal, "", nfPascal},
        {"older file: script by its text", {"// sizes", "Output.Add('a');"}, std::nullopt, "", nfPascal},
        {"older file: text", {"Note: see drawing"}, std::nullopt, "", nfText},
        // Leading blanks are the note's own (a script's indent): they were lost on reading.
        {"indented script", {"// sizes", "  Output.Add('a');", "   "}, std::nullopt, "", nfPascal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        items.ZapItems();
        TBeam* a = addBeam(6, QStringLiteral("A"));
        a->Loads().Notes() = c.notes;
        if (c.chosen)
            a->Loads().SetNoteFormat(*c.chosen);
        QStringList ts;
        a->AddSaveLines(ts);
        const QStringList ln = ts.filter(QRegularExpression(QStringLiteral("^ln ")));
        EXPECT_EQ(ln, *c.line ? QStringList{QString::fromUtf8(c.line)} : QStringList{});
        if (*c.line) { // after the notes, before the blank line that closes them
            EXPECT_EQ(ts.at(ts.indexOf(ln.first()) - 1),
                      QStringLiteral("l/=") + PrjEscapeText(c.notes.last()));
        }

        const QString first = dir.filePath(QStringLiteral("notes.vt7"));
        const QString second = dir.filePath(QStringLiteral("notes-again.vt7"));
        ASSERT_TRUE(items.SaveFile(first));
        ASSERT_TRUE(readInto(first));
        ASSERT_EQ(items.ItemCount(), 1);
        EXPECT_EQ(beam(0)->Loads().Notes(), c.notes);
        EXPECT_EQ(beam(0)->Loads().NoteFormat(), c.read);
        ASSERT_TRUE(items.SaveFile(second));
        EXPECT_EQ(bytes(first), bytes(second));
    }
    // Another word on the line is refused by name and saved as read (it was dropped, leaving the
    // kind to the text); "lz" forgets the choice.
    TBeam* b = beam(0);
    b->Loads().Notes() = QStringList{QStringLiteral("x := 1;")};
    QString odd = QStringLiteral("ln [notes format]=Basic");
    b->Process(odd);
    ASSERT_NE(b->RefusedValueOf(QStringLiteral("ln")), nullptr);
    EXPECT_EQ(b->RefusedValueOf(QStringLiteral("ln"))->field, QStringLiteral("notes format"));
    EXPECT_EQ(b->RefusedValueOf(QStringLiteral("ln"))->text, QStringLiteral("Basic"));
    QStringList kept;
    b->AddSaveLines(kept);
    EXPECT_EQ(kept.filter(QRegularExpression(QStringLiteral("^ln "))),
              QStringList{QStringLiteral("ln [notes format]=Basic")});
    b->AcceptFileValue(QStringLiteral("ln"));
    EXPECT_EQ(b->Loads().NoteFormat(), nfPascal);
    b->Loads().SetNoteFormat(nfText);
    QString zap = QStringLiteral("lz");
    b->Process(zap);
    b->Loads().Notes() = QStringList{QStringLiteral("x := 1;")};
    EXPECT_EQ(b->Loads().NoteFormat(), nfPascal);
}

// Script notes print what the script writes, with the beam's values, in place of its text; a
// script that stops prints one line saying why, where its output would be, and asks nothing.
TEST_F(BeamProject, ScriptNotesPrintTheirOutputOrWhyTheyStopped)
{
    TBeam* a = addBeam(6, QStringLiteral("A"));
    a->Loads().AddLoad(Rec('U', duDead, "Floor dead", "10"));
    // R1 = wL/2 = 10 x 6 / 2 = 30 kN unfactored (hand calculation).
    a->Loads().Notes() = QStringList{QStringLiteral("WriteLn('R1 is ', R1:0:1, ' kN');")};
    a->Loads().SetNoteFormat(nfPascal);
    a->Refresh(0);
    const QString report = a->PrintLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("R1 is 30.0 kN"))) << qPrintable(report);
    EXPECT_FALSE(report.contains(QStringLiteral("WriteLn"))) << qPrintable(report);
    EXPECT_TRUE(a->DispLines.join(QLatin1Char('\n')).contains(QStringLiteral("R1 is 30.0 kN")));

    a->Loads().Notes() =
        QStringList{QStringLiteral("begin"), QStringLiteral("  WriteLn(Missing);"), QStringLiteral("end.")};
    a->Refresh(0);
    const QString failed = a->PrintLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(failed.contains(
        QStringLiteral("<e>Script stopped: unknown identifier 'Missing' at line 2, column 11<->")))
        << qPrintable(failed);
    EXPECT_FALSE(failed.contains(QStringLiteral("WriteLn"))) << qPrintable(failed);
    EXPECT_TRUE(prompts.shown.empty());

    // The same text as plain notes prints as it stands.
    a->Loads().SetNoteFormat(nfText);
    a->Refresh(0);
    EXPECT_TRUE(a->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("WriteLn(Missing);")));
}

// Lines of older files and odd lines, fed to one beam as the reader does (rewritten lines are
// read next). Each row: the line, what the beam leaves of it, and the line it puts back.
struct LineCase {
    const char* line;
    const char* left;   // what Process leaves for the reader
    const char* pushed; // the line queued to be read next ("" none)
};

class BeamLines : public BeamProject, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(BeamLines, ConsumedRewrittenOrLeft)
{
    const LineCase& c = GetParam();
    TBeam* a = addBeam(6, QStringLiteral("A"));
    ClearPrjLines();
    QString line = QString::fromUtf8(c.line);
    a->Process(line);
    EXPECT_EQ(line, QString::fromUtf8(c.left)) << c.line;
    const QStringList pending = PendingPrjLines();
    if (*c.pushed)
        EXPECT_EQ(pending, QStringList{QString::fromUtf8(c.pushed)}) << c.line;
    else
        EXPECT_TRUE(pending.isEmpty()) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    OlderAndOdd, BeamLines,
    ::testing::Values(LineCase{"lb1 [x]=3", "", "bb1t=3"},        // older steel line, rewritten
                      LineCase{"lb1 [x]=", "", ""},               // nothing behind "=": dropped
                      LineCase{"llx [old]=5", "", "slx [old]=5"}, // rewritten for the reader
                      LineCase{"le [old]=1", "", ""},             // older keys taken and ignored
                      LineCase{"li [old]=1", "", ""}, LineCase{"lw [old]=1", "", ""},
                      LineCase{"lq [unknown]=1", "lq [unknown]=1", ""}, // left to the reader
                      LineCase{"ox [opening]=1", "", ""},               // a loads-only beam has no openings
                      LineCase{"bb1t=3", "bb1t=3", ""}, // a steel line: not a loads-only beam's
                      LineCase{"lp [print ops]=3", "", ""}, LineCase{"lc [recalc]", "", ""}));

TEST_F(BeamProject, FlagsSpanAndNotesLines)
{
    TBeam* a = addBeam(6, QStringLiteral("A"));
    const auto feed = [a](const char* text) {
        QString l = QString::fromUtf8(text);
        a->Process(l);
        return l;
    };
    feed("lg [options]=Loads/OW");
    EXPECT_TRUE(a->GetPrintLoadDiagram());
    EXPECT_FALSE(a->GetPrintBMSFDiagram());
    EXPECT_TRUE(a->GetAutoOW());
    feed("lg [options]=");
    EXPECT_FALSE(a->GetPrintLoadDiagram());
    EXPECT_FALSE(a->GetAutoOW());
    feed("lg [options]=BM+SF/");
    feed("lj [location]=Grid C`D");
    EXPECT_EQ(a->GetLocation(), QStringLiteral("Grid C;D"));
    EXPECT_FALSE(a->GetPrintBMSFDiagram()); // "lj" switches both diagram flags off
    // The span in any locale ("." in the file)
    NumberLocale comma;
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(comma);
    feed("L: [span]=4.25");
    EXPECT_DOUBLE_EQ(a->Loads().Span(), 4.25);
    feed("l: [span]=3.5");
    EXPECT_DOUBLE_EQ(a->Loads().Span(), 3.5);
    SetNumberLocale(NumberLocale::english());
    for (const char* n : {"l/=", "l/=a", "l/=", "l/=b"})
        feed(n);
    EXPECT_EQ(a->Loads().Notes(), (QStringList{"a", "", "b"}));
    feed("l# [Unique ID]=4711");
    EXPECT_EQ(a->StoredUniqueId(), 4711);
    a->Loads().AddLoad(Rec('U', duDead, "x", "1"));
    feed("lz");
    EXPECT_EQ(a->Loads().Count(), 0);
    EXPECT_TRUE(a->Loads().Notes().isEmpty());
    EXPECT_TRUE(a->Edited());
    QString empty;
    EXPECT_THROW(a->Process(empty), TItemAssertion);
}

// ---- project files the program writes: the shipped sample and the report fixture -------------------

// Writes the project to `shipped` when VANTROSE_WRITE_PROJECTS is set (so that these files are
// always written by the program itself), then checks that the program writes exactly them.
void BeamProject::expectShipped(const QString& shipped)
{
    const QString fresh = dir.filePath(QStringLiteral("fresh.vt7"));
    ASSERT_TRUE(items.SaveFile(fresh));
    if (qEnvironmentVariableIsSet("VANTROSE_WRITE_PROJECTS")) {
        QFile::remove(shipped);
        ASSERT_TRUE(QFile::copy(fresh, shipped));
    }
    EXPECT_EQ(bytes(fresh), bytes(shipped)) << qPrintable(shipped);
}

void BeamProject::sampleDetails()
{
    test::SetSampleDetails(clock);
}

// The shipped sample project, which also holds steel beams, is written by the steel beam tests
// (tests/steelbeam/SampleProjectTest.cpp).

// One beam of each report layout, for the golden report (tests/data/loads/layouts-report.txt,
// printed by vantrose-report; the sample's report is sample-report.txt). Checked by hand once:
//  1. 5 m span, dead 8 kN/m, live 4 kN/m: R = wL/2 = 20 dead, 10 live each end (sums 40.0,
//     20.0, total 60.0); factored 1.4 x 20 + 1.6 x 10 = 44.00 each, 88.0 in all; M = 17.6 x 25 /
//     8 = 55.0 kNm at 2.50 m, V = 44.00 kN at R1 (R1 itself); EI x midspan deflection
//     5wL^4/384 = 65.1 dead, 32.6 live, 97.7 total.
//  2. 5 m span, cantilevers of 1 m each side made by live point loads of 5 kN at both tips, dead
//     3 kN/m on the span (a "U" load is the span's). Dead R = 7.50 each; the left tip load gives
//     R1 = 5 x 6/5 = 6, R2 = -1 (the right one the mirror): live 5.00 each, 6.00 brought forward.
//     Worst R1 = 1.4 x 7.5 + 1.6 x 6 = 20.10 (the right tip's live load left off); uplift at R1 =
//     7.5 - 1.6 x 1 = 5.90 OK (R2 the mirror). Span M = 1.4 x 3 x 25/8 = 13.13 at 2.50 m; V at R1 =
//     20.1 - 8 = 12.10. Roots -8.00 kNm. Tip EI x deflection: dead -(wL^3/24) x 1 = -15.63; live
//     Pa^2(a + L)/3 = 10 from its own tip load plus (5 x 1) x 5/6 x 1 = 4.17 from the other = 14.17.
//  3. A 2 m cantilever alone with dead 10 kN and live 5 kN at the tip: root M = -(14 + 8) x 2 =
//     -44.0 kNm, V = 22.0 kN; tip EI x deflection Pa^3/3 = 26.7 dead, 13.3 live, 40.0 total.
// The sample's beams: beam 2 (4 m + 1.5 m, slab 6 kN/m, balustrade 3 kN live at the tip): R2 live
// 3 x 5.5/4 = 4.13, R1 -1.13; worst R2 = 1.4 x 12 + 1.6 x 4.125 = 23.40; uplift at R1 = 12 - 1.8 =
// 10.20 OK; tip EI x deflection dead -(6 x 64/24) x 1.5 = -24.00, live 3 x 2.25 x 5.5/3 = 12.38.
// Beam 3 (5 m, beam 1's R2 at 2 m: 30 dead, 15 live): R1 18/9, R2 12/6; M = 39.6 x 2 = 79.2 kNm;
// midspan EI x deflection Pa(L - x)(2Lx - x^2 - a^2)/6L = 2.458 P: 74 dead, 37 live, 111 total.
TEST_F(BeamProject, LayoutsFixtureIsWrittenByTheProgram)
{
    sampleDetails();
    PRJInfo().Field[2] = QStringLiteral("Report layouts");
    TBeam* a = addBeam(5, QStringLiteral("Span only"));
    a->Loads().AddLoad(Rec('U', duDead, "Dead", "8"));
    a->Loads().AddLoad(Rec('U', duLive, "Live", "4"));
    TBeam* b = addBeam(5, QStringLiteral("Two cantilevers"));
    b->Loads().AddLoad(Rec('U', duDead, "Dead", "3", "-1", "6"));
    b->Loads().AddLoad(Rec('P', duLive, "LH tip", "5", "-1"));
    b->Loads().AddLoad(Rec('P', duLive, "RH tip", "5", "6"));
    TBeam* c = addBeam(0, QStringLiteral("Canopy"));
    c->Loads().AddLoad(Rec('P', duDead, "Tip dead", "10", "2"));
    c->Loads().AddLoad(Rec('P', duLive, "Tip live", "5", "2"));
    items.RefreshAll();
    expectShipped(QStringLiteral(VANTROSE_TEST_DATA_DIR "/loads/layouts.vt7"));
}

// Notes read as a script by their text alone, at the edges of each sign: "OUTPUT.ADD" in any case
// anywhere in a line (a "." near either end of a line cannot hold it), ":=" after a line's first
// character once its blanks are trimmed, "//" at its start.
TEST(NotesLookLikeScript, EachSignAtItsEdges)
{
    const struct {
        const char* line;
        bool script;
    } cases[] = {
        {"OUTPUT.ADD", true},        {"oUtPuT.aDd('x');", true}, {"see output.Add", true},
        {"put.add", false},          {"OUTPUT.AD", false},       {"OUTPUT .ADD", false},
        {"a.b.c OUTPUT.ADD.", true}, {"Fig. 3. output.", false}, {"  := 3", false},
        {"  x:= 3", true},           {"   // sizes", true},      {"/ / sizes", false},
        {"OUTPUT\u00B7ADD", false},  {"\u00D6UTPUT.ADD", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TBeamLoadList list;
        list.Notes() = QStringList{QStringLiteral("Floor"), QString::fromUtf8(c.line)};
        EXPECT_EQ(list.NotesLookLikeScript(), c.script);
    }
}

} // namespace
} // namespace vt
