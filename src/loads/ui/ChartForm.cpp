#include "loads/ui/ChartForm.h"

#include "core/FileOps.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/FormPlacement.h"
#include "loads/BMSFDiag.h"
#include "loads/ChartPlacement.h"
#include "loads/DiagramOptions.h"
#include "loads/DiagramPictures.h"
#include "loads/LoadDiag.h"
#include "platform/Jpeg.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QSaveFile>
#include <QTimer>

namespace vt
{

// The client area: paints the window's picture.
class ChartClient : public QWidget
{
public:
    explicit ChartClient(TChartForm* form) : QWidget(form), fForm(form)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        fForm->paintClient(p);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (fForm->fPopup)
            fForm->fPopup->exec(e->globalPos());
    }

private:
    TChartForm* fForm;
};

TChartForm::TChartForm(QMdiArea* area, int tag, int otherCommand, int leftId, int topId, int widthId,
                       int heightId)
    : fTag(tag), fShowOtherChart(otherCommand), fLeftId(leftId), fTopId(topId), fWidthId(widthId),
      fHeightId(heightId)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("ChildKind", QStringLiteral("Diagram"));
    setProperty("Tag", tag);
    fClient = new ChartClient(this);
    setWidget(fClient);

    // Placement from the stored bounds, kept on the work area.
    const QSize areaSize = area ? area->viewport()->size() : QSize(1024, 768);
    const QSize work = MainWorkAreaSize(areaSize);
    const ChartPlacementResult pl =
        PlaceChartWindow(SettingInt(leftId), SettingInt(topId), SettingInt(widthId), SettingInt(heightId),
                         work.width(), work.height());
    if (pl.leftStoredBack)
        SetSettingInt(leftId, 0);
    if (pl.topStoredBack)
        SetSettingInt(topId, 0);

    // Menus.
    fGraph = new QMenu(QStringLiteral("Gr&aph"), this);
    fMngShowLoads = fGraph->addAction(QStringLiteral("Show &loads"));
    fMngShowLoads->setShortcut(QKeySequence(QStringLiteral("Alt+L")));
    fMnShowOtherChart = fGraph->addAction(QStringLiteral("Other chart"));
    fMnShowOtherChart->setShortcut(QKeySequence(QStringLiteral("Alt+G")));
    fMnPrint = fGraph->addAction(QStringLiteral("Print with calculations"));
    fMnPrint->setCheckable(true);
    QAction* mnCopy = fGraph->addAction(QStringLiteral("Copy to clipboard"));
    QAction* mnSave = fGraph->addAction(QStringLiteral("Save as JPEG file"));
    // Alt+E edits the diagram's beam, as it does in the beam's report windows.
    auto* edit = new QAction(QStringLiteral("Edit"), this);
    edit->setShortcut(QKeySequence(QStringLiteral("Alt+E")));
    connect(edit, &QAction::triggered, this, [] { SendToMain(Msg::wmEditActiveItem); });
    for (QAction* a : {fMngShowLoads, fMnShowOtherChart, edit})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addActions({fMngShowLoads, fMnShowOtherChart, edit});

    fPopup = new QMenu(this);
    fMnpShowLoads = fPopup->addAction(QStringLiteral("Show loads"));
    fMnpOtherChart = fPopup->addAction(QStringLiteral("Show other chart"));
    fMnpPrint = fPopup->addAction(QStringLiteral("Print with loads"));
    fMnpPrint->setCheckable(true);
    fPopup->addSeparator();
    QAction* mnpCopy = fPopup->addAction(QStringLiteral("Copy to clipboard"));
    QAction* mnpSave = fPopup->addAction(QStringLiteral("Save as JPEG file"));
    setProperty("vtItemMenu", QVariant::fromValue<QObject*>(fGraph));

    for (QAction* a : {fMngShowLoads, fMnpShowLoads})
        connect(a, &QAction::triggered, this, [this] { runCommand(2346, fChartId); });
    for (QAction* a : {fMnShowOtherChart, fMnpOtherChart})
        connect(a, &QAction::triggered, this, [this] { runCommand(fShowOtherChart, fTag); });
    for (QAction* a : {fMnPrint, fMnpPrint})
        connect(a, &QAction::triggered, this, [this, a] { togglePrint(a); });
    for (QAction* a : {mnCopy, mnpCopy})
        connect(a, &QAction::triggered, this, [this] { CopyToClipboard(); });
    for (QAction* a : {mnSave, mnpSave})
        connect(a, &QAction::triggered, this, [this] { SaveAsJpeg(); });

    // A refit after the last of a run of moves and resizes.
    fRefit = new QTimer(this);
    fRefit->setSingleShot(true);
    fRefit->setInterval(120);
    connect(fRefit, &QTimer::timeout, this, [this] { Refit(); });

    if (area)
        area->addSubWindow(this);
    ui::PlaceWindow(this, pl.rect);
}

