#include "shell/ui/FontsDlg.h"

#include "core/Config.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/Printers.h"
#include "core/ui/TypedChoices.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vt::ui
{
namespace
{

const char* const kTabCaptions[kFontMediumCount] = {"Screen", "Printer", "PDF", "RTF export"};
const char* const kPageCaptions[kFontMediumCount] = {"Screen", "Printer", "PDF", "RTF"};

constexpr int kHintPoints = 9;
constexpr int kMinHintPoints = 7;
constexpr int kSampleMinWidth = 280;
// The font number wmScreenFontChanged takes for "repaint only".
constexpr int kRepaintOnly = 7;

QSpinBox* PercentBox(QWidget* parent, const QString& name, int min, int max)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(min, max);
    box->setSingleStep(kSpacingStepPC);
    box->setSuffix(QStringLiteral(" %"));
    return box;
}

QComboBox* UnitBox(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems({QStringLiteral(" in."), QStringLiteral(" cm.")});
    return box;
}

} // namespace

TChangeFontDlg::TChangeFontDlg(const FontDialogData& data, QWidget* parent)
    : QDialog(parent), data_(data), loaded_(data)
{
    setObjectName(QStringLiteral("TChangeFontDlg"));
    setWindowTitle(QStringLiteral("SCREEN, PRINTER, PDF AND RTF FONTS"));
    SetStyleFormFont(this, InterfaceFont());
    for (int c = 0; c < kFontColumnCount; ++c)
        loadedDescriptions_[static_cast<std::size_t>(c)] = GetSettingFontStr(ScreenFontSettingId(c));

    tabs_ = new ColourTabBar(this);
    tabs_->setObjectName(QStringLiteral("tsMedia"));
    tabs_->setOwnerDraw(!SettingFlag(cfgTabsUseTheme));
    pages_ = new QStackedWidget(this);
    for (int m = 0; m < kFontMediumCount; ++m) {
        tabs_->addTab(QString::fromLatin1(kTabCaptions[m]));
        pages_->addWidget(buildPage(m));
    }
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        pages_->setCurrentIndex(index);
        fitHint();
    });

    btHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    btHelp_->setObjectName(QStringLiteral("btHelp"));
    btOK_ = new QPushButton(QStringLiteral("OK"), this);
    btOK_->setObjectName(QStringLiteral("btOK"));
    btCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    SetButtonGlyph(btHelp_, DlgGlyph::Help);
    SetButtonGlyph(btOK_, DlgGlyph::Ok);
    SetButtonGlyph(btCancel_, DlgGlyph::Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btHelp_);
    buttons->addStretch(1);
    buttons->addWidget(btOK_);
    buttons->addWidget(btCancel_);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    connect(btOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp_, &QPushButton::clicked, this, [this] { emit helpRequested(kFontsDlgHelpContext); });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(pages_, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    if (Config().dialogsUseEnterEsc)
        SetDefaultButtons(this);

    // The unit change with both values still 0 (precision only), then the values.
    showRtfValues();
    for (std::size_t m = 0; m < 3; ++m) {
        lineSpace_[m]->setValue(data_.lineSpacePC[m]);
        blankLine_[m]->setValue(data_.blankLinePC[m]);
    }
    showSamples();
}

