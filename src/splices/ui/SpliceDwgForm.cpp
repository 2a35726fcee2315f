#include "splices/ui/SpliceDwgForm.h"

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
#include "splices/BaseSplice.h"
#include "splices/SpliceDraw.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>

#include <exception>

namespace vt
{

TSpliceDwgForm::TSpliceDwgForm(QMdiArea* area, const TBaseSplice& splice)
    : ItemDrawingWindow(QStringLiteral("SpliceDrawing"), splice.WinNo() + 1, vcSpliceDwg),
      fBeamNo(splice.OwnerId)
{
    if (fBeamNo == 0)
        fBeamNo = static_cast<int>(SendToMain(Msg::wmGetActiveItemId));
    setProperty("ItemId", fBeamNo);
    setProperty("BeamNo", fBeamNo);
    setWindowTitle(splice.DrawingCaption());

    const auto fill = [this](QMenu* m) {
        QAction* showCalc = m->addAction(QStringLiteral("Show splice calculation"));
        QAction* showBeam = m->addAction(QStringLiteral("Show beam calculation"));
        QAction* edit = m->addAction(QStringLiteral("Edit"));
        m->addSeparator();
        QAction* copy = m->addAction(QStringLiteral("Copy to clipboard"));
        QAction* save = m->addAction(QStringLiteral("Save as JPEG file"));
        m->addSeparator();
        QAction* colours = m->addAction(QStringLiteral("Change drawing colours and/or font"));
        connect(showCalc, &QAction::triggered, this, [this] { SendToMain(Msg::wmShowItem, fBeamNo, 4); });
        connect(showBeam, &QAction::triggered, this, [this] { SendToMain(Msg::wmShowItem, fBeamNo, 0); });
        connect(edit, &QAction::triggered, this, [] { SendToMain(Msg::wmEditActiveItem); });
        connect(copy, &QAction::triggered, this, [this] { CopyToClipboard(); });
        connect(save, &QAction::triggered, this, [this] { SaveAsJpeg(); });
        connect(colours, &QAction::triggered, this, [this] {
            SendToMain(Msg::wmEditDrawingColours);
            fClient->update();
        });
    };
    fMenu = new QMenu(QStringLiteral("Drawing"), this);
    fill(fMenu);
    setProperty("vtItemMenu", QVariant::fromValue<QObject*>(fMenu));
    fPopup = new QMenu(this);
    fill(fPopup);
    // The menu's Edit answers Alt+E, as the report windows' Edit does.
    for (QAction* a : fMenu->actions())
        if (a->text() == QLatin1String("Edit")) {
            a->setShortcut(QKeySequence(QStringLiteral("Alt+E")));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }

    placeInArea(area, splice.DwgWinRect());
}

QImage TSpliceDwgForm::Picture()
{
    QImage img(fClient->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(ToQColor(LightenColor(ResolveColor(static_cast<Colour>(SettingColor(cfgConnColBeamFace))), 9)));
    QPainter p(&img);
    Canvas cnv(p);
    LabelBackColour = clWhite;
    // A drawing that fails leaves the filled ground; no box opens inside a paint.
    try {
        int hm = 0, vm = 0;
        DrawSpliceByType(fBeamNo, QRect(0, 0, img.width(), img.height()), cnv, hm, vm);
    } catch (const std::exception&) {
    }
    p.end();
    return img;
}

void TSpliceDwgForm::paintClient(QPainter& p)
{
    if (fClosing)
        return;
    p.drawImage(0, 0, Picture());
}

void TSpliceDwgForm::CopyToClipboard()
{
    try {
        fClient->repaint();
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->setImage(Picture());
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Error"),
                        QStringLiteral("Error encountered when trying to copy splice drawing: ") +
                            QString::fromUtf8(e.what()));
    }
}

void TSpliceDwgForm::SaveAsJpeg()
{
    fClient->repaint();
    const TJPEG jpeg = EncodeJpeg(Picture());
    QString path;
    SendToMainStr(Msg::wmGetProjectFilePath, 0, path);
    const QString name = path.isEmpty() ? QStringLiteral("noname.jpg")
                                        : QFileInfo(path).completeBaseName() + QStringLiteral(".jpg");
    const QString fn =
        AskSaveFileName(QStringLiteral("SAVE ") + windowTitle().toUpper(), GetSettingStr(cfgPrjDir), name,
                        QStringLiteral("jpg"), QStringLiteral("JPG files,*.jpg;*.jpeg,All files,*.*"));
    if (fn.isEmpty() || !ConfirmOverwrite(fn) || !PathIsFree(BackupExistingFile(fn)))
        return;
    bool written = false;
    if (!jpeg.Empty()) {
        QSaveFile f(fn);
        written = f.open(QIODevice::WriteOnly) && f.write(jpeg.Bytes()) == jpeg.Bytes().size() && f.commit();
    }
    if (written && QFile::exists(fn))
        ShowFlashMessage(QStringLiteral("Drawing saved to"), fn);
    else
        ShowFlashMessage(QStringLiteral("SAVE FAILED !!!"), fn);
}

void TSpliceDwgForm::resizeEvent(QResizeEvent* e)
{
    QMdiSubWindow::resizeEvent(e);
    if (fClient && !fClosing)
        fClient->update();
}

void TSpliceDwgForm::closeEvent(QCloseEvent* e)
{
    fClosing = true;
    SendToMain(Msg::wmSpliceDwgClosed, fBeamNo, ObjectResult(static_cast<QMdiSubWindow*>(this)));
    QMdiSubWindow::closeEvent(e);
}

void TSpliceDwgForm::Refresh(const TBaseSplice& splice)
{
    setWindowTitle(splice.DrawingCaption());
    if (fClient && !fClosing)
        fClient->update();
}

void TSpliceDwgForm::ItemRetagged(int newTag, int itemId)
{
    fTag = newTag;
    setProperty("Tag", fTag);
    if (itemId > 0) {
        fBeamNo = itemId;
        setProperty("ItemId", fBeamNo);
        setProperty("BeamNo", fBeamNo);
    }
    if (fClient && !fClosing)
        fClient->update();
}

TSpliceDwgForm* FindSpliceDwgForm(QMdiArea* area, int tag)
{
    return ui::FindTaggedSubWindow<TSpliceDwgForm>(area, tag);
}

TSpliceDwgForm* OpenSpliceDwgForm(QMdiArea* area, TBaseSplice& splice)
{
    return ui::OpenTaggedSubWindow<TSpliceDwgForm>(
        area, splice.WinNo() + 1, [&] { return new TSpliceDwgForm(area, splice); },
        [&](TSpliceDwgForm& f) { f.Refresh(splice); });
}

} // namespace vt
