#include "core/ui/ItemEditors.h"

#include "core/MessageBoxes.h"

#include <QPointer>
#include <QWidget>

namespace vt
{

ItemEditor::~ItemEditor()
{
    Editors().Closed(this);
}

void OpenEditors::Open(ItemEditor* editor)
{
    if (!editor)
        return;
    // One editor at a time: the others close first.
    const QList<ItemEditor*> others = open_;
    for (ItemEditor* e : others)
        if (e != editor)
            e->CloseEditor();
    open_.removeAll(editor);
    open_.append(editor);
}

void OpenEditors::Add(ItemEditor* editor)
{
    if (!editor)
        return;
    open_.removeAll(editor);
    open_.append(editor);
}

void OpenEditors::Closed(ItemEditor* editor)
{
    open_.removeAll(editor);
}

ItemEditor* OpenEditors::Find(EditorKind kind) const
{
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if ((*it)->Kind() == kind)
            return *it;
    return nullptr;
}

ItemEditor* OpenEditors::Last() const
{
    return open_.isEmpty() ? nullptr : open_.last();
}

void OpenEditors::Close(EditorKind kind)
{
    if (ItemEditor* e = Find(kind)) {
        // An editor holding changes asks about them first; one the user keeps open (Cancel) stays
        // an open editor of its item.
        QPointer<QWidget> form = e->Form();
        e->CloseEditor();
        if (form && form->isVisible())
            return;
        if (form)
            Closed(e);
    }
}

bool OpenEditors::CloseOtherKinds(EditorKind keep)
{
    for (EditorKind k : {EditorKind::Beam, EditorKind::SteelCheck, EditorKind::Column, EditorKind::Text,
                         EditorKind::Conn, EditorKind::EPSplice, EditorKind::FPSplice}) {
        if (k == keep)
            continue;
        ItemEditor* ed = Find(k);
        if (!ed)
            continue;
        if (!ed->CanClose()) {
            WarnEditDialogOpen();
            FocusEditorForm(ed->Form());
            return false;
        }
        ed->CloseEditor();
    }
    return true;
}

OpenEditors& Editors()
{
    static OpenEditors editors;
    return editors;
}

void FocusEditorForm(QWidget* form)
{
    if (!form)
        return;
    form->raise();
    form->activateWindow();
    QWidget* chosen = form->focusWidget();
    (chosen ? chosen : form)->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace vt
