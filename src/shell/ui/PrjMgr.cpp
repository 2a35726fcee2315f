#include "shell/ui/PrjMgr.h"

#include "core/ui/ThemeStyles.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"

#include "core/MsgStringList.h"

#include "core/HelpViewer.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/HintList.h"
#include "core/ui/TypedText.h"
#include "project/ItemList.h"
#include "shell/PrjMgrRules.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>

#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include <array>

namespace vt
{

namespace
{

QPointer<TProjectManager> g_pane;
QPointer<QWidget> g_host;
bool g_showButtons = true;

constexpr Colour clCream = 0xF0FBFF;
// The pane's width when the settings file gives none ("PrjMgr Dock width").
constexpr int kStartDockWidth = 140;

const QString kClickHint = QStringLiteral("Click item to select");
const QString kCheckHint = QStringLiteral("Check to lock button down");
const QString kUncheckHint = QStringLiteral("Uncheck to release button");

} // namespace

QColor ListTextColour(Colour fontColour, const QColor& ground)
{
    return ReadableOn(ToQColor(ResolveColor(fontColour)), ground, 4.5);
}

QColor PanelCaptionColour(bool collapsed, const QPalette& palette)
{
    const QColor given = collapsed ? QColor(0xff, 0, 0) : QColor(0, 0, 0x80);
    return ReadableOn(given, palette.color(QPalette::Window), 4.5);
}

namespace
{

// The header of the collapsible button panel: a caption that toggles the panel when clicked.
class PanelHeader : public QLabel
{
public:
    PanelHeader(QWidget* parent, std::function<void()> onClick) : QLabel(parent), onClick_(std::move(onClick))
    {
        setTextFormat(Qt::RichText);
        setCursor(Qt::PointingHandCursor);
        setFrameShape(QFrame::StyledPanel);
    }

    // The caption in its colour (red collapsed, navy open), moved until it reads on the theme's
    // ground: navy on the dark themes' black could not be seen.
    void setCaption(bool collapsed)
    {
        collapsed_ = collapsed;
        QString text = PrjMgrButtonPanelCaption(collapsed);
        const QString given = collapsed ? QStringLiteral("#ff0000") : QStringLiteral("#000080");
        text.replace(given, PanelCaptionColour(collapsed, palette()).name());
        setText(text);
    }

protected:
    void changeEvent(QEvent* e) override
    {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::PaletteChange)
            setCaption(collapsed_);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && onClick_)
            onClick_();
        e->accept();
    }

private:
    std::function<void()> onClick_;
    bool collapsed_ = false;
};

} // namespace

