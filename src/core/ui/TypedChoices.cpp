#include "core/ui/TypedChoices.h"

#include "core/UserPrompts.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <memory>
#include <utility>

namespace vt::ui
{
namespace
{

// At most `chars` characters, or the length of the text last taken when that is longer.
class TypedLength : public QValidator
{
public:
    TypedLength(int chars, QLineEdit* edit) : QValidator(edit), chars_(chars)
    {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& t) { taken_ = static_cast<int>(t.size()); });
    }
    State validate(QString& input, int&) const override
    {
        return input.size() <= std::max(chars_, taken_) ? Acceptable : Invalid;
    }

private:
    int chars_;
    int taken_ = 0;
};

constexpr const char* kRangeField = "vtTypedRangeField";

// "from 10 % to 300 %", "from 0.50 to 30.00 with 2 decimals".
QString RangeText(const QAbstractSpinBox* box)
{
    if (auto* s = qobject_cast<const QSpinBox*>(box))
        return QStringLiteral("a whole number from %1 to %2")
            .arg(s->prefix() + QString::number(s->minimum()) + s->suffix(),
                 s->prefix() + QString::number(s->maximum()) + s->suffix());
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(box))
        return QStringLiteral("a number from %1 to %2 with at most %3 decimals")
            .arg(d->prefix() + QString::number(d->minimum(), 'f', d->decimals()) + d->suffix(),
                 d->prefix() + QString::number(d->maximum(), 'f', d->decimals()) + d->suffix())
            .arg(d->decimals());
    return QStringLiteral("a number in its range");
}

bool Unfinished(const QAbstractSpinBox* box, const QString& text)
{
    QString t = text;
    int pos = 0;
    return box->validate(t, pos) != QValidator::Acceptable;
}

void Flash(const QAbstractSpinBox* box, const QString& what)
{
    Prompts().flashMessage(QStringLiteral("Not taken"),
                           box->property(kRangeField).toString() + QStringLiteral(": takes ") +
                               RangeText(box) + QStringLiteral(" - ") + what,
                           0);
}

// Return on a value not yet in range keeps it where it was typed and says why, instead of putting
// it back and passing the key on to the dialog's default button.
class RangeKeys : public QObject
{
public:
    RangeKeys(QAbstractSpinBox* box, QLineEdit* edit) : QObject(box), box_(box), edit_(edit) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || box_->isReadOnly() ||
            !Unfinished(box_, edit_->text()))
            return false;
        Flash(box_, QStringLiteral("\"%1\" is not one, and is kept to be put right").arg(edit_->text()));
        return true;
    }

private:
    QAbstractSpinBox* box_;
    QLineEdit* edit_;
};

// Says that a notes box held to a length of line did not take a key or a text put in.
void SayLineTooLong(const QString& field, int chars)
{
    Prompts().flashMessage(QStringLiteral("Not taken"),
                           field + QStringLiteral(": a line holds at most %1 characters - the key or text "
                                                  "put in would make a line longer, and is not taken "
                                                  "(Enter starts a new line)")
                                       .arg(chars),
                           0);
}

// A key, a paste or a drop that would make a line of the notes box longer than it takes is
// refused before the box sees it: the text, its undo and the editor's record of changes stay as
// they were. (The context menu's Paste is the paste key: see KeepProjectTexts. What still comes in
// otherwise is put back once it is in.)
class LineLengthKeys : public QObject
{
public:
    LineLengthKeys(QPlainTextEdit* memo, int chars, QString field)
        : QObject(memo), memo_(memo), chars_(chars), field_(std::move(field))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Drop && !memo_->isReadOnly())
            return drop(static_cast<QDropEvent*>(e));
        if (e->type() == QEvent::InputMethod && !memo_->isReadOnly())
            return composed(static_cast<QInputMethodEvent*>(e));
        if (e->type() != QEvent::KeyPress || memo_->isReadOnly())
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        QString put;
        if (key->matches(QKeySequence::Paste)) {
            const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
            put = mime && mime->hasText() ? mime->text() : QString();
        } else if (!(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !key->text().isEmpty() &&
                   key->text().at(0).isPrint()) {
            put = key->text();
        }
        const QString text = memo_->document()->toRawText();
        const QTextCursor c = memo_->textCursor();
        int from = std::min(c.position(), c.anchor()), to = std::max(c.position(), c.anchor());
        // Backspace and Delete take the selection, or the character before or after the caret: a
        // line break taken out joins two lines.
        const bool erase = (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (erase && from == to) {
            if (key->key() == Qt::Key_Backspace)
                from = std::max(0, from - 1);
            else
                to = std::min(static_cast<int>(text.size()), to + 1);
        }
        if (put.isEmpty() && !erase)
            return false;
        QString after = text;
        after.replace(from, to - from, put);
        if (CharsPastLineLength(after, chars_) <= CharsPastLineLength(text, chars_))
            return false;
        SayLineTooLong(field_, chars_);
        return true;
    }

private:
    // A text composed (an input method's, or the rest of a text the typing guard took a
    // character out of) put in over the selection, that would make a line longer than it takes.
    bool composed(QInputMethodEvent* e)
    {
        const QString put = e->commitString();
        if (put.isEmpty())
            return false;
        const QString text = memo_->document()->toRawText();
        const QTextCursor c = memo_->textCursor();
        const int from = std::min(c.position(), c.anchor()), to = std::max(c.position(), c.anchor());
        QString after = text;
        after.replace(from, to - from, put);
        if (CharsPastLineLength(after, chars_) <= CharsPastLineLength(text, chars_))
            return false;
        e->accept();
        SayLineTooLong(field_, chars_);
        return true;
    }

    // A text dropped (at a point of the viewport) that would make a line longer than it takes.
    bool drop(QDropEvent* e)
    {
        const QMimeData* mime = e->mimeData();
        if (!mime || !mime->hasText())
            return false;
        QString after = memo_->document()->toRawText();
        const QString text = after;
        after.insert(std::clamp(memo_->cursorForPosition(e->position().toPoint()).position(), 0,
                                static_cast<int>(after.size())),
                     mime->text());
        if (CharsPastLineLength(after, chars_) <= CharsPastLineLength(text, chars_))
            return false;
        e->setDropAction(Qt::CopyAction);
        e->accept();
        SayLineTooLong(field_, chars_);
        return true;
    }

    QPlainTextEdit* memo_;
    int chars_;
    QString field_;
};

} // namespace

