#pragma once

// The program's item editors driven as the engineer drives them, for the tests of the ways out of
// an editor holding changes: the open editor's form, an item's saved lines, a line edit typed
// into, a key or a tab click, and each path that leaves the editor (its Apply button, Escape,
// Close, another page, another item, File > Exit, New, Open and Close).

#include "ProgramStateFixture.h"
#include "SectionsMainWin.h"

#include "columns/ui/ColumnEditDlg.h"
#include "connections/ui/ConnEditDlg.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/ItemEditors.h"
#include "notes/ui/TextEditor.h"
#include "pages/ui/HTMLPageViewer.h"
#include "pages/ui/TextPageWindows.h"
#include "project/ItemList.h"
#include "project/ui/ItemEditorFrame.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/PrjMgr.h"
#include "splices/ui/SpliceEditDlg.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <functional>
#include <string>

namespace vt::test
{

// The open editor's form; null when none is open.
inline QWidget* OpenEditorForm()
{
    ItemEditor* ed = Editors().Last();
    return ed ? ed->Form() : nullptr;
}

// The item's project-file lines, one text.
inline std::string ItemSaveLines(int id)
{
    QStringList lines;
    if (TBaseItem* it = GetItemList().ItemId(id))
        it->AddSaveLines(lines);
    return lines.join(QLatin1Char('\n')).toStdString();
}

// A line edit typed into and left, as the keys do.
inline void TypeInto(QLineEdit* e, const QString& t)
{
    e->setText(t);
    Q_EMIT e->textEdited(t);
    Q_EMIT e->editingFinished();
}

inline void PressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// A click on a tab of a tab bar, as the mouse makes it.
inline void ClickTabOf(QTabBar* bar, int index)
{
    const QPoint at = bar->tabRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
}

// Runs `action` as the program runs a click or a key: inside the running event loop, so that a
// window deleted when closed goes only once the loop takes over again, after the action, as it
// does on the screen (called from the test's own code, the window went at the first nested loop).
inline void RunInEventLoop(const std::function<void()>& action)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        action();
        loop.quit();
    });
    loop.exec();
}

// The ways out of an editor holding changes, and the actions on the project that would take the
// editor to another item or change the item it edits.
enum class EditorPath {
    Button,
    Escape,
    Close,
    PageChange,
    OtherItem,
    Exit,
    New,
    Open,
    CloseProject,
    AddBeam,
    AddColumn,
    AddConnection,
    Cut,
    Paste,
    MoveUp,
    HTMLPageLine,
    EmbeddedPageLine,
    OtherKindLine,
    HTMLPageWindow,
};

// The ways of leaving an editor that hold a change not applied, each of which asks the question
// Apply changes / Abandon changes / Cancel. `file`: a File command, which goes on from the
// question to the save question.
struct QuestionPath {
    const char* name;
    EditorPath how;
    bool file;
};

inline constexpr QuestionPath kQuestionPaths[] = {
    {"Escape", EditorPath::Escape, false},
    {"Close", EditorPath::Close, false},
    {"a click on another tab", EditorPath::PageChange, false},
    {"another item", EditorPath::OtherItem, false},
    {"File > Exit", EditorPath::Exit, true},
    {"File > New", EditorPath::New, true},
    {"File > Open", EditorPath::Open, true},
    {"File > Close", EditorPath::CloseProject, true},
};

// What an action does to the project once the editor's question lets it go on.
enum class ItemPathEffect {
    Adds,       // adds an item at the end, shown, with its editor open
    CutsEdited, // cuts the item edited (a copy of the editor's item at the end)
    Pastes,     // pastes the clipboard's item at the end, shown
    MovesUp,    // moves the item edited (a copy at the end) one place up
    Shows,      // shows another item (`ItemPath::shown`), whose editor (if it has one) takes over
};

// The actions on the project that would change the item an editor works on, or take it to another
// item, while it holds changes: each asks the editor's question first. `copy`: the editor works on a
// copy of its item at the end of the project (which Cut and Move act on). `shown`: the item shown
// afterwards (0: the other kind's item of the row, see OtherKindItem); `editor`: whether that item
// has an editor that follows it.
struct ItemPath {
    const char* name;
    EditorPath how;
    ItemPathEffect effect;
    bool copy;
    int shown;
    bool editor;
};

inline constexpr ItemPath kItemPaths[] = {
    {"toolbar Add Beam", EditorPath::AddBeam, ItemPathEffect::Adds, false, 0, true},
    {"... Column", EditorPath::AddColumn, ItemPathEffect::Adds, false, 0, true},
    {"Fin plate connection ...", EditorPath::AddConnection, ItemPathEffect::Adds, false, 0, true},
    {"the project manager's Cut", EditorPath::Cut, ItemPathEffect::CutsEdited, true, 0, false},
    {"the project manager's Paste", EditorPath::Paste, ItemPathEffect::Pastes, false, 0, false},
    {"the project manager's Move Up", EditorPath::MoveUp, ItemPathEffect::MovesUp, true, 0, false},
    {"the HTML page's line", EditorPath::HTMLPageLine, ItemPathEffect::Shows, false, 13, true},
    {"the embedded page's line", EditorPath::EmbeddedPageLine, ItemPathEffect::Shows, false, 17, false},
    {"another kind's line", EditorPath::OtherKindLine, ItemPathEffect::Shows, false, 0, true},
    {"a click on the HTML page's window", EditorPath::HTMLPageWindow, ItemPathEffect::Shows, false, 13, true},
};

