// The splash window (its texts, its own timer releasing it on the 25th tick, the start-up waiting
// for it) and the About box (texts, buttons, keys, height clamp). Each is grabbed to
// screenshots/ in the build folder so that it can be looked at.
#include "shell/ui/AboutBox.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/SplashScreen.h"

#include "core/Config.h"
#include "core/MainFlags.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vt;

namespace
{

bool waitForSplash(const std::function<bool()>& done, int limitMs = 6000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void saveShot(QWidget& w, const char* name)
{
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + QLatin1String(name)));
}

bool anySplash()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<SplashScreen*>(w))
            return true;
    return false;
}

} // namespace

TEST(SplashScreen, ShowsItsTextsAndReleasesItselfOnThe25thTick)
{
    Flags() = MainFlags{};
    QWidget main;
    main.setGeometry(0, 0, 800, 600);
    // A 20 ms tick keeps the test short; the count is what matters.
    QPointer<SplashScreen> splash = ShowSplashScreen(&main, 20);
    ASSERT_TRUE(splash);
    EXPECT_TRUE(Flags().SplashShowing);
    EXPECT_EQ(splash->size(), QSize(500, 180));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_NEAR(splash->windowOpacity(), 200.0 / 255.0, 0.01);
    EXPECT_EQ(splash->ProgName(), QStringLiteral("Vantrose 7"));
    EXPECT_EQ(splash->Subtitle(), QStringLiteral("[ Steelwork design and checking to BS5950-1:2000 ]"));
    EXPECT_TRUE(splash->Copyright().contains(QStringLiteral("7.21")));
    // 600 x 9 / 20 = 270.
    EXPECT_EQ(splash->y(), 270);
    EXPECT_EQ(SplashTop(), 270);
    saveShot(*splash, "splash.png");

    // Nothing waits for it: its own timer ends it, on the 25th tick and not before.
    int ticksWhenGone = -1;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (splash && splash->isVisible())
            ticksWhenGone = splash->Ticks();
    });
    watch.start();
    ASSERT_TRUE(waitForSplash([&] { return !Flags().SplashShowing; }));
    EXPECT_LE(ticksWhenGone, 24);
    EXPECT_GE(ticksWhenGone, 20); // not released early
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
}

TEST(SplashScreen, FontsColoursAndStrips)
{
    Flags() = MainFlags{};
    // It frees itself when closed.
    QPointer<SplashScreen> owned = new SplashScreen(nullptr, 10000);
    SplashScreen& splash = *owned;
    splash.show();
    QCoreApplication::processEvents();
    const auto* name = splash.findChild<QLabel*>(QStringLiteral("lProgName"));
    const auto* subtitle = splash.findChild<QLabel*>(QStringLiteral("lSubtitle"));
    const auto* release = splash.findChild<QLabel*>(QStringLiteral("pnCopyright"));
    const auto* strip = splash.findChild<QWidget*>(QStringLiteral("lTopStrip"));
    ASSERT_TRUE(name && subtitle && release && strip);

    // The name: Impact 96 pixels, else the first narrow stand-in installed, drawn bold; smaller
    // only when the face installed cannot fit the name into the window.
    EXPECT_EQ(name->font().families().value(0), QStringLiteral("Impact"));
    QString installed;
    for (const QString& f : SplashScreen::NameFamilies())
        if (installed.isEmpty() && QFontDatabase::families().contains(f))
            installed = f;
    const QString shown = QFontInfo(name->font()).family();
    if (!installed.isEmpty()) {
        EXPECT_EQ(shown, installed);
        EXPECT_EQ(name->font().bold(), installed != QStringLiteral("Impact"));
    }
    EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), splash.width() - 20);
    if (installed == QStringLiteral("Impact") || installed == QStringLiteral("Liberation Sans Narrow")) {
        EXPECT_EQ(name->font().pixelSize(), 96) << "a narrow face fits the name at full size";
    }
    EXPECT_EQ(subtitle->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(subtitle->font().pixelSize(), 14);
    EXPECT_TRUE(subtitle->font().bold());
    EXPECT_EQ(release->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(release->font().pixelSize(), 12);
    EXPECT_TRUE(release->font().bold());

    // The blank 16-pixel strip on top, the 20-pixel release line at the bottom; the Windows
    // colour values $E6F0FA (main panel), $FAE6E6 (release text) and $FFD8FF (subtitle ground)
    // are blue-green-red.
    EXPECT_EQ(strip->height(), 16);
    EXPECT_EQ(strip->y(), 0);
    EXPECT_EQ(release->height(), 20);
    EXPECT_EQ(release->y() + release->height(), splash.height());
    EXPECT_EQ(name->parentWidget()->palette().color(QPalette::Window), QColor(0xFA, 0xF0, 0xE6));
    EXPECT_EQ(release->palette().color(QPalette::WindowText), QColor(0xE6, 0xE6, 0xFA));
    EXPECT_EQ(subtitle->palette().color(QPalette::Window), QColor(0xFF, 0xD8, 0xFF));
    splash.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(owned);
}

TEST(SplashScreen, StartUpShowsItAndWaitsForItToGo)
{
    QTemporaryDir docs;
    ASSERT_TRUE(docs.isValid());
    Settings() = SettingsStore{};
    Flags() = MainFlags{};
    const ScreenSize screen{800, 600};
    Settings().setLoadTimeStartValues(screen);
    Settings().setUnitStartValues(screen);
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    env.programDir = QStringLiteral("/opt/vantrose");
    env.documentsDir = docs.path();
    env.installedFamilies = {QStringLiteral("Tahoma")};
    env.screen = screen;
    env.showSplash = true;

    MainWin win(env);
    bool seen = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout,
                     [&] { seen = seen || (anySplash() && Flags().SplashShowing); });
    watch.start();
    win.show();
    win.activateWindow();
    ASSERT_TRUE(waitForSplash([&] { return win.StartupDone() && !Flags().StartingUp; }));
    EXPECT_TRUE(seen);
    // The one-second timer starts only once the splash window has gone.
    EXPECT_FALSE(Flags().SplashShowing);
    EXPECT_TRUE(win.Timer1().isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(anySplash());
}

class AboutBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { main.setGeometry(100, 100, 800, 600); }
    QWidget main;
};

