// The program's main window with the shipped sample: every item editor asks one question about the
// changes it has not applied, the same on every path that would leave them (Escape, Close, another
// page, another item, File > Exit, New, Open and Close): "Apply changes", "Abandon changes" or
// "Cancel". Cancel leaves everything as it was: the editor on its item and page with the edit
// typed, the tab bar on the page shown, the item and the project untouched, the project still open.
// Abandon goes on without the edit.
//
// The faults pinned: the column and connection editors asked "Item 8 has changed: commit changes ?"
// with Yes and No only, and the text-page editor "Save changes?", when another item was chosen: the
// edits could only be applied or lost, never kept. After Cancel at the beam editor's question on a
// tab click, the tab bar showed the page refused while the old page stayed. After Cancel at the
// question when another item's line was clicked, the project manager kept that line highlighted,
// its window stayed in front and the status bar named it, while the editor (and its Apply) stayed
// on the item edited; a second click on the line did nothing, as it was already chosen.
//
// Then the keys: an editor opened with Alt+E takes the keys typed at once, in its first field and
// added to its text (the splice editors opened with Desc/Location selected, so the first key
// replaced the description; keys typed at once after Alt+E reached the main window until the editor
// was active, and were lost).

#include "EditorPaths.h"

#include "SectionsMainWin.h"

#include "columns/ui/ColumnEditDlg.h"
#include "connections/ui/ConnEditDlg.h"
#include "core/MainLink.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/NumberBox.h"
#include "notes/ui/TextEditor.h"
#include "pages/ui/HTMLPageViewer.h"
#include "pages/ui/TextPageWindows.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "project/ui/ChildWindowsView.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/PrjMgr.h"
#include "splices/ui/SpliceEditDlg.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <functional>
#include <ostream>

using namespace vt;