TProjectManager::TProjectManager(QWidget* host) : QWidget(host)
{
    setObjectName(QStringLiteral("ProjectManager"));
    setWindowTitle(QStringLiteral("Project Manager"));
    setProperty("helpContext", kHelpContext);
    setMinimumSize(120, 360);
    setMaximumWidth(300);

    list_ = new ui::THintList(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    // A click on the list opens the item's window and then gives the list the keys (ListMouseDown).
    list_->setFocusPolicy(Qt::TabFocus);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int) {
        if (clickAttached_ && !busy_)
            listClickRules();
    });

    pnButtons_ = new QWidget(this);
    pnButtons_->setObjectName(QStringLiteral("pnButtons"));
    auto* panelLayout = new QVBoxLayout(pnButtons_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(2);
    pnButtonsHeader_ = new PanelHeader(pnButtons_, [this] { toggleButtonPanel(); });
    pnButtonsHeader_->setObjectName(QStringLiteral("pnButtonsHeader"));
    panelLayout->addWidget(pnButtonsHeader_);
    buttonsBody_ = new QWidget(pnButtons_);
    auto* body = new QVBoxLayout(buttonsBody_);
    // Every button takes the panel's client width less 3 pixels.
    body->setContentsMargins(0, 0, 3, 0);
    body->setSpacing(2);
    panelLayout->addWidget(buttonsBody_);

    auto button = [this, body](const char* name, const QString& text, const QString& hint) {
        auto* b = new QPushButton(text, buttonsBody_);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setFocusPolicy(Qt::TabFocus);
        body->addWidget(b);
        return b;
    };
    btCut_ = button("btCut", QStringLiteral("Cut"), {});
    btCopy_ = button("btCopy", QStringLiteral("Copy"), {});
    btPaste_ = button("btPaste", QStringLiteral("Paste"), {});
    btMoveUp_ = button("btMoveUp", QStringLiteral("Move Up"), {});
    btMoveDown_ = button("btMoveDown", QStringLiteral("Move Down"), {});
    btClose_ = button("btClose", QStringLiteral("Close"), QStringLiteral("Close Project Manager"));
    btHelp_ = button("btHelp", QStringLiteral("Help"), {});

    pnExpand_ = new QWidget(buttonsBody_);
    pnExpand_->setObjectName(QStringLiteral("pnExpand"));
    auto* ex = new QHBoxLayout(pnExpand_);
    ex->setContentsMargins(0, 0, 0, 0);
    ex->setSpacing(2);
    sbExpand_ = new QToolButton(pnExpand_);
    sbExpand_->setObjectName(QStringLiteral("sbExpand"));
    sbExpand_->setText(QStringLiteral("-      Expand"));
    sbExpand_->setToolTip(QStringLiteral("Press to expand selected item window"));
    sbExpand_->setCheckable(true);
    sbExpand_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cbExpand_ = new QCheckBox(QStringLiteral("|"), pnExpand_);
    cbExpand_->setObjectName(QStringLiteral("cbExpand"));
    cbExpand_->setToolTip(kCheckHint);
    pnExpand_->setToolTip(kCheckHint);
    ex->addWidget(sbExpand_, 1);
    ex->addWidget(cbExpand_);
    body->addWidget(pnExpand_);
    btPrjInfo_ = button("btPrjInfo", QStringLiteral("Project Details ..."), {});

    connect(btCut_, &QPushButton::clicked, this, &TProjectManager::CutClick);
    connect(btCopy_, &QPushButton::clicked, this, &TProjectManager::CopyClick);
    connect(btPaste_, &QPushButton::clicked, this, &TProjectManager::PasteClick);
    connect(btMoveUp_, &QPushButton::clicked, this, &TProjectManager::MoveUpClick);
    connect(btMoveDown_, &QPushButton::clicked, this, &TProjectManager::MoveDownClick);
    connect(btPrjInfo_, &QPushButton::clicked, this, &TProjectManager::PrjInfoClick);
    connect(btClose_, &QPushButton::clicked, this, &TProjectManager::CloseClick);
    connect(btHelp_, &QPushButton::clicked, this, [] { ShowHelp(kHelpContext); });
    connect(sbExpand_, &QToolButton::clicked, this, &TProjectManager::ExpandClick);
    connect(cbExpand_, &QCheckBox::clicked, this, &TProjectManager::ExpandCheckClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(list_, 1);
    layout->addWidget(pnButtons_);

    // Borderless, filling its host panel.
    if (host) {
        if (!host->layout()) {
            auto* hostLayout = new QVBoxLayout(host);
            hostLayout->setContentsMargins(0, 0, 0, 0);
        }
        host->layout()->addWidget(this);
    }

    showButtons_ = g_showButtons;
    applyButtonPanelState(!showButtons_);
    setListFonts();
    SetColor(clWindow);
    UpdateButtons();
}

TProjectManager::~TProjectManager() = default;

QPushButton* TProjectManager::Button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

int TProjectManager::SelIndex() const
{
    return list_->currentRow();
}

void TProjectManager::SetColor(Colour NewColor)
{
    groundColour_ = NewColor;
    QPalette pal = list_->palette();
    pal.setColor(QPalette::Base, ToQColor(ResolveColor(NewColor)));
    // The list font's colour, moved until it reads on this ground (black on a dark theme's list
    // could not be seen).
    pal.setColor(QPalette::Text, ListTextColour(listFontColour_, pal.color(QPalette::Base)));
    list_->setPalette(pal);
    list_->viewport()->update();
}

void TProjectManager::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange && list_)
        SetColor(groundColour_);
}

bool TProjectManager::IsExpandChecked() const
{
    return cbExpand_->isChecked();
}

// Ticking the box in code acts as a click on it, as the box's click handler follows its state.
void TProjectManager::SetExpandChecked(bool chk)
{
    if (cbExpand_->isChecked() == chk)
        return;
    cbExpand_->setChecked(chk);
    ExpandCheckClick();
}

