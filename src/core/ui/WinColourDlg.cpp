#include "core/ui/WinColourDlg.h"

#include "core/Config.h"
#include "core/Fonts.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourSelector.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/PickerStyleMenu.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace vt::ui
{
namespace
{

constexpr int kSelectorWidth = 48;
constexpr int kMargin = 12;
constexpr int kFirstRowTop = 6;
// The tab selector's left edge under tab t: t × tab width + 14.
constexpr int kTabSelectorOffset = 14;
constexpr int kTabBarLeft = 10;
constexpr Colour kTab8Automatic = 0x807D80;

// The start values of the settings, the one source of the light set, the tab table and the flash
// colours.
const SettingsStore& StartValues()
{
    static const SettingsStore store = [] {
        SettingsStore s;
        s.setUnitStartValues({});
        s.setViewerColourStartValues();
        return s;
    }();
    return store;
}

const char* const kFlash1 = "acsFlash1";
const char* const kFlash2 = "acsFlash2";
const char* const kHint1 = "acsHint1";
const char* const kHint2 = "acsHint2";

} // namespace

const std::array<WinColourKind, kWinColourKindCount>& WinColourKinds()
{
    static const std::array<WinColourKind, kWinColourKindCount> kinds = {{
        {"acsBeamLoads", "Beam loads", cfgColourBeamLoads},
        {"acsStlBeam", "Steel beams", cfgColourSteelBeams},
        {"acsStlA", "Steel analysis", cfgColourSteelAnalysis},
        {"acsOpening", "Web openings", cfgColourWebOpenings},
        {"acsSplice", "Beam splices", cfgColourBeamSplices},
        {"acsColumn", "Steel columns", cfgColourSteelColumns},
        {"acsConnection", "Connections", cfgColourConnections},
        {"acsText", "Text pages", cfgColourTextPages},
        {"acsOther", "Other", cfgColourOther},
    }};
    return kinds;
}

const std::array<Colour, 8>& DefaultTabColours()
{
    static const std::array<Colour, 8> table = [] {
        std::array<Colour, 8> t{};
        for (int i = 0; i < 8; ++i)
            t[static_cast<size_t>(i)] = StartValues().colour(TabColourId(i));
        return t;
    }();
    return table;
}

Colour AutomaticTabColour(int t)
{
    if (t == 7)
        return kTab8Automatic;
    if (t < 0 || t > 7)
        return ResolveColor(clBtnFace);
    return DefaultTabColours()[static_cast<size_t>(t)];
}

Colour LightWindowColour(int colourNo)
{
    return StartValues().colour(ViewerColourId(colourNo));
}

Colour DarkKindColour(int kindIndex)
{
    // In the order of WinColourKinds: beam loads, steel beams, steel analysis, web openings,
    // beam splices, steel columns, connections, text pages, other.
    static constexpr std::array<Colour, kWinColourKindCount> dark = {
        0x300018, 0x040018, 0x281028, 0x4D0019, 0x480030, 0x300818, 0x201830, 0x181010, 0x403030,
    };
    if (kindIndex < 0 || kindIndex >= kWinColourKindCount)
        throw std::logic_error("DarkKindColour: kind out of range");
    return dark[static_cast<size_t>(kindIndex)];
}

// ---- the tab strip ------------------------------------------------------------------------------

WinColourTabBar::WinColourTabBar(QWidget* parent) : QTabBar(parent)
{
    setObjectName(QStringLiteral("pcTabs"));
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    for (int t = 1; t <= 8; ++t)
        addTab(QStringLiteral("-%1-").arg(t));
}

void WinColourTabBar::setColours(const std::array<Colour, 8>& colours)
{
    colours_ = colours;
    update();
}

void WinColourTabBar::setUseTheme(bool on)
{
    useTheme_ = on;
    update();
}

QSize WinColourTabBar::tabSizeHint(int index) const
{
    return {kTabWidth, QTabBar::tabSizeHint(index).height()};
}

void WinColourTabBar::paintEvent(QPaintEvent* event)
{
    if (useTheme_) {
        QTabBar::paintEvent(event);
        return;
    }
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        const Colour c = colours_[static_cast<size_t>(i)];
        const bool active = i == currentIndex();
        const QRect r = active ? tabRect(i) : tabRect(i).adjusted(2, 2, -2, -2);
        p.fillRect(r, ToQColor(c));
        p.setPen(IsLightColor(c) ? Qt::black : Qt::white);
        p.drawText(r, Qt::AlignCenter, tabText(i));
    }
}

