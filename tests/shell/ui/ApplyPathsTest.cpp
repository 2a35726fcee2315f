// The program's main window with the shipped sample: every way an editor's changes are applied
// marks the project changed as the Apply button does, so that nothing the engineer applied is
// lost without the save question; Cancel in a picker an editor opens changes nothing; the
// text-page editor takes the keys typed as it opens; the project manager's arrow keys make the
// line they reach the active item, as a click does.
//
// The fault pinned by the table: an Apply reached through an editor's question (Escape, Close, a
// page change, another item, File > Exit, New, Open or Close) only recalculated the item, the
// project stayed unmarked, and Exit or Close then quit without asking to save: the file kept the
// old value.

#include "EditorPaths.h"

#include "SectionsMainWin.h"

#include "columns/ui/ColumnEditDlg.h"
#include "connections/ui/ConnEditDlg.h"
#include "core/MainLink.h"
#include "core/ui/HintList.h"
#include "loads/ui/BringForwardPicker.h"
#include "notes/ui/TextEditor.h"
#include "project/ItemList.h"
#include "project/ui/SectionPicker.h"
#include "shell/MsgGates.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/PrjMgr.h"
#include "splices/ui/SpliceEditDlg.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

using namespace vt;

namespace
{

using test::EditorPath;
using test::ItemSaveLines;
using test::OpenEditorForm;
using test::PressKey;
using test::QuestionPath;
using test::TypeInto;
using Path = EditorPath;

// One editor of the table: the item it edits and a change that is not applied yet, the n-th of
// the editor's rows (each row changes the item anew).
struct EditorRow {
    const char* editor;
    int item;
    std::function<void(QWidget& form, int n)> change;
};

const EditorRow kEditors[] = {
    {"beam editor, span 7.3 m and on", 4,
     [](QWidget& form, int n) {
         auto* d = qobject_cast<TVTBeamEditDlg*>(&form);
         ASSERT_NE(d, nullptr);
         d->ShowInitialPage(bpLoads);
         TypeInto(d->SpanEdit(), QString::number(7.3 + 0.05 * n, 'f', 2));
     }},
    {"column editor, length 3.8 m and on", 7,
     [](QWidget& form, int n) {
         auto* d = qobject_cast<TQXVTStanchEditDlg*>(&form);
         ASSERT_NE(d, nullptr);
         TypeInto(d->LengthEdit(), QString::number(3.8 + 0.05 * n, 'f', 2));
     }},
    {"connection editor, location", 9,
     [](QWidget& form, int n) {
         auto* d = qobject_cast<TConnEditDlg*>(&form);
         ASSERT_NE(d, nullptr);
         TypeInto(d->LocationEdit(), QStringLiteral("Grid E1 applied %1").arg(n));
     }},
    {"splice editor, location", 14,
     [](QWidget& form, int n) {
         auto* d = qobject_cast<TSpliceEditDlg*>(&form);
         ASSERT_NE(d, nullptr);
         TypeInto(d->LocationEdit(), QStringLiteral("Ridge applied %1").arg(n));
     }},
    {"text-page editor, a line added", 12,
     [](QWidget& form, int n) {
         auto* d = qobject_cast<TTextEditor*>(&form);
         ASSERT_NE(d, nullptr);
         d->Memo()->appendPlainText(QStringLiteral("A line applied %1").arg(n));
     }},
};

// The Apply button, then each way of leaving that asks the question, answered Apply changes.
const QuestionPath kApplyButton{"Apply button", Path::Button, false};

// The save question as the program asks it: a modal question, whose wait lets the posted
// messages run (an editor's Apply posts a project-manager rebuild), answered from the fixture's
// script.
class ModalSaveQuestion : public ProjectSessionPrompts
{
public:
    explicit ModalSaveQuestion(test::ScriptedSaveQuestion& script) : script_(script) {}
    int QuerySaveChanges(const QString& fileName) override
    {
        QCoreApplication::processEvents();
        return script_.QuerySaveChanges(fileName);
    }

private:
    test::ScriptedSaveQuestion& script_;
};

class ApplyPaths : public test::EditorPathsState
{
protected:
    ApplyPaths() { SetProjectPrompts(&modalSave); }
    ~ApplyPaths() override { SetProjectPrompts(&saveQuestion); }
    ModalSaveQuestion modalSave{saveQuestion};

