#include "loads/ui/ChartOpsDlg.h"

#include "core/ColourTabs.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourSelector.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/TypedChoices.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vt
{

namespace
{

const char* const kPageNames[3] = {"Screen", "Printer", "PDF"};

// The sample shapes of a page: the load fill with both hatchings, the backgrounds and the two lines
// at their widths.
class ChartSample : public QWidget
{
public:
    ChartSample(std::function<ChartOptions()> source, bool screen, QWidget* parent)
        : QWidget(parent), fSource(std::move(source)), fScreen(screen)
    {
        setMinimumSize(150, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ChartOptions o = fSource();
        QPainter p(this);
        const QRect r = rect().adjusted(2, 2, -2, -2);
        p.fillRect(r, fScreen ? ToQColor(o.LoadBackColour) : QColor(Qt::white));
        const QRect load(r.left() + 8, r.top() + 8, r.width() - 16, r.height() / 2 - 12);
        p.fillRect(load, ToQColor(o.TotalFillColour));
        p.save();
        p.setClipRect(load);
        p.setPen(QPen(ToQColor(o.DeadHatchColour), 1));
        for (int x = load.left() - load.height(); x < load.center().x(); x += 8)
            p.drawLine(x, load.top(), x + load.height(), load.bottom());
        p.setPen(QPen(ToQColor(o.LiveHatchColour), 1));
        for (int x = load.center().x() - load.height(); x < load.right(); x += 8)
            p.drawLine(x, load.bottom(), x + load.height(), load.top());
        p.restore();
        const QRect lines(r.left() + 8, r.center().y() + 4, r.width() - 16, r.height() / 2 - 12);
        p.fillRect(lines, fScreen ? ToQColor(o.BMSFBackColour) : QColor(Qt::white));
        const int sf = std::clamp(o.SFLineWidth, 1, 9);
        const int bm = fScreen ? sf : std::clamp(o.BMLineWidth, 1, 9);
        p.fillRect(QRect(lines.left() + 6, lines.top() + lines.height() / 3, lines.width() - 12, sf + 1),
                   ToQColor(o.SFLineColour));
        p.fillRect(QRect(lines.left() + 6, lines.top() + 2 * lines.height() / 3, lines.width() - 12, bm + 1),
                   ToQColor(o.BMLineColour));
    }

private:
    std::function<ChartOptions()> fSource;
    bool fScreen;
};

// A page's heading: a strip down the page's right-hand side, the page's name reading upwards on a
// gradient from the tab's colour to that colour lightened 7 tenths.
class VerticalHeading : public QLabel
{
public:
    VerticalHeading(const QString& text, Colour base, QWidget* parent) : QLabel(text, parent)
    {
        fBase = ToQColor(base);
        fLight = ToQColor(LightenColor(base, 7));
        fText =
            ContrastTextColor(base, LightenColor(base, 7)) == clWhite ? QColor(Qt::white) : QColor(Qt::black);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        return {fm.height() + 8, fm.horizontalAdvance(text()) + 30};
    }
    QSize minimumSizeHint() const override { return {QFontMetrics(font()).height() + 8, 60}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, height(), 0, 0);
        g.setColorAt(0, fBase);
        g.setColorAt(1, fLight);
        p.fillRect(rect(), g);
        p.setPen(fText);
        p.setFont(font());
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }

private:
    QColor fBase, fLight, fText;
};

QLabel* BoldLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QComboBox* WidthChoices(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    for (int i = 1; i <= 9; ++i)
        c->addItem(QString::number(i));
    return c;
}

int Clamp19(int& v)
{
    v = std::clamp(v, 1, 9);
    return v;
}

} // namespace

Colour ChartSelectorDefault(int tag)
{
    static const Colour defaults[13] = {clBlack,  0x80FFFF, 0x804000, 0x0000FF, 0xFF80FF, 0x0000FF, 0xD8D8D8,
                                        0x0000FF, 0xFF0000, 0x800000, 0x800080, 0xF3FEF5, 0xFBF2FA};
    return tag >= 1 && tag <= 12 ? defaults[tag] : clBlack;
}

TChartOpsDlg::TChartOpsDlg(QWidget* parent, std::function<void(int)> openHelp)
    : QDialog(parent), fOpenHelp(std::move(openHelp))
{
    setWindowTitle(QStringLiteral("Loading and BM/SF diagram options"));
    auto* top = new QVBoxLayout(this);
    // 10 pixels to the right of the heading strips (the client-width rule on showing).
    QMargins m = top->contentsMargins();
    m.setRight(10);
    top->setContentsMargins(m);
    fTabs = new ColourTabBar(this);
    fTabs->setOwnerDraw(!SettingFlag(cfgTabsUseTheme));
    for (const char* n : kPageNames)
        fTabs->addTab(QString::fromLatin1(n));
    top->addWidget(fTabs);
    fPages = new QStackedWidget(this);
    fPages->setToolTip(QStringLiteral("Right-click for colour picker options"));
    for (int i = 0; i < 3; ++i)
        fPages->addWidget(BuildPage(i));
    top->addWidget(fPages);
    connect(fTabs, &QTabBar::currentChanged, this, [this](int i) { ShowPage(i); });

    fPickerMenu = new QMenu(this);
    const char* styles[3] = {"Palette", "Hex Picker", "Spectrum"};
    for (int s = 0; s < 3; ++s) {
        QAction* a = fPickerMenu->addAction(QString::fromLatin1(styles[s]));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, s] { ChoosePickerStyle(s); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    fOk = new QPushButton(QStringLiteral("&OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
    auto* help = new QPushButton(QStringLiteral("\u00A0   Help"), this);
    fHelp = help;
    // Each button takes the glyph list that suits its height, again whenever its height changes.
    SetButtonGlyph(fOk, DlgGlyph::Ok);
    SetButtonGlyph(cancel, DlgGlyph::Cancel);
    SetButtonGlyph(help, DlgGlyph::Help);
    help->setEnabled(static_cast<bool>(fOpenHelp));
    connect(help, &QPushButton::clicked, this, [this] {
        if (fOpenHelp)
            fOpenHelp(kChartOpsHelpContext);
    });
    buttons->addWidget(fOk);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    top->addLayout(buttons);
    fOk->setDefault(true);
    connect(fOk, &QPushButton::clicked, this, [this] {
        StoreOptions();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The printer heading names the default printer.
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull())
        SetPrinterName(printer.printerName());
    const int style = SettingInt(cfgColourPicker);
    ChoosePickerStyle(style >= 0 && style <= 2 ? style : 0);
    LoadOptions();
    ShowPage(0);
}

ChartOptions& TChartOpsDlg::Record(int page) const
{
    return page == 0 ? ScnChartOps() : page == 1 ? PtrChartOps() : PDFChartOps();
}

QWidget* TChartOpsDlg::BuildPage(int page)
{
    auto* w = new QWidget(fPages);
    // The controls, then the heading strip against the page's right edge.
    auto* row0 = new QHBoxLayout(w);
    row0->setContentsMargins(0, 0, 0, 0);
    row0->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    row0->addLayout(grid);
    Page& pg = fPage[static_cast<std::size_t>(page)];

    auto* heading = new VerticalHeading(QString::fromLatin1(kPageNames[page]), TabColour(page), w);
    QFont hf = heading->font();
    hf.setPointSize(15);
    hf.setBold(true);
    heading->setFont(hf);
    fHeadings[static_cast<std::size_t>(page)] = heading;

    const bool screen = page == 0;
    auto addSel = [&](int row, int col, const QString& caption, int tag) {
        grid->addWidget(new QLabel(caption, w), row, col);
        auto* s = new ui::ColourSelector(w);
        s->setEntryCaptions(QStringLiteral("Default"), QStringLiteral("More Colors..."));
        s->setDefaultSource([tag] { return ChartSelectorDefault(tag); });
        s->setToolTip(QString());
        connect(s, &ui::ColourSelector::colourChanged, this, [this] { ShowSwatches(); });
        grid->addWidget(s, row, col + 1);
        pg.sel[static_cast<std::size_t>(tag)] = s;
    };
    const int t0 = screen ? 0 : 5; // printer and PDF selectors carry tags 6..10
    grid->addWidget(BoldLabel(QStringLiteral("Load diagram"), w), 1, 0, 1, 2);
    addSel(2, 0, QStringLiteral("Total load fill colour:"), t0 + 1);
    addSel(3, 0, QStringLiteral("Dead load hatching:"), t0 + 2);
    addSel(4, 0, QStringLiteral("Live load hatching:"), t0 + 3);
    if (screen)
        addSel(5, 0, QStringLiteral("Background:"), 11);
    grid->addWidget(
        BoldLabel(QStringLiteral("BM && SF diagram").replace(QStringLiteral("&&"), QStringLiteral("&")), w),
        1, 2, 1, 2);
    addSel(2, 2, QStringLiteral("S.F. line colour:"), t0 + 4);
    addSel(3, 2, QStringLiteral("B.M. line colour:"), t0 + 5);
    if (screen) {
        addSel(4, 2, QStringLiteral("Background:"), 12);
        grid->addWidget(new QLabel(QStringLiteral("Line width:"), w), 5, 2);
        pg.width[0] = WidthChoices(w);
        grid->addWidget(pg.width[0], 5, 3);
    } else {
        grid->addWidget(new QLabel(QStringLiteral("Line width"), w), 4, 2);
        pg.width[0] = WidthChoices(w);
        pg.width[1] = WidthChoices(w);
        grid->addWidget(pg.width[0], 4, 3);
        grid->addWidget(pg.width[1], 5, 3);
    }
    for (QComboBox* c : pg.width)
        if (c)
            connect(c, &QComboBox::currentIndexChanged, this, [this] { ShowSwatches(); });

    const char* fontCaps[2] = {"Title font", "Legend font"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(fontCaps[i]), w);
        pg.fontLabel[static_cast<std::size_t>(i)] = new QLabel(w);
        grid->addWidget(b, 6 + i, 0);
        grid->addWidget(pg.fontLabel[static_cast<std::size_t>(i)], 6 + i, 1);
        connect(b, &QPushButton::clicked, this, [this, page, i] { ChooseFont(page, i); });
    }
    int row = 8;
    if (!screen) {
        grid->addWidget(new QLabel(QStringLiteral("Diagram size (mm) Width:"), w), row, 0);
        pg.widthMm = new QSpinBox(w);
        pg.widthMm->setRange(40, 150);
        grid->addWidget(pg.widthMm, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("x Height:"), w), row, 2);
        pg.heightMm = new QSpinBox(w);
        pg.heightMm->setRange(30, 120);
        grid->addWidget(pg.heightMm, row, 3);
        ++row;
        grid->addWidget(new QLabel(QStringLiteral("Print both"), w), row, 0);
        pg.side = new QRadioButton(QStringLiteral("side by side"), w);
        pg.vert = new QRadioButton(QStringLiteral("vertically"), w);
        auto* group = new QButtonGroup(w);
        group->addButton(pg.side);
        group->addButton(pg.vert);
        grid->addWidget(pg.side, row, 1);
        grid->addWidget(pg.vert, row, 2);
        ++row;
        grid->addWidget(new QLabel(QStringLiteral("Border width:"), w), row, 0);
        pg.border = new QSpinBox(w);
        pg.border->setRange(0, 20);
        pg.border->setToolTip(QStringLiteral("Border width in pixels (0=none)"));
        const QString on = QStringLiteral(" (%1)").arg(QString::fromLatin1(kPageNames[page]));
        ui::HoldTypedRange(pg.widthMm, QStringLiteral("Diagram width") + on);
        ui::HoldTypedRange(pg.heightMm, QStringLiteral("Diagram height") + on);
        ui::HoldTypedRange(pg.border, QStringLiteral("Border width") + on);
        grid->addWidget(pg.border, row, 1);
        ++row;
    }
    pg.sample = new ChartSample(
        [this, page] {
            // The sample shows the controls as they stand, not the stored record.
            ChartOptions o = Record(page);
            const Page& p = fPage[static_cast<std::size_t>(page)];
            const int t = page == 0 ? 0 : 5;
            auto c = [&](int tag, Colour fallback) {
                return p.sel[static_cast<std::size_t>(tag)] ? p.sel[static_cast<std::size_t>(tag)]->colour()
                                                            : fallback;
            };
            o.TotalFillColour = c(t + 1, o.TotalFillColour);
            o.DeadHatchColour = c(t + 2, o.DeadHatchColour);
            o.LiveHatchColour = c(t + 3, o.LiveHatchColour);
            o.SFLineColour = c(t + 4, o.SFLineColour);
            o.BMLineColour = c(t + 5, o.BMLineColour);
            if (page == 0) {
                o.LoadBackColour = c(11, o.LoadBackColour);
                o.BMSFBackColour = c(12, o.BMSFBackColour);
            }
            o.SFLineWidth = p.width[0] ? p.width[0]->currentIndex() + 1 : o.SFLineWidth;
            o.BMLineWidth = p.width[1] ? p.width[1]->currentIndex() + 1 : o.SFLineWidth;
            return o;
        },
        screen, w);
    grid->addWidget(pg.sample, 1, 4, row - 1, 1);
    grid->setRowStretch(row, 1);
    row0->addWidget(heading);
    return w;
}

void TChartOpsDlg::LoadOptions()
{
    for (int page = 0; page < 3; ++page) {
        ChartOptions& r = Record(page);
        Page& pg = fPage[static_cast<std::size_t>(page)];
        const int t = page == 0 ? 0 : 5;
        const Colour cols[5] = {r.TotalFillColour, r.DeadHatchColour, r.LiveHatchColour, r.SFLineColour,
                                r.BMLineColour};
        for (int i = 0; i < 5; ++i)
            pg.sel[static_cast<std::size_t>(t + 1 + i)]->setColour(cols[i]);
        if (page == 0) {
            pg.sel[11]->setColour(r.LoadBackColour);
            pg.sel[12]->setColour(r.BMSFBackColour);
        }
        pg.width[0]->setCurrentIndex(Clamp19(r.SFLineWidth) - 1);
        if (pg.width[1])
            pg.width[1]->setCurrentIndex(Clamp19(r.BMLineWidth) - 1);
        else
            Clamp19(r.BMLineWidth);
        pg.fonts[0] = r.TitleFont;
        pg.fonts[1] = r.LegendFont;
        if (pg.widthMm) {
            pg.widthMm->setValue(r.WidthMm);
            pg.heightMm->setValue(r.HeightMm);
            (r.SideBySide ? pg.side : pg.vert)->setChecked(true);
            pg.border->setValue(r.BorderWidth);
        }
    }
    ShowFontCaptions();
    ShowSwatches();
}

void TChartOpsDlg::StoreOptions()
{
    for (int page = 0; page < 3; ++page) {
        ChartOptions& r = Record(page);
        const Page& pg = fPage[static_cast<std::size_t>(page)];
        const int t = page == 0 ? 0 : 5;
        auto c = [&](int tag) { return pg.sel[static_cast<std::size_t>(tag)]->colour(); };
        r.TotalFillColour = c(t + 1);
        r.DeadHatchColour = c(t + 2);
        r.LiveHatchColour = c(t + 3);
        r.SFLineColour = c(t + 4);
        r.BMLineColour = c(t + 5);
        if (page == 0) {
            r.LoadBackColour = c(11);
            r.BMSFBackColour = c(12);
            r.SFLineWidth = pg.width[0]->currentIndex() + 1;
            r.BMLineWidth = r.SFLineWidth;
        } else {
            r.SFLineWidth = pg.width[0]->currentIndex() + 1;
            r.BMLineWidth = pg.width[1]->currentIndex() + 1;
            r.WidthMm = pg.widthMm->value();
            r.HeightMm = pg.heightMm->value();
            r.SideBySide = pg.side->isChecked();
            r.BorderWidth = pg.border->value();
        }
        r.TitleFont = pg.fonts[0];
        r.LegendFont = pg.fonts[1];
    }
}

ui::ColourSelector* TChartOpsDlg::Selector(int page, int tag) const
{
    if (page < 0 || page > 2 || tag < 1 || tag > 12)
        return nullptr;
    return fPage[static_cast<std::size_t>(page)].sel[static_cast<std::size_t>(tag)];
}

QComboBox* TChartOpsDlg::LineWidth(int page, int which) const
{
    if (page < 0 || page > 2 || which < 0 || which > 1)
        return nullptr;
    return fPage[static_cast<std::size_t>(page)].width[static_cast<std::size_t>(which)];
}

QLabel* TChartOpsDlg::FontLabel(int page, int which) const
{
    return fPage[static_cast<std::size_t>(page)].fontLabel[static_cast<std::size_t>(which)];
}

QSpinBox* TChartOpsDlg::WidthMm(int page) const
{
    return fPage[static_cast<std::size_t>(page)].widthMm;
}

QSpinBox* TChartOpsDlg::HeightMm(int page) const
{
    return fPage[static_cast<std::size_t>(page)].heightMm;
}

QSpinBox* TChartOpsDlg::Border(int page) const
{
    return fPage[static_cast<std::size_t>(page)].border;
}

QRadioButton* TChartOpsDlg::SideBySide(int page) const
{
    return fPage[static_cast<std::size_t>(page)].side;
}

void TChartOpsDlg::ShowPage(int page)
{
    if (page < 0 || page > 2)
        return;
    if (fTabs->currentIndex() != page)
        fTabs->setCurrentIndex(page);
    fPages->setCurrentIndex(page);
    ShowSwatches();
}

void TChartOpsDlg::ChoosePickerStyle(int style)
{
    SetSettingInt(cfgColourPicker, style);
    const QList<QAction*> acts = fPickerMenu->actions();
    for (int i = 0; i < acts.size(); ++i)
        acts[i]->setChecked(i == style);
    for (Page& pg : fPage)
        for (ui::ColourSelector* s : pg.sel)
            if (s)
                s->setPickerStyle(style);
}

void TChartOpsDlg::ShowFontCaptions()
{
    for (Page& pg : fPage)
        for (int i = 0; i < 2; ++i) {
            const QFont& f = pg.fonts[static_cast<std::size_t>(i)].font;
            pg.fontLabel[static_cast<std::size_t>(i)]->setText(f.family() + QLatin1Char(' ') +
                                                               QString::number(f.pointSize()));
        }
}

void TChartOpsDlg::ShowSwatches()
{
    for (Page& pg : fPage)
        if (pg.sample)
            pg.sample->update();
}

void TChartOpsDlg::ChooseFont(int page, int which)
{
    DiagramFont& df = fPage[static_cast<std::size_t>(page)].fonts[static_cast<std::size_t>(which)];
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, df.font, this);
    if (!ok)
        return;
    df.font = f;
    ShowFontCaptions();
}

void TChartOpsDlg::contextMenuEvent(QContextMenuEvent* e)
{
    if (fPages->geometry().contains(e->pos()))
        fPickerMenu->exec(e->globalPos());
}

void TChartOpsDlg::SetPrinterName(const QString& name)
{
    if (name.isEmpty())
        return;
    fPrinterNamed = true;
    fHeadings[1]->setText(QStringLiteral("Printer (") + name + QStringLiteral(")"));
    fPages->widget(1)->setToolTip(QStringLiteral("Settings apply to ") + name);
    if (isVisible())
        FitPrinterHeading();
}

void TChartOpsDlg::FitPrinterHeading()
{
    if (!fPrinterNamed)
        return;
    QLabel* h = fHeadings[1];
    QFont f = h->font();
    f.setPointSize(15);
    // The caption runs up the strip, which is as high as the pages (a page not yet shown has no
    // size of its own): one point smaller at a time, down to 6 points, while it is longer than the
    // strip's height less 30 pixels.
    const int stripHeight = fPages->height();
    while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(h->text()) > stripHeight - 30)
        f.setPointSize(f.pointSize() - 1);
    h->setFont(f);
}

void TChartOpsDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (layout())
        layout()->activate();
    // The client width: the right edge of the Screen page's sample, the Screen heading, 10 pixels.
    const QWidget* sample = fPage[0].sample;
    const int sampleRight = sample->mapTo(this, QPoint(sample->width(), 0)).x();
    resize(std::max(minimumSizeHint().width(), sampleRight + fHeadings[0]->width() + 10), height());
    if (layout())
        layout()->activate();
    FitPrinterHeading();
}

int ShowChartOptions(QWidget* parent, std::function<void(int)> openHelp)
{
    TChartOpsDlg dlg(parent, std::move(openHelp));
    return dlg.exec();
}

} // namespace vt
