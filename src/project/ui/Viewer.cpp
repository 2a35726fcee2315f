/*
 * Displays a report, a list of marked-up lines, in an MDI child window with its own scroll bars,
 * menus and keys. A change of text sets ContentChanged or lays out at once; CalcLayout turns lines
 * and settings into a layout and two bar states, applyBarsToWidgets copies those to the widgets,
 * and FormPaint draws from them, laying out first when the flag or the window state asks for it.
 * ViewerClient receives paint and input events and hands them to the viewer. Commands leave as
 * messages to the main window. The functions at the end find a viewer by tag and merge the active
 * window's menu into the menu bar.
 */
#include "project/ui/Viewer.h"

#include "core/MainLink.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "core/ViewerText.h"
#include "core/ui/ButtonLetters.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/ImageLists.h"
#include "core/ui/TypedText.h"
#include "platform/Cp1252.h"
#include "project/ProjectReader.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

namespace vt
{

// The client area: paints the report and passes keys, wheel, clicks and the pop-up menu on.
class ViewerClient : public QWidget
{
public:
    explicit ViewerClient(TViewer* viewer) : QWidget(viewer), viewer_(viewer)
    {
        // Keys reach HandleKey through this widget, so it must be able to take the focus; the
        // scroll bars and the corner button refuse it, and a click on them leaves the keys here.
        setFocusPolicy(Qt::StrongFocus);
        // With this attribute Qt does not erase the widget before a paint; FormPaint asks for the
        // ground to be filled instead (fillGround).
        setAttribute(Qt::WA_OpaquePaintEvent);
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        viewer_->FormPaint(p);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        // The layout and the page sizes depend on the client size, so the next paint works them
        // out again; for now just the bars are put in their new places.
        viewer_->ContentChanged = true;
        viewer_->placeBars();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // An unknown key goes to the base class, which ignores it, so that it travels on to the
        // parent window.
        if (viewer_->HandleKey(e->key(), e->modifiers()))
            e->accept();
        else
            QWidget::keyPressEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override
    {
        // Accepted even when nothing scrolls, so that the wheel does not go on to a parent widget.
        viewer_->HandleWheel(e->angleDelta().y(), e->modifiers());
        e->accept();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        setFocus(Qt::MouseFocusReason);
        QWidget::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        viewer_->HandleDoubleClick();
        e->accept();
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        viewer_->PopupMenu()->popup(e->globalPos());
        e->accept();
    }

private:
    TViewer* viewer_;
};

namespace
{

// The caption of a new window; showEvent compares with it to see whether a title has been set
// since.
const QString kPleaseWait2 = QStringLiteral("Please wait ..");

// The style's scroll bar thickness in pixels. The bars are laid over the client area by hand, so
// this has to be taken off wherever the room for the text is counted.
int ScrollBarExtent(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

QColor QColourOf(Colour c)
{
    return ToQColor(ResolveColor(c));
}

} // namespace

TViewer::TViewer(QMdiArea* area) : QMdiSubWindow(nullptr)
{
    // A close that is accepted deletes the window, so a plain pointer to it must not be kept past
    // that. closeEvent refuses the close for a negative tag, and such a window lives on minimised.
    setAttribute(Qt::WA_DeleteOnClose);
    body_ = new ViewerClient(this);
    setWidget(body_);

    scrbVert_ = new QScrollBar(Qt::Vertical, body_);
    scrbVert_->setObjectName(QStringLiteral("scrbVert"));
    pnscrbHorz_ = new QWidget(body_);
    pnscrbHorz_->setObjectName(QStringLiteral("pnscrbHorz"));
    pnscrbHorz_->setAutoFillBackground(true);
    scrbHorz_ = new QScrollBar(Qt::Horizontal, pnscrbHorz_);
    scrbHorz_->setObjectName(QStringLiteral("scrbHorz"));
    speedButton1_ = new QToolButton(pnscrbHorz_);
    speedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
    speedButton1_->setAutoRaise(true);
    speedButton1_->setFocusPolicy(Qt::NoFocus);
    scrbVert_->setFocusPolicy(Qt::NoFocus);
    scrbHorz_->setFocusPolicy(Qt::NoFocus);
    scrbVert_->hide();
    pnscrbHorz_->hide();

    // Runs for the user's drags and for the setValue in SetVertPosition; the position stored here
    // is what the next paint scrolls by. applyBarsToWidgets blocks the signal and therefore sets
    // the tool tip itself.
    connect(scrbVert_, &QScrollBar::valueChanged, this, [this](int v) {
        vert_.position = v;
        scrbVert_->setToolTip(QStringLiteral("%1/%2").arg(v).arg(vert_.maximum));
        body_->update();
    });
    connect(scrbHorz_, &QScrollBar::valueChanged, this, [this](int v) {
        horz_.position = v;
        body_->update();
    });

    popup1_ = new QMenu(this);
    popup1_->setObjectName(QStringLiteral("Popup1"));
    view1_ = new QMenu(QStringLiteral("Menu"), this);
    view1_->setObjectName(QStringLiteral("View1"));
    // Greyed until RebuildMenu, at the end of this constructor, has filled it.
    view1_->setEnabled(false);

    connect(this, &QMdiSubWindow::windowStateChanged, this, &TViewer::stateChanged);

    // Creation: the default rectangle (after the area has placed the window), the normal report
    // font, ground colour 32.
    if (area)
        area->addSubWindow(this);
    const ViewerRect r = ViewerDefaultRect();
    // A negative left or top is raised to 0, so the window does not start beyond the area's upper
    // left corner.
    ui::PlaceWindow(this, QRect(std::max(0, r.left), std::max(0, r.top), r.width, r.height));
    QFont f = body_->font();
    ApplySettingFont(cfgNormalFont, &f);
    body_->setFont(f);
    SetColorNo(32);
    ContentChanged = true;
    RebuildMenu();
    setWindowTitle(kPleaseWait2);
}

TViewer::~TViewer()
{
    // The base class reports its last state change after this part of the window is gone.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
    AssocObj = nullptr;
}

// ---- lines -------------------------------------------------------------------------------------

void TViewer::AddLine(const QString& q1)
{
    lines_ << q1;
    ContentChanged = true;
}

void TViewer::InsertLine(const QString& q1)
{
    lines_.prepend(q1);
    ContentChanged = true;
}

// Adds T, or one line holding a space when T is null, and lays the text out at once. A minimised
// window cannot be laid out: CalcLayout returns false, the flag stays set, and a paint after
// restoring makes up for it.
void TViewer::AddLines(const QStringList* T, bool ClearFirst, bool RefreshNow)
{
    const bool wasEnabled = updatesEnabled();
    // The earlier value is put back at the end rather than true, so updates stay off for a caller
    // that has switched them off itself.
    setUpdatesEnabled(false);
    if (ClearFirst)
        lines_.clear();
    if (T)
        lines_ += *T;
    else
        lines_ << QStringLiteral(" ");
    // One layout per change: the paint that follows uses it unless the size or state changes.
    ContentChanged = !CalcLayout();
    setUpdatesEnabled(wasEnabled);
    if (RefreshNow)
        body_->update();
}

// Adds lines without a layout. longestLine_ is raised by hand because CalcLayout refreshes it only
// when the next layout is made; a shorter line leaves it as it is.
void TViewer::AppendFrom(const QStringList& ts)
{
    for (const QString& line : ts) {
        lines_ << line;
        longestLine_ = std::max(longestLine_, VisibleLength(line));
    }
    ContentChanged = true;
}

void TViewer::Clear()
{
    lines_.clear();
    ContentChanged = true;
}

// Replaces the lines with those of a Windows-1252 file. A missing or unreadable file returns false
// and leaves the old lines in place. No repaint is asked for here, so the new text appears at the
// next paint.
bool TViewer::ReadFromFile(const QString& fn)
{
    QFile file(fn);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    lines_ = SplitFileLines(DecodeCp1252(file.readAll()));
    ContentChanged = true;
    return true;
}

// The report without its markup, with CR LF after each line, the last one included.
QString TViewer::TextAsString() const
{
    QString out;
    for (const QString& line : lines_)
        out += ViewerPlainText(line) + QStringLiteral("\r\n");
    return out;
}

// ---- menus -------------------------------------------------------------------------------------

void TViewer::SetMenuName(const QString& Mname)
{
    view1_->setTitle(Mname);
}

// Adds an entry behind the fixed ones that RebuildMenu makes; "-" gives a separator and an empty
// caption nothing. With a TagNo above 0 the entry posts wmRunCommand with that number and the
// viewer's tag, which is read when the entry is chosen, not when it is added.
void TViewer::AddMenuLine(const QString& Cap, const QString& SC, const QString& Hnt, int hc, int TagNo,
                          int ImgIdx)
{
    if (Cap.isEmpty())
        return;
    try {
        QAction* a = Cap == QStringLiteral("-") ? view1_->addSeparator() : view1_->addAction(Cap);
        if (!SC.isEmpty()) {
            a->setShortcut(QKeySequence::fromString(SC, QKeySequence::PortableText));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // The shortcut works within the widgets the action belongs to, so the action must be
            // added to this window as well as to the menu. GiveMenuTitlesLetters also finds the
            // window's Alt keys through this list.
            addAction(a);
        }
        a->setToolTip(Hnt);
        a->setStatusTip(Hnt);
        a->setProperty("helpContext", hc);
        a->setProperty("tagNo", TagNo);
        if (ImgIdx >= 0)
            SetActionImage(a, ImgIdx);
        view1_->setToolTipsVisible(!Hnt.isEmpty());
        if (TagNo > 0)
            connect(a, &QAction::triggered, this,
                    [this, TagNo] { PostToMain(Msg::wmRunCommand, TagNo, tag_); });
    } catch (const std::exception&) {
        throw std::runtime_error("TViewer AddMenuLine error");
    }
}

// The pop-up's counterpart of AddMenuLine, with the same rules for "-", an empty caption and
// TagNo, but without shortcut or hint.
void TViewer::AddPopupLine(const QString& Cap, int TagNo, int ImgIdx)
{
    if (Cap.isEmpty())
        return;
    try {
        QAction* a = Cap == QStringLiteral("-") ? popup1_->addSeparator() : popup1_->addAction(Cap);
        a->setProperty("tagNo", TagNo);
        if (ImgIdx >= 0)
            SetActionImage(a, ImgIdx);
        if (TagNo > 0)
            connect(a, &QAction::triggered, this,
                    [this, TagNo] { PostToMain(Msg::wmRunCommand, TagNo, tag_); });
    } catch (const std::exception&) {
        throw std::runtime_error("TViewer AddPopupLine error");
    }
}

// Takes both menus back to their fixed entries and drops what AddMenuLine and AddPopupLine added,
// so a caller adds its own lines after this call. The item menu's fixed part is made once and then
// kept.
void TViewer::RebuildMenu()
{
    // Must equal the number of fixed() calls below: a larger value would add the five again at the
    // next rebuild, a smaller one would delete some of them.
    constexpr int kFixedItemEntries = 5;
    QList<QAction*> items = view1_->actions();
    for (int i = kFixedItemEntries; i < items.size(); ++i) {
        // Taken off the window too, so that its shortcut is free at once for an entry added next.
        removeAction(items[i]);
        view1_->removeAction(items[i]);
        // Deleted later, from the event loop, so that the action stays valid should the rebuild
        // run from that action's own signal.
        items[i]->deleteLater();
    }
    if (view1_->actions().size() < kFixedItemEntries) {
        auto fixed = [this](const QString& cap, const QString& sc, auto&& slot) {
            QAction* a = view1_->addAction(cap);
            a->setShortcut(QKeySequence::fromString(sc, QKeySequence::PortableText));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
            connect(a, &QAction::triggered, this, slot);
        };
        fixed(QStringLiteral("Close"), QStringLiteral("F4"), [this] { close(); });
        // A maximised or minimised window goes back to normal first, so that SetExpanded remembers
        // its normal rectangle as the one to return to.
        fixed(QStringLiteral("Expand"), QStringLiteral("F8"), [this] {
            if (isMaximized() || isMinimized())
                showNormal();
            SetExpanded(!expanded_);
        });
        fixed(QStringLiteral("Copy as RTF"), QString(), [] { SendToMain(Msg::wmCopyViewerAsRTF, 0, 0); });
        fixed(QStringLiteral("Next"), QStringLiteral("F6"),
              [this] { SendToMain(Msg::wmShowNextItem, 1, tag_); });
        fixed(QStringLiteral("Previous"), QStringLiteral("F7"),
              [this] { SendToMain(Msg::wmShowNextItem, 0, tag_); });
    }

    // The pop-up's fixed part follows CanCopySource: when the entries kept do not match it (the
    // flag changed since the last rebuild), the fixed part is made again.
    const int fixedPopup = CanCopySource ? 5 : 4;
    QList<QAction*> pops = popup1_->actions();
    for (int i = fixedPopup; i < pops.size(); ++i) {
        popup1_->removeAction(pops[i]);
        pops[i]->deleteLater();
    }
    pops = popup1_->actions();
    // The count alone would miss a change: when the flag goes from true to false, the five entries
    // are cut to four, the right number, but the fourth is "Copy page source". So the caption is
    // looked for as well.
    const bool hasSource = std::any_of(
        pops.begin(), pops.end(), [](QAction* a) { return a->text() == QStringLiteral("Copy page source"); });
    if (pops.size() < fixedPopup || hasSource != CanCopySource) {
        for (QAction* a : pops) {
            popup1_->removeAction(a);
            a->deleteLater();
        }
        popup1_->addAction(QStringLiteral("Close"), this, [this] { close(); });
        popup1_->addAction(QStringLiteral("Expand"), this, [this] {
            if (isMaximized() || isMinimized())
                showNormal();
            SetExpanded(!expanded_);
        });
        QAction* print =
            popup1_->addAction(QStringLiteral("Print"), this, [this] { SendToMain(Msg::wmPrint, 0, tag_); });
        SetActionImage(print, imgPrint);
        if (CanCopySource)
            popup1_->addAction(QStringLiteral("Copy page source"), this,
                               [] { SendToMain(Msg::wmCopyViewerSource, 0, 0); });
        popup1_->addAction(QStringLiteral("Copy as RTF"), this,
                           [] { SendToMain(Msg::wmCopyViewerAsRTF, 0, 0); });
    }
    view1_->setEnabled(true);
}

// ---- layout ------------------------------------------------------------------------------------

MarkupStyle TViewer::reportStyle()
{
    MarkupStyle st;
    st.dialect = MarkupDialect::Viewer;
    st.plainText = &ViewerPlainText;
    // k indexes both this list and st.fonts, so the order here decides which setting fills which
    // font slot.
    const int ids[6] = {cfgNormalFont,  cfgNoteFont,    cfgEmphasisFont,
                        cfgSectionFont, cfgSubheadFont, cfgECRefFont};
    try {
        for (int k = 0; k < 6; ++k) {
            QFont f = body_->font();
            int colour = 0;
            ApplySettingFont(ids[k], &f, &colour);
            st.fonts[static_cast<std::size_t>(k)] = {f, QColourOf(colour)};
        }
    } catch (const std::exception& e) {
        // The fonts read before the failure are kept and the other slots stay as MarkupStyle made
        // them; the message itself waits until after the paint.
        noteFailure(QStringLiteral("Error reading font data"),
                    QStringLiteral("The font data appears to be corrupted. Error: ") +
                        QString::fromUtf8(e.what()),
                    QStringLiteral("Font: !!!"));
    }
    st.lineSpacePC = SettingInt(cfgLineSpacePC);
    st.blankLinePC = SettingInt(cfgBlankLinePC);
    st.ground = QColourOf(defColor_);
    return st;
}

int TViewer::tabbedLinesRight() const
{
    // A line whose text goes on at a tab stop ("<!>", "<#>": the summary's columns) reaches further
    // than its characters count: the right end of its text as drawn, so that the window scrolls to
    // the end of its last column instead of cutting it off.
    int right = 0;
    try {
        // One pixel is enough, as text is only measured here. The image takes the client's
        // resolution so that widths come out as on the screen; 0.0254 m is an inch, and 96 dpi
        // gives 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre.
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        probe.setDotsPerMeterX(qRound(body_->logicalDpiX() / 0.0254));
        probe.setDotsPerMeterY(qRound(body_->logicalDpiY() / 0.0254));
        QPainter painter(&probe);
        // One pass down the lines: the stops are carried from line to line, a run measured on one
        // line is not measured again on the next, and a line met again under the same stops (the
        // same check on every item's sheet) reaches as far as it did before.
        MarkupWidthCache widths;
        // For each text, the tab stops it was met under and the right end found with them; the
        // same text under other stops can end elsewhere and is measured again.
        QHash<QString, std::vector<std::pair<TArrayTabs, int>>> reached;
        TArrayTabs tabs{}; // the stops before line i
        // tabsPast carries the stops over line i. It stands in the loop's step so that a line
        // passed over by continue still changes the stops for the lines after it.
        for (qsizetype i = 0; i < lines_.size(); layout_.tabsPast(int(i), lines_, tabs), ++i) {
            const QString& line = lines_.at(i);
            if (!line.contains(QLatin1String("<!>")) && !line.contains(QLatin1String("<#>")))
                continue;
            const MarkupLineKind kind = ClassifyMarkupLine(line, style_.dialect);
            // Other kinds of line, and lines with the wrap code, are not measured; for them the
            // extent counted by the layout stands.
            if ((kind != MarkupLineKind::Text && kind != MarkupLineKind::Prefixed) ||
                line.contains(kMarkupWrapCode))
                continue;
            const QString text = kind == MarkupLineKind::Prefixed ? StripLinePrefix(line) : line;
            std::vector<std::pair<TArrayTabs, int>>& known = reached[text];
            auto at =
                std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.first == tabs; });
            if (at == known.end()) {
                // emplace_back may move the vector's elements, which makes the old iterator
                // invalid, so it is taken anew from the end.
                known.emplace_back(tabs, MarkupLineRight(painter, text, layout_, style_, tabs, &widths));
                at = std::prev(known.end());
            }
            right = std::max(right, at->second);
        }
    } catch (const std::exception&) {
        return 0; // the counted extent stands
    }
    return right;
}

// Lays out the lines at the present client width, works out both bars and sets the widgets. It
// returns false, with nothing changed, only for a minimised window; callers store the negated
// result in ContentChanged to have the layout made up later. A layout that throws is noted and
// still returns true, so it is not tried again at each paint.
bool TViewer::CalcLayout()
{
    if (isMinimized())
        return false;
    // Kept so that FormPaint can tell when the window has been maximised or restored since this
    // layout.
    lastState_ = windowState() & (Qt::WindowMinimized | Qt::WindowMaximized);
    style_ = reportStyle();
    const int clientW = body_->width();
    const int clientH = body_->height();
    try {
        layout_.compute(lines_, style_, body_, clientW);
        longestLine_ = layout_.longestLine();
    } catch (const std::exception& e) {
        noteFailure(QStringLiteral("Error"),
                    QStringLiteral("Error calculating scroll bar range: ") + QString::fromUtf8(e.what()), {});
    }
    const QFontMetrics fm(style_.font(MarkupFontSlot::Normal).font, body_);
    // The vertical bar comes first, because its visibility decides the width left to the
    // horizontal one: a client 800 wide with a bar of 17 leaves 783 for the text.
    vert_ = VertViewerBar(layout_.contentHeight(), layout_.metrics().lineSpace, clientH, fm.height(),
                          vert_.position);
    // The vertical bar stands over the client area's right edge: the text is scrolled sideways so
    // that its last column clears the bar, never left under it.
    horz_ = HorzViewerBar(std::max(layout_.horizontalExtent(), tabbedLinesRight()),
                          layout_.metrics().charWidth, clientW - (vert_.visible ? ScrollBarExtent(this) : 0),
                          fm.averageCharWidth(), horz_.position);
    applyBarsToWidgets();
    shownNotices_.clear();
    return true;
}

void TViewer::applyBarsToWidgets()
{
    // Without the blockers, setRange could clip the old value and run the valueChanged slots,
    // which would overwrite the positions just worked out before setValue applies them.
    const QSignalBlocker bv(scrbVert_);
    const QSignalBlocker bh(scrbHorz_);
    scrbHorz_->setRange(0, horz_.lastPosition());
    scrbHorz_->setPageStep(std::max(1, horz_.pageSize));
    scrbHorz_->setSingleStep(horz_.smallChange);
    scrbHorz_->setValue(horz_.position);
    scrbHorz_->setEnabled(horz_.visible);
    pnscrbHorz_->setVisible(horz_.visible);
    scrbVert_->setRange(0, vert_.lastPosition());
    scrbVert_->setPageStep(std::max(1, vert_.pageSize));
    scrbVert_->setSingleStep(vert_.smallChange);
    scrbVert_->setValue(vert_.position);
    scrbVert_->setEnabled(vert_.visible);
    scrbVert_->setVisible(vert_.visible);
    scrbVert_->setToolTip(QStringLiteral("%1/%2").arg(vert_.position).arg(vert_.maximum));
    // Comes last, because the height of the vertical bar depends on whether the horizontal panel
    // has just been shown or hidden.
    placeBars();
}

// Sets the places by hand, as no layout manages the bars. With a body of 400 x 300 and a thickness
// of 17, the panel starts at y 283, its bar is 383 wide beside the corner button, and the vertical
// bar is 283 high, or 300 when the panel is hidden.
void TViewer::placeBars()
{
    const int ext = ScrollBarExtent(this);
    const int w = body_->width();
    const int h = body_->height();
    const bool panel = !pnscrbHorz_->isHidden();
    pnscrbHorz_->setGeometry(0, h - ext, w, ext);
    speedButton1_->setGeometry(w - ext, 0, ext, ext);
    scrbHorz_->setGeometry(0, 0, std::max(0, w - ext), ext);
    scrbVert_->setGeometry(w - ext, 0, ext, std::max(0, h - (panel ? ext : 0)));
}

bool TViewer::HorzPanelVisible() const
{
    // isHidden() asks for the panel's own setting; isVisible() would also be false whenever the
    // viewer itself is not on view.
    return !pnscrbHorz_->isHidden();
}

bool TViewer::VertBarVisible() const
{
    return !scrbVert_->isHidden();
}

// ---- painting ----------------------------------------------------------------------------------

void TViewer::FormPaint(QPainter& painter)
{
    // A nested call returns at once: the layout below moves and shows widgets, and must not be
    // started again from within itself.
    if (inPaint_)
        return;
    inPaint_ = true;
    try {
        const Qt::WindowStates state = windowState() & (Qt::WindowMinimized | Qt::WindowMaximized);
        // The state is compared as well as the flag, because maximising or restoring changes the
        // room for the text without any change of lines.
        if (ContentChanged || state != lastState_)
            ContentChanged = !CalcLayout();
        // The ground follows its colour setting, so a changed setting shows at the next paint.
        defColor_ = ViewerGroundColour(colorNo_);
        style_.ground = QColourOf(defColor_);
        const int ext = ScrollBarExtent(this);
        MarkupViewport vp;
        vp.hScroll = horz_.position;
        vp.vScroll = vert_.position;
        // The bars lie over the body, so each one shown is taken off: 800 x 600 with both bars of
        // 17 leaves 783 x 583 for the text.
        vp.clientWidth = body_->width() - (VertBarVisible() ? ext : 0);
        vp.clientHeight = body_->height() - (HorzPanelVisible() ? ext : 0);
        vp.fillGround = true;
        try {
            lastPaint_ = PaintMarkup(painter, lines_, layout_, style_, vp);
            for (MarkupPaintNotice& n : lastPaint_.notices)
                noteFailure(n.title, n.text, n.footer);
        } catch (const std::exception& e) {
            noteFailure(QStringLiteral("ViewerPaint error"), QStringLiteral("Line paint error"),
                        QString::fromUtf8(e.what()));
        }
    } catch (const std::exception& e) {
        noteFailure(QStringLiteral("FormPaint error"),
                    QStringLiteral("Error: ") + QString::fromUtf8(e.what()), {});
    }
    // Reached after a caught exception too; if the flag stayed set, later paints would all be
    // turned away.
    inPaint_ = false;
}

// Failures met while laying out or painting are shown after the paint, each once until the
// report is laid out again, so that a paint never opens a dialog and a bad line does not repeat
// its message on every scroll step.
void TViewer::noteFailure(const QString& title, const QString& text, const QString& footer)
{
    const QString key = title + QLatin1Char('\n') + text + QLatin1Char('\n') + footer;
    if (shownNotices_.contains(key))
        return;
    shownNotices_ << key;
    // The first notice in an empty queue starts the timer; those that follow wait in pending_ and
    // are shown by the same call of showNotices.
    const bool first = pending_.empty();
    pending_.push_back({title, text, footer});
    if (first)
        QTimer::singleShot(0, this, &TViewer::showNotices);
}

void TViewer::showNotices()
{
    std::vector<MarkupPaintNotice> notices;
    // The queue is emptied before a message is shown. If a paint during the message notes another
    // failure, it goes into the empty pending_ and starts its own timer, instead of changing the
    // vector being walked.
    notices.swap(pending_);
    for (const MarkupPaintNotice& n : notices) {
        TaskMessageArgs args;
        args.title = n.title;
        args.text = n.text;
        args.footer = n.footer;
        args.icon = PromptIcon::Error;
        Prompts().taskMessage(args);
    }
}

// ---- scrolling, keys and wheel -----------------------------------------------------------------

void TViewer::SetVertPosition(int pos)
{
    // Callers may pass any sum, as it is clamped to 0..lastPosition() here. The position is stored
    // before setValue, whose slot runs only when the bar's value really changes.
    vert_.position = std::clamp(pos, 0, vert_.lastPosition());
    scrbVert_->setValue(vert_.position);
    body_->update();
}

void TViewer::SetHorzPosition(int pos)
{
    horz_.position = std::clamp(pos, 0, horz_.lastPosition());
    scrbHorz_->setValue(horz_.position);
    body_->update();
}

// Returns true for each key it knows, even with nothing to scroll, so that ViewerClient accepts it
// and it is not passed on. Ctrl lengthens the way: Page Up and Page Down go to the ends, Left and
// Right use largeChange, and End also goes to the far right.
bool TViewer::HandleKey(int key, Qt::KeyboardModifiers mods)
{
    const bool ctrl = mods & Qt::ControlModifier;
    const int lineSpace = layout_.metrics().lineSpace;
    switch (key) {
    case Qt::Key_PageUp:
        // Moves by the bar's height less a blank line, so part of the old page stays in view: with
        // a height of 500 and a blank line of 10, position 900 becomes 410.
        if (vert_.visible)
            SetVertPosition(ctrl ? 0 : vert_.position - (scrbVert_->height() - layout_.metrics().blankLine));
        return true;
    case Qt::Key_PageDown:
        if (vert_.visible)
            SetVertPosition(ctrl ? vert_.maximum : vert_.position + vert_.pageSize);
        return true;
    case Qt::Key_Home:
        SetVertPosition(0);
        SetHorzPosition(0);
        return true;
    case Qt::Key_End:
        if (vert_.visible)
            SetVertPosition(vert_.maximum - body_->height());
        SetHorzPosition(ctrl && horz_.visible ? horz_.maximum : 0);
        return true;
    case Qt::Key_Left:
        if (horz_.visible)
            SetHorzPosition(horz_.position - (ctrl ? horz_.largeChange : horz_.smallChange));
        return true;
    case Qt::Key_Right:
        if (horz_.visible)
            SetHorzPosition(horz_.position + (ctrl ? horz_.largeChange : horz_.smallChange));
        return true;
    case Qt::Key_Up:
        if (vert_.visible && vert_.position >= lineSpace)
            SetVertPosition(vert_.position - lineSpace);
        return true;
    case Qt::Key_Down:
        if (vert_.visible && vert_.position < vert_.maximum - lineSpace)
            SetVertPosition(vert_.position + lineSpace);
        return true;
    case Qt::Key_F8:
        SetExpanded(!expanded_);
        return true;
    default:
        return false;
    }
}

// Scrolls by one smallChange for each wheel event, whatever the size of the delta; a positive
// delta goes up. With Ctrl the main window is asked for a larger or smaller font and nothing
// scrolls. A delta of 0, as from a purely sideways wheel, does nothing.
void TViewer::HandleWheel(int angleDeltaY, Qt::KeyboardModifiers mods)
{
    if (angleDeltaY == 0)
        return;
    if (mods & Qt::ControlModifier) {
        SendToMain(angleDeltaY > 0 ? Msg::wmWindowFontLarger : Msg::wmWindowFontSmaller, 0, 0);
        return;
    }
    if (vert_.visible)
        SetVertPosition(vert_.position + (angleDeltaY > 0 ? -vert_.smallChange : vert_.smallChange));
}

void TViewer::HandleDoubleClick()
{
    // Ignored while the window is not active, and while the SendToMain of an earlier double click
    // has not yet returned.
    if (!activated_ || inDoubleClick_)
        return;
    inDoubleClick_ = true;
    SendToMain(Msg::wmEditActiveItem, 1494, 0);
    inDoubleClick_ = false;
}

// ---- window ------------------------------------------------------------------------------------

void TViewer::SetColorNo(int value)
{
    const Colour c = ViewerGroundColour(value); // throws for a number outside 21..39
    // Reached only when the lookup did not throw, so a bad number leaves the old colour in place.
    colorNo_ = value;
    defColor_ = c;
    body_->update();
}

void TViewer::RegSizePos()
{
    if (AssocObj)
        SendToMain(Msg::wmStoreViewerWinRect, 0, ObjectResult(this));
}

QRect TViewer::workArea() const
{
    // A side of 2 or less counts as no answer; SetExpanded takes 2 off each side and would have
    // nothing left.
    int w = static_cast<int>(SendToMain(Msg::wmGetWorkAreaWidth));
    int h = static_cast<int>(SendToMain(Msg::wmGetWorkAreaHeight));
    // Without an answer the area the child windows live in is the work area.
    if ((w <= 2 || h <= 2) && mdiArea()) {
        w = mdiArea()->viewport()->width();
        h = mdiArea()->viewport()->height();
    }
    return QRect(0, 0, w, h);
}

// Expanded is a state of this class, not Qt's maximised state: a normal window that fills the work
// area less one pixel all round, with its former rectangle kept in unexpRect_. A work area of 1000
// x 700 gives 998 x 698 at (1, 1).
void TViewer::SetExpanded(bool value)
{
    if (isMaximized())
        showNormal();
    if (value == expanded_)
        return;
    if (value) {
        unexpRect_ = geometry();
        const QRect area = workArea();
        setGeometry(1, 1, std::max(1, area.width() - 2), std::max(1, area.height() - 2));
        move(1, 1);
        // Read back from the window, since its minimum size may have altered what was asked for.
        // exitSizeMove compares with it to tell this move from one made by the user.
        expandedRect_ = geometry();
    } else if (unexpRect_.isValid()) {
        setGeometry(unexpRect_);
    }
    // The move and resize events above merely queue exitSizeMove, so it finds the flag already set
    // when it runs.
    expanded_ = value;
    ContentChanged = true;
    body_->update();
}

// Fits the window to its text: gathers window, client and content sizes and lets ShrinkViewerSize
// decide. A report without lines, or a result that changes nothing, leaves the size alone.
void TViewer::Shrink()
{
    const QPoint topLeft = pos();
    // The bar ranges used below must belong to the present lines, and no paint may have run since
    // they changed.
    CalcLayout();
    if (lines_.isEmpty())
        return;
    ShrinkInput in;
    in.windowWidth = width();
    in.windowHeight = height();
    // (The text's width beside the vertical bar, which stands over the client area.)
    in.clientWidth = body_->width() - (vert_.visible ? ScrollBarExtent(this) : 0);
    in.clientHeight = body_->height();
    in.horzMaximum = horz_.maximum;
    in.vertMaximum = vert_.maximum;
    in.textHeightX = QFontMetrics(style_.font(MarkupFontSlot::Normal).font, body_).height();
    in.mainClientHeight = mdiArea() ? mdiArea()->viewport()->height() : 0;
    const ShrinkResult r = ShrinkViewerSize(in);
    if (!r.changed)
        return;
    resize(r.width, r.height);
    move(topLeft);
    ContentChanged = true;
    body_->update();
}

// Handles three separate things in turn: a maximise that becomes an expand, a layout owed after
// minimising, and the gain or loss of activation.
void TViewer::stateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    // The maximise command expands the window within the work area instead; on a window it has
    // expanded it restores the window to the size and place it had before.
    if ((newState & Qt::WindowMaximized) && !(oldState & Qt::WindowMaximized)) {
        // Both values are copied now, because the resize caused by maximising queues exitSizeMove,
        // which clears expanded_ and may run before the timer below.
        const bool wasExpanded = expanded_;
        const QRect before = unexpRect_;
        // Waits until the present state change is over, as showNormal would start another one
        // inside it. By then the window may have left the maximised state, hence the test.
        QTimer::singleShot(0, this, [this, wasExpanded, before] {
            if (!isMaximized())
                return;
            showNormal();
            if (wasExpanded && before.isValid()) {
                expanded_ = false;
                setGeometry(before);
                unexpRect_ = before;
                ContentChanged = true;
                body_->update();
            } else {
                // Cleared first, or SetExpanded(true) could find the value already set and return
                // without doing anything.
                expanded_ = false;
                SetExpanded(true);
            }
        });
    }
    // CalcLayout does nothing while the window is minimised, so the layout is made up at the first
    // paint after restoring.
    if ((oldState & Qt::WindowMinimized) && !(newState & Qt::WindowMinimized))
        ContentChanged = true;
    const bool nowActive = newState & Qt::WindowActive;
    const bool wasActive = oldState & Qt::WindowActive;
    if (nowActive && !wasActive) {
        // The sign of the tag tells closeEvent whether to minimise or close; the message carries
        // the number without it.
        PostToMain(Msg::wmViewerActivated, 0, std::abs(tag_));
        CanCopySource = false;
        activated_ = true;
        // An expanded window keeps the rectangle it had before; overwriting that would leave
        // nothing to go back to.
        if (!expanded_)
            unexpRect_ = geometry();
    } else if (!nowActive && wasActive) {
        if (AssocObj && !(newState & (Qt::WindowMinimized | Qt::WindowMaximized)))
            RegSizePos();
        if (!expanded_)
            unexpRect_ = geometry();
        activated_ = false;
    }
}