QWidget* TChangeFontDlg::buildPage(int medium)
{
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("page%1").arg(medium));
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    row->addLayout(left, 1);
    row->addSpacing(10);

    if (medium == fmPrinter) {
        printerLabel_ = new QLabel(QStringLiteral("Printer: ") + DefaultPrinterName(), page);
        printerLabel_->setObjectName(QStringLiteral("lbPrinter"));
        left->addWidget(printerLabel_);
        left->addSpacing(6);
    }

    const int columns = medium == fmScreen ? kFontColumnCount : kReportFontColumns;
    int buttonWidth = 0;
    auto* grid = new QGridLayout;
    for (int c = 0; c < columns; ++c) {
        auto* b = new QPushButton(FontColumnCaption(c), page);
        b->setObjectName(QStringLiteral("btFont%1_%2").arg(medium).arg(c));
        b->setProperty("tag", c);
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
        connect(b, &QPushButton::clicked, this, [this, c] { chooseFont(c); });
        auto* s = new FontSampleLabel(medium, c, page);
        s->setMinimumWidth(kSampleMinWidth);
        connect(s, &FontSampleLabel::fontNameDropped, this, [this, medium](int from, int to) {
            if (data_.DropFontName(medium, from, to))
                showSample(medium, to);
        });
        grid->addWidget(b, c, 0, Qt::AlignVCenter);
        grid->addWidget(s, c, 1, Qt::AlignVCenter);
        buttons_[static_cast<std::size_t>(medium)][static_cast<std::size_t>(c)] = b;
        samples_[static_cast<std::size_t>(medium)][static_cast<std::size_t>(c)] = s;
    }
    for (int c = 0; c < columns; ++c)
        buttons_[static_cast<std::size_t>(medium)][static_cast<std::size_t>(c)]->setFixedWidth(buttonWidth);
    // Samples start a fifth of a button's width right of the buttons.
    grid->setHorizontalSpacing(buttonWidth / 5);
    grid->setColumnStretch(1, 1);
    left->addLayout(grid);

    if (medium == fmScreen) {
        // "Reset" 1.5 button heights below "Dialogs", its right edge by the caption.
        btReset_ = new QPushButton(QStringLiteral("Reset"), page);
        btReset_->setObjectName(QStringLiteral("btReset"));
        btReset_->setToolTip(QStringLiteral("Resets all fonts to default exceot PM and Toolbar"));
        connect(btReset_, &QPushButton::clicked, this, &TChangeFontDlg::resetFonts);
        left->addSpacing(btReset_->sizeHint().height() / 2);
        left->addWidget(btReset_, 0, Qt::AlignRight);
    }

    left->addSpacing(8);
    auto* spacing = new QHBoxLayout;
    if (medium != fmRTF) {
        const auto m = static_cast<std::size_t>(medium);
        lineSpace_[m] =
            PercentBox(page, QStringLiteral("seLineSpace%1").arg(medium), kMinLineSpacePC, kMaxLineSpacePC);
        blankLine_[m] =
            PercentBox(page, QStringLiteral("seBlankLine%1").arg(medium), kMinBlankLinePC, kMaxBlankLinePC);
        const QString on = QStringLiteral(" (%1)").arg(QString::fromLatin1(kPageCaptions[medium]));
        ui::HoldTypedRange(lineSpace_[m], QStringLiteral("Line spacing") + on);
        ui::HoldTypedRange(blankLine_[m], QStringLiteral("Blank line") + on);
        spacing->addWidget(new QLabel(QStringLiteral("Line spacing"), page));
        spacing->addWidget(lineSpace_[m]);
        spacing->addSpacing(16);
        spacing->addWidget(new QLabel(QStringLiteral("Blank line"), page));
        spacing->addWidget(blankLine_[m]);
    } else {
        rtfWidth_ = new QDoubleSpinBox(page);
        rtfWidth_->setObjectName(QStringLiteral("fePrintWidth"));
        rtfWidth_->setRange(kMinRtfPrintWidth, kMaxRtfPrintWidth);
        rtfWidth_->setSingleStep(0.1);
        rtfWidth_->setToolTip(QStringLiteral("Actual width of output excluding margins"));
        rtfBlank_ = new QDoubleSpinBox(page);
        rtfBlank_->setObjectName(QStringLiteral("feBlankLine"));
        rtfBlank_->setRange(kMinRtfBlankLine, kMaxRtfBlankLine);
        rtfBlank_->setSingleStep(0.1);
        rtfBlank_->setToolTip(QStringLiteral("Actual height of blank line"));
        ui::HoldTypedRange(rtfWidth_, QStringLiteral("Print width (RTF)"));
        ui::HoldTypedRange(rtfBlank_, QStringLiteral("Blank line (RTF)"));
        rtfUnit_[0] = UnitBox(page, QStringLiteral("cbWidthUnit"));
        rtfUnit_[1] = UnitBox(page, QStringLiteral("cbBlankUnit"));
        spacing->addWidget(new QLabel(QStringLiteral("Print width"), page));
        spacing->addWidget(rtfWidth_);
        spacing->addWidget(rtfUnit_[0]);
        spacing->addSpacing(16);
        spacing->addWidget(new QLabel(QStringLiteral("Blank line"), page));
        spacing->addWidget(rtfBlank_);
        spacing->addWidget(rtfUnit_[1]);
        for (QComboBox* box : rtfUnit_)
            connect(box, &QComboBox::currentIndexChanged, this, &TChangeFontDlg::unitChanged);
    }
    spacing->addStretch(1);
    left->addLayout(spacing);

    if (medium == fmScreen) {
        hint_ = new QLabel(QStringLiteral("You can change font sizes using the Ctrl+Plus/Minus keys"), page);
        hint_->setObjectName(QStringLiteral("lbHint"));
        hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        left->addSpacing(6);
        left->addWidget(hint_);
    }
    left->addStretch(1);

    auto* caption = new GradientCaption(page);
    caption->setObjectName(QStringLiteral("caption%1").arg(medium));
    QString text = QString::fromLatin1(kPageCaptions[medium]);
    if (medium == fmPrinter && PrinterInstalled())
        text += QStringLiteral(" (") + DefaultPrinterName() + QLatin1Char(')');
    caption->setCaption(text);
    caption->setColour(SettingColor(cfgTabColourBase + medium));
    row->addWidget(caption);
    captions_[static_cast<std::size_t>(medium)] = caption;
    return page;
}