void TProjectManager::SetShowButtons(bool value)
{
    applyButtonPanelState(!value);
}

void TProjectManager::toggleButtonPanel()
{
    applyButtonPanelState(showButtons_);
}

void TProjectManager::applyButtonPanelState(bool collapsed)
{
    buttonsBody_->setVisible(!collapsed);
    static_cast<PanelHeader*>(pnButtonsHeader_)->setCaption(collapsed);
    pnButtonsHeader_->setToolTip(PrjMgrButtonPanelHint(collapsed));
    pnButtons_->setToolTip(PrjMgrButtonPanelHint(collapsed));
    showButtons_ = !collapsed;
}

void TProjectManager::setListFonts()
{
    QFont f = font();
    ApplySettingFont(cfgDialogFont, &f);
    setFont(f);
    QFont lf = list_->font();
    int colour = 0;
    ApplySettingFont(cfgDialogFont, &lf);
    ApplySettingFont(cfgPrjMgrFont, &lf, &colour);
    list_->setFont(lf);
    listFontColour_ = colour;
    QPalette pal = list_->palette();
    pal.setColor(QPalette::Text, ListTextColour(colour, pal.color(QPalette::Base)));
    list_->setPalette(pal);
}

void TProjectManager::UpdatePrjInfoHint()
{
    std::array<PrjField, 4> fields;
    for (int k = 1; k <= 4; ++k) {
        PrjField& f = fields[static_cast<std::size_t>(k - 1)];
        SendToMainStr(Msg::wmGetProjectFieldName, k, f.name);
        SendToMainStr(Msg::wmGetProjectFieldValue, k, f.value);
    }
    const QString hint = PrjInfoHint(fields);
    btPrjInfo_->setToolTip(ui::PlainToolTip(hint.section(QLatin1Char('|'), 0, 0))); // the fields as typed
    btPrjInfo_->setStatusTip(hint.section(QLatin1Char('|'), 1));
    btPrjInfo_->setProperty("hint", hint);
}

// ---- list rebuilding and buttons ---------------------------------------------------------------

void TProjectManager::RefreshList()
{
    if (GetItemList().ListRefreshSuspended() || BusyTiling)
        return;
    busy_ = true;
    list_->clear();
    if (MainLink::current()) {
        MsgStringList lines;
        SendToMain(Msg::wmFillPrjMgrList, 0, ObjectResult(&lines));
        list_->addItems(lines.Strings);
    }
    const int count = list_->count();
    const int row = PrjMgrRowAfterRebuild(NextSel, -1, count);
    if (row >= 0)
        list_->setCurrentRow(row);
    list_->setToolTip(count > 0 ? kClickHint : QString());
    UpdateButtons();
    QString name;
    SendToMainStr(Msg::wmGetClipboardItemName, 0, name);
    name = name.trimmed();
    btPaste_->setToolTip(ui::PlainToolTip(PrjMgrPasteHint(name)));
    btPaste_->setEnabled(!name.isEmpty());
    NextSel = SelIndex();
    busy_ = false;
    FitPanelToItems();
}

int TProjectManager::WidthForItems() const
{
    const QFontMetrics fm(list_->font());
    int widest = 0;
    for (int i = 0; i < list_->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(list_->item(i)->text()));
    if (widest == 0)
        return 0;
    // The list's frame, a vertical scroll bar and the item's own margins.
    const int extra = 2 * list_->frameWidth() + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      2 * list_->spacing() + 2 * fm.averageCharWidth();
    return std::min(maximumWidth(), widest + extra);
}

// The pane opens wide enough for its item lines while its width is the start value: a width the
// user drags the splitter to is kept (cfgPrjMgrDockWidth, saved with the window settings) and
// taken as it is at the next start. The pane never takes more than two fifths of the window.
void TProjectManager::FitPanelToItems()
{
    if (SettingInt(cfgPrjMgrDockWidth) != kStartDockWidth)
        return;
    QWidget* panel = parentWidget();
    auto* splitter = panel ? qobject_cast<QSplitter*>(panel->parentWidget()) : nullptr;
    if (!splitter || splitter->indexOf(panel) != 0 || splitter->count() < 2 || panel->width() <= 100)
        return;
    const int want = WidthForItems() + (panel->width() - panel->contentsRect().width());
    if (want <= panel->width())
        return;
    QList<int> sizes = splitter->sizes();
    const int total = sizes[0] + sizes[1];
    sizes[0] = std::min(want, total * 2 / 5);
    sizes[1] = total - sizes[0];
    splitter->setSizes(sizes);
    resize(panel->contentsRect().width(), height());
    FitWindowsToArea(qobject_cast<QMdiArea*>(splitter->widget(1)));
}