namespace editor_questions
{

using test::ClickTabOf;
using test::EditorPath;
using test::ItemSaveLines;
using test::OpenEditorForm;
using test::PressKey;
using test::QuestionPath;
using test::TypeInto;
using Path = EditorPath;
using Shown = test::RecordingPrompts::Shown;

// An editor of the sample: its item, the message of its question, a change that is not applied yet
// and whether the change is still shown.
struct EditorRow {
    const char* name; // the case's name
    const char* editor;
    int item;
    const char* message;
    std::function<void(QWidget& form)> change;
    std::function<bool(QWidget& form)> changeShown;
};

// gtest names a failing case's editor.
void PrintTo(const EditorRow& r, std::ostream* os)
{
    *os << r.editor;
}

const QString kTyped = QStringLiteral("Typed, not applied");
// What the rows type: kTyped, or a text of its own for each case where a case before may have
// applied kTyped.
QString g_typed = kTyped;

const EditorRow kEditors[] = {
    {"Beam", "beam editor", 4, "Load data has changed",
     [](QWidget& form) {
         auto* d = qobject_cast<TVTBeamEditDlg*>(&form);
         d->ShowInitialPage(bpLoads);
         TypeInto(d->LocationEdit(), g_typed);
     },
     [](QWidget& form) { return qobject_cast<TVTBeamEditDlg*>(&form)->LocationEdit()->text() == g_typed; }},
    {"Column", "column editor", 7, "Column data has changed",
     [](QWidget& form) { TypeInto(qobject_cast<TQXVTStanchEditDlg*>(&form)->LocationEdit(), g_typed); },
     [](QWidget& form) {
         return qobject_cast<TQXVTStanchEditDlg*>(&form)->LocationEdit()->text() == g_typed;
     }},
    {"Connection", "connection editor", 9, "Connection data has changed",
     [](QWidget& form) { TypeInto(qobject_cast<TConnEditDlg*>(&form)->LocationEdit(), g_typed); },
     [](QWidget& form) { return qobject_cast<TConnEditDlg*>(&form)->LocationEdit()->text() == g_typed; }},
    {"Splice", "splice editor", 14, "Splice data has changed",
     [](QWidget& form) { TypeInto(qobject_cast<TSpliceEditDlg*>(&form)->LocationEdit(), g_typed); },
     [](QWidget& form) { return qobject_cast<TSpliceEditDlg*>(&form)->LocationEdit()->text() == g_typed; }},
    {"TextPage", "text-page editor", 12, "Text has changed",
     [](QWidget& form) { qobject_cast<TTextEditor*>(&form)->Memo()->setPlainText(g_typed); },
     [](QWidget& form) { return qobject_cast<TTextEditor*>(&form)->Memo()->toPlainText() == g_typed; }},
};

class EditorQuestions : public test::EditorPathsState
{
protected:
    int questionsAsked() const
    {
        int n = 0;
        for (const Shown& s : prompts.shown)
            n += s.kind == Shown::Confirm ? 1 : 0;
        return n;
    }
    // The main window shows item `id` as the one worked on: its window in front, its line current
    // in the project manager and its name in the status bar.
    ::testing::AssertionResult showsItem(int id)
    {
        const TBaseItem* active = window().Children().ActiveItem();
        const int row = GetProjectManager()->SelIndex();
        const QString hint = window().StatusPanel(0)->text();
        if (active && active == item(id) && row == id - 1 && test::PrjMgrLineNumber(hint) == id)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "item " << id << " expected; the window in front is item " << (active ? active->Id() : 0)
               << ", the project manager's line is item " << row + 1 << ", the status bar says \""
               << hint.toStdString() << "\"";
    }
    // The main window shows one item as the one worked on, whichever it is: the window in front
    // belongs to an item, and the project manager's line and the status bar name that item.
    ::testing::AssertionResult showsOneItem()
    {
        const TBaseItem* active = window().Children().ActiveItem();
        if (!active)
            return ::testing::AssertionFailure() << "no item's window is in front";
        return showsItem(active->Id());
    }
    // A question of another form (Yes and No only) about the change.
    bool otherFormAsked() const
    {
        for (const Shown& s : prompts.shown)
            if (s.kind == Shown::Dialog &&
                (s.text.contains(QLatin1String("has changed")) || s.text.contains(QLatin1String("changes?"))))
                return true;
        return false;
    }
};

class EditorQuestionsOfAnEditor : public EditorQuestions, public ::testing::WithParamInterface<EditorRow>
{
};

TEST_P(EditorQuestionsOfAnEditor, OneQuestionOnEveryPathAndCancelKeepsEverything)
{
    ASSERT_TRUE(ok);
    SetSettingInt(cfgAutoSaveMinutes, 0);
    SetSettingFlag(cfgExitPrompt, false);
    const int items = GetItemList().ItemCount();
    const EditorRow& e = GetParam();
    for (const QuestionPath& p : test::kQuestionPaths) {
        if (p.how == Path::PageChange && e.item != 4)
            continue; // only the beam editor asks about a page when another is chosen
        for (const bool cancel : {true, false}) {
            SCOPED_TRACE(std::string(e.editor) + ", " + p.name + (cancel ? ", Cancel" : ", Abandon changes"));
            ASSERT_EQ(GetItemList().ItemCount(), items);
            int other = 0;
            if (p.how == Path::OtherItem) {
                // A copy of the item at the end: an item of the same kind, which the editor goes to.
                SendToMain(Msg::wmDuplicateItem, e.item - 1);
                SendToMain(Msg::wmPrjMgrUpdate);
                settle();
                other = GetItemList().ItemCount();
                ASSERT_EQ(other, items + 1);
            }
            // After Abandon a File command goes on to the save question of a changed project
            // (answered Cancel, so the program and the project stay).
            window().ProjectCtl().SetModified(p.file && !cancel);
            QWidget* form = edit(e.item);
            ASSERT_NE(form, nullptr);
            const std::string before = ItemSaveLines(e.item);
            e.change(*form);
            settle();
            ASSERT_FALSE(Editors().Last()->CanClose());
            prompts.shown.clear();
            modals.press = cancel ? QString() : QStringLiteral("Abandon changes");
            saveQuestion.answers = {mrCancel};
            const int asked = saveQuestion.asked;
            auto* beam = qobject_cast<TVTBeamEditDlg*>(form);
            leaveBy(p.how, form, other);
            settle();
            modals.press.clear();

            // One question, the editor's own, with its three answers.
            EXPECT_EQ(questionsAsked(), 1);
            EXPECT_FALSE(otherFormAsked());
            for (const Shown& s : prompts.shown)
                if (s.kind == Shown::Confirm) {
                    EXPECT_EQ(s.text.toStdString(), e.message);
                    EXPECT_EQ(s.buttons, pbYes | pbNo | pbCancel);
                }
            EXPECT_EQ(ItemSaveLines(e.item), before) << "nothing was applied";
            EXPECT_TRUE(window().isVisible());
            EXPECT_EQ(GetItemList().ItemCount(), other > 0 ? items + 1 : items) << "the project stays";
            if (cancel) {
                // Everything as it was: the editor open on its item with the edit.
                ASSERT_EQ(OpenEditorForm(), form);
                EXPECT_TRUE(form->isVisible());
                EXPECT_EQ(test::OpenEditorItemNumber(), e.item);
                EXPECT_TRUE(e.changeShown(*form));
                EXPECT_FALSE(Editors().Last()->CanClose()) << "the edit is still to be applied";
                EXPECT_FALSE(window().Modified());
                EXPECT_EQ(saveQuestion.asked, asked) << "the File command stopped at the editor";
                if (beam) {
                    EXPECT_EQ(beam->Model().Page(), bpLoads);
                    EXPECT_EQ(beam->Tabs()->currentIndex(), bpLoads) << "the tab bar shows the page shown";
                }
                // The screen names the item edited, not the line clicked.
                EXPECT_TRUE(showsItem(e.item));
            } else if (p.how == Path::PageChange) {
                EXPECT_EQ(beam->Model().Page(), bpSteel);
                EXPECT_EQ(beam->Tabs()->currentIndex(), bpSteel);
                EXPECT_TRUE(Editors().Last()->CanClose());
                EXPECT_FALSE(window().Modified());
            } else if (p.how == Path::OtherItem) {
                EXPECT_EQ(test::OpenEditorItemNumber(), other);
                EXPECT_TRUE(showsItem(other));
                EXPECT_FALSE(window().Modified());
            } else {
                EXPECT_TRUE(showsItem(e.item)) << "the item stays the one shown";
                EXPECT_FALSE(Editors().AnyOpen()) << "the editor closed without the edit";
                if (p.file) {
                    EXPECT_EQ(saveQuestion.asked, asked + 1) << "the File command went on";
                } else {
                    EXPECT_FALSE(window().Modified());
                }
            }
            closeEditorWithoutChanges();
            if (other > 0) {
                SendToMain(Msg::wmCutItem, other - 1);
                settle();
            }
        }
    }
}

// Every action on the project that would change the item edited or take the editor elsewhere, while
// the editor holds a change: adding a beam, a column or a connection, Cut, Paste and Move Up in the
// project manager, a click on the HTML page's line or window, on the embedded page's line, on the
// line of an item of another kind. Each asks the editor's one question first, once. Cancel leaves
// the project as it was: no item added, cut, pasted or moved, the editor on its item with the typed
// change, its item the one shown. "Abandon changes" and "Apply changes" let the action go on, with
// the change dropped or applied; afterwards the window in front, the project manager's line, the
// status bar and the open editor name one item, the one the action made current.
//
// The faults pinned: Add Beam with Cancel still added "20: Beam: [0.0 m.]", asked again, a third
// time, and could switch the editor to the new beam, the typed change lost; "... Column" with Cancel
// added a column and made it current. An HTML page's line clicked while the beam editor held changes
// switched the list and the status bar but not the editor; the column editor gave "An edit dialog is
// open" instead of the question when another kind's line was clicked; a new connection left the
// project manager on the old line while the status bar named the new item.
TEST_P(EditorQuestionsOfAnEditor, EveryActionOnTheProjectAsksFirstAndActsOnTheItemShown)
{
    ASSERT_TRUE(ok);
    SetSettingInt(cfgAutoSaveMinutes, 0);
    const EditorRow& e = GetParam();
    const int items = GetItemList().ItemCount();
    // The editor works on a copy of its item at the end of the project (which Cut and Move act on,
    // and whose Apply recalculates no item after it).
    const auto makeCopy = [&]() -> TBaseItem* {
        SendToMain(Msg::wmDuplicateItem, e.item - 1);
        SendToMain(Msg::wmPrjMgrUpdate);
        settle();
        return GetItemList().ItemCount() == items + 1 ? item(items + 1) : nullptr;
    };
    TBaseItem* copy = makeCopy();
    ASSERT_NE(copy, nullptr);
    QList<const TBaseItem*> kept;
    for (int i = 0; i < items; ++i)
        kept << GetItemList().GetItem(i);
    // The HTML page has its window, for the path that clicks it.
    item(13)->Disp(false);
    settle();
    // An item's project-file lines without its "Item n=" line (Move renumbers it).
    const auto body = [](TBaseItem* it) {
        QStringList lines;
        it->AddSaveLines(lines);
        if (!lines.isEmpty())
            lines.removeFirst();
        return lines.join(QLatin1Char('\n')).toStdString();
    };
    const auto otherOf = [&](const test::ItemPath& p) {
        return p.shown > 0 ? p.shown : test::OtherKindItem(e.item);
    };
    // Before a path: the clipboard holds an item for Paste.
    const auto prepare = [&](const test::ItemPath& p) {
        if (p.how == Path::Paste)
            SendToMain(Msg::wmCopyItem, test::OtherKindItem(e.item) - 1);
    };
    int cases = 0;

    // Cancel, on every path in turn, the editor kept open with its typed change throughout: nothing
    // added, cut, pasted or moved, the editor on its item with the change, its item the one shown.
    {
        SCOPED_TRACE(std::string(e.editor) + ", Cancel");
        window().ProjectCtl().SetModified(false);
        const int edited = GetItemList().IndexOf(copy) + 1;
        QWidget* form = edit(edited);
        ASSERT_NE(form, nullptr);
        const std::string before = body(copy);
        g_typed = QStringLiteral("Typed in case %1").arg(++cases);
        e.change(*form);
        settle();
        ASSERT_FALSE(Editors().Last()->CanClose());
        for (const test::ItemPath& p : test::kItemPaths) {
            SCOPED_TRACE(p.name);
            prepare(p);
            prompts.shown.clear();
            leaveBy(p.how, form, otherOf(p));
            settle();
            EXPECT_EQ(questionsAsked(), 1) << "one question, asked before the action";
            EXPECT_FALSE(otherFormAsked());
            EXPECT_EQ(GetItemList().ItemCount(), items + 1) << "nothing added, cut or pasted";
            EXPECT_EQ(GetItemList().IndexOf(copy), edited - 1) << "nothing moved";
            ASSERT_EQ(OpenEditorForm(), form);
            EXPECT_EQ(test::OpenEditorItemNumber(), edited);
            EXPECT_TRUE(e.changeShown(*form)) << "the typed change is kept";
            EXPECT_FALSE(Editors().Last()->CanClose());
            EXPECT_EQ(body(copy), before);
            EXPECT_TRUE(showsItem(edited));
            EXPECT_FALSE(window().Modified());
        }
        closeEditorWithoutChanges();
    }

    // "Abandon changes" and "Apply changes": the action goes on with the change dropped or applied,
    // and afterwards the window in front, the project manager's line, the status bar and the open
    // editor name one item, the one the action made current.
    for (const test::ItemPath& p : test::kItemPaths) {
        for (const bool apply : {false, true}) {
            SCOPED_TRACE(std::string(e.editor) + ", " + p.name +
                         (apply ? ", Apply changes" : ", Abandon changes"));
            prepare(p);
            window().ProjectCtl().SetModified(false);
            const int edited = GetItemList().IndexOf(copy) + 1;
            const int other = otherOf(p);
            QWidget* form = edit(edited);
            ASSERT_NE(form, nullptr);
            const std::string before = body(copy);
            const int count = GetItemList().ItemCount();
            g_typed = QStringLiteral("Typed in case %1").arg(++cases);
            e.change(*form);
            settle();
            ASSERT_FALSE(Editors().Last()->CanClose());
            ASSERT_TRUE(showsItem(edited));

            prompts.shown.clear();
            modals.press = apply ? QStringLiteral("&Apply changes") : QStringLiteral("Abandon changes");
            leaveBy(p.how, form, other);
            settle();
            modals.press.clear();

            EXPECT_EQ(questionsAsked(), 1) << "one question, asked before the action";
            EXPECT_FALSE(otherFormAsked());
            const bool cut = p.effect == test::ItemPathEffect::CutsEdited;
            if (!cut) {
                EXPECT_EQ(body(copy) != before, apply) << "the change applied or dropped as answered";
            }
            switch (p.effect) {
            case test::ItemPathEffect::Adds:
                EXPECT_EQ(GetItemList().ItemCount(), count + 1);
                EXPECT_TRUE(showsItem(count + 1));
                EXPECT_EQ(test::OpenEditorItemNumber(), count + 1) << "the new item's editor";
                break;
            case test::ItemPathEffect::CutsEdited:
                EXPECT_EQ(GetItemList().ItemCount(), count - 1);
                EXPECT_FALSE(GetItemList().ItemCount() >= edited && GetItemList().GetItem(edited - 1) == copy)
                    << "the item edited is the one cut";
                EXPECT_TRUE(showsOneItem());
                EXPECT_EQ(test::OpenEditorItemNumber(), 0);
                break;
            case test::ItemPathEffect::Pastes:
                EXPECT_EQ(GetItemList().ItemCount(), count + 1);
                EXPECT_TRUE(showsItem(count + 1));
                EXPECT_EQ(test::OpenEditorItemNumber(), 0);
                break;
            case test::ItemPathEffect::MovesUp:
                EXPECT_EQ(GetItemList().IndexOf(copy), edited - 2);
                EXPECT_TRUE(showsItem(edited - 1));
                EXPECT_EQ(test::OpenEditorItemNumber(), 0);
                break;
            case test::ItemPathEffect::Shows:
                EXPECT_EQ(GetItemList().ItemCount(), count);
                EXPECT_TRUE(showsItem(other));
                EXPECT_EQ(test::OpenEditorItemNumber(), p.editor ? other : 0);
                break;
            }
            // The project as it was: no editor, the sample's items and the copy at the end.
            closeEditorWithoutChanges();
            for (int i = GetItemList().ItemCount() - 1; i >= 0; --i)
                if (GetItemList().GetItem(i) != copy && !kept.contains(GetItemList().GetItem(i))) {
                    SendToMain(Msg::wmCutItem, i);
                    settle();
                }
            if (cut) {
                copy = makeCopy();
                ASSERT_NE(copy, nullptr);
            }
            while (GetItemList().IndexOf(copy) < items) {
                SendToMain(Msg::wmMoveItemDown, GetItemList().IndexOf(copy));
                settle();
            }
            ASSERT_EQ(GetItemList().ItemCount(), items + 1);
        }
    }
    g_typed = kTyped;
    SendToMain(Msg::wmCutItem, items);
    settle();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EditorQuestionsOfAnEditor, ::testing::ValuesIn(kEditors),
                         [](const ::testing::TestParamInfo<EditorRow>& info) {
                             return std::string(info.param.name);
                         });

// An editor that stays on its item when another line is clicked for a reason other than Cancel: a
// field it cannot apply on "Apply changes". The screen names the item edited, and a second click on
// the line asks again (it did nothing, the line being the one already chosen).
TEST_F(EditorQuestions, AnEditorThatStaysOnItsItemIsTheItemShown)
{
    ASSERT_TRUE(ok);
    SetSettingInt(cfgAutoSaveMinutes, 0);
    struct Row {
        const char* editor;
        int item;
        int other; // the line clicked; 0: a copy of the item at the end of the project
        std::function<void(QWidget& form)> change;
        const char* told; // the start of what the editor says
    };
    const Row rows[] = {
        {"beam editor, a span that cannot be applied", 4, 0,
         [](QWidget& form) {
             auto* d = qobject_cast<TVTBeamEditDlg*>(&form);
             d->ShowInitialPage(bpLoads);
             TypeInto(d->SpanEdit(), QStringLiteral("abc"));
         },
         "Invalid span entered"},
        {"column editor, a length that cannot be applied", 7, 0,
         [](QWidget& form) {
             TypeInto(qobject_cast<TQXVTStanchEditDlg*>(&form)->LengthEdit(), QStringLiteral("abc"));
         },
         "Invalid value entered"},
        {"connection editor, a bolt pitch that cannot be applied", 9, 0,
         [](QWidget& form) {
             qobject_cast<TConnEditDlg*>(&form)->BoltPitch()->setText(QStringLiteral("7x5"));
         },
         "Invalid value entered"},
        {"splice editor, a number that cannot be applied", 14, 0,
         [](QWidget& form) {
             qobject_cast<TSpliceEditDlg*>(&form)->NumberFields().front().second->setText(
                 QStringLiteral("abc"));
         },
         "Invalid value entered"},
    };
    const int items = GetItemList().ItemCount();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.editor);
        int other = r.other;
        if (other == 0) {
            SendToMain(Msg::wmDuplicateItem, r.item - 1);
            SendToMain(Msg::wmPrjMgrUpdate);
            settle();
            other = GetItemList().ItemCount();
            ASSERT_EQ(other, items + 1);
        }
        QWidget* form = edit(r.item);
        ASSERT_NE(form, nullptr);
        const std::string before = ItemSaveLines(r.item);
        r.change(*form);
        settle();
        ASSERT_FALSE(Editors().Last()->CanClose());
        for (const char* click : {"first", "second"}) {
            SCOPED_TRACE(std::string(click) + " click");
            prompts.shown.clear();
            modals.press = QStringLiteral("&Apply changes");
            GetProjectManager()->ListMouseDown(other - 1);
            settle();
            modals.press.clear();
            bool told = false;
            for (const Shown& s : prompts.shown)
                told = told || s.text.startsWith(QLatin1String(r.told));
            EXPECT_TRUE(told) << "the editor says why it stays";
            ASSERT_EQ(OpenEditorForm(), form);
            EXPECT_EQ(test::OpenEditorItemNumber(), r.item);
            EXPECT_FALSE(Editors().Last()->CanClose()) << "the edit is still to be applied";
            EXPECT_EQ(ItemSaveLines(r.item), before) << "nothing was applied";
            EXPECT_TRUE(showsItem(r.item));
        }
        closeEditorWithoutChanges();
        if (r.other == 0) {
            SendToMain(Msg::wmCutItem, other - 1);
            settle();
        }
    }
}

