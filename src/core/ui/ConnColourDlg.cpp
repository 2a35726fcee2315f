#include "core/ui/ConnColourDlg.h"

#include "core/Config.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourSelector.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/PickerStyleMenu.h"
#include "core/ui/TypedChoices.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vt::ui
{
namespace
{

// Left column colours 1..7, right column 8..14.
constexpr int kColoursPerColumn = 7;
constexpr int kMaxBorderWidth = 20;

bool sameFont(const StyledFont& a, const StyledFont& b)
{
    return a.colour == b.colour && a.font.family() == b.font.family() &&
           a.font.pointSize() == b.font.pointSize() && a.font.bold() == b.font.bold() &&
           a.font.italic() == b.font.italic() && a.font.underline() == b.font.underline();
}

} // namespace

TConnColorDialog::TConnColorDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TConnColorDialog"));
    setWindowTitle(QStringLiteral("Splice/Connection Diagram Colours"));
    SetStyleFormFont(this, InterfaceFont());

    auto* colourGrid = new QGridLayout;
    colourGrid->setHorizontalSpacing(8);
    for (int n = 1; n <= kConnColourCount; ++n) {
        auto* selector = new ColourSelector(this);
        selector->setObjectName(QStringLiteral("acs%1").arg(n));
        selector->setProperty("tag", n);
        // Right-clicking a selector does not open the form's picker menu.
        selector->setContextMenuPolicy(Qt::PreventContextMenu);
        selector->setDefaultSource([this, n] { return ConnColourDefault(n, colours()); });
        auto* label = new QLabel(ConnColourLabel(n), this);
        label->setBuddy(selector);
        const int row = (n - 1) % kColoursPerColumn;
        const int column = (n - 1) / kColoursPerColumn * 3;
        colourGrid->addWidget(label, row, column);
        colourGrid->addWidget(selector, row, column + 1);
        selectors_[static_cast<size_t>(n - 1)] = selector;
    }
    colourGrid->setColumnMinimumWidth(2, 16);

    btColourDefaults_ = new QPushButton(QStringLiteral("Colour defaults"), this);
    btColourDefaults_->setObjectName(QStringLiteral("btColourDefaults"));
    btMonoDefaults_ = new QPushButton(QStringLiteral("Mono defaults"), this);
    btMonoDefaults_->setObjectName(QStringLiteral("btMonoDefaults"));
    auto* defaults = new QHBoxLayout;
    defaults->addWidget(btColourDefaults_);
    defaults->addWidget(btMonoDefaults_);
    defaults->addStretch(1);

    btFont_ = new QPushButton(QStringLiteral("Text and dimension font"), this);
    btFont_->setObjectName(QStringLiteral("btFont"));
    fontText_ = new QLabel(this);
    fontText_->setObjectName(QStringLiteral("stFont"));
    QPalette black = fontText_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    fontText_->setPalette(black);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(btFont_);
    fontRow->addWidget(fontText_, 1);

    asePtrBorderWidth_ = new QSpinBox(this);
    asePtrBorderWidth_->setObjectName(QStringLiteral("asePtrBorderWidth"));
    asePtrBorderWidth_->setRange(0, kMaxBorderWidth);
    asePtrBorderWidth_->setToolTip(QStringLiteral("Border width in pixels (0=none)"));
    ui::HoldTypedRange(asePtrBorderWidth_, QStringLiteral("Border width"));
    auto* borderLabel = new QLabel(QStringLiteral("Border width"), this);
    borderLabel->setBuddy(asePtrBorderWidth_);
    auto* borderRow = new QHBoxLayout;
    borderRow->addWidget(borderLabel);
    borderRow->addWidget(asePtrBorderWidth_);
    borderRow->addStretch(1);

    btHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    btHelp_->setObjectName(QStringLiteral("btHelp"));
    btOK_ = new QPushButton(QStringLiteral("OK"), this);
    btOK_->setObjectName(QStringLiteral("btOK"));
    btCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    for (QPushButton* b : {btColourDefaults_, btMonoDefaults_, btFont_, btHelp_, btOK_, btCancel_})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btHelp_);
    buttons->addStretch(1);
    buttons->addWidget(btOK_);
    buttons->addWidget(btCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(colourGrid);
    layout->addSpacing(6);
    layout->addLayout(defaults);
    layout->addLayout(fontRow);
    layout->addLayout(borderRow);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (Config().dialogsUseEnterEsc)
        SetDefaultButtons(this);

    pickerMenu_ = new PickerStyleMenu(this, [this] { return allSelectors(); });

    connect(btColourDefaults_, &QPushButton::clicked, this, &TConnColorDialog::takeColourDefaults);
    connect(btMonoDefaults_, &QPushButton::clicked, this, &TConnColorDialog::takeMonoDefaults);
    connect(btFont_, &QPushButton::clicked, this, &TConnColorDialog::chooseFont);
    connect(btOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp_, &QPushButton::clicked, this, [this] { emit helpRequested(kConnColourDlgHelpContext); });

    showPickerStyle(0);
    showFont();
}

