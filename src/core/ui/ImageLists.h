#pragma once

// The toolbar, menu and action images. One table gives every image its index (the indexes that
// report windows put on their menu entries: 15 Edit, 17 Print, 12 Check, 13 loading diagram,
// 14 BM and SF diagram, 21 splice drawing, 0 an item's calculation) and one table gives the main
// window's actions their images. The pictures are small SVG drawings on a 24-pixel grid,
// compiled into the program; they are drawn at whatever size is asked for. A disabled action
// shows the greyed variant of its image.
//
// Image size: at 96 pixels per inch (and anything below 120) the toolbar uses 24-pixel images,
// from 120 pixels per inch 32-pixel ones; menus use the style's small icon size.

#include <QIcon>
#include <QList>
#include <QString>

class QAction;
class QToolBar;

namespace vt
{

// Image indexes, in table order.
enum ToolbarImageIndex : int {
    imgCalcSheet = 0, // an item's calculation ("Show supported beam calc")
    imgOpen,
    imgSave,
    imgSummary,
    imgAddBeam,
    imgAddColumn,
    imgAddConn,
    imgAddPost,
    imgAddText,
    imgAddUTP,
    imgLoads,
    imgSteel,
    imgSteelCheck = 12,
    imgLoadDiagram = 13,
    imgBMSFDiagram = 14,
    imgEdit = 15,
    imgTileAll = 16,
    imgPrint = 17,
    imgPrintProject,
    imgCalculator,
    imgConnDrawing,
    imgSplice = 21,
    imgOpenings,
    imgTimber,
    imgTheme,
    imgNew,
    imgCloseProject,
    imgExit,
    imgProjectDetails,
    imgProjectManager,
    imgImport,
    imgWindowClose,
    imgWindowTile,
    imgWindowCascade,
    imgFonts,
    imgColours,
    imgUserSetup,
    imgCalendar,
    imgWebSite,
    imgHelpContents,
    imgAbout,
    imgCount
};

// Pixel size of the toolbar images for the screen's pixels per inch: 24 below 120, else 32.
int ToolbarImageSize(int pixelsPerInch);

// Resource path of image `index` (":/icons/edit.svg"); empty outside 0 .. imgCount - 1.
QString ToolbarImagePath(int index);
// Image `index` as an icon drawn at any size (disabled mode greyed); a null icon outside the table.
QIcon ToolbarImage(int index);

// Image index of the main window's action of that name ("acItemEdit"); -1 when it has none.
int ActionImageIndex(const QString& actionName);

// Gives the action the image of `index` and keeps the index in its "imageIndex" property; an
// index outside the table leaves the action without an image.
void SetActionImage(QAction* action, int index);

// Gives each action whose name is in the action table its image.
void AttachActionImages(const QList<QAction*>& actions);

// Toolbar image size for the screen's pixels per inch (the 24- or 32-pixel lists).
void ApplyToolbarImageSize(QToolBar* toolbar, int pixelsPerInch);

} // namespace vt