void TProjectManager::listClickRules()
{
    const PrjMgrButtonState s = PrjMgrButtons(list_->count(), SelIndex());
    btMoveUp_->setEnabled(s.moveUp);
    btMoveDown_->setEnabled(s.moveDown);
}

void TProjectManager::UpdateButtons()
{
    const PrjMgrButtonState s = PrjMgrButtons(list_->count(), SelIndex());
    btCopy_->setEnabled(s.copy);
    btCut_->setEnabled(s.cut);
    btMoveUp_->setEnabled(s.moveUp);
    btMoveDown_->setEnabled(s.moveDown);
    if (sbExpand_->isEnabled()) {
        const bool expanded = SendToMain(Msg::wmGetActiveExpanded) == 1;
        sbExpand_->setText(expanded ? QStringLiteral("-   Restore") : QStringLiteral("+   Expand"));
    }
}

// ---- buttons -----------------------------------------------------------------------------------

void TProjectManager::CopyClick()
{
    NextSel = SelIndex();
    SendToMain(Msg::wmCopyItem, NextSel);
    RefreshList();
}

void TProjectManager::CutClick()
{
    NextSel = SelIndex();
    SendToMain(Msg::wmCutItem, NextSel);
}

void TProjectManager::PasteClick()
{
    SendToMain(Msg::wmPasteItem, std::max(0, SelIndex()));
    RefreshList();
    if (list_->count() > 0) {
        list_->setCurrentRow(list_->count() - 1);
        ListDblClick();
    }
}

void TProjectManager::moveItem(Msg id, int delta)
{
    if (!moveAttached_)
        return;
    moveAttached_ = false;
    btMoveUp_->setEnabled(false);
    btMoveDown_->setEnabled(false);
    const int sel = SelIndex();
    const PrjMgrButtonState s = PrjMgrButtons(list_->count(), sel);
    const bool possible = delta < 0 ? s.moveUp : s.moveDown;
    if (possible && SendToMain(id, sel) != 0) {
        NextSel = sel + delta;
        RefreshList();
    }
    UpdateButtons();
    moveAttached_ = true;
}

void TProjectManager::MoveUpClick()
{
    moveItem(Msg::wmMoveItemUp, -1);
}

void TProjectManager::MoveDownClick()
{
    moveItem(Msg::wmMoveItemDown, +1);
}

void TProjectManager::PrjInfoClick()
{
    SendToMain(Msg::wmShowProjectDetails);
}

void TProjectManager::CloseClick()
{
    sbExpand_->setChecked(false);
    close();
}

void TProjectManager::ExpandClick()
{
    if (!IsExpandChecked())
        sbExpand_->setChecked(false);
    SendToMain(Msg::wmToggleActiveExpanded);
    UpdateButtons();
}

void TProjectManager::ExpandCheckClick()
{
    const bool locked = cbExpand_->isChecked();
    SetPrjMgrExpandLock(locked);
    QFont f = sbExpand_->font();
    if (locked) {
        PostToMain(Msg::wmExpandActiveWindow, 0);
        cbExpand_->setToolTip(kUncheckHint);
        sbExpand_->setChecked(true);
        f.setBold(true);
        sbExpand_->setText(QStringLiteral("+     Expand"));
        sbExpand_->setToolTip(QString());
        sbExpand_->setEnabled(false);
    } else {
        cbExpand_->setToolTip(kCheckHint);
        sbExpand_->setChecked(false);
        sbExpand_->setEnabled(true);
        f.setBold(false);
        sbExpand_->setText(QStringLiteral("-     Expand"));
        sbExpand_->setToolTip(QStringLiteral("Press to expand selected window"));
    }
    sbExpand_->setFont(f);
    pnExpand_->setToolTip(cbExpand_->toolTip());
}

// ---- list --------------------------------------------------------------------------------------

