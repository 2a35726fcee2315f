#pragma once

// The diagram windows of a beam item: the loading diagram (tag = the item's window number + 6) and
// the BM and SF diagram (+ 7), children of the main window's document area. The window draws its
// diagram on a picture of its client size and shows that; while active its "Grap&h" menu stands in
// the main window's menu bar, and its pop-up menu offers the same commands: show the loads, the other
// diagram, the print flag, copy to the clipboard and save as a JPEG file (named after the project,
// the item and the diagram, at the diagram size of the PDF options). A window closed at its normal
// size stores its bounds for the next window of its kind.

#include "core/ui/TaggedSubWindows.h"
#include "loads/Chart.h"
#include "loads/DiagramPictures.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>

#include <memory>

class QMdiArea;
class QMenu;
class QAction;
class QTimer;

namespace vt
{

class TChartForm : public QMdiSubWindow, public ui::RetaggedItemWindow
{
    Q_OBJECT
public:
    ~TChartForm() override;

    int Tag() const { return fTag; }
    int ChartId() const { return fChartId; }
    // A new item: the diagram (made first when there is none) takes the id.
    void SetChartId(int id);
    // The diagram, made on first use for the client area.
    TBaseChart* GetChart();
    bool CantOnly() const { return fCantOnly; }
    virtual QString CaptionText() const = 0;
    // The diagram the window shows.
    virtual BeamDiagram Which() const = 0;
    bool Expanded() const { return fExpanded; }
    void SetExpanded(bool value);

    // The item's loads changed: the diagram is refilled and drawn again.
    void NoteLoadsChanged();
    // The beam was renumbered: the window draws it, and names it, under its new number.
    void ItemRetagged(int newTag, int itemId) override;
    // Refits the diagram to the client area (after a move or resize, and after activation).
    void Refit();
    // The picture on view, drawn afresh at the client size.
    QImage Picture();
    // Copy and Save as JPEG of the menus.
    void CopyToClipboard();
    void SaveAsJpeg();
    // The print-flag entries (main menu and pop-up); toggling one stores the flag and sets the other.
    QAction* MainPrintAction() const { return fMnPrint; }
    QAction* PopupPrintAction() const { return fMnpPrint; }
    QMenu* GraphMenu() const { return fGraph; }
    QMenu* PopupMenu() const { return fPopup; }
    // The main-window command that opens the other diagram: 2339 or 2345.
    int ShowOtherChartCommand() const { return fShowOtherChart; }

protected:
    TChartForm(QMdiArea* area, int tag, int otherCommand, int leftId, int topId, int widthId, int heightId);
    virtual std::unique_ptr<TBaseChart> MakeChart(const QRect& r, QPainter* canvas) = 0;
    virtual QString OtherChartCaption() const = 0;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class ChartClient;
    void paintClient(QPainter& p);
    void ensureBuffer();
    void togglePrint(QAction* clicked);
    void runCommand(int command, int param);

    QWidget* fClient = nullptr;
    int fTag = 0;
    int fChartId = 0;
    std::unique_ptr<TBaseChart> fChart;
    QImage fBuffer;
    QPainter fPainter;
    bool fExpanded = false;
    bool fCantOnly = false;
    int fShowOtherChart = 0;
    int fLeftId, fTopId, fWidthId, fHeightId;
    QRect fUnexpanded;
    QTimer* fRefit = nullptr;
    QMenu* fGraph = nullptr;
    QMenu* fPopup = nullptr;
    QAction* fMngShowLoads = nullptr;
    QAction* fMnShowOtherChart = nullptr;
    QAction* fMnPrint = nullptr;
    QAction* fMnpShowLoads = nullptr;
    QAction* fMnpOtherChart = nullptr;
    QAction* fMnpPrint = nullptr;
};

class TLoadDiagForm : public TChartForm
{
    Q_OBJECT
public:
    TLoadDiagForm(QMdiArea* area, int tag);
    // "<id>: BEAM LOADING DIAGRAM", or "CANTILEVER" for a cantilever on its own.
    QString CaptionText() const override;
    BeamDiagram Which() const override { return BeamDiagram::Loading; }

protected:
    std::unique_ptr<TBaseChart> MakeChart(const QRect& r, QPainter* canvas) override;
    QString OtherChartCaption() const override { return QStringLiteral("BM && SF diagram"); }
};

class TBMSFDiagForm : public TChartForm
{
    Q_OBJECT
public:
    TBMSFDiagForm(QMdiArea* area, int tag);
    // "<id>: B.M. AND S.F. DIAGRAM".
    QString CaptionText() const override;
    BeamDiagram Which() const override { return BeamDiagram::BMSF; }

protected:
    std::unique_ptr<TBaseChart> MakeChart(const QRect& r, QPainter* canvas) override;
    QString OtherChartCaption() const override { return QStringLiteral("Loading diagram"); }
};

// Opens the window of a beam item, replacing an open window of the same kind with the same tag;
// the screen options are put in force first. `content` (when not negative) is the window's content
// number for the main window, set before the window shows and becomes active. Returns the window
// (owned by the area).
TChartForm* OpenLoadDiagramForm(QMdiArea* area, int itemId, int tag, int content = -1);
TChartForm* OpenBMSFDiagramForm(QMdiArea* area, int itemId, int tag, int content = -1);
// The diagram windows open in the area (for refreshing them after the options change).
QList<TChartForm*> ChartForms(QMdiArea* area);

} // namespace vt
