#include "shell/ui/CatalogueWin.h"
#include "core/HelpViewer.h"

#include "core/Config.h"
#include "core/DateText.h"
#include "core/FileOps.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/TypedText.h"
#include "platform/Cp1252.h"
#include "printing/ui/Printing.h"
#include "project/Catalogue.h"
#include "shell/DataHandlers.h"
#include "shell/ui/ChildWindows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt
{

// ---- the options dialog ----------------------------------------------------------------------------

TCatalogueDlg::TCatalogueDlg(const QString& mask, const QString& searchText, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Catalogue Disk Files"));
    setProperty("HelpContext", 100055);
    enterEsc_ = Config().dialogsUseEnterEsc;

    auto* grid = new QGridLayout(this);
    edMask_ = new QLineEdit(mask);
    edMask_->setObjectName(QStringLiteral("edMask"));
    edMask_->setMinimumWidth(360);
    auto* lbMask = new QLabel(QStringLiteral("&Catalogue files like:"));
    lbMask->setBuddy(edMask_);
    edSearchText_ = new QLineEdit(searchText);
    edSearchText_->setObjectName(QStringLiteral("edSearchText"));
    // Files and texts searched for: no stored text.
    edMask_->setProperty(ui::kAnyTextProperty, true);
    edSearchText_->setProperty(ui::kAnyTextProperty, true);
    auto* lbSearch = new QLabel(QStringLiteral("containing the text:"));
    lbSearch->setBuddy(edSearchText_);
    auto* note = new QLabel(QStringLiteral("leave blank to list all files matching mask"));
    grid->addWidget(lbMask, 0, 0);
    grid->addWidget(edMask_, 0, 1);
    grid->addWidget(lbSearch, 1, 0);
    grid->addWidget(edSearchText_, 1, 1);
    grid->addWidget(note, 2, 1);

    auto* buttons = new QDialogButtonBox;
    auto* help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [] { ShowHelp(100055); });
    ok_ = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QStringLiteral("Ca&ncel"), QDialogButtonBox::RejectRole);
    // Enter and Esc answer OK and Cancel only with the dialogs-use-Enter-and-Esc preference.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    ok_->setDefault(enterEsc_);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 2);
}