// The item of another kind than `edited` whose line OtherKindLine clicks: the column for a beam,
// the steel beam for the others.
inline int OtherKindItem(int edited)
{
    return edited >= 4 && edited <= 6 ? 7 : 4;
}

// The program with the shipped sample, and its editors opened, left and closed as the engineer
// does it.
class EditorPathsState : public ProgramState
{
protected:
    // The item's window shown and Edit (Alt+E) on it; the editor's form.
    QWidget* edit(int id)
    {
        TBaseItem* it = item(id);
        if (!it)
            return nullptr;
        it->Disp(true);
        settle();
        trigger("acItemEdit");
        return OpenEditorForm();
    }
    // Every open editor closed with its changes dropped.
    void closeEditorWithoutChanges()
    {
        modals.press.clear();
        for (QWidget* f = OpenEditorForm(); f; f = OpenEditorForm()) {
            if (auto* b = qobject_cast<TVTBeamEditDlg*>(f))
                for (int p = 0; p < kBeamEditPageCount; ++p)
                    b->Model().SetChanged(p, false);
            if (auto* c = qobject_cast<TQXVTStanchEditDlg*>(f))
                c->Model().SetChanged(false);
            if (auto* t = qobject_cast<TTextEditor*>(f))
                t->SetTextChanged(false);
            if (auto* s = qobject_cast<TSpliceEditDlg*>(f))
                s->SetDataChanged(false);
            if (auto* c = qobject_cast<TConnEditDlg*>(f))
                c->SetChanged(false);
            Editors().Last()->CloseEditor();
            settle();
            if (OpenEditorForm() == f)
                break;
        }
    }
    // Leaves the editor `form` by `how` (the beam editor's Steel tab for another page; the project
    // manager's line of item `other` for another item), run from the event loop as a click is. Not
    // settled.
    void leaveBy(EditorPath how, QWidget* form, int other)
    {
        RunInEventLoop([&] { leaveByNow(how, form, other); });
    }
    void leaveByNow(EditorPath how, QWidget* form, int other)
    {
        switch (how) {
        case EditorPath::Button:
            if (auto* f = qobject_cast<ui::ItemEditorFrame*>(form))
                f->ApplyButton()->click();
            else if (auto* c = qobject_cast<TConnEditDlg*>(form))
                c->ApplyButton()->click();
            else if (auto* s = qobject_cast<TSpliceEditDlg*>(form))
                s->ApplyButton()->click();
            else if (auto* t = qobject_cast<TTextEditor*>(form))
                t->ApplyButton()->click();
            break;
        case EditorPath::Escape:
            PressKey(form, Qt::Key_Escape);
            break;
        case EditorPath::Close:
            form->close();
            break;
        case EditorPath::PageChange:
            ClickTabOf(qobject_cast<TVTBeamEditDlg*>(form)->Tabs(), bpSteel);
            break;
        case EditorPath::OtherItem:
            GetProjectManager()->ListMouseDown(other - 1);
            break;
        case EditorPath::Exit:
            trigger("acFileExit");
            break;
        case EditorPath::New:
            trigger("acFileNew");
            break;
        case EditorPath::Open:
            trigger("acFileOpen");
            break;
        case EditorPath::CloseProject:
            trigger("acFileCloseProject");
            break;
        case EditorPath::AddBeam:
            trigger("acProjectAddBeam");
            break;
        case EditorPath::AddColumn:
            trigger("acProjectAddStanch");
            break;
        case EditorPath::AddConnection:
            trigger("acProjectAddFinPlateConn");
            break;
        case EditorPath::Cut:
            GetProjectManager()->CutClick();
            break;
        case EditorPath::Paste:
            GetProjectManager()->PasteClick();
            break;
        case EditorPath::MoveUp:
            GetProjectManager()->MoveUpClick();
            break;
        case EditorPath::HTMLPageLine:
        case EditorPath::EmbeddedPageLine:
        case EditorPath::OtherKindLine:
            GetProjectManager()->ListMouseDown(other - 1);
            break;
        case EditorPath::HTMLPageWindow:
            if (TBaseItem* page = item(other))
                if (QMdiSubWindow* w = pages->findHTML(page->WinNo()))
                    window().Children().Area()->setActiveSubWindow(w);
            break;
        }
    }
};

} // namespace vt::test
