// The keys a new user tries and the project's changed mark, on the shipped sample project in the
// main window as the program builds it, on the offscreen platform: every menu entry and every
// editor's Apply and Close answer an Alt key of their own, the save question answers its letters,
// the project manager's arrow keys work after a click, the status bar names the active item, and
// only a change marks the project changed.

#include "core/MainLink.h"
#include "core/ui/HintList.h"
#include "core/ui/ItemEditors.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "notes/ui/TextEditor.h"
#include "pages/TextPage.h"
#include "platform/Cp1252.h"
#include "project/ItemList.h"
#include "project/ui/ChildWindowsView.h"
#include "project/ui/SectionPicker.h"
#include "project/ui/Viewer.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/PrjMgr.h"
#include "shell/ui/ProjectDlgs.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include "LookingFixture.h"
#include "ProgramWindows.h"
#include "SectionsMainWin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vt;

namespace
{

class KeysAndMarks : public test::LookingFixture
{
protected:
    void trigger(const char* action)
    {
        win->Actions().Action(QString::fromLatin1(action))->trigger();
        settle();
    }
};

// The Alt keys a window's entries answer: key text -> the entries that answer it.
using KeyOwners = std::map<QString, QStringList>;

void addMnemonic(KeyOwners& keys, const QString& text, const QString& owner)
{
    const QKeySequence k = QKeySequence::mnemonic(text);
    if (!k.isEmpty())
        keys[k.toString()] << owner;
}

// Each menu of the menu bar and each of their sub-menus: every entry with a caption of its own has
// an underlined letter, and no two entries of one menu share it. The web-site entry takes its
// caption from the settings and may have none.
TEST_F(KeysAndMarks, EveryMenuEntryHasAnAltKeyOfItsOwn)
{
    ASSERT_TRUE(ok);
    KeyOwners bar;
    for (QAction* top : win->menuBar()->actions())
        if (top->isVisible() && top->menu())
            addMnemonic(bar, top->text(), top->text());
    // The main window's own menus (an active report window's menu is its own, merged in).
    QList<QMenu*> menus = win->TopMenus();
    for (const auto& [key, owners] : bar)
        EXPECT_EQ(owners.size(), 1) << "menu bar " << key.toStdString();
    for (qsizetype m = 0; m < menus.size(); ++m) {
        QMenu* menu = menus[m];
        SCOPED_TRACE(menu->title().toStdString());
        KeyOwners keys;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || a->property("ChildEntry").toBool())
                continue;
            if (a->menu())
                menus << a->menu();
            if (QKeySequence::mnemonic(a->text()).isEmpty()) {
                EXPECT_EQ(a->objectName(), QStringLiteral("acMiscGotoWebsite"))
                    << a->text().toStdString() << " has no Alt key";
            }
            addMnemonic(keys, a->text(), a->text());
        }
        for (const auto& [key, owners] : keys)
            EXPECT_EQ(owners.size(), 1)
                << key.toStdString() << ": " << owners.join(QStringLiteral(", ")).toStdString();
    }
    // The Project menu's entries, as the engineer reads them.
    QStringList project;
    for (QAction* a : win->TopMenus()[1]->actions())
        if (!a->isSeparator())
            project << a->text();
    EXPECT_EQ(project,
              (QStringList{"Project &Details", "Project &Manager", "&Summary", "&Print Project", "Add &Beam",
                           "... &Column", "... Co&nn", "... &Text", "... &UTP", "... Sc&ript Page",
                           "&OLE Page", "&Import item(s) from another project", "Tile &All"}));
}