    // A click on the project manager's line of item `id`.
    void clickLine(int id)
    {
        GetProjectManager()->ListMouseDown(id - 1);
        settle();
    }
};

TEST_F(ApplyPaths, EveryApplyMarksTheProjectChangedAndExitAndCloseAskToSave)
{
    ASSERT_TRUE(ok);
    SetSettingInt(cfgAutoSaveMinutes, 0);
    SetSettingFlag(cfgExitPrompt, false);
    for (const EditorRow& e : kEditors) {
        int n = 0;
        std::vector<QuestionPath> paths{kApplyButton};
        paths.insert(paths.end(), std::begin(test::kQuestionPaths), std::end(test::kQuestionPaths));
        for (const QuestionPath& p : paths) {
            if (p.how == Path::PageChange && e.item != 4)
                continue; // only the beam editor asks about a page when another is chosen
            SCOPED_TRACE(std::string(e.editor) + ", " + p.name +
                         (p.how == Path::Button ? "" : ", Apply changes"));
            // The project as saved; each row changes its item anew.
            ASSERT_EQ(GetItemList().ItemCount(), 17);
            window().ProjectCtl().SetModified(false);
            int other = 0;
            if (p.how == Path::OtherItem) {
                // A copy of the item at the end of the project: an item of the same kind, which the
                // open editor switches to.
                SendToMain(Msg::wmDuplicateItem, e.item - 1);
                SendToMain(Msg::wmPrjMgrUpdate);
                settle();
                other = GetItemList().ItemCount();
                ASSERT_EQ(other, 18);
                window().ProjectCtl().SetModified(false);
            }
            QWidget* form = edit(e.item);
            ASSERT_NE(form, nullptr);
            ASSERT_FALSE(window().Modified()) << "opening the editor changes nothing";
            const std::string before = ItemSaveLines(e.item);
            e.change(*form, n++);
            settle();
            ASSERT_FALSE(Editors().Last()->CanClose()) << "the editor holds the change";

            // Every question about the change is answered Apply; the save question Cancel.
            modals.press = QStringLiteral("&Apply changes");
            modals.seen = 0;
            prompts.answers = {mrYes};
            saveQuestion.answers = {mrCancel};
            const int asked = saveQuestion.asked;
            leaveBy(p.how, form, other);
            settle();
            modals.press.clear();
            prompts.answers.clear();

            EXPECT_TRUE(ItemSaveLines(e.item) != before) << "the change reached the item";
            EXPECT_TRUE(window().Modified());
            EXPECT_TRUE(window().windowTitle().endsWith(QStringLiteral(" *")))
                << qPrintable(window().windowTitle());
            if (p.file) { // the path itself ends at the save question (answered Cancel)
                EXPECT_EQ(saveQuestion.asked, asked + 1);
            } else {
                // Exit and Close ask now (answered Cancel: the program and the project stay).
                saveQuestion.answers = {mrCancel};
                trigger("acFileExit");
                EXPECT_EQ(saveQuestion.asked, asked + 1) << "File > Exit";
                saveQuestion.answers = {mrCancel};
                trigger("acFileCloseProject");
                EXPECT_EQ(saveQuestion.asked, asked + 2) << "File > Close";
            }
            EXPECT_TRUE(window().isVisible());
            // The project manager lists the project again after the exit refused, the active
            // item's line highlighted.
            EXPECT_EQ(GetProjectManager()->ListBox1()->count(), GetItemList().ItemCount());
            if (TBaseItem* active = window().Children().ActiveItem()) {
                EXPECT_EQ(GetProjectManager()->SelIndex(), GetItemList().IndexOf(active));
                EXPECT_EQ(test::PrjMgrLineNumber(window().StatusPanel(0)->text()), active->Id())
                    << "the status bar names the item in front";
            }
            EXPECT_EQ(GetItemList().ItemCount(), other > 0 ? 18 : 17);
            EXPECT_TRUE(ItemSaveLines(e.item) != before) << "the project was kept";
            closeEditorWithoutChanges();
            if (other > 0) {
                SendToMain(Msg::wmCutItem, other - 1);
                settle();
            }
        }
    }
}

// Cancel in a picker an editor opens leaves the editor and the item as they were: the section
// picker on a beam or a column designed by weight no longer switches it to the fixed-section
// choice ("Steel design data has changed"), and the column's section picker no longer writes what
// was typed into the column before Apply. Each row opens its picker and cancels it.
TEST_F(ApplyPaths, CancelInAPickerChangesNothing)
{
    ASSERT_TRUE(ok);
    SetSectionPickerDriver([](TStlCheckDlg& dlg) { dlg.CancelButton()->click(); });
    SetBringForwardDriver([](TBFBeamDialog& dlg) { dlg.CancelButton()->click(); });
    struct Row {
        const char* picker;
        int item;
        std::function<void(QWidget& form)> open;
        bool typed; // the row types a value before it opens the picker (the editor holds it)
    };
    const auto beam = [](QWidget& form, int page) {
        auto* d = qobject_cast<TVTBeamEditDlg*>(&form);
        d->ShowInitialPage(page);
        return d;
    };
    const Row rows[] = {
        {"section picker, beam designed by weight", 5,
         [&](QWidget& form) {
             TVTBeamEditDlg* d = beam(form, bpSteel);
             ASSERT_FALSE(d->CheckRadio()->isChecked()) << "item 5 is designed by weight";
             d->SectionButton()->click();
             EXPECT_FALSE(d->CheckRadio()->isChecked());
         },
         false},
        {"bring-forward picker, beam loads", 4,
         [&](QWidget& form) { beam(form, bpLoads)->BFButton()->click(); }, false},
        {"bring-forward picker, beam bearing R1", 4,
         [&](QWidget& form) { beam(form, bpBearings)->BearEnd(1).BF->click(); }, false},
        {"masonry strength wizard, beam bearing R1", 4,
         [&](QWidget& form) { beam(form, bpBearings)->BearEnd(1).MasonryCalc->click(); }, false},
        {"notes editor, beam loads", 4,
         [&](QWidget& form) { beam(form, bpLoads)->NotesEditorButton()->click(); }, false},
        {"section picker, column selected by weight with a length typed", 7,
         [](QWidget& form) {
             auto* d = qobject_cast<TQXVTStanchEditDlg*>(&form);
             TypeInto(d->LengthEdit(), QStringLiteral("4.6"));
             d->ClickTab(1);
             ASSERT_TRUE(d->MinWeightRadio()->isChecked());
             d->CheckButton()->click();
             EXPECT_TRUE(d->MinWeightRadio()->isChecked());
             EXPECT_FALSE(d->CheckRadio()->isChecked());
         },
         true},
        {"bring-forward picker, column", 7,
         [](QWidget& form) { qobject_cast<TQXVTStanchEditDlg*>(&form)->BFButton()->click(); }, false},
        {"first section picker, connection", 9,
         [](QWidget& form) { qobject_cast<TConnEditDlg*>(&form)->Select1Button()->click(); }, false},
        {"second section picker, connection", 9,
         [](QWidget& form) { qobject_cast<TConnEditDlg*>(&form)->Select2Button()->click(); }, false},
        {"section picker, splice", 14,
         [](QWidget& form) { qobject_cast<TSpliceEditDlg*>(&form)->SectionButton()->click(); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.picker);
        window().ProjectCtl().SetModified(false); // as saved
        QWidget* form = edit(r.item);
        ASSERT_NE(form, nullptr);
        const std::string before = ItemSaveLines(r.item);
        modals.seen = 0;
        r.open(*form);
        settle();
        EXPECT_EQ(Editors().Last()->CanClose(), !r.typed) << "the editor holds only what was typed";
        EXPECT_EQ(ItemSaveLines(r.item), before) << "the item is as it was";
        EXPECT_FALSE(window().Modified());
        closeEditorWithoutChanges();
    }
    SetSectionPickerDriver({});
    SetBringForwardDriver({});
}

// The text-page editor opens with the caret in its text: a new page (Ctrl+R) and Alt+E on a text
// page, also when the editor is already open on another page with the focus on one of its
// buttons. What is typed at once goes into the text (it was lost before a click in the text).
TEST_F(ApplyPaths, TheTextEditorTakesTheKeysTypedAsItOpens)
{
    ASSERT_TRUE(ok);
    const auto typeAtOnce = [](TTextEditor& ed, const QString& text) {
        QWidget* target = ed.focusWidget() ? ed.focusWidget() : &ed;
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &release);
        }
        settle();
    };

