#include "steelbeam/ui/BeamEditDlg.h"

#include "core/ColourTabs.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/FormPlacement.h"
#include "steelbeam/BeamEditChecks.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <exception>
#include <utility>

namespace vt
{
namespace
{

constexpr int kDesignWidth = 640;

QPointer<TVTBeamEditDlg>& currentEditor()
{
    static QPointer<TVTBeamEditDlg> editor;
    return editor;
}

QPointer<QWidget>& editorOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

const char* const kTabCaptions[kBeamEditPageCount] = {"Loads", "Steel", "Bearings", "Openings", "Splices"};

// Help topics of each page: after a tab change (also the Help button's, but for the loads page),
// and when the editor first shows the page it opens on (0: the page keeps its topic).
constexpr int kPageHelpTab[kBeamEditPageCount] = {100018, 100021, 100022, 100025, 100068};
constexpr int kPageHelpFirstShow[kBeamEditPageCount] = {1310, 1320, 1330, 1340, 0};
constexpr int kLoadsHelpCopyOn = 100019;
constexpr int kLoadsHelpCopyOff = 100017;
const char* const kHelpProperty = "HelpContext";

} // namespace

void TVTBeamEditDlg::readPageControls()
{
    commitCellEdit();
    if (model_.Page() == bpSteel)
        readSteelControls();
    if (model_.Page() == bpBearings)
        readBearControls();
    if (model_.Page() == bpOpenings)
        readHoleControls();
    if (model_.Page() == bpSplices)
        readSpliceControls();
}

void TVTBeamEditDlg::commitCellEdit()
{
    // A cell editor that still has the focus hands its text to the grid when the focus leaves it.
    QWidget* focus = QApplication::focusWidget();
    if (grid_ && focus && focus != grid_ && grid_->isAncestorOf(focus))
        grid_->setFocus();
}

TVTBeamEditDlg::TVTBeamEditDlg(QWidget* parent) : ItemEditorFrame(parent)
{
    setObjectName(QStringLiteral("TVTBeamEditDlg"));
    setWindowTitle(QStringLiteral("Beam Edit"));
    setProperty(kHelpProperty, kHelpContext);
    model_.SetCloseRequest([this] { QTimer::singleShot(0, this, [this] { close(); }); });
    buildFrame();
    currentEditor() = this;
}

TVTBeamEditDlg::~TVTBeamEditDlg()
{
    Editors().Closed(this);
}

void TVTBeamEditDlg::buildFrame()
{
    makeTabsAndPages(QStringLiteral("Tabs"), kTabCaptions);
    addPages(
        {buildLoadsPage(), buildSteelPage(), buildBearingsPage(), buildOpeningsPage(), buildSplicesPage()});
    for (int i = 0; i < kBeamEditPageCount; ++i)
        pages_->widget(i)->setProperty(kHelpProperty, kPageHelpTab[i]);

    btUndo_ = new QPushButton(QStringLiteral("&Undo"), this);
    btUndo_->setToolTip(QStringLiteral("Undoes any changes made since 'Apply' last pressed"));
    btClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    btApply_->setToolTip(QStringLiteral("Commits changes "));
    btHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    layOutFrame();
    connect(btApply_, &QPushButton::clicked, this, [this] { applyClicked(); });
    connect(btUndo_, &QPushButton::clicked, this, [this] { undoClicked(); });
    connect(btClose_, &QPushButton::clicked, this, [this] { close(); });
    updateTabs();
    updateButtons();
}

int TVTBeamEditDlg::HelpButtonContext() const
{
    const int page = model_.Page();
    if (page == bpLoads)
        return btCopy_ && btCopy_->isEnabled() ? kLoadsHelpCopyOn : kLoadsHelpCopyOff;
    return page >= 0 && page < kBeamEditPageCount ? kPageHelpTab[page] : kHelpContext;
}

int TVTBeamEditDlg::PageHelpContext() const
{
    const QWidget* page = pages_->currentWidget();
    return page ? page->property(kHelpProperty).toInt() : 0;
}

QWidget* TVTBeamEditDlg::PageFocusControl(int page)
{
    const auto firstOrChecked = [](const QButtonGroup* g) -> QWidget* {
        if (!g)
            return nullptr;
        if (QAbstractButton* b = g->checkedButton())
            return b;
        return g->buttons().isEmpty() ? nullptr : g->buttons().constFirst();
    };
    QWidget* w = nullptr;
    if (page == bpSteel)
        w = enStlMinW_;
    else if (page == bpBearings)
        w = firstOrChecked(bearEnd_[0].Type);
    else if (page == bpOpenings)
        w = lbHoleList_;
    else if (page == bpSplices && (model_.Splices().Offered || model_.Splices().RemovalOnly))
        w = firstOrChecked(rgSplType_);
    return w ? w : edBeamLocation_;
}

void TVTBeamEditDlg::fitSupportMemoFont(QPlainTextEdit* memo, int outerHeight)
{
    const int client = outerHeight - 2 * memo->frameWidth();
    QFont f = memo->font();
    const int px = std::max(6, client * 2 / 5);
    if (f.pixelSize() == px)
        return;
    f.setPixelSize(px);
    memo->setFont(f);
}

void TVTBeamEditDlg::focusPageControl()
{
    if (QWidget* w = PageFocusControl(model_.Page()))
        w->setFocus(Qt::OtherFocusReason);
}

QPushButton* TVTBeamEditDlg::AddButton(QChar letter) const
{
    const QString letters = QStringLiteral("URVP");
    const qsizetype i = letters.indexOf(letter);
    return i < 0 ? nullptr : btAdd_[static_cast<std::size_t>(i)];
}

void TVTBeamEditDlg::updateTabs()
{
    const bool steel = model_.What() == whStlBeam;
    for (int i = 0; i < kBeamEditPageCount; ++i) {
        const bool on = i == bpLoads || (steel && BeamEditModel::PageBuilt(i));
        tabs_->setTabEnabled(i, on);
        SetTabEnabledFlag(i, on); // the colour tabs draw a disabled tab greyed
    }
    for (int i = bpBearings; i < kBeamEditPageCount; ++i)
        tabs_->setTabToolTip(
            i, BeamEditModel::PageBuilt(i) ? QString() : QStringLiteral("This build cannot do this yet"));
    tabs_->update();
}

void TVTBeamEditDlg::updateButtons()
{
    btApply_->setEnabled(model_.ApplyEnabled());
    btUndo_->setEnabled(model_.ApplyEnabled());
}

void TVTBeamEditDlg::markChanged(int page)
{
    if (filling_)
        return;
    model_.SetChanged(page, true);
    updateButtons();
}

void TVTBeamEditDlg::showModelPage()
{
    const int page = model_.Page();
    {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(page);
    }
    pages_->setCurrentIndex(page);
    if (page == bpLoads)
        fillLoadControls();
    else if (page == bpSteel)
        fillSteelControls();
    else if (page == bpBearings)
        fillBearControls();
    else if (page == bpOpenings)
        fillHoleControls();
    else if (page == bpSplices)
        fillSpliceControls();
    setWindowTitle(model_.PageCaption());
    updateTabs();
    updateButtons();
}

bool TVTBeamEditDlg::SetItemId(int id)
{
    readPageControls();
    try {
        model_.ForgetRefusal();
        const bool ok = model_.SetItemId(id);
        fillLoadControls();
        if (model_.HasSteelData())
            fillSteelControls();
        showModelPage();
        focusPageControl();
        // A page of the item left that could not be written keeps it, with the field refused in focus.
        if (!ok)
            focusRefusedField();
        return ok;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Edit error"), QStringLiteral("Error setting beam Id to %1").arg(id),
                        QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

void TVTBeamEditDlg::ShowInitialPage(int page)
{
    model_.SetInitialPage(page);
    model_.ShowPage(page);
    showModelPage();
    focusPageControl();
}

void TVTBeamEditDlg::ClickTab(int page)
{
    if (page == model_.Page())
        return;
    readPageControls();
    model_.ForgetRefusal();
    const int before = model_.Page();
    if (model_.ChangePage(page) || model_.Page() != before) {
        // Shown (or refused for the steel page instead): the page's topic and its first control.
        showModelPage();
        pages_->currentWidget()->setProperty(kHelpProperty, kPageHelpTab[model_.Page()]);
        lastSpliceDrawHeight_ = 0;
        focusPageControl();
        // Another page keeps the editor where it is, unless the page has taken it off the screen.
        if (isVisible())
            ui::PlaceWindow(this, std::nullopt, parentWidget());
    } else {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(model_.Page());
        focusRefusedField();
    }
}

void TVTBeamEditDlg::applyClicked()
{
    readPageControls();
    btClose_->setEnabled(false);
    const bool ok = model_.Apply();
    if (ok) {
        if (model_.Page() == bpLoads) {
            fillLoadControls();
            grid_->setCurrentCell(0, 1);
        } else if (model_.Page() == bpBearings) {
            fillBearControls();
            showFailMessage();
        } else if (model_.Page() == bpOpenings) {
            fillHoleControls();
        } else if (model_.Page() == bpSplices) {
            fillSpliceControls();
        } else {
            fillSteelControls();
            showFailMessage();
        }
        raise();
    } else {
        focusRefusedField();
    }
    btClose_->setEnabled(true);
    updateButtons();
}

QWidget* TVTBeamEditDlg::refusedFieldWidget(const BeamEditModel::FieldRefusal& f) const
{
    const QString& k = f.key;
    switch (f.page) {
    case bpLoads:
        return f.row > 0 ? static_cast<QWidget*>(grid_) : (f.field.isEmpty() ? nullptr : edSpan_);
    case bpSteel: {
        if (k == QLatin1String("MinW"))
            return enStlMinW_;
        if (k == QLatin1String("MaxW"))
            return enStlMaxW_;
        if (k == QLatin1String("FlagIf"))
            return enStlFlag_;
        if (k == QLatin1String("Section"))
            return btStlCheck_;
        if (k == QLatin1String("UserEffL"))
            return aeStlEffL_;
        if (k == QLatin1String("SpanMaxDef"))
            return coStlSpanMaxDef_;
        if (k == QLatin1String("CantMaxDef1"))
            return coStlCantR1MaxDef_;
        if (k == QLatin1String("CantMaxDef2"))
            return coStlCantR2MaxDef_;
        if (k == QLatin1String("CantEffL1"))
            return aeStlCantR1EffL_;
        if (k == QLatin1String("CantEffL2"))
            return aeStlCantR2EffL_;
        if (k.startsWith(QLatin1String("RestPos"))) {
            const int i = k.mid(7).toInt();
            return i >= 1 && i <= 5 ? esStlRestPos_[static_cast<std::size_t>(i)] : nullptr;
        }
        return nullptr;
    }
    case bpBearings: {
        if (k.size() < 4 || !k.startsWith(QLatin1Char('R')))
            return nullptr;
        const BearEndControls& c = bearEnd_[k.at(1) == u'2' ? 1 : 0];
        const QString what = k.mid(3);
        const std::pair<const char*, QWidget*> fields[] = {{"Masonry", c.Masonry}, {"Wid", c.Wid},
                                                           {"Len", c.Len},         {"Plate", c.Plate},
                                                           {"AddDead", c.AddDead}, {"AddLive", c.AddLive}};
        for (const auto& [name, widget] : fields)
            if (what == QLatin1String(name))
                return widget;
        return nullptr;
    }
    case bpOpenings: {
        const std::pair<const char*, QWidget*> fields[] = {
            {"X1", enHoleX1_}, {"Len", enHoleWidth_}, {"Ht", enHoleHeight_}, {"VPos", edHoleVPos_}};
        for (const auto& [name, widget] : fields)
            if (k == QLatin1String(name))
                return widget;
        return nullptr;
    }
    case bpSplices: {
        if (k == QLatin1String("Pos1") || k == QLatin1String("Pos2"))
            return aseSplPos_[k.endsWith(u'2') ? 1 : 0];
        for (const SpliceFieldDef& d : SpliceFieldDefs()) {
            if (k != QLatin1String(d.key))
                continue;
            for (const auto& [box, member] : splSpins_)
                if (member == d.member)
                    return box;
            for (const auto& [box, member] : splDiams_)
                if (member == d.member)
                    return box;
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

void TVTBeamEditDlg::focusRefusedField()
{
    const BeamEditModel::FieldRefusal& f = model_.LastRefusal();
    if (f.page < 0)
        return;
    if (f.page != model_.Page()) {
        model_.ShowPage(f.page);
        showModelPage();
    }
    QWidget* w = refusedFieldWidget(f);
    if (!w)
        return;
    // An inner tab or stacked page holding the field is shown first.
    for (QWidget* a = w->parentWidget(); a && a != this; a = a->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(a)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) && tabs->widget(i)->isAncestorOf(w))
                    tabs->setCurrentIndex(i);
        } else if (auto* stack = qobject_cast<QStackedWidget*>(a);
                   stack && !qobject_cast<QTabWidget*>(stack->parentWidget())) {
            for (int i = 0; i < stack->count(); ++i)
                if (stack->widget(i) && stack->widget(i)->isAncestorOf(w))
                    stack->setCurrentIndex(i);
        }
    }
    w->setFocus();
    // The text refused is selected: typing replaces it, the arrow keys keep it for correction.
    if (auto* box = qobject_cast<QAbstractSpinBox*>(w))
        box->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    if (f.page == bpLoads && f.row > 0)
        grid_->setCurrentCell(f.row - 1, f.col);
}

void TVTBeamEditDlg::undoClicked()
{
    model_.Undo();
    showModelPage();
}

void TVTBeamEditDlg::RefreshSteelData()
{
    if (model_.StlGather())
        fillSteelControls();
    updateButtons();
}

void TVTBeamEditDlg::closeEvent(QCloseEvent* event)
{
    readPageControls();
    model_.ForgetRefusal();
    if (!model_.CloseQuery()) {
        // Cancel, or Apply refused a field: the editor stays with the text typed.
        event->ignore();
        focusRefusedField();
        updateButtons();
        return;
    }
    SendToMain(Msg::wmBringMainToFront);
    SetSettingInt(cfgBeamEditTop, ui::KeptPlace(this).y());
    SetSettingInt(cfgBeamEditLeft, ui::KeptPlace(this).x());
    SetSettingInt(cfgBeamEditHeight, height());
    if (loadSplitter_ && !loadSplitter_->sizes().isEmpty())
        SetSettingInt(cfgBeamEditSplit, loadSplitter_->sizes().constFirst());
    ResetTabEnabledFlags();
    Editors().Closed(this);
    PostToMain(Msg::wmEditorClosed);
    event->accept();
}

void TVTBeamEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const int width = DesignWidth();
    setMinimumWidth(width);
    setMaximumWidth(width);
    if (loadSplitter_) {
        const int split = SettingInt(cfgBeamEditSplit);
        if (split > 0)
            loadSplitter_->setSizes({split, std::max(80, loadSplitter_->height() - split)});
    }
    lastMonitorNo_ = -1;
    lastAutosizeMs_ = -1;
    if (!firstShown_) {
        // The page the editor opens on takes its first-show help topic.
        firstShown_ = true;
        const int page = model_.Page();
        if (page >= 0 && page < kBeamEditPageCount && kPageHelpFirstShow[page] != 0)
            pages_->widget(page)->setProperty(kHelpProperty, kPageHelpFirstShow[page]);
    }
    // The grid's header row is kept a point smaller than its cells.
    if (grid_) {
        QFont header = grid_->horizontalHeader()->font();
        const QFont cell = grid_->font();
        if (header.pointSizeF() >= cell.pointSizeF() && cell.pointSize() > 1) {
            const int dpi = std::max(1, logicalDpiY());
            header.setPointSize(std::max(1, (cell.pointSize() - 1) * 96 / dpi));
            grid_->horizontalHeader()->setFont(header);
        }
    }
    QTimer::singleShot(0, this, [this] { exitSizeMove(); });
}

int TVTBeamEditDlg::DesignWidth()
{
    int width = kDesignWidth;
    if (QLayout* l = layout()) {
        l->activate();
        width = std::max(width, l->totalMinimumSize().width());
    }
    if (const QScreen* screen = ui::FormMonitor(this)) {
        const int border = isVisible() ? frameGeometry().width() - QDialog::width() : 0;
        width = std::min(width, screen->availableGeometry().width() - border);
    }
    return width;
}

void TVTBeamEditDlg::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (isVisible())
        QTimer::singleShot(0, this, [this] { exitSizeMove(); });
}

void TVTBeamEditDlg::exitSizeMove()
{
    // Refitted when it reaches another monitor.
    const int monitor = ui::FormMonitorIndex(this);
    if (monitor != lastMonitorNo_) {
        lastMonitorNo_ = monitor;
        ui::PlaceWindow(this, std::nullopt, parentWidget());
    }
    // Higher than the work area: the loads panel takes 4/10 of the work area's height, the window
    // starts 1/24 of it down and takes 11/12 of it (its pages scroll when they need more).
    if (const QScreen* screen = ui::FormMonitor(this)) {
        const QRect work = screen->availableGeometry();
        const QRect frame = frameGeometry();
        if (frame.height() > work.height()) {
            if (loadSplitter_ && loadSplitter_->sizes().size() == 2) {
                const int upper = work.height() * 4 / 10;
                const int total = loadSplitter_->sizes().constFirst() + loadSplitter_->sizes().constLast();
                loadSplitter_->setSizes({upper, std::max(0, total - upper)});
            }
            const int border = frame.height() - height();
            resize(width(), work.height() * 11 / 12 - border);
            move(frame.left(), work.top() + work.height() / 24);
            ui::PlaceWindow(this, std::nullopt, parentWidget());
            // The toolbar and the project manager stay in reach.
            ui::KeepMainControlsReachable(this);
        }
    }
    autosizeLoadColumns();
}

TVTBeamEditDlg* CurrentBeamEditor()
{
    // A closed editor waits for the event loop to delete it: never shown again for another item.
    TVTBeamEditDlg* dlg = currentEditor().data();
    return Editors().Holds(dlg) ? dlg : nullptr;
}

TVTBeamEditDlg* EditBeam(int id, int page)
{
    // One item editor at a time.
    if (!Editors().CloseOtherKinds(EditorKind::Beam))
        return nullptr;
    SendToMain(Msg::wmShowItem, id, 0);
    TVTBeamEditDlg* dlg = CurrentBeamEditor();
    if (!dlg) {
        dlg = new TVTBeamEditDlg(editorOwner() ? editorOwner().data() : QApplication::activeWindow());
        const int h = SettingInt(cfgBeamEditHeight);
        ui::PlaceWindowAtKept(dlg,
                              QRect(SettingInt(cfgBeamEditLeft), SettingInt(cfgBeamEditTop),
                                    dlg->DesignWidth(), h > 300 ? h : 640),
                              dlg->parentWidget());
    }
    // The editor follows the active window: a window of the beam it already edits (its steel or
    // openings view, brought forward by a page of the editor) keeps the page the engineer is on,
    // unless the window is the openings or splice view, whose page it asks for.
    if (dlg->ItemId() == id && page == bpLoads && dlg->isVisible()) {
        Editors().Open(dlg);
        dlg->show();
        dlg->raise();
        return dlg;
    }
    Editors().Open(dlg);
    dlg->Model().SetInitialPage(page);
    if (dlg->SetItemId(id))
        dlg->ShowInitialPage(page);
    else
        ShowItemStillEdited(*dlg, id);
    dlg->show();
    dlg->raise();
    return dlg;
}

void RegisterBeamEditor(QWidget* owner)
{
    editorOwner() = owner;
}

} // namespace vt
