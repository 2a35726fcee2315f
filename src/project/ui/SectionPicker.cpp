#include "project/ui/SectionPicker.h"

#include "core/Config.h"
#include "core/Fonts.h"
#include "core/MainLink.h"
#include "core/MsgStringList.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/ThemeStyles.h"
#include "project/SteelCatalogue.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vt
{
namespace
{

constexpr int kClientWidth = 370;
constexpr int kMinHeight = 305;
constexpr int kMaxHeight = 900;
constexpr int kSectionColumnWidth = 120;

SectionPickerDriver& driverSlot()
{
    static SectionPickerDriver d;
    return d;
}

std::function<void(int)>& helpSlot()
{
    static std::function<void(int)> h;
    return h;
}

QPushButton* memberButtonFor(QWidget* parent, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setFixedSize(40, 35);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    f.setBold(true);
    b->setFont(f);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

// Every trailing "#" removed, then blanks trimmed.
QString withoutAdvanceMark(QString s)
{
    s = s.trimmed();
    while (s.endsWith(QLatin1Char('#')))
        s = s.left(s.size() - 1).trimmed();
    return s;
}

} // namespace

TStlOrder& SharedStlListOrder()
{
    static TStlOrder order = TStlOrder::soTable;
    return order;
}

void SetSectionPickerDriver(SectionPickerDriver driver)
{
    driverSlot() = std::move(driver);
}

void SetSteelDialogHelp(std::function<void(int)> openHelp)
{
    helpSlot() = std::move(openHelp);
}

const std::function<void(int)>& SteelDialogHelp()
{
    return helpSlot();
}

TStlCheckDlg::TStlCheckDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TStlCheckDlg"));
    setWindowTitle(QStringLiteral("SELECT SECTION TO CHECK"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::SetStyleFormFont(this, InterfaceFont());

    auto* pnSecType = new QWidget(this);
    pnSecType->setObjectName(QStringLiteral("pnSecType"));
    pnSecType->setFixedWidth(72);
    lbSecTypes_ = new QListWidget(pnSecType);
    lbSecTypes_->setObjectName(QStringLiteral("lbSecTypes"));
    lbSecTypes_->setUniformItemSizes(true);
    btShow_ = new QPushButton(QStringLiteral("Show all"), pnSecType);
    btShow_->setObjectName(QStringLiteral("btShow"));
    btShow_->setAutoDefault(false);
    auto* typeLayout = new QVBoxLayout(pnSecType);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    typeLayout->addWidget(lbSecTypes_, 1);
    typeLayout->addWidget(btShow_);

    lvSections_ = new QTreeWidget(this);
    lvSections_->setObjectName(QStringLiteral("lvSections"));
    lvSections_->setColumnCount(4);
    lvSections_->setHeaderLabels(
        {QStringLiteral("Section"), QStringLiteral("- B -"), QStringLiteral("- D -"), QStringLiteral("-")});
    lvSections_->setRootIsDecorated(false);
    lvSections_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvSections_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvSections_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvSections_->header()->setStretchLastSection(false);
    lvSections_->setColumnWidth(0, kSectionColumnWidth);
    lvSections_->setColumnWidth(1, 48);
    lvSections_->setColumnWidth(2, 48);
    lvSections_->setColumnHidden(3, true); // the catalogue index
    lvSections_->headerItem()->setTextAlignment(1, Qt::AlignRight);
    lvSections_->headerItem()->setTextAlignment(2, Qt::AlignRight);

    auto* lists = new QHBoxLayout;
    lists->addWidget(pnSecType);
    lists->addWidget(lvSections_, 1);

    auto* pnDisplayOps = new QWidget(this);
    pnDisplayOps->setObjectName(QStringLiteral("pnDisplayOps"));
    auto* listBy = new QLabel(QStringLiteral("List by"), pnDisplayOps);
    rbWeight_ = new QRadioButton(QStringLiteral(" &Weight"), pnDisplayOps);
    rbDepth_ = new QRadioButton(QStringLiteral(" &Depth"), pnDisplayOps);
    rbTable_ = new QRadioButton(QStringLiteral("&Table order"), pnDisplayOps);
    listBy->setBuddy(rbWeight_);
    stAdvance_ = new QLabel(pnDisplayOps);
    stAdvance_->setObjectName(QStringLiteral("stAdvance"));
    stAdvance_->setAlignment(Qt::AlignCenter);
    stAdvance_->setAutoFillBackground(true);
    auto* radios = new QHBoxLayout;
    radios->addWidget(listBy);
    radios->addWidget(rbWeight_);
    radios->addWidget(rbDepth_);
    radios->addWidget(rbTable_);
    radios->addStretch(1);
    auto* opsLayout = new QVBoxLayout(pnDisplayOps);
    opsLayout->setContentsMargins(0, 0, 0, 0);
    opsLayout->addLayout(radios);
    opsLayout->addWidget(stAdvance_);

    btHelp_ = new QPushButton(QStringLiteral("Help"), this);
    btApply_ = new QPushButton(QStringLiteral("OK"), this);
    btApply_->setObjectName(QStringLiteral("btOK"));
    btApply_->setToolTip(QStringLiteral("Commits changes without closing dialog"));
    btApply_->setEnabled(false);
    btx1_ = memberButtonFor(this, QStringLiteral("x1"), QStringLiteral("Single section"));
    btx2_ = memberButtonFor(this, QStringLiteral("x2"), QStringLiteral("Twin section"));
    btx3_ = memberButtonFor(this, QStringLiteral("x3"), QStringLiteral("Triple section"));
    btClose_ = new QPushButton(QStringLiteral("Cancel"), this);
    btClose_->setObjectName(QStringLiteral("btCancel"));
    for (QPushButton* b : {btHelp_, btApply_, btClose_})
        b->setAutoDefault(false);
    SetButtonGlyph(btHelp_, DlgGlyph::Help);
    SetButtonGlyph(btApply_, DlgGlyph::Ok);
    SetButtonGlyph(btClose_, DlgGlyph::Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btHelp_);
    buttons->addStretch(1);
    for (QPushButton* b : {btApply_, btx1_, btx2_, btx3_, btClose_})
        buttons->addWidget(b);
    btHelp_->setEnabled(static_cast<bool>(SteelDialogHelp()));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(pnDisplayOps);
    layout->addLayout(buttons);

    // Creation: the saved height and place; the width is fixed.
    setFixedWidth(kClientWidth);
    setMinimumHeight(kMinHeight);
    setMaximumHeight(kMaxHeight);
    ui::PlaceWindow(this, QRect(SettingInt(cfgStlChkLeft), SettingInt(cfgStlChkTop), kClientWidth,
                                std::clamp(SettingInt(cfgStlChkHeight), kMinHeight, kMaxHeight)));

    QString s = GetSettingStr(cfgSteelSecTypes);
    if (s.size() < 2) {
        s = SteelCatalogue().Codes();
        SetSettingStr(cfgSteelSecTypes, s);
    }
    const QString loaded = SteelCatalogue().Codes();
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (!loaded.contains(s.at(i)))
            s.remove(i, 1);
    lbSecList_ = s;
    chCurSel_ = s.isEmpty() ? QChar() : s.at(0);

    switch (SharedStlListOrder()) {
    case TStlOrder::soWeight:
        rbWeight_->setChecked(true);
        listOrder_ = TStlOrder::soWeight;
        break;
    case TStlOrder::soDepth:
        rbDepth_->setChecked(true);
        listOrder_ = TStlOrder::soDepth;
        break;
    default:
        rbTable_->setChecked(true);
        listOrder_ = TStlOrder::soCheck;
        break;
    }
    stAdvance_->clear();

    connect(rbWeight_, &QRadioButton::clicked, this, [this] { orderChosen(TStlOrder::soWeight); });
    connect(rbDepth_, &QRadioButton::clicked, this, [this] { orderChosen(TStlOrder::soDepth); });
    connect(rbTable_, &QRadioButton::clicked, this, [this] { orderChosen(TStlOrder::soCheck); });
    connect(lbSecTypes_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClickTypeRow(item ? lbSecTypes_->row(item) : -1); });
    connect(btShow_, &QPushButton::clicked, this, [this] { showAllOrSelected(); });
    connect(lvSections_, &QTreeWidget::itemClicked, this, [this] { sectionClicked(); });
    connect(lvSections_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (prepared_)
            sectionClicked();
    });
    connect(btApply_, &QPushButton::clicked, this, [this] { memberButton(1); });
    connect(btx1_, &QPushButton::clicked, this, [this] { memberButton(1); });
    connect(btx2_, &QPushButton::clicked, this, [this] { memberButton(2); });
    connect(btx3_, &QPushButton::clicked, this, [this] { memberButton(3); });
    connect(btClose_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp_, &QPushButton::clicked, this, [this] {
        emit helpRequested(kHelpContext);
        if (SteelDialogHelp())
            SteelDialogHelp()(kHelpContext);
    });

    SetShow3Buttons(true);
}

TStlCheckDlg::~TStlCheckDlg()
{
    Editors().Closed(this);
}

void TStlCheckDlg::SetShow3Buttons(bool value)
{
    fShow3Buttons_ = value;
    for (QPushButton* b : {btx1_, btx2_, btx3_})
        b->setVisible(value);
    btApply_->setVisible(!value);
    if (!value) {
        btApply_->setEnabled(true);
        StripSecCodesFGYZ(lbSecList_);
        if (!lbSecList_.contains(chCurSel_))
            chCurSel_ = lbSecList_.isEmpty() ? QChar() : lbSecList_.at(0);
    }
}

void TStlCheckDlg::Prepare()
{
    if (prepared_)
        return;
    const QColor hot = ToQColor(ActiveThemeStyle().hotButton);
    QPalette p = stAdvance_->palette();
    p.setColor(QPalette::Window, hot);
    p.setColor(QPalette::WindowText, ReadableOn(p.color(QPalette::ButtonText), hot, 4.5));
    stAdvance_->setPalette(p);

    if (!initSecName_.isEmpty()) {
        TStlSection* sec = FindSection(initSecName_);
        if (sec) {
            if (!lbSecList_.contains(sec->SecCode()))
                lbSecList_ += sec->SecCode();
            chCurSel_ = sec->SecCode();
            initSecName_ = sec->LongName();
        } else {
            chCurSel_ = lbSecList_.isEmpty() ? QChar() : lbSecList_.at(0);
            initSecName_.clear();
        }
    }
    fillTypeList();
    fillSections(chCurSel_, initSecName_);
    prepared_ = true;
}

QString TStlCheckDlg::SelectedSectionName() const
{
    const QList<QTreeWidgetItem*> sel = lvSections_->selectedItems();
    if (sel.isEmpty())
        return {};
    return withoutAdvanceMark(sel.first()->text(0));
}

QChar TStlCheckDlg::selectedTypeLetter() const
{
    const int row = lbSecTypes_->currentRow();
    if (row < 0 || row >= lbSecList_.size() || !lbSecTypes_->currentItem() ||
        !lbSecTypes_->currentItem()->isSelected())
        return QChar();
    return lbSecList_.at(row);
}

void TStlCheckDlg::fillTypeList()
{
    const QSignalBlocker block(lbSecTypes_);
    lbSecTypes_->clear();
    for (QChar c : std::as_const(lbSecList_)) {
        auto* item =
            new QListWidgetItem(QLatin1Char(' ') + SectionTypeCode(c) + QLatin1Char(' '), lbSecTypes_);
        item->setTextAlignment(Qt::AlignCenter);
    }
    const int row = static_cast<int>(lbSecList_.indexOf(chCurSel_));
    lbSecTypes_->setCurrentRow(chCurSel_.isNull() ? -1 : row);
    if (row < 0 || chCurSel_.isNull())
        lbSecTypes_->clearSelection();
}

void TStlCheckDlg::fillSections(QChar letter, const QString& target)
{
    QString t = target;
    if (!lvSections_->selectedItems().isEmpty() && lvSections_->currentItem())
        t = lvSections_->currentItem()->text(0);

    MsgStringList lines;
    if (!letter.isNull()) {
        const Msg id = rbWeight_->isChecked()  ? Msg::wmGetSectionsByWeight
                       : rbDepth_->isChecked() ? Msg::wmGetSectionsByDepth
                                               : Msg::wmGetSectionsByTable;
        SendToMain(id, letter.unicode(), ObjectResult(&lines));
    }

    const QSignalBlocker block(lvSections_);
    lvSections_->clear();
    const QFontMetrics fm(lvSections_->font());
    int width = lvSections_->columnWidth(0);
    for (const QString& line : std::as_const(lines.Strings)) {
        const QStringList f = line.split(QLatin1Char(','));
        auto* item = new QTreeWidgetItem(lvSections_);
        item->setText(0, f.value(0));
        item->setText(1, f.value(1) + QLatin1Char(' '));
        item->setText(2, f.value(2) + QLatin1Char(' '));
        item->setText(3, f.value(3));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        width = std::max(width, fm.horizontalAdvance(f.value(0)) + 10);
    }
    lvSections_->setColumnWidth(0, width);

    if (!t.isEmpty()) {
        for (int i = 0; i < lvSections_->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = lvSections_->topLevelItem(i);
            if (item->text(0) == t) {
                lvSections_->setCurrentItem(item);
                item->setSelected(true);
                lvSections_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
                break;
            }
        }
    }
    if (lvSections_->selectedItems().isEmpty() && lvSections_->topLevelItemCount() > 0) {
        lvSections_->setCurrentItem(lvSections_->topLevelItem(0));
        lvSections_->topLevelItem(0)->setSelected(true);
    }
    lvSections_->setFocus();
}

void TStlCheckDlg::orderChosen(TStlOrder order)
{
    listOrder_ = order;
    if (!lvSections_->selectedItems().isEmpty()) {
        remembered_[chCurSel_] = SelectedSectionName();
        fillSections(chCurSel_, remembered_.value(chCurSel_));
    }
}

void TStlCheckDlg::ClickTypeRow(int row)
{
    if (row >= 0 && row < lbSecList_.size()) {
        lbSecTypes_->setCurrentRow(row);
        chCurSel_ = lbSecList_.at(row);
        const QSignalBlocker block(lvSections_);
        lvSections_->clearSelection();
        lvSections_->setCurrentItem(nullptr);
        fillSections(chCurSel_, remembered_.value(chCurSel_));
    }
    btApply_->setEnabled(true);
}

void TStlCheckDlg::ClickSectionRow(int row)
{
    if (row < 0 || row >= lvSections_->topLevelItemCount())
        return;
    lvSections_->setCurrentItem(lvSections_->topLevelItem(row));
    sectionClicked();
}

void TStlCheckDlg::showAllOrSelected()
{
    QChar letter = selectedTypeLetter();
    const QString target = SelectedSectionName();
    if (!letter.isNull())
        remembered_[letter] = target;
    if (btShow_->text() == QLatin1String("Show all")) {
        lbSecList_ = SteelCatalogue().Codes();
        btShow_->setText(QStringLiteral("Show sel"));
    } else {
        lbSecList_ = GetSettingStr(cfgSteelSecTypes);
        btShow_->setText(QStringLiteral("Show all"));
    }
    if (!fShow3Buttons_)
        StripSecCodesFGYZ(lbSecList_);
    if (letter.isNull() || !lbSecList_.contains(letter))
        letter = lbSecList_.isEmpty() ? QChar() : lbSecList_.at(0);
    chCurSel_ = letter;
    fillTypeList();
    {
        const QSignalBlocker block(lvSections_);
        lvSections_->clearSelection();
        lvSections_->setCurrentItem(nullptr);
    }
    fillSections(chCurSel_, remembered_.contains(chCurSel_) ? remembered_.value(chCurSel_) : target);
}

void TStlCheckDlg::sectionClicked()
{
    const QList<QTreeWidgetItem*> sel = lvSections_->selectedItems();
    const QString name = SelectedSectionName();
    remembered_[chCurSel_] = name;
    const QString caption = sel.isEmpty() ? QString() : sel.first()->text(0).trimmed();
    if (caption.endsWith(QLatin1Char('#')))
        stAdvance_->setText(QStringLiteral("# Advance section - check availability"));
    else if (name.startsWith(QLatin1Char('!')))
        stAdvance_->setText(QStringLiteral("! Slender section"));
    else
        stAdvance_->clear();
    btApply_->setEnabled(true);
}

void TStlCheckDlg::memberButton(int count)
{
    fCount_ = count;
    accept();
}

void TStlCheckDlg::done(int r)
{
    if (placed_ || isVisible()) {
        SetSettingInt(cfgStlChkLeft, x());
        SetSettingInt(cfgStlChkTop, y());
        SetSettingInt(cfgStlChkHeight, height());
    }
    SharedStlListOrder() = listOrder_;
    Editors().Closed(this);
    QDialog::done(r);
}

void TStlCheckDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Prepare();
    placed_ = true;
    fLastMonitorNo_ = -1;
    QTimer::singleShot(0, this, [this] { exitSizeMove(); });
    lvSections_->setFocus();
}

