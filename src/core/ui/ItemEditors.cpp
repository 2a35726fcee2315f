#include "core/ui/ItemEditors.h"

#include "core/MainLink.h"
#include "core/ui/TypedText.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <algorithm>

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
    // Its pages show typed texts (a location, a description, a section name as read) as typed,
    // and its inputs take only what the project file can hold.
    ui::ShowLabelsAsTyped(editor->Form());
    ui::KeepProjectTexts(editor->Form());
}

void OpenEditors::Add(ItemEditor* editor)
{
    if (!editor)
        return;
    open_.removeAll(editor);
    open_.append(editor);
    ui::ShowLabelsAsTyped(editor->Form());
    ui::KeepProjectTexts(editor->Form());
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

bool OpenEditors::Holds(const ItemEditor* editor) const
{
    return editor && std::find(open_.cbegin(), open_.cend(), editor) != open_.cend();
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
        // An editor holding changes asks its own question (Apply changes, Abandon changes or
        // Cancel) as it closes; Cancel keeps it open on its item, and the other editor does not open.
        const bool holdsChanges = !ed->CanClose();
        QPointer<QWidget> form = ed->Form();
        ed->CloseEditor();
        if (holdsChanges && form && form->isVisible()) {
            FocusEditorForm(form);
            ShowItemStillEdited(*ed, 0);
            return false;
        }
    }
    return true;
}

OpenEditors& Editors()
{
    static OpenEditors editors;
    return editors;
}

void ShowItemStillEdited(const ItemEditor& editor, int asked)
{
    const int kept = editor.ItemId();
    if (kept <= 0 || kept == asked)
        return;
    PostToMain(Msg::wmShowItem, kept, 0);
    // A box still open under the question (a field's refusal as the field lost the keys to the
    // click) keeps the main window in the request that asked, which ignores the message: it is
    // posted again once that box has gone.
    if (QWidget* box = QApplication::activeModalWidget())
        QObject::connect(box, &QObject::destroyed, [kept] { PostToMain(Msg::wmShowItem, kept, 0); });
}

namespace
{

// Hands keys typed as an editor opens to the editor (CatchKeysTypedAsEditorOpens).
class KeyCatcher : public QObject
{
public:
    static constexpr const char* kName = "KeysTypedAsEditorOpens";
    explicit KeyCatcher(QWidget* form) : QObject(form), form_(form)
    {
        setObjectName(QString::fromLatin1(kName));
        clock_.start();
        qApp->installEventFilter(this);
    }
    ~KeyCatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            stop();
            return false;
        }
        if (forwarding_ ||
            (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        if (!form_ || !form_->isVisible() || QApplication::activeModalWidget() || clock_.elapsed() > 1500) {
            stop();
            return false;
        }
        if (w->window() == form_) {
            // The editor has the keys itself: what follows reaches it without help.
            if (type == QEvent::KeyPress)
                stop();
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        // The letting go of a key pressed before (the key that opened the editor) stays where it was.
        if (type == QEvent::KeyRelease && !pressed_.contains(key->key()))
            return false;
        // Typed for the editor: the window it arrived at does nothing with it.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        QWidget* target = form_->focusWidget() ? form_->focusWidget() : form_.data();
        if (type == QEvent::KeyPress)
            pressed_.insert(key->key());
        QKeyEvent copy(type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       static_cast<quint16>(key->count()));
        forwarding_ = true;
        QApplication::sendEvent(target, &copy);
        forwarding_ = false;
        return true;
    }

private:
    void stop()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> form_;
    QElapsedTimer clock_;
    QSet<int> pressed_; // keys whose press was handed on
    bool forwarding_ = false;
};

QLineEdit* textBoxOf(QWidget* w)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    if (auto* box = qobject_cast<QAbstractSpinBox*>(w))
        return box->findChild<QLineEdit*>();
    return nullptr;
}

} // namespace

void KeepOpeningTextUnselected(QWidget* form)
{
    if (!form)
        return;
    if (QLineEdit* edit = textBoxOf(form->focusWidget()); edit && edit->hasSelectedText()) {
        edit->deselect();
        edit->end(false);
    }
}

void CatchKeysTypedAsEditorOpens(QWidget* form)
{
    if (!form)
        return;
    // One catcher for the form at a time.
    for (QObject* old :
         form->findChildren<QObject*>(QString::fromLatin1(KeyCatcher::kName), Qt::FindDirectChildrenOnly))
        delete old;
    new KeyCatcher(form);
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
