#include "core/ui/TypedChoices.h"

#include "core/UserPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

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

} // namespace vt::ui