ColourSelector* TConnColorDialog::selector(int n) const
{
    if (n < 1 || n > kConnColourCount)
        return nullptr;
    return selectors_[static_cast<size_t>(n - 1)];
}

QAction* TConnColorDialog::pickerAction(int style) const
{
    return pickerMenu_->action(style);
}

std::vector<ColourSelector*> TConnColorDialog::allSelectors() const
{
    return {selectors_.begin(), selectors_.end()};
}

ConnColourSet TConnColorDialog::colours() const
{
    ConnColourSet set{};
    for (int n = 1; n <= kConnColourCount; ++n)
        set[static_cast<size_t>(n - 1)] = selector(n)->colour();
    return set;
}

void TConnColorDialog::loadSettings()
{
    showPickerStyle(SettingInt(cfgColourPicker));
    loadedFontText_ = GetSettingFontStr(cfgConnDwgFont);
    // With no description stored, the start value of the setting: Arial 12 points.
    font_ = StyledFont{QFont(QStringLiteral("Arial"), 12), clBlack};
    StrToFont(font_, loadedFontText_);
    loadedFont_ = font_;
    showFont();
    asePtrBorderWidth_->setValue(SettingInt(cfgConnDwgBorder));
    const ConnColourSet stored = ConnColoursFromSettings();
    for (int n = 1; n <= kConnColourCount; ++n)
        selector(n)->setColour(stored[static_cast<size_t>(n - 1)]);
}

void TConnColorDialog::storeSettings() const
{
    StoreConnColours(colours());
    // An untouched font keeps its description exactly as the settings file had it.
    if (loadedFontText_.isEmpty() || !sameFont(font_, loadedFont_))
        SetSettingFont(cfgConnDwgFont, font_.font, font_.colour);
    SetSettingInt(cfgConnDwgBorder, asePtrBorderWidth_->value());
}

void TConnColorDialog::takeColourDefaults()
{
    // In order, so the edges and faces follow the fresh section colours.
    for (int n = 1; n <= kConnColourCount; ++n)
        selector(n)->chooseEntry(ColourSelector::kAutomaticEntry);
}

void TConnColorDialog::takeMonoDefaults()
{
    for (int n = 1; n <= kConnColourCount; ++n)
        selector(n)->setColour(ConnMonoColour(n));
}

void TConnColorDialog::setDrawingFont(const StyledFont& font)
{
    font_ = font;
    if (font_.font.pointSize() > kMaxConnDwgFontPoints)
        font_.font.setPointSize(kMaxConnDwgFontPoints);
    showFont();
}

void TConnColorDialog::chooseFont()
{
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, font_.font, this, QStringLiteral("Text and dimension font"),
                             QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    if (ok)
        setDrawingFont(StyledFont{chosen, font_.colour});
}

int TConnColorDialog::pickerStyle() const
{
    return pickerMenu_->style();
}

QMenu* TConnColorDialog::pickerMenu() const
{
    return pickerMenu_->menu();
}

void TConnColorDialog::choosePickerStyle(int style)
{
    pickerMenu_->choose(style);
}

void TConnColorDialog::showPickerStyle(int style)
{
    pickerMenu_->show(style);
}

void TConnColorDialog::showFont()
{
    fontText_->setFont(font_.font);
    fontText_->setText(font_.font.family() + QLatin1Char(' ') + QString::number(font_.font.pointSize()));
}

void TConnColorDialog::contextMenuEvent(QContextMenuEvent* event)
{
    pickerMenu_->popup(event->globalPos());
    event->accept();
}

int ShowConnColours(const std::function<void(int helpContext)>& openHelp)
{
    ClampConnDwgFont();
    TConnColorDialog dialog;
    dialog.loadSettings();
    dialog.helpButton()->setEnabled(static_cast<bool>(openHelp));
    if (openHelp)
        QObject::connect(&dialog, &TConnColorDialog::helpRequested, &dialog,
                         [&openHelp](int context) { openHelp(context); });
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        dialog.storeSettings();
        // The drawings on the screen (drawing windows, editors' previews) are drawn again in the
        // colours and font just stored.
        for (QWidget* w : QApplication::allWidgets())
            w->update();
    }
    return result;
}

} // namespace vt::ui