    trigger("acProjectAddText");
    auto* ed = qobject_cast<TTextEditor*>(OpenEditorForm());
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->ItemId(), 18);
    EXPECT_EQ(ed->focusWidget(), ed->Memo())
        << (ed->focusWidget() ? ed->focusWidget()->objectName().toStdString() : "none");
    typeAtOnce(*ed, QStringLiteral("Wind"));
    EXPECT_EQ(ed->Memo()->toPlainText().toStdString(), "Wind");
    EXPECT_TRUE(ed->TextChanged());
    ed->ApplyButton()->click();
    settle();

    // The editor stays open with the focus on Apply; Alt+E on page 12 brings the caret back to the
    // text of page 12.
    ed->ApplyButton()->setFocus();
    item(12)->Disp(true);
    settle();
    trigger("acItemEdit");
    ASSERT_EQ(qobject_cast<TTextEditor*>(OpenEditorForm()), ed);
    EXPECT_EQ(ed->ItemId(), 12);
    EXPECT_EQ(ed->focusWidget(), ed->Memo());
    const QString was = ed->Memo()->toPlainText();
    typeAtOnce(*ed, QStringLiteral("Z"));
    EXPECT_EQ(ed->Memo()->toPlainText().size(), was.size() + 1);
    EXPECT_TRUE(ed->TextChanged());
    closeEditorWithoutChanges();
}

