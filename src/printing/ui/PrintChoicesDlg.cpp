#include "printing/ui/PrintChoicesDlg.h"

#include "core/Fonts.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/FormPlacement.h"
#include "project/ItemList.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace vt
{

TPrintChoicesDlg::TPrintChoicesDlg(const PrintChoices& choices, QWidget* parent)
    : QDialog(parent), choices_(choices)
{
    setWindowTitle(QStringLiteral("Print Project: add/remove items"));
    ui::SetStyleFormFont(this, InterfaceFont());
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("Tick the sheets that Print Project prints:")));
    summary_ = new QCheckBox(QStringLiteral("Print Project includes summary"));
    summary_->setObjectName(QStringLiteral("cbSummary"));
    summary_->setChecked(choices.includeSummary);
    top->addWidget(summary_);

    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    for (const PrintChoiceItem& item : choices.items) {
        auto* line = new QLabel(item.line);
        QFont f = line->font();
        f.setBold(true);
        line->setFont(f);
        line->setTextFormat(Qt::PlainText);
        rows->addWidget(line);
        auto* options = new QHBoxLayout;
        options->addSpacing(24);
        for (const PrintChoiceOption& o : item.options) {
            auto* box = new QCheckBox(o.desc);
            box->setObjectName(QStringLiteral("cbItem%1Option%2").arg(item.itemId).arg(o.option));
            box->setChecked(o.marked);
            options->addWidget(box);
            boxes_[{item.itemId, o.option}] = box;
        }
        if (item.options.empty())
            options->addWidget(new QLabel(QStringLiteral("(nothing to print)")));
        options->addStretch(1);
        rows->addLayout(options);
    }
    rows->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    top->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    SetButtonGlyph(ok, DlgGlyph::Ok);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Ca&ncel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btCancel"));
    SetButtonGlyph(cancel, DlgGlyph::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);

    // As tall as the list needs, within the screen.
    const int want = list->sizeHint().height() + 160;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int most = screen ? screen->availableGeometry().height() * 4 / 5 : 600;
    resize(std::max(list->sizeHint().width() + 60, 420), std::clamp(want, 240, std::max(240, most)));
}

PrintChoices TPrintChoicesDlg::Choices() const
{
    PrintChoices out = choices_;
    out.includeSummary = summary_->isChecked();
    for (PrintChoiceItem& item : out.items)
        for (PrintChoiceOption& o : item.options)
            if (const QCheckBox* box = OptionBox(item.itemId, o.option))
                o.marked = box->isChecked();
    return out;
}

QCheckBox* TPrintChoicesDlg::OptionBox(int itemId, int option) const
{
    const auto it = boxes_.find({itemId, option});
    return it == boxes_.end() ? nullptr : it->second;
}

int EditPrintChoices(TItemList& items, QWidget* parent)
{
    TPrintChoicesDlg dlg(GatherPrintChoices(items), parent);
    const int result = dlg.exec();
    if (result == QDialog::Accepted)
        StorePrintChoices(items, dlg.Choices());
    return result;
}

} // namespace vt
