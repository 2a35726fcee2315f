#include "loads/ui/BringForwardPicker.h"

#include "core/Config.h"
#include "core/Fonts.h"
#include "core/MainLink.h"
#include "core/MsgStringList.h"
#include "core/NumberText.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedChoices.h"
#include "core/ui/TypedText.h"
#include "loads/LoadGrid.h"
#include "project/ItemTypes.h"
#include "project/ui/SectionPicker.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt
{
namespace
{

BringForwardDriver& driverSlot()
{
    static BringForwardDriver d;
    return d;
}

// The 1-based position of the last blank; 0 when none.
qsizetype lastBlank(const QString& s)
{
    return s.lastIndexOf(QLatin1Char(' ')) + 1;
}

// The sign that a description taken from another item was cut.
constexpr char16_t kCutSign = 0x2026; // HORIZONTAL ELLIPSIS, in Windows-1252 too

// The start of a source's text that a description keeps when the source's text goes on past it:
// the words kept whole, then the cut sign, in at most `room` characters. A kind word too long for
// the room is shortened first as the uncut descriptions are ("Beam:" to "Bm:", "Column:" to
// "Col:": `count` characters from `at`).
QString CutMarked(QString kept, qsizetype room, qsizetype at, qsizetype count)
{
    kept = kept.trimmed();
    if (kept.size() + 1 > room && count > 0)
        kept.remove(at, count);
    while (kept.size() + 1 > room) {
        const qsizetype blank = kept.lastIndexOf(QLatin1Char(' '));
        kept = blank > kept.indexOf(QLatin1Char(':')) + 1 ? kept.left(blank).trimmed() : kept.left(room - 1);
    }
    return kept + QChar(kCutSign);
}

} // namespace

void SetBringForwardDriver(BringForwardDriver driver)
{
    driverSlot() = std::move(driver);
}

QString BringForwardDesc(const QString& rowText, int reactNo)
{
    QString s = rowText;
    const qsizetype bracket = s.lastIndexOf(QLatin1Char('['));
    if (bracket >= 0)
        s = s.left(bracket);
    if (const qsizetype at = s.indexOf(QLatin1String("Beam:")); at >= 0) {
        const QString whole = s.mid(at).trimmed();
        s = s.mid(at, 23);
        qsizetype p = lastBlank(s);
        if (p <= 6 || p == 23)
            p = 22;
        s = s.left(p);
        const QString suffix = QStringLiteral(": R") + QString::number(reactNo);
        if (s.trimmed().size() < whole.size())
            return CutMarked(s, 24 - suffix.size(), 1, 2) + suffix; // 24 characters in all
        if (s.size() > 20)
            s.remove(1, 2); // "Beam:" becomes "Bm:"
        return s + suffix;
    }
    if (const qsizetype at = s.indexOf(QLatin1String("Column:")); at >= 0) {
        const QString whole = s.mid(at).trimmed();
        s = s.mid(at, 28);
        qsizetype p = lastBlank(s);
        if (p <= 8 || p == 28)
            p = 27;
        if (s.trimmed().size() < whole.size())
            return CutMarked(s.left(p), 25, 3, 3);
        if (p > 24)
            s.remove(3, 3); // "Column:" becomes "Col:"
        return s;
    }
    if (const qsizetype at = s.indexOf(QLatin1String("post/stud:")); at >= 0) {
        const QString whole = s.mid(at).trimmed();
        s = s.mid(at, 28);
        if (!s.isEmpty() && s.at(0).isLower())
            s[0] = s.at(0).toUpper();
        qsizetype p = lastBlank(s);
        if (p <= 8 || p > 24)
            p = 24;
        s = s.left(p);
        if (s.trimmed().size() < whole.size())
            return CutMarked(s, 25, 0, 0);
        return s;
    }
    return {};
}

QString StepPositionByKey(const QString& text, int key, bool* handled)
{
    const double step = LengthKeyStep(key);
    if (handled)
        *handled = step != 0;
    if (step == 0)
        return text;
    return FloatToStrDP(2, false, ParseFloatStr(text) + step);
}

QString StepPositionByArrow(const QString& text, bool up)
{
    return FloatToStrDP(1, false, ParseFloatStr(text) + (up ? 0.1 : -0.1));
}

TBFBeamDialog::TBFBeamDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBFBeamDialog"));
    setWindowTitle(QStringLiteral("SELECT LOAD TO BRING FORWARD"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::SetStyleFormFont(this, InterfaceFont());

    listBox_ = new QListWidget(this);
    listBox_->setObjectName(QStringLiteral("ListBox1"));
    listBox_->setMinimumHeight(226);

    rgReact_ = new QGroupBox(QStringLiteral("Apply reaction"), this);
    rgReact_->setObjectName(QStringLiteral("rgReact"));
    rgReact_->setToolTip(QStringLiteral("Ignored if you select a column or timber post"));
    rbR1_ = new QRadioButton(QStringLiteral("R&1"), rgReact_);
    rbR2_ = new QRadioButton(QStringLiteral("R&2"), rgReact_);
    rbR1_->setChecked(true);
    auto* reactLayout = new QHBoxLayout(rgReact_);
    reactLayout->addWidget(rbR1_);
    reactLayout->addWidget(rbR2_);

    aeFrom_ = new QLineEdit(QStringLiteral("0"), this);
    aeFrom_->setObjectName(QStringLiteral("aeFrom"));
    ui::HoldTypedLength(aeFrom_, 5, QStringLiteral("Position where the load acts"));
    aeFrom_->setFixedWidth(56);
    aeFrom_->setToolTip(QStringLiteral("Position where load acts on supporting member "));
    aeFrom_->installEventFilter(this);
    // The position goes into the load it brings forward, in the project file.
    ui::KeepProjectTexts(aeFrom_);
    lbAt_ = new QLabel(QStringLiteral("&at"), this);
    lbAt_->setBuddy(aeFrom_);
    btUp_ = new QToolButton(this);
    btUp_->setArrowType(Qt::UpArrow);
    btUp_->setObjectName(QStringLiteral("UpDown1Up"));
    btDown_ = new QToolButton(this);
    btDown_->setArrowType(Qt::DownArrow);
    btDown_->setObjectName(QStringLiteral("UpDown1Down"));
    auto* upDown = new QVBoxLayout;
    upDown->setSpacing(0);
    upDown->addWidget(btUp_);
    upDown->addWidget(btDown_);

    // The middle row is placed from the right: the up-down, the position box 5 pixels to its
    // left, the reaction group 40 pixels further left.
    auto* middle = new QHBoxLayout;
    middle->addStretch(1);
    middle->addWidget(rgReact_);
    middle->addSpacing(40);
    middle->addWidget(lbAt_);
    middle->addWidget(aeFrom_);
    middle->addSpacing(5);
    middle->addLayout(upDown);
    middle->addSpacing(5);

    btHelp_ = new QPushButton(QStringLiteral("Help"), this);
    btOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btOK_->setObjectName(QStringLiteral("btOK"));
    btCancel_ = new QPushButton(QStringLiteral("Ca&ncel"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    for (QPushButton* b : {btHelp_, btOK_, btCancel_})
        b->setAutoDefault(false);
    SetButtonGlyph(btHelp_, DlgGlyph::Help);
    SetButtonGlyph(btOK_, DlgGlyph::Ok);
    SetButtonGlyph(btCancel_, DlgGlyph::Cancel);
    btHelp_->setEnabled(static_cast<bool>(SteelDialogHelp()));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btHelp_);
    buttons->addStretch(1);
    buttons->addWidget(btOK_);
    buttons->addWidget(btCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listBox_, 1);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    resize(344, 315);

    if (Config().dialogsUseEnterEsc)
        ui::SetDefaultButtons(this);

    connect(listBox_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClickRow(listBox_->row(item)); });
    connect(btUp_, &QToolButton::clicked, this,
            [this] { aeFrom_->setText(StepPositionByArrow(aeFrom_->text(), true)); });
    connect(btDown_, &QToolButton::clicked, this,
            [this] { aeFrom_->setText(StepPositionByArrow(aeFrom_->text(), false)); });
    connect(btOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp_, &QPushButton::clicked, this, [this] {
        emit helpRequested(kHelpContext);
        if (SteelDialogHelp())
            SteelDialogHelp()(kHelpContext);
    });
}

void TBFBeamDialog::SetPositionUse(bool used)
{
    if (used) {
        aeFrom_->setText(FloatToStrDP(2, false, 0.0));
    } else {
        aeFrom_->setText(QStringLiteral("N/A"));
        aeFrom_->setEnabled(false);
    }
    for (QWidget* w : {static_cast<QWidget*>(aeFrom_), static_cast<QWidget*>(lbAt_),
                       static_cast<QWidget*>(btUp_), static_cast<QWidget*>(btDown_)})
        w->setVisible(used);
}

void TBFBeamDialog::Prepare()
{
    if (prepared_)
        return;
    prepared_ = true;
    MsgStringList lines;
    SendToMain(Msg::wmListLoadSourcesBefore, stopAt_, ObjectResult(&lines));
    listBox_->clear();
    for (int i = 0; i < lines.Count(); ++i) {
        auto* item = new QListWidgetItem(lines.Strings.at(i), listBox_);
        item->setData(Qt::UserRole, static_cast<qlonglong>(lines.Objects.at(static_cast<std::size_t>(i))));
        item->setToolTip(lines.Strings.at(i));
    }
    if (listBox_->count() > 0)
        listBox_->setCurrentRow(0);
}

void TBFBeamDialog::ClickRow(int row)
{
    if (row < 0 || row >= listBox_->count())
        return;
    listBox_->setCurrentRow(row);
    const int itemNo = SelectedItemNo();
    if (itemNo <= 0)
        return;
    const MsgResult kind = SendToMain(Msg::wmGetItemType, itemNo);
    if (kind == 0)
        return;
    const bool beam = kind == whLdOnlyBeam || kind == whStlBeam || kind == whTimBeam || kind == whStlTimBeam;
    rgReact_->setEnabled(beam);
    if (!beam)
        rbR1_->setChecked(true);
}

int TBFBeamDialog::SelectedItemNo() const
{
    const QListWidgetItem* item = listBox_->currentItem();
    return item && item->isSelected() ? static_cast<int>(item->data(Qt::UserRole).toLongLong()) : 0;
}

QString TBFBeamDialog::SelectedRowText() const
{
    const QListWidgetItem* item = listBox_->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

int TBFBeamDialog::ReactNo() const
{
    return rbR2_->isChecked() ? 2 : 1;
}

void TBFBeamDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Prepare();
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        ui::PlaceWindow(this, QRect(main->frameGeometry().center() - rect().center(), size()), main);
}

bool TBFBeamDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == aeFrom_ && event->type() == QEvent::KeyPress) {
        bool handled = false;
        const QString next =
            StepPositionByKey(aeFrom_->text(), static_cast<QKeyEvent*>(event)->key(), &handled);
        if (handled) {
            aeFrom_->setText(next);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BringForwardLoad(int stopAt, int& itemId, int& reactNo, QString& desc, QString& position)
{
    TBFBeamDialog dlg(QApplication::activeWindow());
    dlg.SetStopAt(stopAt);
    dlg.SetPositionUse(position != QLatin1String("N/A"));
    bool ok = false;
    if (driverSlot()) {
        dlg.Prepare();
        driverSlot()(dlg);
        ok = dlg.result() == QDialog::Accepted;
    } else {
        ok = dlg.exec() == QDialog::Accepted;
    }
    const QListWidgetItem* chosen = dlg.List()->currentItem();
    if (ok && chosen && chosen->isSelected()) {
        const QString row = chosen->text();
        reactNo = dlg.ReactNo();
        itemId = dlg.SelectedItemNo();
        desc = BringForwardDesc(row, reactNo);
        position = dlg.PositionBox()->text();
    } else {
        itemId = 0;
        reactNo = 0;
    }
}

} // namespace vt