// ---- the dialog ---------------------------------------------------------------------------------

int TWinColorDialog::RowHeight(int screenPixelsPerInch)
{
    return (screenPixelsPerInch - 96) / 4 + 28;
}

ColourSelector* TWinColorDialog::makeSelector(const QString& name, const QString& hint, int height)
{
    auto* s = new ColourSelector(this);
    s->setObjectName(name);
    s->setToolTip(hint);
    s->setFixedSize(kSelectorWidth, height);
    s->setIconSize(QSize(kSelectorWidth - 16, std::max(6, height - 12)));
    // Right-clicking a selector does not open the form's picker menu.
    s->setContextMenuPolicy(Qt::PreventContextMenu);
    return s;
}

TWinColorDialog::TWinColorDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TWinColorDialog"));
    setWindowTitle(QStringLiteral("Window Colours"));
    setToolTip(QStringLiteral("Right-click for colour picker options"));
    SetStyleFormFont(this, InterfaceFont());

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int ppi = screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
    const int rowH = RowHeight(ppi);
    const int selH = rowH - 5;

    // The report-window colours, the flash pair and the hint pair sit on one area placed by hand,
    // two columns of selectors with their labels to the left.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("pnSelectors"));

    std::array<QLabel*, kWinColourKindCount> labels{};
    int labelWidth = 0;
    for (int k = 0; k < kWinColourKindCount; ++k) {
        const WinColourKind& kind = WinColourKinds()[static_cast<size_t>(k)];
        const QString caption = QString::fromLatin1(kind.label);
        ColourSelector* s = makeSelector(QString::fromLatin1(kind.name), caption, selH);
        s->setParent(area);
        s->setDefaultSource([id = kind.settingId] { return StartValues().colour(id); });
        s->installEventFilter(this);
        connect(s, &ColourSelector::colourChanged, this, [this] { clearSets(); });
        kinds_[static_cast<size_t>(k)] = s;
        labels[static_cast<size_t>(k)] = new QLabel(caption + QStringLiteral(": "), area);
        labels[static_cast<size_t>(k)]->setBuddy(s);
        labelWidth = std::max(labelWidth, labels[static_cast<size_t>(k)]->sizeHint().width());
    }
    const auto pair = [&](const char* n1, const char* n2, const QString& hint, int id1, int id2) {
        ColourSelector* a = makeSelector(QString::fromLatin1(n1), hint, selH);
        ColourSelector* b = makeSelector(QString::fromLatin1(n2), hint, selH);
        for (const auto& [s, setting] : {std::pair{a, id1}, std::pair{b, id2}}) {
            s->setParent(area);
            const int id = setting; // a copy to capture: clang 14 cannot capture a structured binding
            s->setDefaultSource([id] { return StartValues().colour(id); });
            connect(s, &ColourSelector::colourChanged, this, [this] { clearSets(); });
        }
        return std::pair{a, b};
    };
    std::tie(acsFlash1_, acsFlash2_) =
        pair(kFlash1, kFlash2, QStringLiteral("Flash messages"), cfgFlashColour, cfgFlashColourTo);
    std::tie(acsHint1_, acsHint2_) =
        pair(kHint1, kHint2, QStringLiteral("Hints"), cfgHintColour, cfgHintColourTo);
    // Each selector of a pair says what it colours: the colour a flash message or hint is shaded
    // from, and the one it is shaded to.
    acsFlash1_->setToolTip(QStringLiteral("Flash messages: shaded from this colour"));
    acsFlash2_->setToolTip(QStringLiteral("Flash messages: shaded to this colour"));
    acsHint1_->setToolTip(QStringLiteral("Hints: shaded from this colour"));
    acsHint2_->setToolTip(QStringLiteral("Hints: shaded to this colour"));
    auto* flashLabel = new QLabel(QStringLiteral("Flash messages:"), area);
    flashLabel->setBuddy(acsFlash1_);
    auto* flashToLabel = new QLabel(QStringLiteral("shaded to:"), area);
    flashToLabel->setBuddy(acsFlash2_);
    auto* hintLabel = new QLabel(QStringLiteral("Hints:"), area);
    hintLabel->setBuddy(acsHint1_);
    auto* hintToLabel = new QLabel(QStringLiteral("shaded to:"), area);
    hintToLabel->setBuddy(acsHint2_);
    labelWidth = std::max({labelWidth, flashLabel->sizeHint().width(), hintLabel->sizeHint().width()});

    // The client is as wide as the tab strip needs and as the labels ask for in both columns; the
    // first column of selectors stands at half the width less 50, the second 12 from the right.
    const int tabsWidth = kTabBarLeft + 8 * WinColourTabBar::kTabWidth + kMargin;
    const int clientWidth = std::max({tabsWidth, 2 * (labelWidth + 5 + 50 + kMargin),
                                      2 * (labelWidth + 5 + kMargin + kSelectorWidth + kMargin)});
    const int column1 = clientWidth / 2 - 50;
    const int column2 = clientWidth - kMargin - kSelectorWidth;
    // Seven rows fit above the default buttons; the eighth row would come closer than one row.
    const int panelTop = kFirstRowTop + 8 * rowH;

    const auto placeLabel = [](QLabel* label, const QWidget* on) {
        const QSize hint = label->sizeHint();
        label->setGeometry(on->x() - 5 - hint.width(), on->y() + (on->height() - hint.height()) / 2,
                           hint.width(), hint.height());
    };
    int left = column1;
    int top = kFirstRowTop;
    for (int k = 0; k < kWinColourKindCount; ++k) {
        ColourSelector* s = kinds_[static_cast<size_t>(k)];
        s->move(left, top);
        placeLabel(labels[static_cast<size_t>(k)], s);
        top += rowH;
        if (top + rowH > panelTop - rowH && left == column1) {
            left = column2;
            top = kFirstRowTop;
        }
    }
    // Flash and hint pairs in the second column under its last row; each label is centred on the
    // second selector of its pair.
    const int lastBottom = top - rowH + selH;
    acsFlash1_->move(column2, lastBottom + 5);
    acsFlash2_->move(column2, acsFlash1_->y() + selH + 1);
    acsHint1_->move(column2, acsFlash2_->y() + selH * 3 / 2);
    acsHint2_->move(column2, acsHint1_->y() + selH + 1);
    placeLabel(flashLabel, acsFlash1_);
    placeLabel(flashToLabel, acsFlash2_);
    placeLabel(hintLabel, acsHint1_);
    placeLabel(hintToLabel, acsHint2_);
    area->setFixedSize(clientWidth, std::max(panelTop, acsHint2_->y() + selH + 6));

    // The default buttons, each half the client width less 10.
    btLight_ = new QPushButton(QStringLiteral("Light defaults"), this);
    btLight_->setObjectName(QStringLiteral("btLightDefaults"));
    btDark_ = new QPushButton(QStringLiteral("Dark defaults"), this);
    btDark_->setObjectName(QStringLiteral("btDarkDefaults"));
    for (QPushButton* b : {btLight_, btDark_})
        b->setFixedWidth((clientWidth - 20) / 2);
    auto* defaults = new QHBoxLayout;
    defaults->addWidget(btLight_);
    defaults->addStretch(1);
    defaults->addWidget(btDark_);

    // The tab colours: the strip with the selector under the active tab.
    auto* tabArea = new QWidget(this);
    tabArea->setObjectName(QStringLiteral("pnTabs"));
    tabs_ = new WinColourTabBar(tabArea);
    tabs_->move(kTabBarLeft, 0);
    tabs_->resize(tabs_->sizeHint());
    acsTabs_ = makeSelector(QStringLiteral("acsTabs"), QStringLiteral("Click to change colour"), selH);
    acsTabs_->setParent(tabArea);
    acsTabs_->setDefaultSource([this] { return AutomaticTabColour(tabs_->currentIndex()); });
    tabArea->setFixedSize(clientWidth, tabs_->height() + 2 + selH + 2);
    btUseDefaults_ = new QPushButton(QStringLiteral("Use defaults"), this);
    btUseDefaults_->setObjectName(QStringLiteral("btUseDefaults"));
    cbTabsUseTheme_ = new QCheckBox(QStringLiteral("Tabs use current theme"), this);
    cbTabsUseTheme_->setObjectName(QStringLiteral("cbTabsUseTheme"));
    auto* tabButtons = new QHBoxLayout;
    tabButtons->setContentsMargins(kTabBarLeft, 0, 0, 0);
    tabButtons->addWidget(cbTabsUseTheme_);
    tabButtons->addStretch(1);
    tabButtons->addWidget(btUseDefaults_);

    btHelp_ = new QPushButton(QStringLiteral("Help"), this);
    btHelp_->setObjectName(QStringLiteral("btHelp"));
    btOK_ = new QPushButton(QStringLiteral("O&K"), this);
    btOK_->setObjectName(QStringLiteral("btOK"));
    btCancel_ = new QPushButton(QStringLiteral("Ca&ncel"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    for (QPushButton* b : {btLight_, btDark_, btUseDefaults_, btHelp_, btOK_, btCancel_})
        b->setAutoDefault(false);
    SetButtonGlyph(btHelp_, DlgGlyph::Help);
    SetButtonGlyph(btOK_, DlgGlyph::Ok);
    SetButtonGlyph(btCancel_, DlgGlyph::Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btHelp_);
    buttons->addStretch(1);
    buttons->addWidget(btOK_);
    buttons->addWidget(btCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);
    layout->addWidget(area);
    auto* lower = new QVBoxLayout;
    lower->setContentsMargins(8, 0, 8, 0);
    lower->addLayout(defaults);
    lower->addSpacing(4);
    lower->addWidget(tabArea);
    lower->addLayout(tabButtons);
    lower->addSpacing(4);
    lower->addLayout(buttons);
    layout->addLayout(lower);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (Config().dialogsUseEnterEsc)
        SetDefaultButtons(this);

    pickerMenu_ = new PickerStyleMenu(this, [this] { return allSelectors(); });

    connect(btLight_, &QPushButton::clicked, this, &TWinColorDialog::takeLightDefaults);
    connect(btDark_, &QPushButton::clicked, this, &TWinColorDialog::takeDarkDefaults);
    connect(btUseDefaults_, &QPushButton::clicked, this, &TWinColorDialog::useTabDefaults);
    connect(cbTabsUseTheme_, &QCheckBox::toggled, this, [this] { showTabs(); });
    connect(tabs_, &QTabBar::currentChanged, this, [this] { showTabs(); });
    connect(acsTabs_, &ColourSelector::colourChanged, this, [this](Colour c) {
        const int t = tabs_->currentIndex();
        if (t >= 0 && t < 8)
            tabColours_[static_cast<size_t>(t)] = c;
        showTabs();
    });
    connect(btOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp_, &QPushButton::clicked, this, [this] { emit helpRequested(kWinColourDlgHelpContext); });

    tabColours_ = DefaultTabColours();
    showPickerStyle(0);
    showTabs();
}

ColourSelector* TWinColorDialog::kindSelector(int index) const
{
    if (index < 0 || index >= kWinColourKindCount)
        return nullptr;
    return kinds_[static_cast<size_t>(index)];
}

ColourSelector* TWinColorDialog::selector(const QString& name) const
{
    for (ColourSelector* s : kinds_)
        if (s->objectName() == name)
            return s;
    for (ColourSelector* s : {acsFlash1_, acsFlash2_, acsHint1_, acsHint2_})
        if (s->objectName() == name)
            return s;
    return nullptr;
}

Colour TWinColorDialog::GetColor(const QString& name) const
{
    const ColourSelector* s = selector(name);
    if (s == nullptr)
        throw std::logic_error(("TWinColorDialog.GetColor: " + name + " not found").toStdString());
    return s->colour();
}

void TWinColorDialog::SetColor(const QString& name, Colour colour)
{
    ColourSelector* s = selector(name);
    if (s == nullptr)
        throw std::logic_error(("TWinColorDialog.SetColor: " + name + " not found").toStdString());
    s->setColour(colour);
}

QAction* TWinColorDialog::pickerAction(int style) const
{
    return pickerMenu_->action(style);
}

std::vector<ColourSelector*> TWinColorDialog::allSelectors() const
{
    std::vector<ColourSelector*> all(kinds_.begin(), kinds_.end());
    for (ColourSelector* s : {acsFlash1_, acsFlash2_, acsHint1_, acsHint2_, acsTabs_})
        all.push_back(s);
    return all;
}

void TWinColorDialog::loadSettings()
{
    for (const WinColourKind& kind : WinColourKinds())
        SetColor(QString::fromLatin1(kind.name), SettingColor(kind.settingId));
    // The flash messages' own colours, so that OK with nothing touched leaves them as they are.
    SetColor(QString::fromLatin1(kFlash1), SettingColor(cfgFlashColour));
    SetColor(QString::fromLatin1(kFlash2), SettingColor(cfgFlashColourTo));
    SetColor(QString::fromLatin1(kHint1), SettingColor(cfgHintColour));
    SetColor(QString::fromLatin1(kHint2), SettingColor(cfgHintColourTo));
    for (int t = 0; t < 8; ++t)
        tabColours_[static_cast<size_t>(t)] = SettingColor(TabColourId(t));
    {
        const QSignalBlocker block(cbTabsUseTheme_);
        cbTabsUseTheme_->setChecked(SettingFlag(cfgTabsUseTheme));
    }
    showPickerStyle(SettingInt(cfgColourPicker));
    lightSet_ = false;
    darkSet_ = false;
    showTabs();
}

void TWinColorDialog::storeSettings() const
{
    for (const WinColourKind& kind : WinColourKinds())
        SetSettingColor(kind.settingId, GetColor(QString::fromLatin1(kind.name)));
    const Colour flash1 = acsFlash1_->colour();
    const Colour flash2 = acsFlash2_->colour();
    SetSettingColor(cfgViewerColour33, flash1);
    SetSettingColor(cfgViewerColour34, flash2);
    SetSettingColor(cfgViewerColour35, flash1);
    SetSettingColor(cfgFlashColour, flash1);
    SetSettingColor(cfgFlashColourTo, flash2);
    SetSettingColor(cfgHintColour, acsHint1_->colour());
    SetSettingColor(cfgHintColourTo, acsHint2_->colour());
    for (int t = 0; t < 8; ++t)
        SetSettingColor(TabColourId(t), tabColours_[static_cast<size_t>(t)]);
    SetSettingFlag(cfgTabsUseTheme, cbTabsUseTheme_->isChecked());
}

void TWinColorDialog::takeLightDefaults()
{
    for (const WinColourKind& kind : WinColourKinds())
        SetColor(QString::fromLatin1(kind.name), LightWindowColour(kind.settingId - ViewerColourId(21) + 21));
    // The flash pair stands for the flash messages' own colours (it is loaded from them), so
    // their defaults, orange and yellow: the report colours 33 and 34 would turn flashes pink.
    acsFlash1_->setColour(StartValues().colour(cfgFlashColour));
    acsFlash2_->setColour(StartValues().colour(cfgFlashColourTo));
    acsHint1_->setColour(LightWindowColour(37));
    acsHint2_->setColour(LightWindowColour(38));
    lightSet_ = true;
    darkSet_ = false;
}

void TWinColorDialog::takeDarkDefaults()
{
    for (int k = 0; k < kWinColourKindCount; ++k)
        kinds_[static_cast<size_t>(k)]->setColour(DarkKindColour(k));
    darkSet_ = true;
    lightSet_ = false;
}

void TWinColorDialog::useTabDefaults()
{
    tabColours_ = DefaultTabColours();
    showTabs();
}

void TWinColorDialog::clearSets()
{
    lightSet_ = false;
    darkSet_ = false;
}

int TWinColorDialog::pickerStyle() const
{
    return pickerMenu_->style();
}

QMenu* TWinColorDialog::pickerMenu() const
{
    return pickerMenu_->menu();
}

void TWinColorDialog::choosePickerStyle(int style)
{
    pickerMenu_->choose(style);
}

void TWinColorDialog::showPickerStyle(int style)
{
    pickerMenu_->show(style);
}

void TWinColorDialog::showTabs()
{
    const bool theme = cbTabsUseTheme_->isChecked();
    tabs_->setColours(tabColours_);
    tabs_->setUseTheme(theme);
    btUseDefaults_->setEnabled(!theme);
    acsTabs_->setEnabled(!theme);
    const int t = tabs_->currentIndex();
    acsTabs_->setColour(theme ? ResolveColor(clWindow)
                              : tabColours_[static_cast<size_t>(std::clamp(t, 0, 7))]);
    cbTabsUseTheme_->setToolTip(theme ? QStringLiteral("Uncheck to choose your own tab colours")
                                      : QStringLiteral("Check to choose use theme tab colours"));
    placeTabSelector();
}

void TWinColorDialog::placeTabSelector()
{
    acsTabs_->move(std::max(0, tabs_->currentIndex()) * WinColourTabBar::kTabWidth + kTabSelectorOffset,
                   tabs_->y() + tabs_->height() + 2);
}

bool TWinColorDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Any click on an item-kind selector means the default set is no longer the one taken.
    if (event->type() == QEvent::MouseButtonPress)
        for (ColourSelector* s : kinds_)
            if (watched == s)
                clearSets();
    return QDialog::eventFilter(watched, event);
}

void TWinColorDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    placeTabSelector();
    kinds_[0]->setFocus();
}

void TWinColorDialog::contextMenuEvent(QContextMenuEvent* event)
{
    pickerMenu_->popup(event->globalPos());
    event->accept();
}

int ShowWindowColours(const std::function<void(int helpContext)>& openHelp)
{
    // A black hint colour is unreadable: both hint colours go back to their light set.
    if (SettingColor(cfgHintColour) == 0) {
        SetSettingColor(cfgHintColour, LightWindowColour(37));
        SetSettingColor(cfgHintColourTo, LightWindowColour(38));
    }
    TWinColorDialog dialog;
    dialog.loadSettings();
    dialog.helpButton()->setEnabled(static_cast<bool>(openHelp));
    if (openHelp)
        QObject::connect(&dialog, &TWinColorDialog::helpRequested, &dialog,
                         [&openHelp](int context) { openHelp(context); });
    const int result = dialog.exec();
    if (result != QDialog::Accepted)
        return result;
    dialog.storeSettings();
    if (dialog.lightSet())
        SendToMain(Msg::wmSetLightWindowColours);
    if (dialog.darkSet())
        SendToMain(Msg::wmSetDarkWindowColours);
    return result;
}

} // namespace vt::ui