// Every item editor: Apply answers Alt+A and Close Alt+C, and no two controls of the editor answer
// one Alt key (Qt would then only move the focus between them).
TEST_F(KeysAndMarks, EditorsApplyAndCloseAnswerTheirAltKeys)
{
    ASSERT_TRUE(ok);
    const struct {
        const char* name;
        int item;
    } rows[] = {{"beam editor", 4},       {"column editor", 7},        {"connection editor", 8},
                {"end plate splice", 14}, {"flange plate splice", 15}, {"text editor", 12}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        reset();
        item(r.item)->Disp(true);
        settle();
        item(r.item)->Edit();
        settle();
        ItemEditor* ed = Editors().Last();
        ASSERT_NE(ed, nullptr);
        QWidget* form = ed->Form();
        ASSERT_NE(form, nullptr);
        KeyOwners keys;
        QAbstractButton* apply = nullptr;
        QAbstractButton* close = nullptr;
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            const QString plain = QString(b->text()).remove(QLatin1Char('&'));
            if (plain == QLatin1String("Apply"))
                apply = b;
            if (plain == QLatin1String("Close"))
                close = b;
            addMnemonic(keys, b->text(), QStringLiteral("button ") + plain);
        }
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->buddy())
                addMnemonic(keys, l->text(), QStringLiteral("label ") + l->text());
        for (QGroupBox* g : form->findChildren<QGroupBox*>())
            addMnemonic(keys, g->title(), QStringLiteral("group ") + g->title());
        ASSERT_NE(apply, nullptr);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(QKeySequence::mnemonic(apply->text()), QKeySequence(QStringLiteral("Alt+A")));
        EXPECT_EQ(QKeySequence::mnemonic(close->text()), QKeySequence(QStringLiteral("Alt+C")));
        for (const auto& [key, owners] : keys)
            EXPECT_EQ(owners.size(), 1)
                << key.toStdString() << ": " << owners.join(QStringLiteral(", ")).toStdString();
    }
}

// The save question answers Y, N and the Cancel button's letter without Alt, Escape as Cancel and
// Enter as Yes; another letter answers nothing.
TEST(SaveQuestion, AnswersItsLetters)
{
    const struct {
        Qt::Key key;
        const char* text;
        int answer;
    } rows[] = {{Qt::Key_N, "n", mrNo},         {Qt::Key_Y, "y", mrYes},       {Qt::Key_A, "a", mrCancel},
                {Qt::Key_Escape, "", mrCancel}, {Qt::Key_Return, "\r", mrYes}, {Qt::Key_Q, "q", -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        TQuerySaveDlg dlg(QStringLiteral("C:\\Jobs\\Sample.vt7"));
        dlg.setResult(-1);
        dlg.show();
        QApplication::processEvents();
        QWidget* target = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
        QKeyEvent press(QEvent::KeyPress, r.key, Qt::NoModifier, QString::fromLatin1(r.text));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, r.key, Qt::NoModifier, QString::fromLatin1(r.text));
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
        if (r.answer < 0) {
            EXPECT_TRUE(dlg.isVisible());
            continue;
        }
        EXPECT_FALSE(dlg.isVisible());
        // Escape rejects the dialog; the program reads any answer but Yes and No as Cancel.
        const int got = dlg.result() == mrYes || dlg.result() == mrNo ? dlg.result() : mrCancel;
        EXPECT_EQ(got, r.answer);
    }
}

