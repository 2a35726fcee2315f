#include "core/ui/TypedText.h"

#include "core/FileTextChars.h"
#include "core/UserPrompts.h"
#include "platform/Cp1252.h"

#include <QAbstractItemView>
#include <QAction>
#include <QChildEvent>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument> // Qt::mightBeRichText
#include <QTextEdit>
#include <algorithm>

namespace vt::ui
{

void ShowLabelsAsTyped(QWidget* root)
{
    if (!root)
        return;
    QList<QLabel*> labels = root->findChildren<QLabel*>();
    if (auto* self = qobject_cast<QLabel*>(root))
        labels.prepend(self);
    for (QLabel* l : labels)
        if (l->textFormat() == Qt::AutoText)
            l->setTextFormat(Qt::PlainText);
}

namespace
{
const char* const kGuardedProperty = "vtKeepsProjectText";

const char* const kFormProperty = "vtFileTextForm";

FileTextForm FormOf(const QWidget* w)
{
    const QVariant v = w->property(kFormProperty);
    return v.isValid() ? static_cast<FileTextForm>(v.toInt()) : FileTextForm::Free;
}

// Says which characters were refused, in a notice that takes no keys (a flash): the keys typed
// after the refused one go on landing in the text, as the notice says.
void SayRefused(const QList<char32_t>& chars, FileTextForm form)
{
    Prompts().flashMessage(
        QStringLiteral("Character not stored"),
        FileCannotHoldReason(chars, form) + QStringLiteral(": not taken. The rest of the text is kept."), 0);
}

// Cell editors a view opens later (a grid's cells) are guarded as they are made: the view's
// viewport tells its new children here, before the view's own handlers see them.
class GuardNewEditors : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // (Polished: made whole; a child just added may still be under construction.)
        if (event->type() == QEvent::ChildPolished)
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                KeepProjectTexts(w);
        return QObject::eventFilter(watched, event);
    }
};

// An input whose text is stored elsewhere (kAnyTextProperty), asked as each text comes in: an
// editor that edits a user text page's own file one moment and a project text the next follows.
bool AnyText(const QWidget* w)
{
    return w->property(kAnyTextProperty).toBool();
}

bool Guarded(QWidget* w)
{
    if (AnyText(w) || w->property(kGuardedProperty).toBool())
        return true;
    w->setProperty(kGuardedProperty, true);
    return false;
}

// The text without the characters a project file cannot hold; `cursor` (an index in the text)
// moves back by those removed before it.
QString WithoutOutside(const QString& text, int& cursor, FileTextForm form)
{
    const QList<char32_t> refused = CharsFileCannotHold(text, form);
    QString out;
    out.reserve(text.size());
    int removedBefore = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = 1;
        char32_t ch = text.at(i).unicode();
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            len = 2;
        }
        if (refused.contains(ch)) {
            if (i < cursor)
                removedBefore += int(std::min<qsizetype>(len, cursor - i));
        } else {
            out += text.mid(i, len);
        }
        i += len - 1;
    }
    cursor -= removedBefore;
    return out;
}

// The text without the characters a project file cannot hold.
QString Stripped(const QString& text, FileTextForm form)
{
    int cursor = 0;
    return WithoutOutside(text, cursor, form);
}

// Puts text in at the input's caret as typed text (replacing its selection), as a key would.
void InsertTyped(QWidget* w, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->insert(text); // (the line's validator is asked as for a key)
        return;
    }
    // A text box's other guards (the length of a notes line) see the rest as a text composed at
    // the caret, as they see a key or a paste, and may refuse it before the box takes it: put in
    // directly, it would bypass them.
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QCoreApplication::sendEvent(w, &composed);
    }
}

bool ReadOnlyInput(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(w))
        return rich->isReadOnly();
    return true;
}

// The input's standard context menu at `pos` (the input's own coordinates).
QMenu* StandardMenu(QWidget* w, const QPoint& pos)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->createStandardContextMenu();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->createStandardContextMenu(pos);
    if (auto* rich = qobject_cast<QTextEdit*>(w))
        return rich->createStandardContextMenu(pos);
    return nullptr;
}

// The Paste of an input's standard context menu: named "edit-paste", or (where Qt names none)
// its text as Qt gives it, in the language Qt speaks.
bool IsPasteAction(const QAction* a)
{
    if (a->objectName() == QLatin1String("edit-paste"))
        return true;
    const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
    return !text.isEmpty() && (text == QCoreApplication::translate("QLineEdit", "&Paste") ||
                               text == QCoreApplication::translate("QWidgetTextControl", "&Paste"));
}

