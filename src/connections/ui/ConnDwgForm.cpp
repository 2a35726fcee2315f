#include "connections/ui/ConnDwgForm.h"

#include "connections/BaseConnect.h"
#include "connections/ConnDraw.h"
#include "core/Canvas.h"
#include "core/Colours.h"
#include "core/DrawPrims.h"
#include "core/FileOps.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "core/ui/TaggedSubWindows.h"
#include "platform/Jpeg.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QTimer>

#include <exception>

namespace vt
{

TConnDwgForm::TConnDwgForm(QMdiArea* area, const TBaseConnect& conn)
    : ItemDrawingWindow(QStringLiteral("ConnDrawing"), conn.WinNo() + 1, vcConnDwg), fConnNo(conn.Id())
{
    setWindowTitle(conn.GetCaption());

    fMenu = new QMenu(QStringLiteral("Drawing"), this);
    QAction* mnShowCalc = fMenu->addAction(QStringLiteral("Show connection calculation"));
    QAction* mnShowBeam = fMenu->addAction(QStringLiteral("Show supported beam"));
    QAction* mnShowSupport = fMenu->addAction(QStringLiteral("Show supporting beam/column"));
    fMenu->addSeparator();
    QAction* mnCopy = fMenu->addAction(QStringLiteral("Copy to clipboard"));
    QAction* mnSaveAsJPG = fMenu->addAction(QStringLiteral("Save as JPG file"));
    setProperty("vtItemMenu", QVariant::fromValue<QObject*>(fMenu));

    fPopup = new QMenu(this);
    QAction* puShowCalc = fPopup->addAction(QStringLiteral("Show connection calculation"));
    QAction* puShowBeam = fPopup->addAction(QStringLiteral("Show supported beam"));
    QAction* puShowSupport = fPopup->addAction(QStringLiteral("Show supporting beam/column"));
    fPopup->addSeparator();
    QAction* puCopy = fPopup->addAction(QStringLiteral("Copy to clipboard"));
    QAction* puSaveAsJPG = fPopup->addAction(QStringLiteral("Save as JPEG file"));
    fPopup->addSeparator();
    QAction* puChangeColors = fPopup->addAction(QStringLiteral("Change colours and/or font"));

    for (QAction* a : {mnShowCalc, puShowCalc})
        connect(a, &QAction::triggered, this, [this] { SendToMain(Msg::wmShowItem, fConnNo, 0); });
    for (QAction* a : {mnShowBeam, puShowBeam})
        connect(a, &QAction::triggered, this, [] { SendToMain(Msg::wmShowConnBeam); });
    for (QAction* a : {mnShowSupport, puShowSupport})
        connect(a, &QAction::triggered, this, [] { SendToMain(Msg::wmShowConnSupport); });
    for (QAction* a : {mnCopy, puCopy})
        connect(a, &QAction::triggered, this, [this] { CopyToClipboard(); });
    for (QAction* a : {mnSaveAsJPG, puSaveAsJPG})
        connect(a, &QAction::triggered, this, [this] { SaveAsJpeg(); });
    // Alt+E edits the drawing's connection, as it does in the connection's report window.
    auto* edit = new QAction(QStringLiteral("Edit"), this);
    edit->setShortcut(QKeySequence(QStringLiteral("Alt+E")));
    edit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(edit);
    connect(edit, &QAction::triggered, this, [] { SendToMain(Msg::wmEditActiveItem); });
    connect(puChangeColors, &QAction::triggered, this, [this] {
        SendToMain(Msg::wmEditDrawingColours);
        fShownErrors.clear();
        fClient->update();
    });

    placeInArea(area, conn.DwgWinRect());
}

QImage TConnDwgForm::Picture()
{
    QImage img(fClient->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(
        ToQColor(LightenColor(ResolveColor(static_cast<Colour>(SettingColor(cfgColourConnections))), 7)));
    QPainter p(&img);
    Canvas cnv(p);
    LabelBackColour = clWhite;
    const QStringList errors = ConnDraw(fConnNo, 0, 0, img.width(), img.height(), cnv, 0);
    p.end();
    showErrorsLater(errors);
    return img;
}

void TConnDwgForm::paintClient(QPainter& p)
{
    p.drawImage(0, 0, Picture());
}

// No box opens inside a paint: the texts of a failed drawing are shown once afterwards, and the
// same texts are not shown again at every repaint.
void TConnDwgForm::showErrorsLater(const QStringList& errors)
{
    if (errors.isEmpty() || errors == fShownErrors)
        return;
    fShownErrors = errors;
    QTimer::singleShot(0, this, [errors] { ShowConnDrawErrors(errors); });
}

void TConnDwgForm::CopyToClipboard()
{
    try {
        fClient->repaint();
        QGuiApplication::clipboard()->setImage(Picture());
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Error"),
                        QStringLiteral("Error encountered when trying to copy connection drawing: ") +
                            QString::fromUtf8(e.what()));
    }
}

void TConnDwgForm::SaveAsJpeg()
{
    fClient->repaint();
    const TJPEG jpeg = EncodeJpeg(Picture());
    QString path;
    SendToMainStr(Msg::wmGetProjectFilePath, 0, path);
    QString folder, name;
    if (path.isEmpty()) {
        name = QStringLiteral("noname.jpg");
    } else {
        const QFileInfo fi(path);
        folder = fi.absolutePath();
        name = fi.completeBaseName() + QStringLiteral(".jpg");
    }
    const QString fn =
        AskSaveFileName(QStringLiteral("SAVE CONNECTION DRAWING AS"), folder, name, QStringLiteral("jpg"),
                        QStringLiteral("JPEG files,*.jpg;*.jpeg,All files,*.*"));
    if (fn.isEmpty() || !ConfirmOverwrite(fn)) {
        WarningMsg(QStringLiteral("Save cancelled"));
        return;
    }
    if (!PathIsFree(BackupExistingFile(fn)))
        return;
    // The picture is written to a temporary file and renamed over the name.
    QString reason;
    if (jpeg.Empty()) {
        reason = QStringLiteral("the picture could not be made");
    } else {
        QSaveFile f(fn);
        if (!f.open(QIODevice::WriteOnly) || f.write(jpeg.Bytes()) != jpeg.Bytes().size() || !f.commit())
            reason = f.errorString();
    }
    if (reason.isEmpty() && QFile::exists(fn))
        ShowFlashMessage(QStringLiteral("Drawing saved to disk as"), fn);
    else
        WarningMsg(QStringLiteral("Save failed: ") +
                   (reason.isEmpty() ? QStringLiteral("no file written") : reason));
}

void TConnDwgForm::storeRect()
{
    SendToMain(Msg::wmStoreConnDwgRect, fConnNo, ObjectResult(static_cast<QMdiSubWindow*>(this)));
}

void TConnDwgForm::resizeEvent(QResizeEvent* e)
{
    QMdiSubWindow::resizeEvent(e);
    if (fClient)
        fClient->update();
    storeRect();
}

void TConnDwgForm::closeEvent(QCloseEvent* e)
{
    storeRect();
    QMdiSubWindow::closeEvent(e);
}

void TConnDwgForm::ItemRetagged(int newTag, int itemId)
{
    fTag = newTag;
    setProperty("Tag", fTag);
    if (itemId > 0)
        fConnNo = itemId;
    if (fClient)
        fClient->update();
}

void TConnDwgForm::Refresh(const TBaseConnect& conn)
{
    setWindowTitle(conn.GetCaption());
    if (fClient)
        fClient->update();
}

TConnDwgForm* FindConnDwgForm(QMdiArea* area, int tag)
{
    return ui::FindTaggedSubWindow<TConnDwgForm>(area, tag);
}

TConnDwgForm* OpenConnDwgForm(QMdiArea* area, TBaseConnect& conn)
{
    TConnDwgForm* f = ui::OpenTaggedSubWindow<TConnDwgForm>(
        area, conn.WinNo() + 1, [&] { return new TConnDwgForm(area, conn); }, [](TConnDwgForm&) {});
    if (f)
        f->setWindowTitle(conn.GetCaption());
    return f;
}

} // namespace vt