FontDialogData TChangeFontDlg::data() const
{
    FontDialogData d = data_;
    for (std::size_t m = 0; m < 3; ++m) {
        d.lineSpacePC[m] = lineSpace_[m]->value();
        d.blankLinePC[m] = blankLine_[m]->value();
    }
    d.rtfPrintWidth = rtfWidth_->value();
    d.rtfBlankLine = rtfBlank_->value();
    return d;
}

int TChangeFontDlg::medium() const
{
    return tabs_->currentIndex();
}

void TChangeFontDlg::setMedium(int medium)
{
    if (medium >= 0 && medium < kFontMediumCount)
        tabs_->setCurrentIndex(medium);
}

QPushButton* TChangeFontDlg::fontButton(int medium, int column) const
{
    if (!HasFontColumn(medium, column))
        return nullptr;
    return buttons_[static_cast<std::size_t>(medium)][static_cast<std::size_t>(column)];
}

FontSampleLabel* TChangeFontDlg::sample(int medium, int column) const
{
    if (!HasFontColumn(medium, column))
        return nullptr;
    return samples_[static_cast<std::size_t>(medium)][static_cast<std::size_t>(column)];
}

GradientCaption* TChangeFontDlg::caption(int medium) const
{
    if (medium < 0 || medium >= kFontMediumCount)
        return nullptr;
    return captions_[static_cast<std::size_t>(medium)];
}

QSpinBox* TChangeFontDlg::lineSpaceBox(int medium) const
{
    return medium >= 0 && medium < 3 ? lineSpace_[static_cast<std::size_t>(medium)] : nullptr;
}

QSpinBox* TChangeFontDlg::blankLineBox(int medium) const
{
    return medium >= 0 && medium < 3 ? blankLine_[static_cast<std::size_t>(medium)] : nullptr;
}

void TChangeFontDlg::chooseFont(int column)
{
    const int m = medium();
    if (!HasFontColumn(m, column))
        return;
    FontChoiceRequest request;
    request.start = data_.font(m, column).font;
    request.parent = this;
    // The toolbar, project-manager and dialog fonts are shown without effects.
    request.effects = !(m == fmScreen && column >= kColToolbar);
    if (m == fmScreen)
        if (const std::optional<int> number = ScreenFontNumber(column)) {
            request.apply = true;
            request.onApply = [this, n = *number](const QFont& font) { previewScreenFont(n, font); };
        }
    const FontChooser& choose = chooser_ ? chooser_ : FontChooser(&ChooseFontWithDialog);
    const std::optional<QFont> chosen = choose(request);
    if (!chosen)
        return;
    StyledFont& f = data_.font(m, column);
    f.font = *chosen;
    if (m == fmScreen && column >= kColToolbar)
        f.colour = FromQColor(QApplication::palette().color(QPalette::WindowText));
    showSample(m, column);
}

void TChangeFontDlg::previewScreenFont(int number, const QFont& font)
{
    previewed_.insert(number);
    QFont shown = font;
    SendToMain(Msg::wmScreenFontChanged, number, reinterpret_cast<MsgParam>(&shown));
}