void TCatalogueDlg::keyPressEvent(QKeyEvent* e)
{
    if (!enterEsc_ &&
        (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool ShowCatalogueDialog(QString& mask, QString& searchText, QWidget* parent)
{
    TCatalogueDlg dlg(mask, searchText, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    mask = dlg.edMask()->text();
    searchText = dlg.edSearchText()->text();
    return true;
}

// ---- the page display ----------------------------------------------------------------------------

CatalogueBrowser::CatalogueBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QString CatalogueBrowser::ActivatedHref() const
{
    // A click: the link under the mouse. The keyboard (Tab to a link, Enter): the link the cursor
    // has selected.
    if (!releasedHref_.isEmpty())
        return releasedHref_;
    return textCursor().charFormat().anchorHref();
}

void CatalogueBrowser::mouseReleaseEvent(QMouseEvent* e)
{
    // The display hands links on as URLs, and the mask link's address ("File mask:...") is none:
    // keep the address as written while the release is handled.
    releasedHref_ = anchorAt(e->position().toPoint());
    QTextBrowser::mouseReleaseEvent(e);
    releasedHref_.clear();
}

// ---- the catalogue window ----------------------------------------------------------------------------

TCatViewer::TCatViewer(QWidget* parent) : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Project File Catalogue"));
    setProperty("ChildKind", QStringLiteral("Catalogue"));
    SetChildTag(this, kCatalogueWinNo);
    SetChildContent(this, vcCatalogue);

    auto* body = new QWidget;
    auto* box = new QVBoxLayout(body);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* bar = new QToolBar(body);
    bar->setObjectName(QStringLiteral("CatToolBar"));
    browser_ = new CatalogueBrowser(body);
    browser_->setObjectName(QStringLiteral("HTMLViewer"));
    box->addWidget(bar);
    box->addWidget(browser_, 1);
    setWidget(body);

    QStyle* st = style();
    auto button = [bar](const char* name, const QIcon& icon, const QString& hint) {
        QAction* a = bar->addAction(icon, hint);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        return a;
    };
    QAction* sbFind = button("sbFind", st->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Find next"));
    QAction* sbFindReverse =
        button("sbFindReverse", st->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Find previous"));
    bar->addWidget(new QLabel(QStringLiteral(" Find: ")));
    aeFind_ = new QLineEdit;
    aeFind_->setObjectName(QStringLiteral("aeFind"));
    aeFind_->setProperty(ui::kAnyTextProperty, true); // a text searched for
    aeFind_->setMaximumWidth(160);
    bar->addWidget(aeFind_);
    bar->addSeparator();
    QAction* sbSave = button("sbSave", st->standardIcon(QStyle::SP_DialogSaveButton),
                             QStringLiteral("Save catalogue as an HTML file"));
    QAction* sbPrint = button("sbPrint", st->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Print"));
    QAction* sbCopy = button("sbCopy", st->standardIcon(QStyle::SP_FileDialogDetailedView),
                             QStringLiteral("Copy catalogue to clipboard"));
    connect(sbFind, &QAction::triggered, this, [this] { FindNext(false); });
    connect(sbFindReverse, &QAction::triggered, this, [this] { FindNext(true); });
    connect(aeFind_, &QLineEdit::returnPressed, this, [this] { FindNext(false); });
    connect(sbSave, &QAction::triggered, this, [this] { SaveAsHtml(); });
    connect(sbPrint, &QAction::triggered, this, [this] { PrintPage(); });
    connect(sbCopy, &QAction::triggered, this, [this] { CopyAll(); });

    popup_ = new QMenu(this);
    QAction* miPrint = popup_->addAction(QStringLiteral("Print"));
    QAction* miSave = popup_->addAction(QStringLiteral("Save as HTML file"));
    QAction* miSelectAll = popup_->addAction(QStringLiteral("Select All"));
    miSelectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    QAction* miCopy = popup_->addAction(QStringLiteral("Copy"));
    miCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    for (QAction* a : {miSelectAll, miCopy}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(miPrint, &QAction::triggered, this, [this] { PrintPage(); });
    connect(miSave, &QAction::triggered, this, [this] { SaveAsHtml(); });
    connect(miSelectAll, &QAction::triggered, browser_, &QTextBrowser::selectAll);
    connect(miCopy, &QAction::triggered, this, [this] { CopySelection(); });
    browser_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(browser_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup_->popup(browser_->mapToGlobal(p)); });

    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl&) { linkActivated(); });
}

void TCatViewer::linkActivated()
{
    const QString text = CatalogueLinkText(browser_->ActivatedHref());
    if (text.isEmpty())
        return;
    // Sent once the click is over: opening the file or running the catalogue again closes this
    // window, which must not go while its display is still handling the click.
    QMetaObject::invokeMethod(
        qApp, [text] { SendStrToMain(Msg::wmCatalogueLink, 0, text); }, Qt::QueuedConnection);
}

namespace
{

// The HTML display reads a style sheet only without the "<!--" ... "-->" wrapper that hides it
// from old browsers, and colours only as "rgb(...)" in lower case. The page itself (and the file
// it is saved as) keeps them; only the text shown is adapted.
QString displayHtml(const QString& html)
{
    const qsizetype from = html.indexOf(QLatin1String("<STYLE"), 0, Qt::CaseInsensitive);
    const qsizetype to = html.indexOf(QLatin1String("</STYLE>"), from, Qt::CaseInsensitive);
    if (from < 0 || to < 0)
        return html;
    QString style = html.mid(from, to - from);
    style.replace(QLatin1String("<!--"), QString());
    style.replace(QLatin1String("-->"), QString());
    style.replace(QLatin1String("RGB("), QLatin1String("rgb("), Qt::CaseInsensitive);
    return html.left(from) + style + html.mid(to);
}

} // namespace

void TCatViewer::LoadHTML(const QString& html)
{
    html_ = html;
    browser_->setHtml(displayHtml(html));
}

bool TCatViewer::FindNext(bool backward)
{
    const QString text = aeFind_->text();
    if (text.isEmpty())
        return false;
    return browser_->find(text, backward ? QTextDocument::FindBackward : QTextDocument::FindFlags());
}

void TCatViewer::CopySelection()
{
    browser_->copy();
    QTextCursor c = browser_->textCursor();
    c.clearSelection();
    browser_->setTextCursor(c);
}

void TCatViewer::CopyAll()
{
    browser_->selectAll();
    CopySelection();
}

void TCatViewer::PrintPage()
{
    QPrinter& printer = ProgramPrinter();
    QPrintDialog dlg(&printer, this);
    dlg.setWindowTitle(QStringLiteral("Print ") + windowTitle());
    if (dlg.exec() != QDialog::Accepted)
        return;
    PrintTo(printer);
}

void TCatViewer::PrintTo(QPrinter& printer)
{
    printer.setDocName(windowTitle());
    browser_->document()->print(&printer);
}

bool TCatViewer::WriteHtmlFile(const QString& path) const
{
    QString text = html_;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray bytes = EncodeCp1252(text).bytes;
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return true;
    ShowTaskMessage(QStringLiteral("Catalogue not saved"),
                    QStringLiteral("The catalogue could not be written to ") + path + QStringLiteral(": ") +
                        out.errorString());
    return false;
}

bool TCatViewer::SaveAsHtml()
{
    QString projectFile;
    SendToMainStr(Msg::wmGetProjectFilePath, 0, projectFile);
    const QString folder = projectFile.isEmpty() ? QString() : QFileInfo(projectFile).absolutePath();
    const QString path =
        AskSaveFileName(QStringLiteral("SAVE PROJECT CATALOGUE"), folder,
                        QStringLiteral("Vantrose 7 projects ") + TodayStr() + QStringLiteral(".htm"),
                        QStringLiteral("htm"), QStringLiteral("HTML files,*.htm;*.html,All files,*.*"));
    if (path.isEmpty())
        return false;
    if (!ConfirmOverwrite(path))
        return false;
    if (!PathIsFree(BackupExistingFile(path)))
        return false;
    if (!WriteHtmlFile(path))
        return false;
    ShowFlashMessage(QStringLiteral("This catalogue has been saved as"), path);
    return true;
}

// ---- the action --------------------------------------------------------------------------------

TCatViewer* ShowProjectCatalogue(ChildWindows& cw, bool ask)
{
    cw.CloseWindowsWithTag(kCatalogueWinNo);
    CatalogueOptions& kept = KeptCatalogueOptions();
    if (kept.mask.isEmpty())
        kept.mask =
            AddTrailingBackslash(GetSettingStr(cfgPrjDir)) + QStringLiteral("*.") + DefaultProjectExtension();

    QMainWindow* win = cw.Window();
    QPointer<TCatViewer> viewer = new TCatViewer;
    cw.Area()->addSubWindow(viewer);
    ui::PlaceWindow(viewer, QRect(20, 30, win->width() / 2, win->height() - 130));
    viewer->LoadHTML(CatalogueWaitPage());
    viewer->show();
    cw.Area()->setActiveSubWindow(viewer);
    viewer->Browser()->viewport()->repaint();

    CatalogueArgs args;
    args.mask = kept.mask;
    args.searchText = kept.searchText;
    args.today = TodayStr();
    args.title = QString::fromLatin1(kProgramTitle) + QStringLiteral(" Project Files");
    args.ground = SettingColor(cfgColourOther);
    QFont font;
    int textColour = clBlack;
    ApplySettingFont(cfgNormalFont, &font, &textColour);
    args.text = textColour;
    if (ask)
        args.ask = [win](QString& mask, QString& search) { return ShowCatalogueDialog(mask, search, win); };
    const CatalogueResult r = BuildCatalogue(args);
    kept.mask = r.mask;
    kept.searchText = r.searchText;
    // The window may have been closed while the dialog was open.
    if (!viewer)
        return nullptr;
    viewer->LoadHTML(r.html.join(QStringLiteral("\r\n")));
    return viewer;
}

} // namespace vt