// A text page turned into an HTML page (its first line "<html>", applied in its editor) and back:
// each time its new window is the one in front, its line current and its name in the status bar,
// with the editor on it. A click on its line brings the HTML window forward, Alt+E there opens its
// editor, and Cut removes that page.
//
// The fault pinned: the page's report window went before its HTML window came, the document area
// put another page in front and the project manager followed it, so the project manager highlighted
// item 12 while the status bar named the page edited; Cut then removed item 12. A click on the HTML
// page's line did not bring its window forward, and Alt+E opened another item's editor.
TEST_F(EditorQuestions, ATextPageTurnedIntoAnHTMLPageAndBackIsTheItemShownAndCut)
{
    ASSERT_TRUE(ok);
    SetSettingInt(cfgAutoSaveMinutes, 0);
    const int items = GetItemList().ItemCount();
    const QString html = QStringLiteral("<html>\n<body><p>Site notes</p></body>\n</html>");
    TBaseItem* page = item(12);
    auto* editor = qobject_cast<TTextEditor*>(edit(12));
    ASSERT_NE(editor, nullptr);
    const auto applyText = [&](const QString& text) {
        editor->Memo()->setPlainText(text);
        editor->ApplyButton()->click();
        settle();
    };
    for (const bool toHtml : {true, false, true}) {
        SCOPED_TRACE(toHtml ? "turned into an HTML page" : "turned back into a text page");
        applyText(toHtml ? html : QStringLiteral("Site notes"));
        THTMLPageViewer* w = pages->findHTML(page->WinNo());
        EXPECT_EQ(w != nullptr, toHtml);
        EXPECT_EQ(IsReportViewer(active()), !toHtml);
        EXPECT_TRUE(showsItem(12));
        EXPECT_EQ(test::OpenEditorItemNumber(), 12);
    }
    closeEditorWithoutChanges();
    THTMLPageViewer* w = pages->findHTML(page->WinNo());
    ASSERT_NE(w, nullptr);

    // Another item's line, then the page's line: its window comes forward.
    TProjectManager* pm = GetProjectManager();
    pm->ListMouseDown(3);
    settle();
    EXPECT_TRUE(showsItem(4));
    pm->ListMouseDown(11);
    settle();
    EXPECT_EQ(active(), w);
    EXPECT_TRUE(showsItem(12));

    // Alt+E, the keys still in the list: the page's own editor.
    PressKey(pm->ListBox1(), Qt::Key_E, Qt::AltModifier);
    QCoreApplication::sendPostedEvents();
    settle();
    EXPECT_EQ(test::OpenEditorItemNumber(), 12);
    closeEditorWithoutChanges();

    // Cut removes the page shown, and the screen names one item afterwards.
    pm->CutClick();
    settle();
    ASSERT_EQ(GetItemList().ItemCount(), items - 1);
    for (int i = 0; i < GetItemList().ItemCount(); ++i)
        EXPECT_NE(GetItemList().GetItem(i), page) << "the page shown is the one cut";
    EXPECT_TRUE(showsOneItem());
}

