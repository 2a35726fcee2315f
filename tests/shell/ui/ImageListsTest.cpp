// Toolbar, menu and action images on the offscreen platform: every image of the table draws at the
// two list sizes, the size follows the screen's pixels per inch, the main window's toolbar and
// menu entries carry their images, and report windows show the image of each entry's index.
#include "core/ui/ImageLists.h"

#include "ViewerTestSupport.h"
#include "core/MainFlags.h"
#include "core/Settings.h"
#include "fakes/RecordingPrompts.h"
#include "project/ui/Viewer.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

// Share of the image's pixels that are not transparent.
double coverage(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 32 ? 1 : 0;
    return img.isNull() ? 0.0 : double(n) / (img.width() * img.height());
}

TEST(ImageLists, EveryImageDrawsAtBothListSizesAndGreysWhenDisabled)
{
    for (int i = 0; i < imgCount; ++i) {
        const QString path = ToolbarImagePath(i);
        ASSERT_TRUE(QFile::exists(path)) << i << " " << path.toStdString();
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << path.toStdString();
        const QIcon icon = ToolbarImage(i);
        ASSERT_FALSE(icon.isNull()) << i;
        for (int side : {24, 32}) {
            const QImage img = icon.pixmap(side, side).toImage();
            ASSERT_EQ(img.size(), QSize(side, side)) << path.toStdString();
            // A picture, not a speck nor a filled square.
            EXPECT_GT(coverage(img), 0.15) << path.toStdString() << " at " << side;
            EXPECT_LT(coverage(img), 0.95) << path.toStdString() << " at " << side;
            const QImage off = icon.pixmap(QSize(side, side), QIcon::Disabled).toImage();
            EXPECT_GT(coverage(off), 0.0) << path.toStdString();
            EXPECT_NE(off, img) << path.toStdString();
            for (int y = 0; y < off.height(); ++y)
                for (int x = 0; x < off.width(); ++x) {
                    const QRgb p = off.pixel(x, y);
                    ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << "disabled image in colour";
                }
        }
    }
}

TEST(ImageLists, IndexesOutsideTheTableGiveNoImage)
{
    for (int i : {-1, int(imgCount), 1000}) {
        EXPECT_TRUE(ToolbarImagePath(i).isEmpty()) << i;
        EXPECT_TRUE(ToolbarImage(i).isNull()) << i;
    }
    QAction a;
    SetActionImage(&a, -1);
    EXPECT_TRUE(a.icon().isNull());
    EXPECT_EQ(ActionImageIndex(QStringLiteral("acNoSuchAction")), -1);
}

// Report windows name their entries' images by number; these numbers are fixed.
TEST(ImageLists, ReportWindowImageNumbers)
{
    const struct {
        int index;
        const char* file;
    } rows[] = {
        {0, "report"}, {12, "steel_check"}, {13, "load_diagram"}, {14, "bmsf_diagram"},
        {15, "edit"},  {17, "print"},       {21, "splice"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ToolbarImagePath(r.index), QStringLiteral(":/icons/%1.svg").arg(QLatin1String(r.file)))
            << r.index;
}

TEST(ImageLists, ToolbarImageSizeFollowsPixelsPerInch)
{
    const struct {
        int ppi;
        int side;
    } rows[] = {{72, 24}, {95, 24}, {96, 24}, {119, 24}, {120, 32}, {144, 32}, {192, 32}};
    for (const auto& r : rows) {
        EXPECT_EQ(ToolbarImageSize(r.ppi), r.side) << r.ppi;
        QToolBar bar;
        ApplyToolbarImageSize(&bar, r.ppi);
        EXPECT_EQ(bar.iconSize(), QSize(r.side, r.side)) << r.ppi;
    }
}

class ImageListsMainWin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        env.screen = screen;
    }

    // The toolbar's buttons of visible actions.
    static QList<QToolButton*> buttons(MainWin& win)
    {
        QList<QToolButton*> out;
        for (QAction* a : win.Toolbar()->actions())
            if (!a->isSeparator() && a->isVisible())
                if (auto* b = qobject_cast<QToolButton*>(win.Toolbar()->widgetForAction(a)))
                    out << b;
        return out;
    }

    const ScreenSize screen{800, 600};
    MainWinEnv env;
    test::RecordingPrompts prompts;
};

TEST_F(ImageListsMainWin, EveryToolbarButtonAndTabledMenuEntryHasItsImage)
{
    MainWin win(env);
    int seen = 0;
    for (QAction* a : win.Toolbar()->actions()) {
        if (a->isSeparator())
            continue;
        ++seen;
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        EXPECT_GE(a->property("imageIndex").toInt(), 0) << a->objectName().toStdString();
    }
    EXPECT_GT(seen, 20);
    for (const char* n : {"acFileNew", "acFileExit", "acProjectInfo", "acProjectManager",
                          "acProjectImportItem", "acWindowClose", "acWindowTile", "acWindowCascade",
                          "acConfigFonts", "acConfigColors", "acConfigUserSetup", "acMiscCalendar",
                          "acMiscGotoWebsite", "acHelpContents", "acHelpAbout", "acFileCloseProject"})
        EXPECT_FALSE(win.Actions().Action(QString::fromLatin1(n))->icon().isNull()) << n;
    EXPECT_EQ(win.Actions().Action(QStringLiteral("acItemEdit"))->property("imageIndex").toInt(), imgEdit);
    EXPECT_EQ(win.Actions().Action(QStringLiteral("acFilePrint"))->property("imageIndex").toInt(), imgPrint);
}