TChartForm::~TChartForm()
{
    fChart.reset();
    if (fPainter.isActive())
        fPainter.end();
}

void TChartForm::runCommand(int command, int param)
{
    PostToMain(Msg::wmRunCommand, command, param);
}

void TChartForm::ensureBuffer()
{
    const QSize sz = fClient->size().expandedTo(QSize(1, 1));
    if (fBuffer.size() == sz && fPainter.isActive())
        return;
    if (fPainter.isActive())
        fPainter.end();
    fBuffer = QImage(sz, QImage::Format_RGB32);
    fBuffer.fill(Qt::white);
    fPainter.begin(&fBuffer);
    if (fChart)
        fChart->SetCanvas(&fPainter);
}

TBaseChart* TChartForm::GetChart()
{
    if (!fChart) {
        ensureBuffer();
        fChart = MakeChart(QRect(QPoint(0, 0), fBuffer.size()), &fPainter);
        fChart->RecalcPointXY();
        fChart->FillSeries();
    }
    fCantOnly = fChart->CantOnly;
    return fChart.get();
}

void TChartForm::SetChartId(int id)
{
    if (id == fChartId)
        return;
    fChartId = id;
    GetChart()->SetId(id);
    fCantOnly = fChart->CantOnly;
}

void TChartForm::ItemRetagged(int newTag, int itemId)
{
    fTag = newTag;
    setProperty("Tag", fTag);
    if (itemId > 0 && itemId != fChartId) {
        SetChartId(itemId);
        setWindowTitle(CaptionText());
        fClient->update();
    }
}

void TChartForm::Refit()
{
    if (!fChart)
        return;
    ensureBuffer();
    fChart->SetWidth(fBuffer.width());
    fChart->SetHeight(fBuffer.height());
    fChart->ScaleY();
    fChart->RecalcPointXY();
    const int least = 12 * fChart->TextHtLegend;
    if (least > 0)
        fClient->setMinimumHeight(std::min(least, 2000));
    fClient->update();
}

void TChartForm::NoteLoadsChanged()
{
    if (!fChart)
        return;
    ensureBuffer();
    fChart->FillSeries();
    fChart->RecalcPointXY();
    fCantOnly = fChart->CantOnly;
    fClient->update();
}

