#pragma once

// The program's item editors driven as the engineer drives them, for the tests of the ways out of
// an editor holding changes: the open editor's form, an item's saved lines, a line edit typed
// into, a key or a tab click, and each path that leaves the editor (its Apply button, Escape,
// Close, another page, another item, File > Exit, New, Open and Close).

#include "ProgramStateFixture.h"

#include "columns/ui/ColumnEditDlg.h"
#include "connections/ui/ConnEditDlg.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/ItemEditors.h"
#include "notes/ui/TextEditor.h"
#include "project/ItemList.h"
#include "project/ui/ItemEditorFrame.h"
#include "shell/ui/PrjMgr.h"
#include "splices/ui/SpliceEditDlg.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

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

// The ways out of an editor holding changes.
enum class EditorPath { Button, Escape, Close, PageChange, OtherItem, Exit, New, Open, CloseProject };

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
    // manager's line of item `other` for another item). Not settled.
    void leaveBy(EditorPath how, QWidget* form, int other)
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
        }
    }
};

} // namespace vt::test