// A new beam starts from this project's choices: the steel page last applied in this project (by
// weight between 450 and 500 mm wide; or checking the section chosen), never from a project closed
// before, and never checking the catalogue's stand-in section (127x76x13 UB) that nobody chose.
//
// The faults pinned: a new project's first beam started "by Weight" with widths 450 to 500 from a
// beam edited in the project closed before, and found no section; after a project was opened again,
// a new beam checked a fixed 127x76x13 UB and failed.
TEST_F(EditorQuestions, ANewBeamStartsFromThisProjectsChoicesOnly)
{
    ASSERT_TRUE(ok);
    SetSettingInt(cfgAutoSaveMinutes, 0);
    const int standIn = SteelCatalogue().DefBeamSecIdx();
    // A steel beam added: its steel choices.
    struct Choices {
        bool made = false;
        TStlOrder SSort = TStlOrder::soTable;
        int MinW = -1;
        int MaxW = -1;
        int section = -1;
    };
    const auto newBeam = [this] {
        trigger("acProjectAddSteelBeam");
        settle();
        Choices c;
        if (const TBeamSteelData* d = GetBeamSteelData(GetItemList().ItemCount()))
            c = Choices{true, d->SSort, d->MinW, d->MaxW, d->StlSecIdx()};
        closeEditorWithoutChanges();
        return c;
    };
    // Beam 4's steel page applied: by weight from 450 mm wide, or checking its section.
    const auto applySteelPage = [this](bool byWeight) {
        auto* d = qobject_cast<TVTBeamEditDlg*>(edit(4));
        ASSERT_NE(d, nullptr);
        d->ShowInitialPage(bpSteel);
        if (byWeight) {
            d->ByWeightRadio()->click();
            auto* minW = d->findChild<NumberBox*>(QStringLiteral("enStlMinW"));
            ASSERT_NE(minW, nullptr);
            TypeInto(minW->findChild<QLineEdit*>(), QStringLiteral("450"));
        } else {
            d->CheckRadio()->click();
        }
        d->ApplyButton()->click();
        settle();
        closeEditorWithoutChanges();
    };

    applySteelPage(true);
    ASSERT_EQ(GetBeamSteelData(4)->MinW, 450);
    const Choices same = newBeam();
    ASSERT_TRUE(same.made);
    EXPECT_EQ(same.SSort, TStlOrder::soWeight) << "the choices of this project's beam";
    EXPECT_EQ(same.MinW, 450);

    applySteelPage(false);
    const int chosen = GetBeamSteelData(4)->StlSecIdx();
    ASSERT_EQ(GetBeamSteelData(4)->SSort, TStlOrder::soCheck);
    ASSERT_NE(chosen, standIn);
    const Choices checks = newBeam();
    ASSERT_TRUE(checks.made);
    EXPECT_EQ(checks.SSort, TStlOrder::soCheck);
    EXPECT_EQ(checks.section, chosen) << "the section chosen in this project, not the stand-in";

    // File > New, the changes not saved: the first beam starts from the program's defaults.
    applySteelPage(true);
    saveQuestion.answers = {mrNo};
    trigger("acFileNew");
    settle();
    ASSERT_EQ(GetItemList().ItemCount(), 0);
    const Choices fresh = newBeam();
    ASSERT_TRUE(fresh.made);
    EXPECT_EQ(fresh.SSort, TStlOrder::soWeight);
    EXPECT_EQ(fresh.MinW, 0) << "not the width of a beam of the project before";
    EXPECT_EQ(fresh.MaxW, 500);

    // The sample opened again after its beam 4 was set to check its section: a new beam is chosen
    // by weight, not checking the stand-in.
    saveQuestion.answers = {mrNo};
    ASSERT_TRUE(window().ProjectCtl().OpenFile(copy));
    settle();
    applySteelPage(false);
    saveQuestion.answers = {mrNo};
    ASSERT_TRUE(window().ProjectCtl().OpenFile(copy));
    settle();
    const Choices reopened = newBeam();
    ASSERT_TRUE(reopened.made);
    EXPECT_EQ(reopened.SSort, TStlOrder::soWeight) << "not checking a section nobody chose";
    EXPECT_EQ(reopened.MinW, 0);
}