// Puts the caret of the input where a drop at `pos` (the coordinates of `at`, the input or its
// viewport) lands.
void CaretToDrop(QWidget* w, QWidget* at, const QPoint& pos)
{
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->deselect();
        line->setCursorPosition(
            line->cursorPositionAt(at->isAncestorOf(line) ? line->mapFrom(at, pos) : at->mapTo(line, pos)));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setTextCursor(plain->cursorForPosition(pos));
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        rich->setTextCursor(rich->cursorForPosition(pos));
    }
}

// A key, a composed text or a paste holding a character the project file cannot hold is refused
// before the input sees it: the rest of it goes in as typed, and nothing else changes. An editor
// that counts each edit of its texts as a change (Apply, Undo, the question at Close) is then
// never marked by a key that stored nothing. Every way a text comes in asks here first: the
// context menu's Paste is the paste key (every guard of the input sees it as it sees the key),
// and a drop of a text is put in at the caret it lands at, as a paste there. (What still arrives
// otherwise is taken out once it is in the text: see KeepProjectTexts.)
class RefuseKeys : public QObject
{
public:
    // `input`: the text input guarded (the watched object itself, or the input whose viewport it
    // is).
    explicit RefuseKeys(QWidget* input, QObject* parent = nullptr)
        : QObject(parent ? parent : input), input_(input)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* at = qobject_cast<QWidget*>(watched);
        QWidget* w = input_;
        if (!at || !w)
            return false;
        if (event->type() == QEvent::ContextMenu)
            return contextMenu(w, at, static_cast<QContextMenuEvent*>(event));
        if (event->type() == QEvent::Drop)
            return drop(w, at, static_cast<QDropEvent*>(event));
        if (at != w || (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod))
            return false;
        if (ReadOnlyInput(w) || AnyText(w))
            return false;
        const FileTextForm form = FormOf(w);
        QString text;
        if (event->type() == QEvent::InputMethod) {
            text = static_cast<QInputMethodEvent*>(event)->commitString();
        } else {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
                text = mime && mime->hasText() ? mime->text() : QString();
            } else if (!(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
                text = key->text();
            }
        }
        const QList<char32_t> bad = CharsFileCannotHold(text, form);
        if (bad.isEmpty())
            return false;
        if (const QString rest = Stripped(text, form); !rest.isEmpty())
            InsertTyped(w, rest);
        SayRefused(bad, form);
        return true;
    }

private:
    // The input's own menu, its Paste sending the paste key to the input, so that a paste from
    // the menu is taken or refused exactly as the key's is. A menu the input leaves to its owner
    // (a spin box's) is left alone.
    bool contextMenu(QWidget* w, QWidget* at, QContextMenuEvent* event)
    {
        // (An editable drop-down's line leaves its menu to the drop-down, which shows the line's
        // own menu past every filter of the line: it is shown from here instead.)
        const bool dropDownLine = at != w && qobject_cast<QComboBox*>(at);
        if ((w->contextMenuPolicy() != Qt::DefaultContextMenu && !dropDownLine) || ReadOnlyInput(w) ||
            AnyText(w))
            return false;
        // (`at`: the input, its viewport, or the drop-down holding it.)
        const QPoint pos = at->isAncestorOf(w) ? w->mapFrom(at, event->pos()) : at->mapTo(w, event->pos());
        QMenu* menu = StandardMenu(w, at == w ? pos : event->pos());
        if (!menu)
            return false;
        for (QAction* a : menu->actions())
            if (IsPasteAction(a)) {
                QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
                QObject::connect(a, &QAction::triggered, w, [w] {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
                    QCoreApplication::sendEvent(w, &press);
                });
            }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
        return true;
    }

    // A text dropped with characters the file cannot hold: the rest goes in where it lands, as
    // typed; nothing at all when nothing is left.
    bool drop(QWidget* w, QWidget* at, QDropEvent* event)
    {
        const QMimeData* mime = event->mimeData();
        if (ReadOnlyInput(w) || AnyText(w) || !mime || !mime->hasText())
            return false;
        const FileTextForm form = FormOf(w);
        const QString text = mime->text();
        const QList<char32_t> bad = CharsFileCannotHold(text, form);
        if (bad.isEmpty())
            return false;
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (const QString rest = Stripped(text, form); !rest.isEmpty()) {
            CaretToDrop(w, at, event->position().toPoint());
            InsertTyped(w, rest);
        }
        SayRefused(bad, form);
        return true;
    }

    QWidget* input_;
};

