/*
 * Turns an image index or an action's object name into an icon drawn from an SVG resource.
 * AttachActionImages looks each name up in a table, and SetActionImage then fetches the icon
 * through ToolbarImage, which registers the resources on first use and keeps one icon per index.
 * Nothing is rendered at that point: the icon's engine draws when a size is asked for and keeps
 * each result. Disabled pictures are recoloured from the current palette, so a theme change yields
 * new ones without rebuilding the icons.
 */
#include "core/ui/ImageLists.h"

#include "core/ui/ThemeStyles.h"

#include <QAction>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QToolBar>

#include <array>
#include <memory>

// The images are a resource of this static library: registering it from here keeps the linker
// from dropping it.
static void initImageResources()
{
    // The macro declares a function with external linkage, so it must be used outside any
    // namespace; that is why this wrapper stands at global scope.
    Q_INIT_RESOURCE(vantrose_icons);
}

namespace vt
{

namespace
{

// File of each image, by index.
constexpr std::array<const char*, imgCount> kImageFiles = {
    "report",          // imgCalcSheet
    "open",            // imgOpen
    "save",            // imgSave
    "summary",         // imgSummary
    "beam_add",        // imgAddBeam
    "column_add",      // imgAddColumn
    "conn_add",        // imgAddConn
    "post_add",        // imgAddPost
    "text_add",        // imgAddText
    "utp_add",         // imgAddUTP
    "loads",           // imgLoads
    "steel",           // imgSteel
    "steel_check",     // imgSteelCheck
    "load_diagram",    // imgLoadDiagram
    "bmsf_diagram",    // imgBMSFDiagram
    "edit",            // imgEdit
    "tile_all",        // imgTileAll
    "print",           // imgPrint
    "print_project",   // imgPrintProject
    "calculator",      // imgCalculator
    "conn_drawing",    // imgConnDrawing
    "splice",          // imgSplice
    "openings",        // imgOpenings
    "timber",          // imgTimber
    "theme",           // imgTheme
    "new",             // imgNew
    "close_project",   // imgCloseProject
    "exit",            // imgExit
    "project_details", // imgProjectDetails
    "project_manager", // imgProjectManager
    "import",          // imgImport
    "window_close",    // imgWindowClose
    "window_tile",     // imgWindowTile
    "window_cascade",  // imgWindowCascade
    "fonts",           // imgFonts
    "colours",         // imgColours
    "user_setup",      // imgUserSetup
    "calendar",        // imgCalendar
    "web",             // imgWebSite
    "help",            // imgHelpContents
    "about",           // imgAbout
};

// One row of the lookup from an action's object name to its image. Several actions may share an
// image, but a name should appear once, since the search stops at the first match.
struct ActionImage {
    const char* action;
    int index;
};

// The main window's actions and their images.
constexpr ActionImage kActionImages[] = {
    {"acFileNew", imgNew},
    {"acFileOpen", imgOpen},
    {"acFileSave", imgSave},
    {"acFileSaveAs", imgSave},
    {"acFileCloseProject", imgCloseProject},
    {"acFilePrinterSetup", imgPrint},
    {"acFilePrint", imgPrint},
    {"acFileExit", imgExit},
    {"acProjectInfo", imgProjectDetails},
    {"acProjectManager", imgProjectManager},
    {"acProjectSummary", imgSummary},
    {"acProjectPrintProject", imgPrintProject},
    {"acProjectAddBeam", imgAddBeam},
    {"acProjectAddLoadsOnlyBeam", imgAddBeam},
    {"acProjectAddSteelBeam", imgAddBeam},
    {"acProjectAddSteelTimberBeam", imgAddBeam},
    {"acProjectAddTimberBeam", imgAddBeam},
    {"acProjectAddStanch", imgAddColumn},
    {"acProjectAddPost", imgAddPost},
    {"acProjectAddConn", imgAddConn},
    {"acProjectAddAngleCleatConn", imgAddConn},
    {"acProjectAddEndPlateConn", imgAddConn},
    {"acProjectAddFinPlateConn", imgAddConn},
    {"acProjectAddFPSplice", imgSplice},
    {"acProjectAddEPSplice", imgSplice},
    {"acProjectAddText", imgAddText},
    {"acProjectAddUTP", imgAddUTP},
    {"acProjectImportItem", imgImport},
    {"acProjectTileAll", imgTileAll},
    {"acItemShowLoads", imgLoads},
    {"acItemShowStl", imgSteel},
    {"acItemShowTim", imgTimber},
    {"acItemShowOpenings", imgOpenings},
    {"acItemSteelCheck", imgSteelCheck},
    {"acItemLoadDiag", imgLoadDiagram},
    {"acItemBMSFDiag", imgBMSFDiagram},
    {"acItemEdit", imgEdit},
    {"acItemConnToggle", imgConnDrawing},
    {"acItemSplice", imgSplice},
    {"acWindowClose", imgWindowClose},
    {"acWindowTile", imgWindowTile},
    {"acWindowCascade", imgWindowCascade},
    {"acConfigFonts", imgFonts},
    {"acConfigColors", imgColours},
    {"acConfigUserSetup", imgUserSetup},
    {"acMiscCalc", imgCalculator},
    {"acMiscCalendar", imgCalendar},
    {"acMiscGotoWebsite", imgWebSite},
    {"acHelpContents", imgHelpContents},
    {"acHelpAbout", imgAbout},
    {"tbTheme", imgTheme}, // the toolbar's theme drop-down
};

// Variant for a disabled action: the picture's shape in one ink that stands out from the toolbar
// of the theme in use by at least 3:1 (a faint grey vanished on the dark themes).
QImage greyed(QImage img, const QColor& ink)
{
    // The image arrives premultiplied. In plain ARGB32 the ink can be written as it is beside each
    // pixel's alpha; in the premultiplied format, half-transparent edge pixels would need the ink
    // scaled down first.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        // Only alpha survives from the picture: a pixel of alpha 128 becomes the ink at alpha 128,
        // so smoothed edges stay smooth and clear areas stay clear.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qRgba(ink.red(), ink.green(), ink.blue(), qAlpha(line[x]));
    }
    return img;
}

// Draws an SVG image at the size asked for, so each list size gets sharp lines.
class SvgImageEngine : public QIconEngine
{
public:
    explicit SvgImageEngine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The picture is rendered in the device's own pixels and then drawn into the logical
        // rectangle, which avoids stretching a smaller picture on a scaled screen.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = scaledPixmap(rect.size(), mode, state, dpr);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // The size is in logical pixels: 24 by 24 at scale 1.5 is rendered as 36 by 36. An empty
        // result gives a null pixmap, as there is nothing to paint on.
        const QSize px = (QSizeF(size) * scale).toSize();
        if (px.isEmpty())
            return {};
        // A disabled picture follows the theme: its ink is part of the key.
        const QColor ink = mode == QIcon::Disabled ? DisabledImageInk(QGuiApplication::palette()) : QColor();
        // Everything that changes the pixels or their scale must be in this key, or a picture
        // drawn for other conditions would be returned. The icon state is left out because it does
        // not affect the drawing. For modes other than disabled the ink part is empty.
        const QString key = QStringLiteral("%1x%2/%3/%4/%5")
                                .arg(px.width())
                                .arg(px.height())
                                .arg(int(mode))
                                .arg(scale)
                                .arg(ink.isValid() ? ink.name() : QString());
        if (auto it = drawn_.constFind(key); it != drawn_.constEnd())
            return *it;
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is cleared before the SVG is painted over
        // it.
        img.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is recoloured or converted to a
            // pixmap.
            QSvgRenderer svg(path_);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
        }
        if (mode == QIcon::Disabled)
            img = greyed(img, ink);
        QPixmap pm = QPixmap::fromImage(img);
        // Marks the 36 pixel picture of the example above as 24 logical pixels wide, so it is laid
        // out at the size asked for.
        pm.setDevicePixelRatio(scale);
        drawn_.insert(key, pm);
        return pm;
    }

    // An SVG has no largest size, so any size asked for is available.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QString key() const override { return QStringLiteral("VantroseSvgImage"); }
    // The copy shares only the path; it starts with no drawn pictures and renders its own when
    // needed.
    QIconEngine* clone() const override { return new SvgImageEngine(path_); }
    bool isNull() override { return path_.isEmpty(); }