void TChangeFontDlg::revertPreviews()
{
    if (previewed_.empty())
        return;
    // The project manager reads its font again from the setting as it was.
    if (previewed_.count(5)) {
        QFont pm = loaded_.font(fmScreen, kColPrjMgr).font;
        SendToMain(Msg::wmScreenFontChanged, 5, reinterpret_cast<MsgParam>(&pm));
    }
    for (int c = 0; c < kFontColumnCount; ++c)
        if (const std::optional<int> n = ScreenFontNumber(c); n && previewed_.count(*n))
            SetSettingFontStr(ScreenFontSettingId(c), loadedDescriptions_[static_cast<std::size_t>(c)]);
    previewed_.clear();
    SendToMain(Msg::wmScreenFontChanged, kRepaintOnly, 0);
}

void TChangeFontDlg::keypadSize(int delta)
{
    if (data_.KeypadSizeChange(medium(), delta))
        for (int c = 0; c < kReportFontColumns; ++c)
            showSample(fmScreen, c);
}

void TChangeFontDlg::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && (mods & Qt::KeypadModifier) &&
        (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)) {
        keypadSize(event->key() == Qt::Key_Plus ? 1 : -1);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TChangeFontDlg::resetFonts()
{
    data_.ResetScreenFonts(ReportBaseFamily(InstalledFontFamilies()), DefaultUIFont());
    showSamples();
}

void TChangeFontDlg::unitChanged(int index)
{
    if (settingUnit_)
        return;
    data_.rtfPrintWidth = rtfWidth_->value();
    data_.rtfBlankLine = rtfBlank_->value();
    data_.SetRtfUnit(index == 1);
    showRtfValues();
}

void TChangeFontDlg::showRtfValues()
{
    settingUnit_ = true;
    const int unit = data_.rtfUnitCm ? 1 : 0;
    for (QComboBox* box : rtfUnit_)
        box->setCurrentIndex(unit);
    for (QDoubleSpinBox* box : {rtfWidth_, rtfBlank_})
        box->setDecimals(RtfDecimals(data_.rtfUnitCm));
    rtfWidth_->setValue(data_.rtfPrintWidth);
    rtfBlank_->setValue(data_.rtfBlankLine);
    settingUnit_ = false;
}

void TChangeFontDlg::showSamples()
{
    for (int m = 0; m < kFontMediumCount; ++m)
        for (int c = 0; c < kFontColumnCount; ++c)
            if (HasFontColumn(m, c))
                showSample(m, c);
}

void TChangeFontDlg::showSample(int medium, int column)
{
    FontSampleLabel* s = sample(medium, column);
    if (!s)
        return;
    const StyledFont& f = data_.font(medium, column);
    const QPalette style = QApplication::palette();
    QColor text = ToQColor(ResolveColor(f.colour));
    QColor ground = Qt::white;
    if (medium == fmScreen) {
        switch (column) {
        case kColToolbar:
            ground = style.color(QPalette::Button);
            text = style.color(QPalette::ButtonText);
            break;
        case kColPrjMgr:
            ground = style.color(QPalette::Base);
            text = style.color(QPalette::Text);
            break;
        case kColDialogs:
            ground = style.color(QPalette::Window);
            text = style.color(QPalette::WindowText);
            break;
        default:
            ground = ToQColor(ResolveColor(SettingColor(cfgColourSteelBeams)));
            break;
        }
    }
    s->showFont(f.font, text, ground);
}

void TChangeFontDlg::fitHint()
{
    if (!hint_)
        return;
    const int room = pages_->width() - captions_[0]->width() - 30;
    QFont f = hint_->font();
    f.setPointSize(kHintPoints);
    while (f.pointSize() > kMinHintPoints && QFontMetrics(f).horizontalAdvance(hint_->text()) > room)
        f.setPointSize(f.pointSize() - 1);
    hint_->setFont(f);
}

void TChangeFontDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitHint();
}

void TChangeFontDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitHint();
}

int ShowFontsDialog(const FontsDialogHooks& hooks)
{
    TChangeFontDlg dialog(FontDialogData::FromSettings());
    if (hooks.chooser)
        dialog.setFontChooser(hooks.chooser);
    dialog.helpButton()->setEnabled(static_cast<bool>(hooks.openHelp));
    if (hooks.openHelp)
        QObject::connect(&dialog, &TChangeFontDlg::helpRequested, &dialog,
                         [&hooks](int context) { hooks.openHelp(context); });
    const int result = hooks.run ? hooks.run(dialog) : dialog.exec();
    if (result != QDialog::Accepted) {
        dialog.revertPreviews();
        return result;
    }
    dialog.data().Store();
    if (hooks.refreshViewers)
        hooks.refreshViewers();
    return result;
}

} // namespace vt::ui