TEST_F(AboutBoxTest, ShowsTheDisclaimerPageWithAcceptAndQuit)
{
    AboutBox box(&main, false);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("VANTROSE 7.21"));
    EXPECT_EQ(box.Viewer()->documentTitle(), QStringLiteral("Disclaimer and licence"));
    const QString text = box.Viewer()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Vantrose 7")));
    EXPECT_TRUE(text.contains(QStringLiteral("Release 7.21")));
    EXPECT_TRUE(text.contains(QStringLiteral("Disclaimer")));
    EXPECT_EQ(box.OkButton()->text(), QStringLiteral("&Accept"));
    EXPECT_EQ(box.QuitButton()->text(), QStringLiteral("&Quit"));
    EXPECT_TRUE(box.QuitButton()->isVisible());
    // 3/5 of 800.
    EXPECT_EQ(box.width(), 480);
    // Never taller than the main form less 90.
    EXPECT_LE(box.height(), 600 - 90);
    // The blank 35-pixel strip above the page.
    const QWidget* strip = box.findChild<QWidget*>(QStringLiteral("pnLicence"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->height(), 35);
    EXPECT_EQ(strip->y(), 0);
    EXPECT_EQ(box.Viewer()->y(), 35);
    saveShot(box, "about-box.png");
}

TEST_F(AboutBoxTest, CloseOnlyShowsOneCentredCloseButton)
{
    AboutBox box(&main, true);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(box.OkButton()->text(), QStringLiteral("Close"));
    EXPECT_FALSE(box.QuitButton()->isVisible());
    EXPECT_EQ(box.OkButton()->x(), (box.width() - 90) / 2);
    saveShot(box, "about-box-close-only.png");
}

TEST_F(AboutBoxTest, KeysCloseTheBoxWithTheirResult)
{
    struct Row {
        int key;
        int result;
    };
    const Row rows[] = {{Qt::Key_Return, QDialog::Accepted},
                        {Qt::Key_O, QDialog::Accepted},
                        {Qt::Key_Escape, QDialog::Rejected},
                        {Qt::Key_Q, QDialog::Rejected}};
    for (const Row& row : rows) {
        AboutBox box(&main, false);
        int result = -1;
        QTimer::singleShot(0, &box, [&] {
            QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier);
            QApplication::sendEvent(box.OkButton(), &press);
        });
        result = box.exec();
        EXPECT_EQ(result, row.result) << "key " << row.key;
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(AboutBoxTest, OnAShortMainFormTheBoxIs200High)
{
    main.setGeometry(100, 100, 800, 250);
    AboutBox box(&main, true);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(box.height(), 200);
}
