// The script editor offscreen: the close question (Cancel, then No or Yes), the caret placed at
// an error's position, a test run that leaves the item's caption and project-manager line alone,
// the library page's columns by width, the variables page by item kind, find and replace, the
// script files and the imported-scripts list. The editor after a test run is drawn to a PNG
// under the build folder (screenshots/script-editor.png).
#include "notes/ui/ScriptEditor.h"
#include "core/ui/ViewPane.h"
#include "notes/ui/ScriptMemo.h"

#include "core/Config.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/LibraryNotes.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SavedSettings.h"
#include "notes/NotesLibrary.h"
#include "notes/ScriptPanes.h"
#include "project/BaseItem.h"
#include "project/FieldDomain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace
{

using Shown = RecordingPrompts::Shown;

class ScriptEditorTest : public SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        Settings().setLoadTimeStartValues(ScreenSize{1280, 800});
        // The steel-beam report ground and the tab colours (the theme sets them in the program).
        SetSettingColor(cfgColourSteelBeams, 0xE8FFFF);
        for (int k = 0; k < 8; ++k)
            SetSettingColor(cfgTabColourBase + k, 0xD8F0F8 - 0x080000 * k);
        MainLink::setCurrent(&link);
        // The item of the runs: a text page item with its caption and project-manager line set.
        item.ScriptCaption = QStringLiteral("Item caption");
        item.ScriptPrjMgrLine = QStringLiteral("Manager line");
        link.setHandler(Msg::wmSetScripterVars, [this](MsgParam w, MsgParam l) -> MsgResult {
            ++scripterVarsCalls;
            lastScripterItem = static_cast<int>(w);
            if (auto* scope = ResultAsObject<ScriptScope>(l))
                item.SetScripterVars(*scope);
            return 0;
        });
    }
    void TearDown() override
    {
        SetScriptEditorConfirm({});
        MainLink::setCurrent(nullptr);
        SavedSettingsTest::TearDown();
    }
    // Runs EditScriptBuffer; `drive` works the shown editor.
    int edit(QStringList& lines, const std::function<void(TScriptEditor*)>& drive, TItemTypes what = PTP)
    {
        QTimer::singleShot(0, [drive] {
            TScriptEditor* ed = CurrentScriptEditor();
            ASSERT_NE(ed, nullptr);
            drive(ed);
        });
        return EditScriptBuffer(QStringLiteral("Item 3"), lines, 3, what);
    }

    RecordingPrompts prompts;
    MainLink link;
    TBaseItem item{PTP, 3, 0, woUnknown};
    int scripterVarsCalls = 0;
    int lastScripterItem = -1;
};

const QStringList kScript{QStringLiteral("begin"), QStringLiteral("  Output.Add('<e>Span check');"),
                          QStringLiteral("end.")};

// Cancel, then the close question: No returns the lines handed in, Yes the edited ones.
TEST_F(ScriptEditorTest, CancelThenNoKeepsTheLinesAndYesTakesTheEdit)
{
    for (const int answer : {int(mrNo), int(mrYes)}) {
        QStringList asked;
        SetScriptEditorConfirm([&asked, answer](const QString& caption, const QString& message) {
            asked << caption << message;
            return answer;
        });
        QStringList lines = kScript;
        const int result = edit(lines, [](TScriptEditor* ed) {
            EXPECT_EQ(ed->windowTitle(), QStringLiteral("Editing Item 3"));
            EXPECT_FALSE(ed->OKButton()->isEnabled());
            EXPECT_EQ(ed->CloseButton()->text(), QStringLiteral("Close"));
            ed->Memo()->moveCursor(QTextCursor::End);
            ed->Memo()->insertPlainText(QStringLiteral("\n// edited"));
            EXPECT_EQ(ed->windowTitle(), QStringLiteral("* Editing Item 3"));
            EXPECT_TRUE(ed->OKButton()->isEnabled());
            EXPECT_EQ(ed->CloseButton()->text(), QStringLiteral("Cancel"));
            ed->CloseButton()->click();
        });
        EXPECT_EQ(asked,
                  (QStringList{QStringLiteral("* Editing Item 3"), QStringLiteral("Script has changed")}));
        if (answer == mrNo) {
            EXPECT_EQ(result, mrCancel);
            EXPECT_EQ(lines, kScript);
        } else {
            EXPECT_EQ(result, mrOk);
            EXPECT_EQ(lines, kScript + QStringList{QStringLiteral("// edited")});
        }
    }
}