void TStlCheckDlg::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (placed_)
        QTimer::singleShot(0, this, [this] { exitSizeMove(); });
}

void TStlCheckDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (placed_)
        QTimer::singleShot(0, this, [this] { exitSizeMove(); });
}

void TStlCheckDlg::exitSizeMove()
{
    const int monitor = ui::FormMonitorIndex(this);
    if (monitor != fLastMonitorNo_) {
        fLastMonitorNo_ = monitor;
        ui::PlaceWindow(this, std::nullopt, parentWidget());
    }
}

int SelectSectionToCheck(QString& name, int& count)
{
    TStlCheckDlg dlg(QApplication::activeWindow());
    dlg.SetCount(count);
    dlg.SetShow3Buttons(count > 0);
    dlg.SetInitSecName(SpacedSizeText(name));
    Editors().Add(&dlg);
    int result = 0;
    if (driverSlot()) {
        dlg.Prepare();
        driverSlot()(dlg);
        result = dlg.result() == QDialog::Accepted ? mrOk : mrCancel;
    } else {
        result = dlg.exec() == QDialog::Accepted ? mrOk : mrCancel;
    }
    if (result == mrOk) {
        if (dlg.Count() > 0)
            count = dlg.Count();
        QString s = dlg.SelectedSectionName();
        while (s.startsWith(QLatin1Char('!')))
            s.remove(0, 1);
        name = s.trimmed();
    }
    return result;
}

} // namespace vt