void TProjectManager::ListDblClick()
{
    busy_ = true;
    listClickRules();
    SendToMain(Msg::wmRestoreActiveChild);
    PostToMain(Msg::wmOpenItemAt, SelIndex());
    list_->viewport()->update();
    busy_ = false;
}

void TProjectManager::openRow(int row)
{
    handlingClick_ = true;
    if (PrjMgrValidRow(row, list_->count())) {
        NextSel = row;
        SendToMain(Msg::wmOpenItemAt, row);
    }
    // Opening the item may have rebuilt the list.
    if (PrjMgrValidRow(NextSel, list_->count()))
        list_->setCurrentRow(NextSel);
    handlingClick_ = false;
}

void TProjectManager::ListMouseDown(int row)
{
    openRow(row);
    listExit();
    UpdateButtons();
    if (IsExpandChecked())
        PostToMain(Msg::wmExpandActiveWindow);
    // The item's window stays the active one, but the arrow keys go on moving through the list
    // after a click (Enter then opens the line they reach).
    list_->setFocus(Qt::MouseFocusReason);
}

void TProjectManager::ListKeyMove(int row)
{
    if (!PrjMgrValidRow(row, list_->count()))
        return;
    openRow(row);
    UpdateButtons();
    if (IsExpandChecked())
        PostToMain(Msg::wmExpandActiveWindow);
    // Opening focused the item's window; the next key moves on through the list.
    list_->setFocus(Qt::OtherFocusReason);
}

bool TProjectManager::moveKey(QKeyEvent* ke)
{
    switch (ke->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    default:
        return false;
    }
    if (ke->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier))
        return false;
    if (ke->type() == QEvent::KeyRelease) {
        // A held key only moved the highlight: the row it reached opens as the key is let go.
        if (!ke->isAutoRepeat() && keyMoveHeld_) {
            keyMoveHeld_ = false;
            ListKeyMove(SelIndex());
        }
        return true;
    }
    const int before = SelIndex();
    static_cast<QObject*>(list_)->event(ke); // the list moves its highlight as it always does
    if (ke->isAutoRepeat())
        keyMoveHeld_ = true;
    else if (SelIndex() != before)
        ListKeyMove(SelIndex());
    return true;
}

void TProjectManager::listExit()
{
    clickAttached_ = true;
    SetColor(clWindow);
}

void TProjectManager::ListEnterKey()
{
    listExit();
    ListDblClick();
}

void TProjectManager::ListCtrlC()
{
    NextSel = SelIndex();
    ListDblClick();
    SendToMain(Msg::wmCopyItem, NextSel);
    RefreshList();
    PostToMain(Msg::wmUnused92B);
}

bool TProjectManager::activeWindowKey(const QKeyEvent* ke)
{
    const auto* area = window() ? window()->findChild<QMdiArea*>() : nullptr;
    QMdiSubWindow* w =
        area ? (area->activeSubWindow() ? area->activeSubWindow() : area->currentSubWindow()) : nullptr;
    if (!w)
        return false;
    const QKeySequence key(ke->keyCombination());
    for (QAction* a : w->actions())
        if (a->shortcut() == key && a->isEnabled()) {
            a->trigger();
            return true;
        }
    return false;
}