void KeepTypedChoice(QComboBox* box)
{
    if (!box || !box->isEditable())
        return;
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
}

void HoldTypedLength(QLineEdit* edit, int chars, const QString& field)
{
    if (!edit)
        return;
    // The length is the validator's: Qt's own limit would cut a paste to fit.
    edit->setMaxLength(32767);
    auto* length = new TypedLength(chars, edit);
    edit->setValidator(length);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [field, chars] {
        Prompts().flashMessage(QStringLiteral("Not taken"),
                               field + QStringLiteral(": at most %1 characters - the key or text pasted "
                                                      "would make it longer, and is not taken")
                                           .arg(chars),
                               0);
    });
}

qsizetype CharsPastLineLength(QStringView text, int chars)
{
    // A line ends at a line feed, and in a document's raw text at a paragraph or line separator.
    qsizetype past = 0;
    qsizetype length = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            past += std::max<qsizetype>(0, length - chars);
            length = 0;
        } else {
            ++length;
        }
    }
    return past + std::max<qsizetype>(0, length - chars);
}

void HoldTypedLineLength(QPlainTextEdit* memo, int chars, const QString& field)
{
    if (!memo || chars <= 0)
        return;
    // The text last taken, as the document holds it (raw: a non-breaking space stays one), and
    // where the last change began.
    auto held = std::make_shared<QString>(memo->document()->toRawText());
    auto changedAt = std::make_shared<int>(0);
    QObject::connect(memo->document(), &QTextDocument::contentsChange, memo,
                     [changedAt](int position, int, int) { *changedAt = position; });
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, chars, field, held, changedAt] {
        if (memo->property("vtPuttingLinesBack").toBool())
            return;
        QTextDocument* doc = memo->document();
        const QString text = doc->toRawText();
        // The program's own text (setPlainText turns the document's undo off while it sets it) is
        // taken as given; so is any change that makes no line longer past the length.
        if (!doc->isUndoRedoEnabled() ||
            CharsPastLineLength(text, chars) <= CharsPastLineLength(*held, chars)) {
            *held = text;
            return;
        }
        // Where the refused change began: the caret goes back there (putting the text back is a
        // change of its own, from the start).
        const int at = *changedAt;
        memo->setProperty("vtPuttingLinesBack", true);
        QTextCursor c(doc);
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.insertText(*held);
        c.endEditBlock();
        c.setPosition(std::clamp(at, 0, static_cast<int>(held->size())));
        memo->setTextCursor(c);
        memo->setProperty("vtPuttingLinesBack", false);
        SayLineTooLong(field, chars);
    });
    memo->installEventFilter(new LineLengthKeys(memo, chars, field));
    // (A drop comes to the box's viewport.)
    memo->viewport()->installEventFilter(new LineLengthKeys(memo, chars, field));
}

void HoldTypedRange(QAbstractSpinBox* box, const QString& field)
{
    if (!box)
        return;
    auto* edit = box->findChild<QLineEdit*>();
    if (!edit)
        return;
    box->setProperty(kRangeField, field);
    QObject::connect(edit, &QLineEdit::inputRejected, box, [box] {
        Flash(box, QStringLiteral("the key or text pasted would make it another, and is not taken"));
    });
    // A text typed that is not a value in range, and the text it was when typing stopped.
    auto typed = std::make_shared<QString>();
    auto pending = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::textEdited, box, [box, typed, pending](const QString& t) {
        *typed = t;
        *pending = Unfinished(box, t);
    });
    QObject::connect(box, &QAbstractSpinBox::editingFinished, box, [box, edit, typed, pending] {
        if (!*pending)
            return;
        *pending = false;
        if (edit->text() != *typed)
            Flash(box, QStringLiteral("\"%1\" is not one, and is put back to %2").arg(*typed, edit->text()));
    });
    box->installEventFilter(new RangeKeys(box, edit));
}

QString TypedRangeField(const QAbstractSpinBox* box)
{
    return box ? box->property(kRangeField).toString() : QString();
}

} // namespace vt::ui