// Cancel at the question keeps the editor open; OK takes the edit without asking.
TEST_F(ScriptEditorTest, CancelAtTheQuestionKeepsTheEditorAndOKTakesTheScript)
{
    int asked = 0;
    SetScriptEditorConfirm([&asked](const QString&, const QString&) {
        ++asked;
        return int(mrCancel);
    });
    QStringList lines = kScript;
    const int result = edit(lines, [](TScriptEditor* ed) {
        ed->Memo()->moveCursor(QTextCursor::Start);
        ed->Memo()->insertPlainText(QStringLiteral("// head\n"));
        ed->CloseButton()->click();
        EXPECT_TRUE(ed->isVisible());
        ed->OKButton()->click();
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(lines.first(), QStringLiteral("// head"));
    // The place, size, output height, outline width and font are kept for the next time.
    EXPECT_GE(SettingInt(cfgScriptEditorWidth), 525);
    EXPECT_GE(SettingInt(cfgScriptEditorHeight), 500);
    EXPECT_GT(SettingInt(cfgScriptEditorOutputHeight), 0);
    EXPECT_GT(SettingInt(cfgScriptEditorLeftPanelWidth), 0);
}

// "... at position 12,5" puts the caret on line 12, column 5; a message without a position, or
// with the word only at its first character, moves nothing.
TEST_F(ScriptEditorTest, ErrorPositionMovesTheCaret)
{
    TScriptEditor ed;
    QStringList lines;
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("  x%1 := %1;").arg(i);
    ed.Start(QString(), lines, 0, whStlBeam);
    ed.show();
    // The line-number gutter takes the editor font one point smaller.
    QFont f = ed.Memo()->font();
    f.setPointSize(12);
    ed.Memo()->SetEditorFont(f);
    EXPECT_EQ(ed.Memo()->GutterFont().pointSize(), 11);
    EXPECT_TRUE(ed.GoToMessagePosition(QStringLiteral("Unknown identifier 'y' at position 12,5")));
    EXPECT_EQ(ed.Memo()->CaretRow(), 12);
    EXPECT_EQ(ed.Memo()->CaretCol(), 5);
    EXPECT_EQ(ed.CursorLabel()->text(), QStringLiteral("12:5"));
    EXPECT_FALSE(ed.GoToMessagePosition(QStringLiteral("Division by zero")));
    EXPECT_FALSE(ed.GoToMessagePosition(QStringLiteral("position 3,3")));
    EXPECT_EQ(ed.Memo()->CaretRow(), 12);
    // Beyond the text the caret stays on its last line and column.
    EXPECT_TRUE(ed.GoToMessagePosition(QStringLiteral("Error at position 99,99")));
    EXPECT_EQ(ed.Memo()->CaretRow(), 20);
    ed.close();
}

// A test run shows the output, and the item's caption and project-manager line stay as they were
// although the script assigns both. The editor is drawn to a PNG after the run.
// A shown editor lays the output out again at once: before, a successful run left the pane blank
// until something else repainted it.
TEST_F(ScriptEditorTest, TestScriptLaysTheOutputOutAtOnce)
{
    TScriptEditor ed;
    ed.Start(QString(), QStringList{}, 3, PTP);
    ed.resize(900, 640);
    ed.show();
    QCoreApplication::processEvents();
    const QString longLine = QString(300, QLatin1Char('x'));
    ed.Memo()->setPlainText(QStringLiteral("Output.Add('%1');\nOutput.Add('second');").arg(longLine));
    const int widthBefore = ed.OutputPane()->PaintBox()->width();
    ASSERT_TRUE(ed.TestScript());
    // No event loop has run: the paint box already has the width of the 300-character line.
    EXPECT_GT(ed.OutputPane()->PaintBox()->width(), widthBefore);
    EXPECT_GT(ed.OutputPane()->PaintBox()->width(), ed.OutputPane()->viewport()->width());
    ed.Memo()->document()->setModified(false);
    SetScriptEditorConfirm([](const QString&, const QString&) { return int(mrNo); });
    ed.close();
}

TEST_F(ScriptEditorTest, TestScriptLeavesTheItemsCaptionAndManagerLine)
{
    TScriptEditor ed;
    ed.Start(QStringLiteral("Item 3"), QStringList{}, 3, PTP);
    ed.resize(900, 640);
    ed.show();
    QStringList script{QStringLiteral("begin"),
                       QStringLiteral("  WindowTitle := 'Changed by script';"),
                       QStringLiteral("  PrjMgrLine := 'Changed line';"),
                       QStringLiteral("  Output.Add('<s>Load notes');"),
                       QStringLiteral("  Output.Add('Floor loads from the slab schedule');"),
                       QStringLiteral("end.")};
    ed.Memo()->setPlainText(script.join(QLatin1Char('\n')));
    const int callsBefore = scripterVarsCalls;
    EXPECT_TRUE(ed.TestScript());
    EXPECT_GT(scripterVarsCalls, callsBefore);
    EXPECT_EQ(lastScripterItem, 3);
    EXPECT_EQ(item.ScriptCaption, QStringLiteral("Item caption"));
    EXPECT_EQ(item.ScriptPrjMgrLine, QStringLiteral("Manager line"));
    EXPECT_EQ(
        ed.OutputPane()->TextLines(),
        (QStringList{QStringLiteral("<s>Load notes"), QStringLiteral("Floor loads from the slab schedule")}));
    EXPECT_EQ(ed.Pages()->currentIndex(), TScriptEditor::pgOutput);
    EXPECT_TRUE(prompts.shown.empty());

    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ed.grab().save(dir + QStringLiteral("/script-editor.png")));
    ed.Memo()->document()->setModified(false);
    SetScriptEditorConfirm([](const QString&, const QString&) { return int(mrNo); });
    ed.close();
}

// A failing run: one "Script error" message in plain words naming the line and column, the caret
// there, the output pane empty.
TEST_F(ScriptEditorTest, FailedRunShowsTheErrorAndPlacesTheCaret)
{
    TScriptEditor ed;
    ed.Start(QString(), QStringList{}, 3, PTP);
    ed.show();
    ed.Memo()->setPlainText(QStringLiteral("begin\n  Output.Add('a');\n    Undefined123;\nend."));
    EXPECT_FALSE(ed.TestScript());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Script error"));
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Script stopped: unknown identifier 'Undefined123' at line 3, column 5"));
    EXPECT_EQ(ed.Memo()->CaretRow(), 3);
    EXPECT_EQ(ed.Memo()->CaretCol(), 5);
    EXPECT_TRUE(ed.OutputPane()->TextLines().isEmpty());
    SetScriptEditorConfirm([](const QString&, const QString&) { return int(mrNo); });
    ed.close();
}

// The library page: client width div 150 columns, at most 7 (700 gives 4, 1050 and wider 7), the
// routines filled column by column.
TEST_F(ScriptEditorTest, LibraryColumnsFollowTheWidth)
{
    struct Row {
        int width;
        int columns;
    };
    // Hand calculation: 525 div 150 = 3, 700 div 150 = 4, 1050 div 150 = 7, 1500 div 150 = 10 -> 7.
    for (const Row& r : {Row{525, 3}, Row{700, 4}, Row{1050, 7}, Row{1500, 7}})
        EXPECT_EQ(ScriptLibraryColumns(r.width), r.columns) << r.width;

    TScriptEditor ed;
    ed.show();
    ed.resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(ed.width(), 700);
    EXPECT_EQ(ed.LibraryColumns(), 4);
    ed.resize(1050, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(ed.LibraryColumns(), 7);
    ed.Pages()->setCurrentIndex(TScriptEditor::pgLibrary);
    QCoreApplication::processEvents();
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(ed.grab().save(dir + QStringLiteral("/script-editor-library.png")));
    const QStringList& lines = ed.LibraryPane()->TextLines();
    // 16 types in 7 columns: 3 rows; the first row holds types 1, 4, 7, ... (column by column).
    const qsizetype first = lines.indexOf(QStringLiteral("<e>Standard variable types")) + 2;
    ASSERT_GE(first, 2);
    EXPECT_EQ(lines.at(first), QStringLiteral("<!>Boolean<!>DateTime<!>Word<!>Longint<!>Single<!>Currency"));
    EXPECT_EQ(lines.at(first + 1), QStringLiteral("<!>Char<!>Byte<!>Smallint<!>Cardinal<!>Double"));
    // 62 routines padded to 63: 9 rows of 7, routine 10 (Dec) heading the second column and the
    // padding ending the last row.
    const qsizetype routines =
        lines.indexOf(QStringLiteral("<e>Standard library functions and procedures")) + 2;
    EXPECT_TRUE(lines.at(routines).startsWith(QStringLiteral("<!>Abs<!>Dec<!>")));
    EXPECT_TRUE(lines.at(routines + 7).endsWith(QStringLiteral("<!>WriteLn")));
    EXPECT_TRUE(lines.at(routines + 8).startsWith(QStringLiteral("<!>DayOfWeek<!>")));
    EXPECT_TRUE(lines.at(routines + 8).endsWith(QStringLiteral("<!>")));
    EXPECT_TRUE(lines.at(routines + 9).isEmpty());
    ed.close();
}

// The variables page: only the product code for an item that is not a beam; the beam values with
// Span, TotLoadu, R1 and MaxBMu at two decimals for a beam.
TEST_F(ScriptEditorTest, VariablesPaneByItemKind)
{
    const auto pane = [](TItemTypes what) {
        TScriptEditor ed;
        ed.Start(QString(), QStringList{}, 3, what);
        ed.show();
        QStringList lines = ed.VariablesPane()->TextLines();
        ed.close();
        return lines;
    };
    const QStringList page = pane(PTP);
    EXPECT_EQ(page, (QStringList{QStringLiteral("!1,22,43,64"), QStringLiteral("<!><e>ProductCode<n> VT")}));
    const QStringList beam = pane(whStlBeam);
    ASSERT_EQ(beam.size(), 10);
    EXPECT_EQ(beam.at(1),
              QStringLiteral("<e>Variables that can be used in user scripts <n>(case immaterial)"));
    EXPECT_TRUE(beam.at(4).startsWith(QStringLiteral("<!><e>Span<n> "))) << qPrintable(beam.at(4));
    EXPECT_EQ(beam.at(9), QStringLiteral("<!><e>ProductCode<n> VT"));
}

// Find and replace: found text is selected, "Text not found" otherwise; a replacement counts as
// an edit.
// A script line is a line of the item's notes in the project file: a key or a paste that would
// make it longer than a note line holds is not taken (said in a notice), the text and the caret
// stay where they were, and the editor goes on taking keys; a line given longer is kept as given,
// and may be shortened.
TEST_F(ScriptEditorTest, ALineIsHeldToWhatTheProjectFileHolds)
{
    const auto most = static_cast<qsizetype>(kNoteLineDomain.hi);
    const QString full(most, QLatin1Char('a'));
    const QString given(most + 5, QLatin1Char('b'));
    const QStringList lines{full, QStringLiteral("end."), given};
    TScriptEditor ed;
    ed.Start(QString(), lines, 0, PTP);
    ed.show();
    ed.Memo()->setFocus();
    const auto key = [&ed](int k, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(ed.Memo(), &down);
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(ed.Memo(), &up);
    };
    const auto caretAt = [&ed](int at) {
        QTextCursor c = ed.Memo()->textCursor();
        c.setPosition(at);
        ed.Memo()->setTextCursor(c);
    };
    const auto said = [this] {
        for (const Shown& s : prompts.shown)
            if (s.kind == Shown::Flash &&
                s.text.startsWith(QStringLiteral("Script: a line holds at most %1 characters").arg(most)))
                return true;
        return false;
    };
    const struct {
        const char* what;
        int caret; // where the key or paste goes
        std::function<void()> edit;
        bool taken;
    } cases[] = {
        {"a key in the full line", 10, [&] { key(Qt::Key_X, QStringLiteral("x")); }, false},
        {"a paste into the short line past the length", static_cast<int>(most) + 3,
         [&] { ed.Memo()->insertPlainText(QString(most, QLatin1Char('c'))); }, false},
        {"a key in the line given longer", static_cast<int>(most) + 7,
         [&] { key(Qt::Key_X, QStringLiteral("x")); }, false},
        {"a key in the short line within the length", static_cast<int>(most) + 3,
         [&] { key(Qt::Key_X, QStringLiteral("x")); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.shown.clear();
        const QStringList before = ed.EditorLines();
        caretAt(c.caret);
        c.edit();
        EXPECT_EQ(said(), !c.taken);
        if (!c.taken) {
            EXPECT_EQ(ed.EditorLines(), before);
            EXPECT_EQ(ed.Memo()->textCursor().position(), c.caret);
        } else {
            EXPECT_NE(ed.EditorLines(), before);
        }
    }
    // The line given longer may be shortened.
    caretAt(static_cast<int>(ed.Memo()->document()->characterCount()) - 1);
    key(Qt::Key_Backspace, QString());
    EXPECT_EQ(ed.EditorLines().last(), QString(most + 4, QLatin1Char('b')));
    ed.Memo()->document()->setModified(false);
    SetScriptEditorConfirm([](const QString&, const QString&) { return int(mrNo); });
    ed.close();
}

TEST_F(ScriptEditorTest, FindAndReplace)
{
    TScriptEditor ed;
    ed.Start(QString(), {QStringLiteral("x := 1;"), QStringLiteral("y := x + 1;")}, 0, PTP);
    ed.show();
    TScriptFindDialog* find = ed.FindDialog();
    find->FindEdit()->setText(QStringLiteral("x"));
    EXPECT_TRUE(find->FindNext());
    EXPECT_EQ(ed.Memo()->textCursor().selectedText(), QStringLiteral("x"));
    find->FindEdit()->setText(QStringLiteral("missing"));
    EXPECT_FALSE(find->FindNext());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Text not found"));
    find->FindEdit()->setText(QStringLiteral("x"));
    find->ReplaceEdit()->setText(QStringLiteral("span"));
    EXPECT_EQ(find->ReplaceAllText(), 2);
    EXPECT_EQ(ed.EditorLines(),
              (QStringList{QStringLiteral("span := 1;"), QStringLiteral("y := span + 1;")}));
    EXPECT_TRUE(ed.TextChanged());
    // One undo step takes the whole replacement back.
    EXPECT_TRUE(ed.UndoButton()->isEnabled());
    ed.UndoButton()->click();
    EXPECT_EQ(ed.EditorLines(), (QStringList{QStringLiteral("x := 1;"), QStringLiteral("y := x + 1;")}));
    EXPECT_TRUE(ed.RedoButton()->isEnabled());
    SetScriptEditorConfirm([](const QString&, const QString&) { return int(mrNo); });
    ed.close();
}

// The outline follows the text: sections, routines and the main block, each taking the caret to
// its line; the note drop-down offers the library's notes and scripts.
TEST_F(ScriptEditorTest, OutlineAndLibraryNotes)
{
    LibraryNotes library;
    GetNotesList().Append(QStringLiteral("Deflection script"),
                          std::make_unique<TNoteText>(QStringList{QStringLiteral("// deflection"),
                                                                  QStringLiteral("Output.Add('L/360');")}));
    TScriptEditor ed;
    ed.Start(QString(), {}, 0, PTP);
    ed.show();
    EXPECT_EQ(ed.NoteBox()->count(), 3);
    EXPECT_TRUE(ed.UseNoteButton()->isEnabled());
    ed.Memo()->setPlainText(QStringLiteral("var\n  n: integer;\nfunction Twice(x: integer): integer;\nbegin\n"
                                           "  result := 2 * x;\nend;\nbegin\n  n := Twice(2);\nend."));
    QTreeWidget* tree = ed.Outline();
    ASSERT_GE(tree->topLevelItemCount(), 3);
    QTreeWidgetItem* routine = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0).contains(QStringLiteral("Twice")))
            routine = tree->topLevelItem(i);
    ASSERT_NE(routine, nullptr);
    EXPECT_EQ(routine->data(0, Qt::UserRole).toInt(), 3);
    emit tree->itemActivated(routine, 0);
    EXPECT_EQ(ed.Memo()->CaretRow(), 3);

    ed.NoteBox()->setCurrentIndex(2);
    ed.UseNoteButton()->click();
    EXPECT_EQ(ed.EditorLines(),
              (QStringList{QStringLiteral("// deflection"), QStringLiteral("Output.Add('L/360');")}));
    ed.NoteBox()->setCurrentIndex(1);
    ed.AddNoteButton()->click();
    EXPECT_EQ(ed.EditorLines().last(), LibraryNotes::kSecondLines.last());
    EXPECT_TRUE(ed.TextChanged());
    SetScriptEditorConfirm([](const QString&, const QString&) { return int(mrNo); });
    ed.close();
}

// Saving writes the script in Windows-1252 (the library's reading) and adds its path in upper
// case to the imported-scripts list; loading reads it back and empties the output.
TEST_F(ScriptEditorTest, SaveAndLoadScriptFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Config().stdNotesFile = dir.filePath(QStringLiteral("StdNotes.qxvt"));
    QFile(Config().stdNotesFile).open(QIODevice::WriteOnly);
    ResetNotesLibraryCache();
    const QString path = dir.filePath(QStringLiteral("Deflection.ovvpas"));
    TScriptEditor ed;
    ed.Start(QString(), {QStringLiteral("// 20\u00B0 slope"), QStringLiteral("Output.Add('a');")}, 0, PTP);
    ed.show();
    prompts.files.push_back(path);
    ed.SaveToDisk();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("// 20\xB0 slope\r\nOutput.Add('a');\r\n"));
    QFile list(HandledScriptsFile());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(list.readAll()).contains(QFileInfo(path).absoluteFilePath().toUpper()));

    ed.Memo()->setPlainText(QStringLiteral("other"));
    prompts.files.push_back(path);
    ed.LoadFromDisk();
    EXPECT_EQ(ed.EditorLines(),
              (QStringList{QStringLiteral("// 20\u00B0 slope"), QStringLiteral("Output.Add('a');")}));
    // A cancelled dialog changes nothing.
    ed.LoadFromDisk();
    EXPECT_EQ(ed.EditorLines().size(), 2);
    SetScriptEditorConfirm([](const QString&, const QString&) { return int(mrNo); });
    ed.close();
    ResetNotesLibraryCache();
    Config().stdNotesFile.clear();
}

} // namespace