bool TProjectManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                ListMouseDown(list_->indexAt(me->position().toPoint()).row());
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            ListDblClick();
            return true;
        }
    } else if (watched == list_) {
        if (event->type() == QEvent::KeyRelease) {
            if (moveKey(static_cast<QKeyEvent*>(event)))
                return true;
        } else if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (moveKey(ke))
                return true;
            const bool ctrl = ke->modifiers() & Qt::ControlModifier;
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                ListEnterKey();
                return true;
            }
            if (ctrl && ke->key() == Qt::Key_C) {
                ListCtrlC();
                return true;
            }
            if (ctrl && ke->key() == Qt::Key_V) {
                PasteClick();
                return true;
            }
            // The list keeps the keys after a click, but the active item window's own Alt keys
            // (Alt+E edits, Alt+P prints, ...) still reach it.
            if ((ke->modifiers() & Qt::AltModifier) && activeWindowKey(ke))
                return true;
        } else if (event->type() == QEvent::FocusIn) {
            // Entering the list: the click rules wait until it is left; the pane shows it is active.
            clickAttached_ = false;
            setListFonts();
            SetColor(clCream);
        } else if (event->type() == QEvent::FocusOut) {
            listExit();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- messages ----------------------------------------------------------------------------------

MsgResult TProjectManager::Perform(Msg id, MsgParam wParam, MsgParam)
{
    switch (id) {
    case Msg::wmPrjMgrSelectItem: {
        if (busy_ || BusyTiling || handlingClick_ || GetItemList().ListRefreshSuspended())
            return 0;
        const int count = list_->count();
        if (wParam >= 0 && wParam < count && static_cast<int>(wParam) != SelIndex()) {
            list_->setCurrentRow(static_cast<int>(wParam));
            NextSel = static_cast<int>(wParam);
        }
        UpdateButtons();
        return 0;
    }
    case Msg::wmPrjMgrUpdate: {
        if (BusyTiling || updating_)
            return 0;
        updating_ = true;
        clickAttached_ = false;
        setListFonts();
        int remembered = SelIndex();
        RefreshList();
        if (list_->count() > 0 && remembered < 0)
            remembered = 0;
        if (PrjMgrValidRow(remembered, list_->count()))
            list_->setCurrentRow(remembered);
        clickAttached_ = true;
        UpdateButtons();
        updating_ = false;
        return 0;
    }
    case Msg::wmPrjMgrChangeFont:
        setListFonts();
        list_->viewport()->update();
        return 0;
    case Msg::wmPrjMgrDblClick:
        ListDblClick();
        return 0;
    default:
        return 0;
    }
}

void TProjectManager::Post(Msg id, MsgParam wParam, MsgParam lParam)
{
    QMetaObject::invokeMethod(
        this, [this, id, wParam, lParam] { Perform(id, wParam, lParam); }, Qt::QueuedConnection);
}

// ---- life --------------------------------------------------------------------------------------

void TProjectManager::closeEvent(QCloseEvent* event)
{
    g_showButtons = showButtons_;
    // The dock panel narrows to a 5-pixel strip.
    if (QWidget* host = parentWidget()) {
        if (auto* splitter = qobject_cast<QSplitter*>(host->parentWidget())) {
            QList<int> sizes = splitter->sizes();
            const int k = splitter->indexOf(host);
            if (k >= 0 && k < sizes.size() && sizes.size() > 1) {
                const int freed = sizes[k] - 5;
                sizes[k] = 5;
                sizes[k == 0 ? 1 : 0] += freed;
                splitter->setSizes(sizes);
            }
        }
    }
    event->accept();
    deleteLater();
}

TProjectManager* GetProjectManager()
{
    if (!g_pane)
        g_pane = new TProjectManager(g_host);
    return g_pane;
}

bool ProjectManagerExists()
{
    return !g_pane.isNull();
}

void FreeProjectManager()
{
    delete g_pane.data();
    g_pane = nullptr;
}

void SetProjectManagerHost(QWidget* host)
{
    g_host = host;
}

void InitProjectManager(const QStringList& installedFamilies)
{
    const bool trebuchet = installedFamilies.contains(QStringLiteral("Trebuchet MS"), Qt::CaseInsensitive);
    QFont f(trebuchet ? QStringLiteral("Trebuchet MS") : QStringLiteral("Arial"));
    f.setPointSize(10);
    SetSettingFont(cfgPrjMgrFont, f, 0);
}

void ProjectMgrCleanUp() {}

bool PrjMgrExpandLocked()
{
    return SettingFlag(cfgExpandLock);
}

void SetPrjMgrExpandLock(bool flag)
{
    SetSettingFlag(cfgExpandLock, flag);
    if (flag && g_pane)
        g_pane->SetExpandChecked(true);
}

bool PrjMgrShowButtonsRemembered()
{
    return g_pane ? g_pane->ShowButtons() : g_showButtons;
}

void ResetPrjMgrShowButtons()
{
    g_showButtons = true;
}

void PostToProjectManager(Msg id, MsgParam wParam, MsgParam lParam)
{
    if (g_pane)
        g_pane->Post(id, wParam, lParam);
}

MsgResult SendToProjectManager(Msg id, MsgParam wParam, MsgParam lParam)
{
    return g_pane ? g_pane->Perform(id, wParam, lParam) : 0;
}

} // namespace vt