private:
    QString path_;
    QHash<QString, QPixmap> drawn_; // by device size, mode and scale
};

} // namespace

// Two sizes only, switching at 120 pixels per inch: 96 gives 24 and 144 gives 32.
int ToolbarImageSize(int pixelsPerInch)
{
    return pixelsPerInch >= 120 ? 32 : 24;
}

QString ToolbarImagePath(int index)
{
    // The index goes straight into the file table, so a value outside it, such as the -1 of
    // ActionImageIndex, gives an empty path instead.
    if (index < 0 || index >= imgCount)
        return {};
    return QStringLiteral(":/icons/") + QLatin1String(kImageFiles[static_cast<std::size_t>(index)]) +
           QStringLiteral(".svg");
}

QIcon ToolbarImage(int index)
{
    // A static initialiser runs once, on the first call, so the resources are registered before
    // any engine opens its path.
    static const bool registered = [] {
        initImageResources();
        return true;
    }();
    (void)registered;
    const QString path = ToolbarImagePath(index);
    if (path.isEmpty())
        return {};
    // Copies of a QIcon share their engine, so actions with the same image also share its drawn
    // pictures.
    static QHash<int, QIcon> cache;
    auto it = cache.find(index);
    if (it == cache.end())
        it = cache.insert(index, QIcon(new SvgImageEngine(path)));
    return *it;
}

// The comparison is exact and case-sensitive; an unlisted name gives -1.
int ActionImageIndex(const QString& actionName)
{
    for (const ActionImage& e : kActionImages)
        if (actionName == QLatin1String(e.action))
            return e.index;
    return -1;
}

void SetActionImage(QAction* action, int index)
{
    if (!action)
        return;
    // The index is also kept as a property on the action, where it can be read back without the
    // name table.
    action->setProperty("imageIndex", index);
    action->setIcon(ToolbarImage(index));
}

// Actions whose names are not in the table keep whatever icon they already have.
void AttachActionImages(const QList<QAction*>& actions)
{
    for (QAction* a : actions)
        if (const int index = ActionImageIndex(a->objectName()); index >= 0)
            SetActionImage(a, index);
}

// Only the icon size changes here; the engine draws the pictures for the new size when the toolbar
// next paints them.
void ApplyToolbarImageSize(QToolBar* toolbar, int pixelsPerInch)
{
    if (!toolbar)
        return;
    const int side = ToolbarImageSize(pixelsPerInch);
    toolbar->setIconSize(QSize(side, side));
}

} // namespace vt