bool TViewer::event(QEvent* event)
{
    // Over the report (not the title bar, whose buttons have their own tips).
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty() && widget()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Both the event's position and the client's geometry are in this window's coordinates, so
        // they can be compared directly.
        if (widget()->geometry().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), ui::PlainToolTip(toolTip()), this);
            return true;
        }
    }
    return QMdiSubWindow::event(event);
}

void TViewer::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    // Smallest size: the frame and a client area of 50 x 40, once the frame is laid out.
    QTimer::singleShot(0, this, [this] {
        // The frame's thickness is the window's size less the client's: a window of 308 x 330
        // around a client of 300 x 300 has a frame of 8 x 30, and the minimum becomes 58 x 70.
        const QSize frame = size() - body_->size();
        setMinimumSize(std::max(0, frame.width()) + 50, std::max(0, frame.height()) + 40);
    });
    if (windowTitle() == kPleaseWait2)
        setWindowTitle(QStringLiteral("Please wait ."));
    ContentChanged = !CalcLayout();
    if (AssocObj && !isMinimized() && !isMaximized() && !expanded_)
        RegSizePos();
}

void TViewer::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    queueExitSizeMove();
}

void TViewer::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    queueExitSizeMove();
}

// The end of a move or resize is taken when the event queue has run dry after it.
void TViewer::queueExitSizeMove()
{
    // One call is queued however many events a drag brings, and none while the window is hidden.
    if (exitQueued_ || !isVisible())
        return;
    exitQueued_ = true;
    QTimer::singleShot(0, this, &TViewer::exitSizeMove);
}