// The images are chosen when the window is shown, from the screen's pixels per inch.
TEST_F(ImageListsMainWin, ShownWindowUsesTheListForItsScreen)
{
    for (const auto& [ppi, side] : {std::pair{96, 24}, std::pair{120, 32}}) {
        env.screenPixelsPerInch = ppi;
        Flags() = MainFlags{};
        MainWin win(env);
        win.resize(1000, 600);
        win.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(win.Toolbar()->iconSize(), QSize(side, side)) << ppi;
        for (QToolButton* b : buttons(win))
            EXPECT_EQ(b->iconSize(), QSize(side, side)) << b->defaultAction()->objectName().toStdString();
        win.hide();
    }
}

// The toolbar drawn with captions off and on, its buttons enabled and disabled, on a light and
// on a dark face, saved under the build folder (screenshots/toolbar-96ppi.png, -120ppi.png) so
// that the pictures can be looked at. The window's own toolbar keeps its visible buttons in one
// row of one height.
TEST_F(ImageListsMainWin, ToolbarDrawnWithCaptionsOffAndOn)
{
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    for (int ppi : {96, 120}) {
        env.screenPixelsPerInch = ppi;
        Flags() = MainFlags{};
        MainWin win(env);
        win.show();
        win.Toolbar()->setEnabled(true);
        int plainHeight = 0;
        QList<QImage> strips;
        for (bool captions : {false, true}) {
            win.Actions().SetToolbarCaptions(captions);
            QCoreApplication::processEvents();
            QList<QToolButton*> shown;
            for (QToolButton* b : buttons(win))
                if (b->isVisible())
                    shown << b;
            ASSERT_GT(shown.size(), 3);
            for (QToolButton* b : shown) {
                EXPECT_EQ(b->y(), shown.front()->y()) << b->defaultAction()->objectName().toStdString();
                EXPECT_EQ(b->height(), shown.front()->height()) << b->defaultAction()->objectName().toStdString();
            }
            if (!captions)
                plainHeight = shown.front()->height();
            else
                EXPECT_GE(shown.front()->height(), std::max(plainHeight, 43));

            // Every button on one strip wide enough for all of them.
            for (bool enabled : {true, false})
                for (const QColor& face : {QColor(0xF0, 0xF0, 0xF0), QColor(0x2B, 0x2B, 0x2B)}) {
                    QToolBar strip;
                    QPalette pal = strip.palette();
                    pal.setColor(QPalette::Window, face);
                    pal.setColor(QPalette::Button, face);
                    pal.setColor(QPalette::ButtonText, face.lightness() > 128 ? Qt::black : Qt::white);
                    strip.setPalette(pal);
                    strip.setAutoFillBackground(true);
                    strip.setIconSize(win.Toolbar()->iconSize());
                    strip.setToolButtonStyle(win.Toolbar()->toolButtonStyle());
                    for (QAction* a : win.Toolbar()->actions())
                        if (a->isVisible()) {
                            a->setEnabled(enabled);
                            strip.addAction(a);
                        }
                    strip.resize(strip.sizeHint().width() + 40, strip.sizeHint().height());
                    strips << strip.grab().toImage();
                }
        }
        int w = 0, h = 0;
        for (const QImage& i : strips)
            w = std::max(w, i.width()), h += i.height();
        QImage sheet(w, h, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        int y = 0;
        for (const QImage& i : strips) {
            p.drawImage(0, y, i);
            y += i.height();
        }
        p.end();
        EXPECT_TRUE(sheet.save(dir + QStringLiteral("/toolbar-%1ppi.png").arg(ppi)));
        win.hide();
    }
}

TEST(ImageListsViewer, ReportWindowEntriesShowTheImageOfTheirIndex)
{
    test::ResetViewerSettings();
    QMdiArea area;
    auto* v = new TViewer(&area);
    v->RebuildMenu();
    v->AddMenuLine(QStringLiteral("&Edit ..."), QStringLiteral("Alt+E"), QString(), 0, 2084, imgEdit);
    v->AddMenuLine(QStringLiteral("Show steel"), QStringLiteral("Alt+S"), QString(), 0, 2350, -1);
    v->AddPopupLine(QStringLiteral("&Edit"), 2084, imgEdit);
    QAction* edit = v->ItemMenu()->actions().at(v->ItemMenu()->actions().size() - 2);
    QAction* steel = v->ItemMenu()->actions().back();
    ASSERT_EQ(edit->text(), QStringLiteral("&Edit ..."));
    EXPECT_FALSE(edit->icon().isNull());
    EXPECT_EQ(edit->property("imageIndex").toInt(), imgEdit);
    EXPECT_EQ(edit->icon().pixmap(24, 24).toImage(), ToolbarImage(imgEdit).pixmap(24, 24).toImage());
    EXPECT_TRUE(steel->icon().isNull());
    EXPECT_FALSE(v->PopupMenu()->actions().back()->icon().isNull());
    // The fixed pop-up entry "Print" shows image 17.
    bool printSeen = false;
    for (QAction* a : v->PopupMenu()->actions())
        if (a->text() == QStringLiteral("Print")) {
            printSeen = true;
            EXPECT_EQ(a->icon().pixmap(24, 24).toImage(), ToolbarImage(imgPrint).pixmap(24, 24).toImage());
        }
    EXPECT_TRUE(printSeen);
}

} // namespace
