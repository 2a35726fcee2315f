#include "core/ui/TypedChoices.h"

#include "core/UserPrompts.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

#include <algorithm>
#include <memory>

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
