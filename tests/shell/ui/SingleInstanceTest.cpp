// One running copy per user: the second copy finds the first, which is asked to come forward;
// a server name left by a crashed copy is taken over.
#include "shell/ui/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace vt
{
namespace
{

QString uniqueName(const char* what)
{
    return QStringLiteral("TVantrose7-test-%1-%2").arg(QString::fromLatin1(what)).arg(::getpid());
}

// Processes events until the flag is set or a second has passed.
bool waitFor(const bool& flag)
{
    const QDeadlineTimer deadline(1000);
    while (!flag && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return flag;
}

TEST(SingleInstance, TheNameCarriesTheClassNameTheUserAndTheSettingsFolder)
{
    const QString name = SingleInstanceServerName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("TVantrose7-%1-").arg(::getuid()))) << qPrintable(name);
    // Another settings folder (another home) is another copy.
    const QByteArray kept = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/nonexistent/other-home/.config");
    EXPECT_NE(SingleInstanceServerName(), name);
    if (kept.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", kept);
    EXPECT_EQ(SingleInstanceServerName(), name);
}

TEST(SingleInstance, TheSecondCopyFindsTheFirstWhichIsAskedToComeForward)
{
    const QString name = uniqueName("two");
    SingleInstance first(name);
    bool activated = false;
    QObject::connect(&first, &SingleInstance::activateRequested, [&] { activated = true; });
    EXPECT_FALSE(first.ActivatePreviousInstance());
    EXPECT_TRUE(first.Listening());
    // Asking again (the window activated once more) does not find itself.
    EXPECT_FALSE(first.ActivatePreviousInstance());

    SingleInstance second(name);
    EXPECT_TRUE(second.ActivatePreviousInstance());
    EXPECT_FALSE(second.Listening());
    EXPECT_TRUE(waitFor(activated));
}

TEST(SingleInstance, AServerNameLeftByACrashedCopyIsTakenOver)
{
    const QString name = uniqueName("stale");
    const QString path = QDir::tempPath() + QLatin1Char('/') + name;
    // What a crash leaves: a bound socket file with nobody listening.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    ASSERT_LT(static_cast<std::size_t>(p.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));

    SingleInstance restarted(name);
    EXPECT_FALSE(restarted.ActivatePreviousInstance());
    EXPECT_TRUE(restarted.Listening());
    bool activated = false;
    QObject::connect(&restarted, &SingleInstance::activateRequested, [&] { activated = true; });
    SingleInstance another(name);
    EXPECT_TRUE(another.ActivatePreviousInstance());
    EXPECT_TRUE(waitFor(activated));
}

} // namespace
} // namespace vt