// A document edit: each refused character removed where it stands, as one more edit of the text.
template <class Edit> void GuardDocument(Edit* e)
{
    QObject::connect(e, &Edit::textChanged, e, [e] {
        if (e->isReadOnly() || AnyText(e) || e->property("vtRemovingRefused").toBool())
            return;
        QTextDocument* doc = e->document();
        const QString text = doc->toPlainText();
        const FileTextForm form = FormOf(e);
        const QList<char32_t> bad = CharsFileCannotHold(text, form);
        if (bad.isEmpty())
            return;
        e->setProperty("vtRemovingRefused", true);
        QTextCursor c(doc);
        c.beginEditBlock();
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            qsizetype start = i;
            char32_t ch = text.at(i).unicode();
            if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()) {
                ch = QChar::surrogateToUcs4(text.at(i - 1), text.at(i));
                start = i - 1;
            }
            if (bad.contains(ch)) {
                c.setPosition(int(start));
                c.setPosition(int(i + 1), QTextCursor::KeepAnchor);
                c.removeSelectedText();
            }
            i = start;
        }
        c.endEditBlock();
        e->setProperty("vtRemovingRefused", false);
        SayRefused(bad, form);
    });
}
} // namespace

void KeepProjectTexts(QWidget* root)
{
    if (!root)
        return;
    QList<QLineEdit*> lines = root->findChildren<QLineEdit*>();
    if (auto* self = qobject_cast<QLineEdit*>(root))
        lines.prepend(self);
    for (QLineEdit* e : lines) {
        if (Guarded(e))
            continue;
        e->installEventFilter(new RefuseKeys(e));
        // The menu of an editable drop-down's line comes to the drop-down.
        if (auto* box = qobject_cast<QComboBox*>(e->parentWidget()); box && box->lineEdit() == e)
            box->installEventFilter(new RefuseKeys(e, box));
        // textEdited: what the user typed or pasted, not what the program set.
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
            if (AnyText(e))
                return;
            const FileTextForm form = FormOf(e);
            const QList<char32_t> bad = CharsFileCannotHold(text, form);
            if (bad.isEmpty())
                return;
            int cursor = e->cursorPosition();
            e->setText(WithoutOutside(text, cursor, form));
            e->setCursorPosition(cursor);
            SayRefused(bad, form);
        });
    }
    QList<QPlainTextEdit*> plains = root->findChildren<QPlainTextEdit*>();
    if (auto* self = qobject_cast<QPlainTextEdit*>(root))
        plains.prepend(self);
    for (QPlainTextEdit* e : plains)
        if (!Guarded(e)) {
            e->installEventFilter(new RefuseKeys(e));
            // (A menu and a drop come to the edit's viewport.)
            e->viewport()->installEventFilter(new RefuseKeys(e, e->viewport()));
            GuardDocument(e);
        }
    QList<QTextEdit*> riches = root->findChildren<QTextEdit*>();
    if (auto* self = qobject_cast<QTextEdit*>(root))
        riches.prepend(self);
    for (QTextEdit* e : riches)
        if (!Guarded(e)) {
            e->installEventFilter(new RefuseKeys(e));
            e->viewport()->installEventFilter(new RefuseKeys(e, e->viewport()));
            GuardDocument(e);
        }
    QList<QAbstractItemView*> views = root->findChildren<QAbstractItemView*>();
    if (auto* self = qobject_cast<QAbstractItemView*>(root))
        views.prepend(self);
    for (QAbstractItemView* v : views) {
        QWidget* port = v->viewport();
        if (!port || port->property("vtGuardsNewEditors").toBool())
            continue;
        port->setProperty("vtGuardsNewEditors", true);
        port->installEventFilter(new GuardNewEditors(port));
    }
}

void SetFileTextForm(QWidget* input, FileTextForm form)
{
    if (input)
        input->setProperty(kFormProperty, static_cast<int>(form));
}

FileTextForm FileTextFormOf(const QWidget* input)
{
    return input ? FormOf(input) : FileTextForm::Free;
}

bool KeepsProjectText(const QWidget* input)
{
    return input && !AnyText(input) && input->property(kGuardedProperty).toBool();
}

QString KeptOfTyped(const QWidget* input, const QString& text)
{
    if (input && AnyText(input))
        return text;
    const FileTextForm form = input ? FormOf(input) : FileTextForm::Free;
    const QList<char32_t> bad = CharsFileCannotHold(text, form);
    if (bad.isEmpty())
        return text;
    SayRefused(bad, form);
    return Stripped(text, form);
}

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace vt::ui
