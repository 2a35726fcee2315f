#include "pages/ui/HTMLPageViewer.h"

#include "core/FileOps.h"
#include "core/Fonts.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SystemOpener.h"
#include "core/ui/FormPlacement.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "project/UserTextFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QTextCursor>

namespace vt
{

namespace
{

QRect& lastRect()
{
    static QRect r(QPoint(50, 50), QPoint(500 - 1, 500 - 1)); // right and bottom 500 (far edges)
    return r;
}

} // namespace

// ---- the display -------------------------------------------------------------------------------------

HTMLPageBrowser::HTMLPageBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
}

QVariant HTMLPageBrowser::loadResource(int, const QUrl&)
{
    ++resourceRequests_;
    return {};
}

void HTMLPageBrowser::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTextBrowser::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

// ---- the window --------------------------------------------------------------------------------------

THTMLPageViewer::THTMLPageViewer(QWidget* parent) : QMdiSubWindow(parent)
{
    setObjectName(QStringLiteral("HTMLPageViewer"));
    setProperty("ChildKind", QStringLiteral("HTMLPage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Project File Catalogue"));
    ui::SetStyleFormFont(this, InterfaceFont());

    browser_ = new HTMLPageBrowser(this);
    browser_->setObjectName(QStringLiteral("HTMLViewer1"));
    setWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { LinkClicked(url.toString(QUrl::FullyEncoded)); });
    connect(browser_, &HTMLPageBrowser::doubleClicked, this, [this] { doubleClick(); });

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* puPrint = popup_->addAction(QStringLiteral("Print"));
    puPrint->setObjectName(QStringLiteral("puPrint"));
    // Printed as the main window's Print does it (the page as shown, through the print dialog).
    connect(puPrint, &QAction::triggered, this,
            [this] { PostToMain(Msg::wmPrint, 0, static_cast<MsgParam>(Tag())); });
    QAction* puSave = popup_->addAction(QStringLiteral("Save as HTML file"));
    puSave->setObjectName(QStringLiteral("puSave"));
    connect(puSave, &QAction::triggered, this, [this] { SaveAsHtmlFile(); });
    QAction* puSelectAll = popup_->addAction(QStringLiteral("Select All"));
    puSelectAll->setObjectName(QStringLiteral("puSelectAll"));
    puSelectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    connect(puSelectAll, &QAction::triggered, this, [this] { SelectAll(); });
    QAction* puCopy = popup_->addAction(QStringLiteral("Copy"));
    puCopy->setObjectName(QStringLiteral("puCopy"));
    puCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    connect(puCopy, &QAction::triggered, this, [this] { CopyAll(); });
    QAction* puExpand = popup_->addAction(QStringLiteral("Expand"));
    puExpand->setObjectName(QStringLiteral("puExpand"));
    puExpand->setShortcut(QKeySequence(QStringLiteral("F8")));
    connect(puExpand, &QAction::triggered, this, [this] { ToggleExpanded(); });
    browser_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(browser_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup_->popup(browser_->viewport()->mapToGlobal(p)); });

    pageMenu_ = new QMenu(QStringLiteral("Page"), this);
    pageMenu_->setObjectName(QStringLiteral("View1"));
    QAction* mnExpand = pageMenu_->addAction(QStringLiteral("Expand"));
    mnExpand->setObjectName(QStringLiteral("mnExpand"));
    mnExpand->setShortcut(QKeySequence(QStringLiteral("F8")));
    mnExpand->setShortcutContext(Qt::WidgetShortcut);
    connect(mnExpand, &QAction::triggered, this, [this] { ToggleExpanded(); });
    QAction* mnCopy = pageMenu_->addAction(QStringLiteral("Copy"));
    mnCopy->setObjectName(QStringLiteral("mnCopy"));
    mnCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    mnCopy->setShortcutContext(Qt::WidgetShortcut);
    connect(mnCopy, &QAction::triggered, this, [this] { CopyAll(); });
    // The main window shows this menu in its menu bar while the window is active.
    setProperty("vtItemMenu", QVariant::fromValue<QObject*>(pageMenu_));

    ui::PlaceWindow(this, lastRect());
}

void THTMLPageViewer::LoadFromStr(const QString& source)
{
    srcText_ = source;
    browser_->setHtml(source);
    ++loadCount_;
}

void THTMLPageViewer::AddPopupLine(const QString& caption, int tag, int imageIndex)
{
    QAction* a = popup_->addAction(caption);
    if (imageIndex >= 0)
        a->setProperty("ImageIndex", imageIndex);
    if (tag > 0)
        connect(a, &QAction::triggered, this,
                [this, tag] { PostToMain(Msg::wmRunCommand, tag, static_cast<MsgParam>(Tag())); });
}

int THTMLPageViewer::DefaultFontSize() const
{
    return browser_->document()->defaultFont().pointSize();
}