// The other item editors opened with Alt+E (Edit) put the keys in their first field, not on the
// editor's window, where the program's focus step after Edit had put them: a key typed at once
// lands in the field.
TEST_F(ApplyPaths, EditorsOpenWithTheKeysInAField)
{
    ASSERT_TRUE(ok);
    struct Row {
        const char* editor;
        int item;
    };
    const Row rows[] = {{"beam editor", 1},
                        {"steel beam editor", 4},
                        {"column editor", 7},
                        {"connection editor", 9},
                        {"splice editor", 14}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.editor);
        QWidget* form = edit(r.item);
        ASSERT_NE(form, nullptr);
        auto* field = qobject_cast<QLineEdit*>(form->focusWidget());
        ASSERT_NE(field, nullptr) << (form->focusWidget() ? form->focusWidget()->metaObject()->className()
                                                          : "no focus widget");
        const QString was = field->text();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(form->focusWidget(), &key);
        settle();
        EXPECT_EQ(field->text(), was + QLatin1Char('x'));
        EXPECT_FALSE(Editors().Last()->CanClose()) << "the key typed is a change of the editor";
        closeEditorWithoutChanges();
    }
}

// The project manager after a click on a line: the arrow, Home and End keys move the highlight
// and make the line they reach the active item, as a click does: its window in front, the status
// bar naming it and Alt+E editing it (the status bar and Alt+E stayed on the item clicked before).
// An Apply in that item's editor then leaves its own window in front.
TEST_F(ApplyPaths, TheProjectManagerKeysChooseTheActiveItem)
{
    ASSERT_TRUE(ok);
    TProjectManager* pm = GetProjectManager();
    QListWidget* list = pm->ListBox1();
    window().activateWindow();
    settle();
    pm->ListMouseDown(2);
    settle();
    ASSERT_EQ(window().Children().ActiveItem(), item(3));
    ASSERT_EQ(window().focusWidget(), list);
    const auto activeIs = [this, pm](int id) {
        return window().Children().ActiveItem() == item(id) && pm->SelIndex() == id - 1 &&
               test::PrjMgrLineNumber(window().StatusPanel(0)->text()) == id;
    };
    struct Step {
        Qt::Key key;
        int active;
    };
    const Step steps[] = {{Qt::Key_Down, 4}, {Qt::Key_Down, 5}, {Qt::Key_Up, 4},    {Qt::Key_Home, 1},
                          {Qt::Key_Up, 1},   {Qt::Key_End, 17}, {Qt::Key_Down, 17}, {Qt::Key_Up, 16}};
    for (const Step& s : steps) {
        SCOPED_TRACE(QKeySequence(s.key).toString().toStdString());
        PressKey(list, s.key);
        settle();
        EXPECT_TRUE(activeIs(s.active)) << window().StatusPanel(0)->text().toStdString();
        EXPECT_EQ(window().focusWidget(), list) << "the next key moves on through the list";
    }

    // A held key moves the highlight without opening each line passed; the line it reaches opens
    // as it is let go: Up held from 16 through 15 and 14 to 13.
    const auto send = [list](QEvent::Type type, bool autoRepeat) {
        QKeyEvent e(type, Qt::Key_Up, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(list, &e);
    };
    send(QEvent::KeyPress, false);
    settle();
    EXPECT_TRUE(activeIs(15));
    for (int i = 0; i < 2; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    settle();
    EXPECT_EQ(pm->SelIndex(), 12);
    EXPECT_EQ(window().Children().ActiveItem(), item(15)) << "a held key opens nothing on the way";
    send(QEvent::KeyRelease, false);
    settle();
    EXPECT_TRUE(activeIs(13)) << window().StatusPanel(0)->text().toStdString();

    // Alt+E in the list edits the item the keys reached: steel beam 5.
    for (int i = 0; i < 8; ++i)
        PressKey(list, Qt::Key_Up);
    settle();
    ASSERT_TRUE(activeIs(5)) << window().StatusPanel(0)->text().toStdString();
    PressKey(list, Qt::Key_E, Qt::AltModifier);
    settle();
    auto* ed = qobject_cast<TVTBeamEditDlg*>(OpenEditorForm());
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->ItemId(), 5);

    // Its Apply leaves beam 5's own window in front.
    ed->ShowInitialPage(bpLoads);
    TypeInto(ed->SpanEdit(), QStringLiteral("7.4"));
    ed->ApplyButton()->click();
    settle();
    EXPECT_EQ(window().Children().ActiveItem(), item(5));
    EXPECT_TRUE(activeIs(5)) << window().StatusPanel(0)->text().toStdString();
    closeEditorWithoutChanges();
}

// The beam editor kept on its beam (Cancel at its question when another beam's line was clicked)
// while another beam's window is active: its openings and splice pages show the edited beam's own
// windows. They acted on the active item, so the other beam's openings window came forward.
TEST_F(ApplyPaths, AnEditorPageShowsItsOwnBeamsWindows)
{
    ASSERT_TRUE(ok);
    auto* ed = qobject_cast<TVTBeamEditDlg*>(edit(16));
    ASSERT_NE(ed, nullptr);
    ed->ShowInitialPage(bpLoads);
    TypeInto(ed->SpanEdit(), QStringLiteral("8.2"));
    clickLine(11); // the editor asks about its change: Cancel keeps it on beam 16
    ASSERT_EQ(ed->ItemId(), 16);
    ASSERT_EQ(window().Children().ActiveItem(), item(16)) << "the item edited comes back to the front";
    // Beam 11's window in front all the same, brought forward while the main window is busy, so
    // that the editor is not asked to follow it.
    {
        const BusyScope busy(Flags());
        item(11)->Disp(true);
    }
    settle();
    ASSERT_EQ(window().Children().ActiveItem(), item(11));
    QMdiSubWindow* before = active();

    for (int page : {bpOpenings, bpSplices}) {
        SCOPED_TRACE(page);
        modals.press = QStringLiteral("&Apply changes");
        ed->ClickTab(page);
        settle();
        modals.press.clear();
        QMdiSubWindow* now = active();
        EXPECT_TRUE(now == before || window().Children().ActiveItem() == item(16))
            << "the window in front is " << (now ? now->windowTitle().toStdString() : "none");
        before = now;
    }
    EXPECT_EQ(ed->ItemId(), 16);
    EXPECT_TRUE(window().Modified()) << "the span applied at the first page change";
    closeEditorWithoutChanges();
}

// A twin beam set to choose its section that cannot be designed (sample item 11 keeps its two
// web openings, which a beam of two members does not design): the steel page names no section
// (the catalogue's placeholder, 127x76x13 UB, was shown as "2No 127x76x13 UB"), and going from
// its openings page back to the steel page shows the steel page of this beam (it showed the loads
// page).
TEST_F(ApplyPaths, ANotDesignedTwinBeamShowsItsOwnPagesAndNoSection)
{
    ASSERT_TRUE(ok);
    auto* ed = qobject_cast<TVTBeamEditDlg*>(edit(11));
    ASSERT_NE(ed, nullptr);
    ed->ShowInitialPage(bpSteel);
    ed->ByWeightRadio()->click();
    ed->MembersGroup()->button(1)->click();
    ed->ApplyButton()->click();
    settle();
    ASSERT_EQ(ed->ItemId(), 11);
    ASSERT_EQ(ed->Model().Page(), bpSteel);
    EXPECT_EQ(ed->SectionButton()->text(), QStringLiteral("Not designed"));
    EXPECT_TRUE(ed->ByWeightRadio()->isChecked());

    for (int page : {bpOpenings, bpSteel, bpBearings, bpSteel, bpSplices, bpSteel}) {
        SCOPED_TRACE(page);
        ed->ClickTab(page);
        settle();
        EXPECT_EQ(ed->ItemId(), 11);
        if (page == bpSteel) {
            EXPECT_EQ(ed->Model().Page(), bpSteel);
            EXPECT_EQ(ed->SectionButton()->text(), QStringLiteral("Not designed"));
        }
    }
    // The section picker's Cancel leaves the beam choosing its section.
    SetSectionPickerDriver([](TStlCheckDlg& dlg) { dlg.CancelButton()->click(); });
    ed->SectionButton()->click();
    settle();
    SetSectionPickerDriver({});
    EXPECT_TRUE(ed->ByWeightRadio()->isChecked());
    EXPECT_EQ(ed->SectionButton()->text(), QStringLiteral("Not designed"));
    EXPECT_TRUE(Editors().Last()->CanClose());
    closeEditorWithoutChanges();
}

} // namespace
