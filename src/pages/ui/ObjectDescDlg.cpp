#include "pages/ui/ObjectDescDlg.h"

#include "core/MessageBoxes.h"
#include "core/TypedNumber.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/TypedText.h"
#include "pages/OLEItem.h"
#include "project/FieldDomain.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace vt
{

TObjectDescDlg::TObjectDescDlg(const QString& description, QWidget* parent)
    : QDialog(parent), given_(description)
{
    setWindowTitle(QStringLiteral("OLE Object description"));
    setObjectName(QStringLiteral("ObjectDescDlg"));
    edit_ = new QLineEdit(description, this);
    edit_->setObjectName(QStringLiteral("edObjectDesc"));
    auto* label = new QLabel(QStringLiteral("Desc:"), this);
    label->setBuddy(edit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TObjectDescDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TObjectDescDlg::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edit_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The description's domain at the key: the characters the file gives back as typed, and its
    // length.
    ui::SetFileTextForm(edit_, kOleDescDomain.textForm);
    ui::HoldTypedLength(edit_, static_cast<int>(kOleDescDomain.hi), QStringLiteral("Description"));
    ui::KeepProjectTexts(this);
    ui::ShowLabelsAsTyped(this);
    edit_->selectAll();
    resize(std::max(sizeHint().width(), edit_->fontMetrics().averageCharWidth() * 64), sizeHint().height());
}

QString TObjectDescDlg::Description() const
{
    return edit_->text();
}

void TObjectDescDlg::accept()
{
    const QString text = edit_->text();
    // An unchanged description is kept as it was given (one a project file gave longer included).
    if (text != given_)
        if (const QString why = FieldTypedProblem(kOleDescDomain, text); !why.isEmpty()) {
            WarningMsg(QStringLiteral("Invalid value entered. ") +
                       TypedFieldMessage(QStringLiteral("Description"), text, why));
            edit_->setFocus();
            return;
        }
    QDialog::accept();
}

std::optional<QString> AskObjectDescription(QWidget* parent, const QString& description)
{
    QPointer<TObjectDescDlg> dlg = new TObjectDescDlg(description, parent);
    const int result = dlg->exec();
    std::optional<QString> out;
    if (dlg && result == QDialog::Accepted)
        out = dlg->Description();
    delete dlg.data();
    return out;
}

} // namespace vt