void THTMLPageViewer::ChangeDefFontSize(bool larger)
{
    QFont f = browser_->document()->defaultFont();
    const int size = f.pointSize();
    if (larger && size < 18)
        f.setPointSize(size + 1);
    else if (!larger && size >= 9)
        f.setPointSize(size - 1);
    browser_->document()->setDefaultFont(f);
    LoadFromStr(srcText_);
}

// ---- expanding ---------------------------------------------------------------------------------------

void THTMLPageViewer::SetExpanded(bool value)
{
    if (isMaximized())
        showNormal();
    if (!expanded_)
        SetLastRect(geometry());
    expanded_ = value;
    if (expanded_) {
        const int w = static_cast<int>(SendToMain(Msg::wmGetWorkAreaWidth));
        const int h = static_cast<int>(SendToMain(Msg::wmGetWorkAreaHeight));
        setGeometry(0, 0, w, h);
    } else {
        setGeometry(lastRect());
    }
    update();
}

// ---- copy, save, links -------------------------------------------------------------------------------

void THTMLPageViewer::SelectAll()
{
    browser_->selectAll();
}

void THTMLPageViewer::CopyAll()
{
    browser_->selectAll();
    browser_->copy();
    QTextCursor c = browser_->textCursor();
    c.setPosition(0);
    browser_->setTextCursor(c);
}

bool THTMLPageViewer::WriteSource(const QString& path) const
{
    // Windows-1252 unless the source holds a character it lacks (then UTF-8 with a mark).
    const QStringList lines = SplitFileLines(srcText_);
    const QByteArray bytes = EncodeUserText(lines, EncodingForWrite(lines, TextFileEncoding::None));
    const AtomicSaveResult r = SaveBytesAtomically(path, bytes, true);
    if (r.ok())
        return true;
    if (r.stage != AtomicSaveResult::ReadOnlyRefused)
        ShowTaskMessage(QStringLiteral("File write error"),
                        QStringLiteral("The page could not be written to ") + path, QString(), pbOk, 0,
                        r.error);
    return false;
}

bool THTMLPageViewer::SaveAsHtmlFile()
{
    const QString chosen =
        AskSaveFileName(QStringLiteral("Save as HTML file"), QString(), QString(), QStringLiteral("htm"),
                        QStringLiteral("HTML files,*.htm;*.html,All files,*.*"));
    if (chosen.isEmpty())
        return false;
    const QString path = AddDefaultExtension(chosen, QStringLiteral("htm"));
    if (!ConfirmOverwrite(path))
        return false;
    return WriteSource(path);
}

void THTMLPageViewer::LinkClicked(const QString& target)
{
    // Only web addresses leave the window, and only through the program's opener.
    const OpenResult r = OpenWebAddress(target);
    if (r.opened())
        return;
    TaskMessage(QStringLiteral("Link access error"),
                QStringLiteral("Link: ") + target + QStringLiteral(" could not be accessed\nError: ") +
                    r.reason,
                QString(), pbOk, PromptIcon::Error, 0, QString(), 0);
}

// ---- window ------------------------------------------------------------------------------------------

int THTMLPageViewer::Tag() const
{
    return property("Tag").toInt();
}

void THTMLPageViewer::SetTag(int tag)
{
    setProperty("Tag", tag);
}

TViewerContent THTMLPageViewer::Content() const
{
    const QVariant c = property("Content");
    return c.isValid() ? static_cast<TViewerContent>(c.toInt()) : vcUnknown;
}

void THTMLPageViewer::SetContent(TViewerContent content)
{
    setProperty("Content", static_cast<int>(content));
}

QRect THTMLPageViewer::LastRect()
{
    return lastRect();
}

void THTMLPageViewer::SetLastRect(const QRect& r)
{
    lastRect() = r;
}

void THTMLPageViewer::doubleClick()
{
    if (inDoubleClick_)
        return;
    inDoubleClick_ = true;
    SendToMain(Msg::wmRunCommand, 2084, static_cast<MsgParam>(Tag()));
    inDoubleClick_ = false;
}

void THTMLPageViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F8 && event->modifiers() == Qt::NoModifier) {
        ToggleExpanded();
        return;
    }
    QMdiSubWindow::keyPressEvent(event);
}

void THTMLPageViewer::closeEvent(QCloseEvent* event)
{
    if (isMaximized())
        showNormal();
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    if (AssocObj && normal && !expanded_)
        SendToMain(Msg::wmStorePageWinRect, 0, ObjectResult(static_cast<QMdiSubWindow*>(this)));
    if (normal && !expanded_)
        SetLastRect(geometry());
    QMdiSubWindow::closeEvent(event);
}

QList<THTMLPageViewer*> HTMLPageWindows(QMdiArea* area)
{
    QList<THTMLPageViewer*> out;
    if (!area)
        return out;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* h = qobject_cast<THTMLPageViewer*>(w))
            out << h;
    return out;
}

} // namespace vt
