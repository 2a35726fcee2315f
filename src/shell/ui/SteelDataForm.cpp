#include "shell/ui/SteelDataForm.h"

#include "core/Colours.h"
#include "core/Fonts.h"
#include "core/GridColours.h"
#include "core/MainLink.h"
#include "core/Msg.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/FormPlacement.h"
#include "project/StlSection.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vt::ui
{

namespace
{

Msg barDataMessage(TStlOrder order)
{
    switch (order) {
    case TStlOrder::soWeight:
        return Msg::wmGetBarDataByWeight;
    case TStlOrder::soDepth:
        return Msg::wmGetBarDataByDepth;
    default:
        return Msg::wmGetBarDataByTable;
    }
}

} // namespace

TSteelDataForm::TSteelDataForm(QWidget* mainForm) : QWidget(mainForm, Qt::Window), mainForm_(mainForm)
{
    setObjectName(QStringLiteral("SteelDataForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("STEEL SECTION DATA"));
    SetStyleFormFont(this, DefaultUIFont());

    auto* pnTop = new QWidget(this);
    pnTop->setObjectName(QStringLiteral("pnTop"));
    TabSet1 = new QTabBar(pnTop);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setExpanding(false);
    TabSet2 = new QTabBar(pnTop);
    TabSet2->setObjectName(QStringLiteral("TabSet2"));
    TabSet2->setExpanding(false);
    for (const char* t : {"Table", "Weight", "Depth"})
        TabSet2->addTab(QString::fromLatin1(t));
    auto* top = new QVBoxLayout(pnTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(TabSet1);
    top->addWidget(TabSet2);

    Grid1 = new QTableWidget(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setStretchLastSection(false);
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setFont(StyleUIFont().font);
    Grid1->horizontalHeader()->setFont(StyleEmphFont().font);
    Grid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(Grid1->font()).height() + 4);

    auto* pnButtons = new QWidget(this);
    pnButtons->setObjectName(QStringLiteral("pnButtons"));
    btClose = new QPushButton(QStringLiteral("Close"), pnButtons);
    btClose->setObjectName(QStringLiteral("btClose"));
    SetButtonGlyph(btClose, DlgGlyph::Cancel);
    stCount = new QLabel(pnButtons);
    stCount->setObjectName(QStringLiteral("stCount"));
    stCount->setMinimumWidth(
        stCount->fontMetrics().horizontalAdvance(QStringLiteral("Section 00000 of 00000")));
    auto* buttons = new QHBoxLayout(pnButtons);
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->addWidget(stCount);
    buttons->addStretch(1);
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnTop);
    layout->addWidget(Grid1, 1);
    layout->addWidget(pnButtons);

    // One tab per loaded family, captioned with its short code.
    for (QChar letter : SecCodes())
        TabSet1->addTab(SectionTypeCode(letter));
    TabSet1->setCurrentIndex(0);

    connect(TabSet1, &QTabBar::currentChanged, this, [this](int index) {
        SelSecIndex = index + 1;
        FillGrid();
        SizeColumns();
    });
    connect(TabSet2, &QTabBar::currentChanged, this, [this](int index) {
        SecOrder = index == 1 ? TStlOrder::soWeight : index == 2 ? TStlOrder::soDepth : TStlOrder::soTable;
        FillGrid();
    });
    connect(Grid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { rowChanged(row); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
}

void TSteelDataForm::FillGrid()
{
    Grid1->clear();
    std::unique_ptr<QStringList> lines;
    if (SelSecIndex >= 1 && SelSecIndex <= SecCodes().size()) {
        try {
            lines.reset(ResultAsObject<QStringList>(SendToMain(barDataMessage(SecOrder), SelSecIndex)));
        } catch (const std::exception&) {
            lines.reset();
        }
    }
    if (!lines || lines->isEmpty()) {
        Grid1->setRowCount(0);
        Grid1->setColumnCount(0);
        stCount->setText(QStringLiteral("0"));
        return;
    }
    // The header line gives the columns; each further line is one section.
    const int rows = int(lines->size());
    const QStringList header = lines->first().split(QLatin1Char('|'));
    const int cols = int(header.size());
    Grid1->setColumnCount(cols);
    Grid1->setRowCount(rows - 1);
    for (int c = 0; c < cols; ++c) {
        const BarDataColumn col = BarDataColumnOf(header.at(c));
        auto* h = new QTableWidgetItem(col.caption);
        h->setToolTip(col.description);
        Grid1->setHorizontalHeaderItem(c, h);
    }
    const QFont fixedFont = Grid1->horizontalHeader()->font();
    for (int i = 1; i < rows; ++i) {
        const Colour band = GridCellColor(i, true);
        const QStringList cells = lines->at(i).split(QLatin1Char('|'));
        for (int c = 0; c < std::min(cols, int(cells.size())); ++c) {
            auto* cell = new QTableWidgetItem(cells.at(c));
            cell->setBackground(ToQColor(c == 0 ? DarkenColor(band, 1) : band));
            if (c == 0) {
                cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                cell->setFont(fixedFont);
            }
            Grid1->setItem(i - 1, c, cell);
        }
    }
    stCount->setText(QString::number(rows - 1) + QStringLiteral(" sections"));

    static const char* const orders[] = {" IN TABLE ORDER", " IN WEIGHT ORDER", " IN DEPTH ORDER"};
    const int o = std::clamp(TabSet2->currentIndex(), 0, 2);
    setWindowTitle(QStringLiteral("STEEL SECTION DATA: ") + TabSet1->tabText(TabSet1->currentIndex()) +
                   QStringLiteral("s ") + QString::fromLatin1(orders[o]));
    SizeColumns();
}

void TSteelDataForm::SizeColumns()
{
    const int cols = Grid1->columnCount();
    if (cols == 0)
        return;
    QHeaderView* h = Grid1->horizontalHeader();
    // Column 0 as wide as its widest cell plus "00"; the rest share what is left.
    const QFontMetrics fixed(h->font());
    int w0 = fixed.horizontalAdvance(Grid1->horizontalHeaderItem(0) ? Grid1->horizontalHeaderItem(0)->text()
                                                                    : QString());
    for (int r = 0; r < Grid1->rowCount(); ++r)
        if (const QTableWidgetItem* it = Grid1->item(r, 0))
            w0 = std::max(w0, QFontMetrics(it->font()).horizontalAdvance(it->text()));
    w0 += fixed.horizontalAdvance(QStringLiteral("00"));
    const int client = Grid1->viewport()->width();
    Grid1->setColumnWidth(0, w0);
    if (cols == 1)
        return;
    const int each = std::max(1, (client - w0) / (cols - 1));
    int used = w0;
    for (int c = 1; c < cols - 1; ++c) {
        Grid1->setColumnWidth(c, each);
        used += each;
    }
    // The last column takes what is left, less 3 pixels.
    Grid1->setColumnWidth(cols - 1, std::max(1, client - used - 3));
}

void TSteelDataForm::rowChanged(int row)
{
    if (row >= 0)
        stCount->setText(QStringLiteral("Section ") + QString::number(row + 1) + QStringLiteral(" of ") +
                         QString::number(Grid1->rowCount()));
}

void TSteelDataForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (placed_)
        return;
    placed_ = true;
    SelSecIndex = 1;
    FillGrid();
    PlaceWindow(this,
                QRect(SettingInt(cfgStlDataViewerLeft), SettingInt(cfgStlDataViewerTop),
                      SettingInt(cfgStlDataViewerWidth), SettingInt(cfgStlDataViewerHeight)),
                mainForm_);
    fLastMonitorNo = FormMonitorIndex(this);
    SizeColumns();
}

void TSteelDataForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    SizeColumns();
}

void TSteelDataForm::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (placed_)
        moveEnded();
}

void TSteelDataForm::moveEnded()
{
    const int monitor = FormMonitorIndex(this);
    if (monitor != fLastMonitorNo) {
        fLastMonitorNo = monitor;
        PlaceWindow(this, std::nullopt, mainForm_);
    }
}

void TSteelDataForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    fLastMonitorNo = -1;
    moveEnded();
    // Fixed cells stay a point smaller than the grid's own font.
    QFont fixed = Grid1->horizontalHeader()->font();
    const qreal gridSize = Grid1->font().pointSizeF();
    if (fixed.pointSizeF() >= gridSize && gridSize > 1) {
        const qreal dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
        fixed.setPointSizeF((gridSize - 1) * 96.0 / dpi);
        Grid1->horizontalHeader()->setFont(fixed);
    }
}

void TSteelDataForm::closeEvent(QCloseEvent* e)
{
    SetSettingInt(cfgStlDataViewerLeft, x());
    SetSettingInt(cfgStlDataViewerTop, y());
    SetSettingInt(cfgStlDataViewerWidth, width());
    SetSettingInt(cfgStlDataViewerHeight, height());
    e->accept();
}

TSteelDataForm* ShowSteelData(QWidget* mainForm)
{
    auto* form = new TSteelDataForm(mainForm);
    form->show();
    return form;
}

} // namespace vt::ui
