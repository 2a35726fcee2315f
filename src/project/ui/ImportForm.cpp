#include "project/ui/ImportForm.h"

#include "core/Fonts.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/HintList.h"
#include "project/ItemList.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace vt
{

namespace
{

constexpr int kRightPanelWidth = 230;

const QString kNowSelect = QStringLiteral("<-  Now select the required items from this list");
const QString kAddCaption = QStringLiteral("Add selected items to current project");

void ShowError(const QString& context, const std::exception& e)
{
    TaskMessage(QStringLiteral("Error"), context + QString::fromUtf8(e.what()), {}, pbOk, PromptIcon::Error,
                0, {}, 0);
}

// The project extensions of the settings: lower case, without dots, no empty ones.
QStringList ExtensionList(const QString& setting)
{
    QStringList out;
    for (const QString& e : setting.toLower().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString t = e.trimmed();
        while (t.startsWith(QLatin1Char('.')))
            t.remove(0, 1);
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

} // namespace

QString TImportForm::ImportFilter(const QString& projectExtensions)
{
    QStringList exts = ExtensionList(projectExtensions);
    exts << QStringLiteral("qxw") << QStringLiteral("prj");
    const QString masks = QStringLiteral("*.") + exts.join(QStringLiteral(";*."));
    return QStringLiteral("Project files (") + masks + QStringLiteral("),") + masks +
           QStringLiteral(",All files,*.*");
}

TImportForm::TImportForm(TItemList& list, QWidget* parent) : QDialog(parent), list_(list)
{
    setObjectName(QStringLiteral("ImportForm"));
    setWindowTitle(QStringLiteral("Add item(s) from another project"));
    ui::SetStyleFormFont(this, InterfaceFont());

    listBox1_ = new ui::THintList(this);
    listBox1_->setObjectName(QStringLiteral("ListBox1"));
    listBox1_->setHintColor(QColor(0xFF, 0xFF, 0x00));
    listBox1_->setSelectionMode(QAbstractItemView::NoSelection);

    advListBox1_ = new QListWidget(this);
    advListBox1_->setObjectName(QStringLiteral("AdvListBox1"));
    advListBox1_->setSelectionMode(QAbstractItemView::MultiSelection);

    auto* right = new QWidget(this);
    right->setFixedWidth(kRightPanelWidth);
    lNowSelect_ = new QLabel(kNowSelect, right);
    lNowSelect_->setObjectName(QStringLiteral("lNowSelect"));
    lNowSelect_->setToolTip(QStringLiteral("Choose file first"));
    lNowSelect_->setAutoFillBackground(true);
    btOpen_ = new QPushButton(QStringLiteral("Choose project file to import from"), right);
    btOpen_->setObjectName(QStringLiteral("btOpen"));
    btOpen_->setToolTip(QStringLiteral("Choose file to import from"));
    btAdd_ = new QPushButton(kAddCaption, right);
    btAdd_->setObjectName(QStringLiteral("btAdd"));
    btAdd_->setToolTip(QStringLiteral("Select file first"));
    btAdd_->setEnabled(false);
    btHelp_ = new QPushButton(QStringLiteral("Help"), right);
    btHelp_->setObjectName(QStringLiteral("btHelp"));
    btClose_ = new QPushButton(QStringLiteral("Close"), right);
    btClose_->setObjectName(QStringLiteral("btClose"));
    for (QPushButton* b : {btOpen_, btAdd_, btHelp_, btClose_}) {
        b->setFixedWidth(kRightPanelWidth);
        b->setAutoDefault(false);
    }

    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addStretch(1);
    rightLayout->addWidget(lNowSelect_);
    rightLayout->addStretch(1);
    rightLayout->addWidget(btOpen_);
    rightLayout->addWidget(btAdd_);
    rightLayout->addStretch(2);
    rightLayout->addWidget(btHelp_);
    rightLayout->addWidget(btClose_);

    auto* left = new QVBoxLayout;
    left->addWidget(listBox1_, 1);
    left->addWidget(advListBox1_, 3);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addWidget(right);
    resize(640, 420);
    fitFonts();

    connect(btOpen_, &QPushButton::clicked, this, [this] {
        try {
            ChooseFile();
        } catch (const std::exception& e) {
            ShowError(QStringLiteral("Import file error: "), e);
        }
    });
    connect(btAdd_, &QPushButton::clicked, this, [this] {
        try {
            AddSelected();
        } catch (const std::exception& e) {
            ShowError(QStringLiteral("Import add items error: "), e);
        }
    });
    connect(btHelp_, &QPushButton::clicked, this, [this] { emit helpRequested(kImportFormHelpContext); });
    connect(btClose_, &QPushButton::clicked, this, &QDialog::accept);
    connect(advListBox1_, &QListWidget::itemChanged, this, &TImportForm::checkChanged);
}

TImportForm::~TImportForm() = default;

// The label's font one point smaller at a time until its text fits the right panel (not below 8
// points); the add button's until its caption fits the button less its height (not below 6).
void TImportForm::fitFonts()
{
    QFont lf = lNowSelect_->font();
    while (lf.pointSize() > 8 && QFontMetrics(lf).horizontalAdvance(kNowSelect) > kRightPanelWidth)
        lf.setPointSize(lf.pointSize() - 1);
    lNowSelect_->setFont(lf);
    QFont bf = btAdd_->font();
    const int room = kRightPanelWidth - btAdd_->sizeHint().height();
    while (bf.pointSize() > 6 && QFontMetrics(bf).horizontalAdvance(kAddCaption) > room)
        bf.setPointSize(bf.pointSize() - 1);
    btAdd_->setFont(bf);
}

void TImportForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (listBox1_->count() == 0)
        listBox1_->addItem(QStringLiteral("Press button below to select file"));
}

void TImportForm::ChooseFile()
{
    listBox1_->clear();
    const QStringList exts = ExtensionList(GetSettingStr(cfgPrjExtensions));
    FileDialogArgs args;
    args.title = QStringLiteral("Select file to copy items from");
    args.defaultFolder = GetSettingStr(cfgPrjDir);
    args.defaultExtension = exts.isEmpty() ? QStringLiteral("vt7") : exts.constFirst();
    args.filter = ImportFilter(GetSettingStr(cfgPrjExtensions));
    args.mustExist = true;
    const QStringList chosen = Prompts().openFileDialog(args);
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return;
    const QString fileName = chosen.constFirst();
    const ImportHeaderCheck check = CheckImportHeader(fileName);
    if (!check.accepted) {
        TaskMessage(QStringLiteral("Error"), QStringLiteral("Vantrose 7 cannot import items from this file"),
                    QStringLiteral("Error code ") + QString::number(check.code), pbOk, PromptIcon::Error, 0,
                    {}, 0);
        return;
    }
    LoadImportFile(fileName);
}

void TImportForm::LoadImportFile(const QString& fileName)
{
    btAdd_->setEnabled(false);
    listBox1_->clear();
    {
        const QSignalBlocker block(advListBox1_);
        advListBox1_->clear();
    }
    data_ = ImportFileData{};
    importFileName_ = fileName;
    data_ = vt::LoadImportFile(fileName);
    listBox1_->addItems(data_.info);
    {
        const QSignalBlocker block(advListBox1_);
        for (const ImportGroup& g : data_.groups) {
            auto* item = new QListWidgetItem(ShowControlChars(g.caption), advListBox1_); // as typed
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    if (advListBox1_->count() > 0) {
        setWindowTitle(fileName);
        btOpen_->hide();
        QPalette p = lNowSelect_->palette();
        p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
        lNowSelect_->setPalette(p);
        lNowSelect_->setToolTip(QStringLiteral("Click on checkbox[es] to select"));
    }
}

// Ticking selects exactly the ticked lines; Add needs at least one.
void TImportForm::checkChanged(QListWidgetItem*)
{
    if (updatingChecks_)
        return;
    int ticked = 0;
    {
        const QSignalBlocker block(advListBox1_);
        for (int i = 0; i < advListBox1_->count(); ++i) {
            QListWidgetItem* it = advListBox1_->item(i);
            const bool on = it->checkState() == Qt::Checked;
            it->setSelected(on);
            ticked += on ? 1 : 0;
        }
    }
    btAdd_->setEnabled(ticked > 0);
    btAdd_->setToolTip(ticked > 0 ? QStringLiteral("Press to add items")
                                  : QStringLiteral("Select one or more items first"));
}

void TImportForm::AddSelected()
{
    std::vector<int> chosen;
    {
        const QSignalBlocker block(advListBox1_);
        for (int i = 0; i < advListBox1_->count(); ++i) {
            QListWidgetItem* it = advListBox1_->item(i);
            if (it->checkState() != Qt::Checked)
                continue;
            chosen.push_back(i);
            it->setCheckState(Qt::Unchecked);
            it->setSelected(false);
        }
    }
    btAdd_->setEnabled(false);
    btAdd_->setToolTip(QStringLiteral("Select one or more items first"));
    if (!chosen.empty())
        AddImportItems(list_, data_, chosen);
}

void ShowImportForm(QWidget* parent, const std::function<void(int helpContext)>& openHelp)
{
    TImportForm form(GetItemList(), parent);
    if (openHelp)
        QObject::connect(&form, &TImportForm::helpRequested, &form, [&openHelp](int c) { openHelp(c); });
    form.exec();
}

} // namespace vt