void TChartForm::paintClient(QPainter& p)
{
    ensureBuffer();
    fBuffer.fill(Qt::white);
    if (fChart) {
        // The screen options are in force while a window draws.
        ChartOps() = ScnChartOps();
        if (fChart->Width() != fBuffer.width() || fChart->Height() != fBuffer.height()) {
            fChart->SetWidth(fBuffer.width());
            fChart->SetHeight(fBuffer.height());
            fChart->ScaleY();
            fChart->RecalcPointXY();
        }
        fChart->Draw();
    }
    p.drawImage(0, 0, fBuffer);
    const QString caption = CaptionText();
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

QImage TChartForm::Picture()
{
    ensureBuffer();
    fBuffer.fill(Qt::white);
    if (fChart) {
        ChartOps() = ScnChartOps();
        fChart->Draw();
    }
    return fBuffer.copy();
}

void TChartForm::CopyToClipboard()
{
    fClient->repaint();
    QGuiApplication::clipboard()->setImage(Picture());
}

void TChartForm::SaveAsJpeg()
{
    fClient->repaint();
    // The picture at the diagram size of the PDF options (as it prints, in the window's colours);
    // the window's own picture when the options give no size.
    const ChartOptions ops = PrintChartOptions(PDFChartOps());
    const QSize size = DiagramPictureSize(ops, kDiagramPictureDpi);
    const QImage picture =
        size.isEmpty() ? Picture() : BeamDiagramImage(fChartId, Which(), size, ops, kDiagramPictureDpi);
    const TJPEG jpeg = EncodeJpeg(picture);
    QString project;
    SendToMainStr(Msg::wmGetProjectFilePath, 0, project);
    const QString proposed = DiagramJpegName(project, fChartId, Which());
    const QString fn =
        AskSaveFileName(QStringLiteral("SAVE ") + windowTitle().toUpper(), GetSettingStr(cfgPrjDir), proposed,
                        QStringLiteral("jpg"), QStringLiteral("JPG files,*.jpg;*.jpeg,All files,*.*"));
    if (fn.isEmpty() || !ConfirmOverwrite(fn) || !PathIsFree(BackupExistingFile(fn)))
        return;
    bool ok = !jpeg.Empty();
    if (ok) {
        QSaveFile f(fn);
        ok = f.open(QIODevice::WriteOnly) && f.write(jpeg.Bytes()) == jpeg.Bytes().size() && f.commit();
    }
    if (ok)
        ShowFlashMessage(QStringLiteral("Drawing saved to"), fn, -1);
    else
        ShowFlashMessage(QStringLiteral("SAVE FAILED !!!"), QString(), -1);
}

void TChartForm::togglePrint(QAction* clicked)
{
    if (!fChart)
        return;
    fChart->SetPrintWithLoads(clicked->isChecked());
    QAction* other = clicked == fMnPrint ? fMnpPrint : fMnPrint;
    other->setChecked(fChart->PrintWithLoads());
}

void TChartForm::SetExpanded(bool value)
{
    if (isMaximized())
        showNormal();
    fExpanded = value;
    if (value) {
        fUnexpanded = geometry();
        setGeometry(
            QRect(QPoint(0, 0), MainWorkAreaSize(mdiArea() ? mdiArea()->viewport()->size() : size())));
    } else if (fUnexpanded.isValid()) {
        setGeometry(fUnexpanded);
    }
    Refit();
}

void TChartForm::showEvent(QShowEvent* e)
{
    QMdiSubWindow::showEvent(e);
    fMnShowOtherChart->setText(OtherChartCaption());
    fMnpOtherChart->setText(OtherChartCaption());
    setWindowTitle(CaptionText());
    if (fChart) {
        ensureBuffer();
        fChart->SetWidth(fBuffer.width());
        fChart->SetHeight(fBuffer.height());
        fChart->ScaleY();
        fChart->RecalcPointXY();
        fChart->FillSeries();
    }
}

void TChartForm::closeEvent(QCloseEvent* e)
{
    if (windowState() == Qt::WindowNoState && !fExpanded) {
        const QRect g = geometry();
        SetSettingInt(fLeftId, g.left());
        SetSettingInt(fTopId, g.top());
        SetSettingInt(fWidthId, g.width());
        SetSettingInt(fHeightId, g.height());
    }
    fRefit->stop();
    fChart.reset();
    QMdiSubWindow::closeEvent(e);
}

void TChartForm::resizeEvent(QResizeEvent* e)
{
    QMdiSubWindow::resizeEvent(e);
    fRefit->start();
}

void TChartForm::moveEvent(QMoveEvent* e)
{
    QMdiSubWindow::moveEvent(e);
    fRefit->start();
}

void TChartForm::contextMenuEvent(QContextMenuEvent* e)
{
    fPopup->exec(e->globalPos());
}

void TChartForm::changeEvent(QEvent* e)
{
    QMdiSubWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        fRefit->start();
}

// ---- the two kinds ----------------------------------------------------------------------------------

TLoadDiagForm::TLoadDiagForm(QMdiArea* area, int tag)
    : TChartForm(area, tag, 2339, cfgLoadDiagLeft, cfgLoadDiagTop, cfgLoadDiagWidth, cfgLoadDiagHeight)
{
}

QString TLoadDiagForm::CaptionText() const
{
    return QString::number(ChartId()) + QStringLiteral(": ") +
           (CantOnly() ? QStringLiteral("CANTILEVER") : QStringLiteral("BEAM")) +
           QStringLiteral(" LOADING DIAGRAM");
}

std::unique_ptr<TBaseChart> TLoadDiagForm::MakeChart(const QRect& r, QPainter* canvas)
{
    return std::make_unique<TLoadDiag>(ChartId(), r, canvas);
}

TBMSFDiagForm::TBMSFDiagForm(QMdiArea* area, int tag)
    : TChartForm(area, tag, 2345, cfgBMSFDiagLeft, cfgBMSFDiagTop, cfgBMSFDiagWidth, cfgBMSFDiagHeight)
{
}

QString TBMSFDiagForm::CaptionText() const
{
    return QString::number(ChartId()) + QStringLiteral(": B.M. AND S.F. DIAGRAM");
}

std::unique_ptr<TBaseChart> TBMSFDiagForm::MakeChart(const QRect& r, QPainter* canvas)
{
    return std::make_unique<TBMSFDiag>(ChartId(), r, canvas);
}

// ---- opening ----------------------------------------------------------------------------------------

QList<TChartForm*> ChartForms(QMdiArea* area)
{
    QList<TChartForm*> forms;
    if (!area)
        return forms;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* f = qobject_cast<TChartForm*>(w))
            forms << f;
    return forms;
}

namespace
{

template <typename Form> TChartForm* OpenForm(QMdiArea* area, int itemId, int tag, int content)
{
    ChartOps() = ScnChartOps();
    for (TChartForm* f : ChartForms(area))
        if (qobject_cast<Form*>(f) && f->Tag() == tag)
            delete f;
    auto* form = new Form(area, tag);
    if (content >= 0)
        form->setProperty("Content", content);
    form->SetChartId(itemId);
    form->show();
    form->Refit();
    return form;
}

} // namespace

TChartForm* OpenLoadDiagramForm(QMdiArea* area, int itemId, int tag, int content)
{
    return OpenForm<TLoadDiagForm>(area, itemId, tag, content);
}

TChartForm* OpenBMSFDiagramForm(QMdiArea* area, int itemId, int tag, int content)
{
    return OpenForm<TBMSFDiagForm>(area, itemId, tag, content);
}

} // namespace vt