// Keys typed at once after Alt+E, while the window system still sends them to the main window (the
// project manager had the keys): each editor takes them in its first field, after the text it holds.
TEST_F(EditorQuestions, KeysTypedAsAnEditorOpensGoToItsFirstField)
{
    ASSERT_TRUE(ok);
    struct Row {
        const char* editor;
        int item;
    };
    const Row rows[] = {
        {"loads-only beam editor", 1}, {"steel beam editor", 4},        {"column editor", 7},
        {"connection editor", 9},      {"end-plate splice editor", 14}, {"flange-plate splice editor", 15},
        {"text-page editor", 12}};
    TProjectManager* pm = GetProjectManager();
    QListWidget* list = pm->ListBox1();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.editor);
        window().activateWindow();
        pm->ListMouseDown(r.item - 1);
        settle();
        ASSERT_EQ(window().focusWidget(), list);
        // Alt+E (the item window's Edit, posted to the main window, opens the editor), then three
        // keys that the window system still delivers to the project manager.
        PressKey(list, Qt::Key_E, Qt::AltModifier);
        QCoreApplication::sendPostedEvents();
        QWidget* form = OpenEditorForm();
        ASSERT_NE(form, nullptr);
        for (const char c : {'x', 'y', 'z'})
            PressKey(list, Qt::Key(Qt::Key_A + (c - 'a')), Qt::NoModifier, QString(QLatin1Char(c)));
        settle();
        QWidget* field = form->focusWidget();
        ASSERT_NE(field, nullptr);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
            EXPECT_TRUE(memo->toPlainText().contains(QLatin1String("xyz")))
                << memo->toPlainText().toStdString();
        } else {
            auto* edit = qobject_cast<QLineEdit*>(field);
            ASSERT_NE(edit, nullptr) << field->metaObject()->className();
            // The text the item holds with the keys added: nothing of it replaced.
            EXPECT_TRUE(edit->text().endsWith(QLatin1String("xyz"))) << edit->text().toStdString();
            EXPECT_GT(edit->text().size(), 3) << "the first key replaced the text";
            EXPECT_FALSE(edit->hasSelectedText());
        }
        EXPECT_FALSE(Editors().Last()->CanClose()) << "the keys are a change of the editor";
        closeEditorWithoutChanges();
    }
}

} // namespace editor_questions