// A click on a project-manager line opens the item and leaves the item's window active; the arrow
// keys then move the list's selection and open the line they reach as a click does (the status
// bar and Alt+E stayed on the item clicked before); Enter opens the line again.
TEST_F(KeysAndMarks, ArrowKeysMoveTheProjectManagerAfterAClick)
{
    ASSERT_TRUE(ok);
    reset();
    TProjectManager* pm = GetProjectManager();
    ASSERT_NE(pm, nullptr);
    QListWidget* list = pm->ListBox1();
    win->activateWindow();
    settle();
    const QPoint at = list->visualItemRect(list->item(2)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
    settle();
    ASSERT_EQ(pm->SelIndex(), 2);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(GetItemList().ItemWithWinNo(ChildTag(active())), item(3));
    EXPECT_EQ(win->focusWidget(), list) << "the keys go to the list after the click";

    auto key = [list](Qt::Key k) {
        QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(list, &p);
        QKeyEvent r(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(list, &r);
        settle();
    };
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(pm->SelIndex(), 4);
    EXPECT_EQ(GetItemList().ItemWithWinNo(ChildTag(active())), item(5));
    key(Qt::Key_Up);
    EXPECT_EQ(pm->SelIndex(), 3);
    EXPECT_EQ(GetItemList().ItemWithWinNo(ChildTag(active())), item(4)) << "moving opens the line";
    EXPECT_EQ(win->focusWidget(), list) << "the keys stay with the list";
    key(Qt::Key_Return);
    EXPECT_EQ(GetItemList().ItemWithWinNo(ChildTag(active())), item(4));
    EXPECT_EQ(pm->SelIndex(), 3);
}

// The hint line names the active item: an item window under the mouse does not put its own line
// over it (its status tip), while the toolbar's hints still show there.
TEST_F(KeysAndMarks, TheStatusBarNamesTheActiveItem)
{
    ASSERT_TRUE(ok);
    const auto names = [this](int id) {
        return win->StatusPanel(0)->text().startsWith(QString::number(id) + QStringLiteral(": ")) &&
               win->statusBar()->currentMessage().isEmpty();
    };
    // As opened: the tiled windows, item 1's in front.
    ASSERT_EQ(win->Children().ActiveItem(), item(1));
    EXPECT_TRUE(names(1)) << win->StatusPanel(0)->text().toStdString();

    // The mouse resting on another item's window.
    QMdiSubWindow* other = nullptr;
    for (QMdiSubWindow* w : win->MdiArea()->subWindowList())
        if (GetItemList().ItemWithWinNo(ChildTag(w)) == item(6))
            other = w;
    ASSERT_NE(other, nullptr);
    ASSERT_FALSE(other->statusTip().isEmpty());
    QStatusTipEvent hover(other->statusTip());
    QApplication::sendEvent(other, &hover);
    EXPECT_TRUE(names(1)) << win->statusBar()->currentMessage().toStdString();

    // An Apply in the beam editor recalculates the items after the beam; item 1 stays named.
    item(1)->Edit();
    settle();
    TVTBeamEditDlg* ed = CurrentBeamEditor();
    ASSERT_NE(ed, nullptr);
    ed->ShowInitialPage(0);
    ed->SpanEdit()->setText(QStringLiteral("6.5"));
    Q_EMIT ed->SpanEdit()->textEdited(QStringLiteral("6.5"));
    Q_EMIT ed->SpanEdit()->editingFinished();
    ASSERT_TRUE(ed->ApplyButton()->isEnabled());
    ed->ApplyButton()->click();
    settle();
    QApplication::sendEvent(other, &hover);
    EXPECT_TRUE(names(1)) << win->StatusPanel(0)->text().toStdString();

    // A toolbar button's hint still shows while the mouse is on it.
    QStatusTipEvent tip(QStringLiteral("Project summary"));
    QApplication::sendEvent(win->Actions().ToolButtonOf(QStringLiteral("acProjectSummary")), &tip);
    EXPECT_EQ(win->statusBar()->currentMessage(), QStringLiteral("Project summary"));
}

// Only a change marks the project changed: a step that ends without changing anything leaves the
// project as saved and its items as they were; a step that changes something marks it.
TEST_F(KeysAndMarks, OnlyAChangeMarksTheProjectChanged)
{
    ASSERT_TRUE(ok);
    const auto cancelPicker = [](TStlCheckDlg& dlg) { dlg.CancelButton()->click(); };
    const auto escape = [] {
        ItemEditor* ed = Editors().Last();
        ASSERT_NE(ed, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(ed->Form(), &press);
        settle();
    };
    struct Row {
        const char* step;
        std::function<void()> run;
        int itemsAdded; // items the step leaves in the project
        bool changes;
    };
    const Row rows[] = {
        {"section picker cancelled on a steel beam",
         [&] {
             item(4)->Disp(true);
             settle();
             SetSectionPickerDriver(cancelPicker);
             trigger("acItemSteelCheck");
             SetSectionPickerDriver({});
         },
         0, false},
        {"section picker cancelled on a column",
         [&] {
             item(7)->Disp(true);
             settle();
             SetSectionPickerDriver(cancelPicker);
             trigger("acItemSteelCheck");
             SetSectionPickerDriver({});
         },
         0, false},
        {"cut refused (item 3 takes item 1's reactions)",
         [&] {
             SendToMain(Msg::wmCutItem, 0);
             settle();
         },
         0, false},
        {"project text's conversion with its file dialog cancelled",
         [&] {
             prompts.answers = {mrYes};
             dynamic_cast<TTextPage*>(item(12))->Convert();
             settle();
         },
         0, false},
        {"user text page with its file dialog cancelled", [&] { trigger("acProjectAddUTP"); }, 0, false},
        {"new project text left with Escape",
         [&] {
             trigger("acProjectAddText");
             escape();
         },
         0, false},
        {"new project text closed without text",
         [&] {
             trigger("acProjectAddText");
             Editors().Last()->CloseEditor();
             settle();
         },
         0, false},
        {"new project text given a line",
         [&] {
             trigger("acProjectAddText");
             auto* page = dynamic_cast<TTextPage*>(GetItemList().LastItem());
             ASSERT_NE(page, nullptr);
             auto* form = qobject_cast<TTextEditor*>(Editors().Last()->Form());
             ASSERT_NE(form, nullptr);
             form->Memo()->setPlainText(QStringLiteral("Fire protection by others"));
             form->ApplyButton()->click();
             settle();
             escape();
         },
         1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        reset();
        SendToMain(Msg::wmProjectSaved);
        settle();
        ASSERT_FALSE(win->Modified());
        const int before = GetItemList().ItemCount();
        prompts.answers.clear();
        r.run();
        settle();
        EXPECT_EQ(GetItemList().ItemCount(), before + r.itemsAdded);
        EXPECT_EQ(win->Modified(), r.changes);
        EXPECT_EQ(GetProjectManager()->ListBox1()->count(), GetItemList().ItemCount());
    }
    // The line kept is the page's only line.
    auto* kept = dynamic_cast<TTextPage*>(GetItemList().LastItem());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Lines(), QStringList{QStringLiteral("Fire protection by others")});
}

// Looking changes nothing: opening every item's editor and closing it without a key typed leaves
// the project as saved, on the sample and on copies whose splice sizes the reading refused (a
// bolt diameter, a plate size or a bolt count the file holds outside its range, kept as read for
// correction). Fault pinned: the end-plate splice editor opened on a splice read with a refused
// bolt size put M20 in its place and marked the project changed, which stayed after Close.
TEST_F(KeysAndMarks, OpeningAndClosingEveryEditorOnEveryItemLeavesTheProjectUnmarked)
{
    ASSERT_TRUE(ok);
    EXPECT_EQ(lookingMarks().join(QLatin1Char('\n')).toStdString(), "");

    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sample = DecodeCp1252(f.readAll());
    f.close();
    const struct {
        int item;
        const char* from;
        const char* to;
    } refused[] = {
        {14, "cde [Bolt diam] =20", "cde [Bolt diam] =abc"},
        {14, "cde [Bolt diam] =20", "cde [Bolt diam] =0"},
        {14, "cde [Bolt diam] =20", "cde [Bolt diam] =99"},
        {14, "cde [Bolt diam] =20", "cde [Bolt diam] ="},
        {16, "cde [Bolt diam] =20", "cde [Bolt diam] =abc"},
        {16, "cde [Bolt diam] =20", "cde [Bolt diam] =-20"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(testing::Message() << "item " << r.item << ": " << r.to);
        const QString text =
            test::WithItemLine(sample, r.item, QString::fromLatin1(r.from), QString::fromLatin1(r.to));
        ASSERT_FALSE(text.isEmpty());
        const QString path = dir.filePath(QStringLiteral("refused-%1.vt7").arg(r.item));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(EncodeCp1252(text).bytes);
        out.close();
        reset();
        SendToMain(Msg::wmProjectSaved);
        settle();
        ASSERT_TRUE(win->ProjectCtl().OpenFile(path));
        settle();
        ASSERT_GE(GetItemList().ItemCount(), r.item);
        EXPECT_EQ(lookingMarks().join(QLatin1Char('\n')).toStdString(), "");
    }
}

// Looking changes nothing on new items either: a new item of each kind with an editor (a loads-only
// beam, a steel beam, a column, each connection, each splice) added and closed, the project marked
// saved, then every editor opened, each of its pages shown and closed: the project stays unmarked
// and saves the same lines.
TEST_F(KeysAndMarks, OpeningAndClosingEveryEditorOnNewItemsLeavesTheProjectUnmarked)
{
    ASSERT_TRUE(ok);
    const int before = GetItemList().ItemCount();
    const char* const kinds[] = {"acProjectAddLoadsOnlyBeam", "acProjectAddSteelBeam",
                                 "acProjectAddStanch",        "acProjectAddConn",
                                 "acProjectAddEndPlateConn",  "acProjectAddFinPlateConn",
                                 "acProjectAddEPSplice",      "acProjectAddFPSplice"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        trigger(kind);
        win->Children().CloseEditors();
        settle();
    }
    ASSERT_GT(GetItemList().ItemCount(), before);
    EXPECT_EQ(lookingMarks().join(QLatin1Char('\n')).toStdString(), "");
}

// A new item is the current one from the moment it exists: while a user text page asks for its
// file, the project manager's line and the status bar are the new page's, not the item shown
// before; Cancel there takes the page away and the status bar names the window in front again.
TEST_F(KeysAndMarks, ANewItemIsCurrentWhileItAsksForItsFile)
{
    ASSERT_TRUE(ok);
    const int before = GetItemList().ItemCount();
    int rowAsked = -1;
    QString statusAsked;
    prompts.whileAskingForFile = [&] {
        rowAsked = GetProjectManager()->ListBox1()->currentRow();
        statusAsked = win->StatusPanel(0)->text();
    };
    trigger("acProjectAddUTP");
    prompts.whileAskingForFile = nullptr;
    EXPECT_EQ(rowAsked, before) << "the new page's line (item " << before + 1 << ")";
    EXPECT_TRUE(statusAsked.startsWith(QString::number(before + 1) + QStringLiteral(": ")))
        << statusAsked.toStdString();
    settle();
    EXPECT_EQ(GetItemList().ItemCount(), before);
    EXPECT_EQ(GetProjectManager()->ListBox1()->count(), before);
    EXPECT_FALSE(win->StatusPanel(0)->text().startsWith(QString::number(before + 1) + QStringLiteral(": ")))
        << win->StatusPanel(0)->text().toStdString();
}

// Every window showing a figure shows the current one: the project summary, open while item 1's
// location is changed in its editor, names the new location once Apply is pressed. Fault pinned:
// the summary kept the item's old location until it was opened again.
TEST_F(KeysAndMarks, TheSummaryFollowsAnItemChangedWhileItIsOpen)
{
    ASSERT_TRUE(ok);
    trigger("acProjectSummary");
    auto* summary = qobject_cast<TViewer*>(win->Children().FindItemWindow(18));
    ASSERT_NE(summary, nullptr);
    const QString before = QStringLiteral("Grid A; first floor"); // the sample's beam 1
    ASSERT_TRUE(summary->Lines().join(QLatin1Char('\n')).contains(before))
        << summary->Lines().join(QLatin1Char('\n')).toStdString();
    item(1)->Edit();
    settle();
    TVTBeamEditDlg* ed = CurrentBeamEditor();
    ASSERT_NE(ed, nullptr);
    ed->ShowInitialPage(0);
    auto* location = ed->findChild<QLineEdit*>(QStringLiteral("edBeamLocation"));
    ASSERT_NE(location, nullptr);
    location->setText(QStringLiteral("Grid A renamed"));
    Q_EMIT location->textEdited(location->text());
    ed->ApplyButton()->click();
    settle();
    const QString shown = summary->Lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("Grid A renamed"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(before)) << shown.toStdString();
    ed->CloseEditor();
    settle();
}

} // namespace