void TViewer::exitSizeMove()
{
    exitQueued_ = false;
    // Moves made by expanding leave the window expanded.
    if (expanded_ && geometry() == expandedRect_)
        return;
    // Any other geometry means that the window has been moved or resized since it was expanded, so
    // it counts as a normal window again and its new rectangle is the one to remember.
    expanded_ = false;
    ContentChanged = !CalcLayout();
    body_->update();
    // The rectangle of a minimised or maximised window must not reach unexpRect_ or be stored as
    // the report's place.
    if (isMinimized() || isMaximized())
        return;
    unexpRect_ = geometry();
    if (AssocObj)
        RegSizePos();
}

void TViewer::closeEvent(QCloseEvent* event)
{
    // Back to normal first, so that the rectangle stored below is not the maximised one.
    if (isMaximized())
        showNormal();
    if (AssocObj && !isMinimized() && !expanded_)
        RegSizePos();
    if (tag_ < 0) {
        // The child window's default close action: it is minimised and stays.
        event->ignore();
        showMinimized();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

// Returns the first viewer in the area with exactly this tag; the sign counts, so 5 does not find
// -5. Child windows of other kinds are passed over, and without an area or a match the result is
// null.
TViewer* FindViewerByTag(QMdiArea* area, int tag)
{
    if (!area)
        return nullptr;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* v = qobject_cast<TViewer*>(w); v && v->Tag() == tag)
            return v;
    return nullptr;
}

namespace
{

// Every title of the menu bar has an Alt letter of its own, and none is a key of the active
// window's entries (Alt+C is Check on a steel or column window, Alt+P its Print). The window's
// menu keeps its letter first ("Gr&aph"), then the bar's own menus; a title whose letter is
// taken, or that has none ("Column"), takes the first free letter of its caption
// ("Co&nfiguration", "H&elp"). The titles get their own letters back when another window is active.
void GiveMenuTitlesLetters(QMenuBar* bar, QMdiSubWindow* active)
{
    // Holds the title as it was first met. text() may show a letter given by an earlier call, so
    // each call starts again from this property.
    static const char* kTitleProperty = "vtMenuTitle";
    static const char* kMergedProperty = "vtMergedViewerMenu";
    QString taken;
    // Collects single keys pressed with Alt alone, such as Alt+C. Ctrl+Alt combinations and
    // sequences of several steps are passed over, and so is a key with a longer name, such as F4.
    if (active)
        for (QAction* a : active->actions())
            for (const QKeySequence& k : a->shortcuts())
                if (k.count() == 1 && k[0].keyboardModifiers() == Qt::AltModifier) {
                    const QString key = QKeySequence(k[0].key()).toString();
                    if (key.size() == 1)
                        taken += key.at(0).toLower();
                }
    // Letters are handed out in the order of this list, so the merged menu is put in front
    // wherever it stands in the bar.
    QList<QAction*> titles;
    for (QAction* m : bar->actions())
        if (m->menu() && m->property(kMergedProperty).toBool())
            titles << m;
    for (QAction* m : bar->actions())
        if (m->menu() && !m->property(kMergedProperty).toBool())
            titles << m;
    QList<QString> own;
    for (QAction* m : titles) {
        QString title = m->property(kTitleProperty).toString();
        if (title.isEmpty()) {
            title = m->text();
            m->setProperty(kTitleProperty, title);
        }
        own << title;
    }
    // Letters are settled in two rounds: first each title keeps its own if it is free, then the
    // others choose from what is left. In a single round, a title without a letter could take one
    // that belongs to a title further on. Of two titles with the same letter, the first keeps it.
    QList<bool> kept;
    for (const QString& title : own) {
        const QChar letter = ui::MarkedLetter(title);
        const bool keep = !letter.isNull() && !taken.contains(letter);
        if (keep)
            taken += letter;
        kept << keep;
    }
    for (qsizetype i = 0; i < titles.size(); ++i) {
        QString shown = own.at(i);
        if (!kept.at(i)) {
            const QString plain = ui::Unmarked(own.at(i));
            shown = ui::CaptionWithFreeLetter(plain, taken);
        }
        if (titles.at(i)->text() != shown)
            titles.at(i)->setText(shown);
    }
}

} // namespace

// Puts the active window's item menu on the bar in place of the one merged before. With no active
// window the old menu is just removed. A position outside the bar's entries puts the menu at the
// end.
void MergeViewerMenu(QMenuBar* bar, QMdiSubWindow* active, int position)
{
    if (!bar)
        return;
    // GiveMenuTitlesLetters looks for the same property name, so the two texts must stay equal.
    static const char* kMergedProperty = "vtMergedViewerMenu";
    // actions() returns a copy of the list, so removing entries from the bar does not disturb the
    // loop.
    for (QAction* a : bar->actions()) {
        if (a->property(kMergedProperty).toBool()) {
            bar->removeAction(a);
            // The menu still belongs to its window and can be merged again later, so the mark goes
            // when it leaves the bar.
            a->setProperty(kMergedProperty, false);
        }
    }
    // A report window's item menu, or the menu another child window offers (a diagram's "Graph", an
    // HTML page's "Page").
    QMenu* menu = nullptr;
    // Another kind of window offers its menu as a QObject pointer in the property "vtItemMenu"; if
    // that is absent or no QMenu, the cast gives null and nothing is merged.
    if (auto* viewer = qobject_cast<TViewer*>(active))
        menu = viewer->ItemMenu();
    else if (active)
        menu = qobject_cast<QMenu*>(active->property("vtItemMenu").value<QObject*>());
    if (menu) {
        QAction* menuAction = menu->menuAction();
        menuAction->setProperty(kMergedProperty, true);
        // Read after the removal above, so position counts the entries without the old merged
        // menu: 1 puts the new one behind the first entry.
        const QList<QAction*> actions = bar->actions();
        QAction* before = (position >= 0 && position < actions.size()) ? actions[position] : nullptr;
        bar->insertAction(before, menuAction);
    }
    // Called even when no menu was merged, so that titles changed for the previous window get
    // their own letters back.
    GiveMenuTitlesLetters(bar, active);
}

} // namespace vt
