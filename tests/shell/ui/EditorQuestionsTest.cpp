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
#include "notes/ui/TextEditor.h"
#include "project/ItemList.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/PrjMgr.h"
#include "splices/ui/SpliceEditDlg.h"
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

const EditorRow kEditors[] = {
    {"Beam", "beam editor", 4, "Load data has changed",
     [](QWidget& form) {
         auto* d = qobject_cast<TVTBeamEditDlg*>(&form);
         d->ShowInitialPage(bpLoads);
         TypeInto(d->LocationEdit(), kTyped);
     },
     [](QWidget& form) { return qobject_cast<TVTBeamEditDlg*>(&form)->LocationEdit()->text() == kTyped; }},
    {"Column", "column editor", 7, "Column data has changed",
     [](QWidget& form) { TypeInto(qobject_cast<TQXVTStanchEditDlg*>(&form)->LocationEdit(), kTyped); },
     [](QWidget& form) {
         return qobject_cast<TQXVTStanchEditDlg*>(&form)->LocationEdit()->text() == kTyped;
     }},
    {"Connection", "connection editor", 9, "Connection data has changed",
     [](QWidget& form) { TypeInto(qobject_cast<TConnEditDlg*>(&form)->LocationEdit(), kTyped); },
     [](QWidget& form) { return qobject_cast<TConnEditDlg*>(&form)->LocationEdit()->text() == kTyped; }},
    {"Splice", "splice editor", 14, "Splice data has changed",
     [](QWidget& form) { TypeInto(qobject_cast<TSpliceEditDlg*>(&form)->LocationEdit(), kTyped); },
     [](QWidget& form) { return qobject_cast<TSpliceEditDlg*>(&form)->LocationEdit()->text() == kTyped; }},
    {"TextPage", "text-page editor", 12, "Text has changed",
     [](QWidget& form) { qobject_cast<TTextEditor*>(&form)->Memo()->setPlainText(kTyped); },
     [](QWidget& form) { return qobject_cast<TTextEditor*>(&form)->Memo()->toPlainText() == kTyped; }},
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
                if (p.how == Path::OtherItem) {
                    EXPECT_TRUE(showsItem(e.item));
                }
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

INSTANTIATE_TEST_SUITE_P(EveryKind, EditorQuestionsOfAnEditor, ::testing::ValuesIn(kEditors),
                         [](const ::testing::TestParamInfo<EditorRow>& info) {
                             return std::string(info.param.name);
                         });

// An editor that stays on its item when another line is clicked for a reason other than Cancel: a
// field it cannot apply on "Apply changes", or (the other item of another kind) its unapplied
// changes that the other kind's editor cannot take over. The screen names the item edited, and a
// second click on the line asks again (it did nothing, the line being the one already chosen).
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
        {"beam editor, a connection's line clicked", 4, 9,
         [](QWidget& form) { TypeInto(qobject_cast<TVTBeamEditDlg*>(&form)->LocationEdit(), kTyped); },
         "Please save or discard your changes"},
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
