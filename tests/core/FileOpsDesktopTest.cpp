/*
 * Tests the Linux desktop side of the file helpers: quoting of Exec arguments, registration of
 * file types through a MIME package and a desktop entry, and the launcher put on the desktop. The
 * file-type tests share a fixture that points XDG_DATA_HOME at a temporary folder, so what is
 * registered can be read back from there. The fixture also swaps the change notifier for a
 * counter, which shows how often a call announces its work. The shortcut test redirects
 * XDG_CONFIG_HOME in the same way. Both put the variable back, because the environment belongs to
 * the whole test process.
 */
#include "core/FileOpsDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

// A file that can't be opened reads as empty, so a missing file makes the contains() checks below
// fail.
QByteArray readAllDesktop(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DesktopEntry, ExecArgumentQuoting)
{
    // freedesktop.org Desktop Entry format, "The Exec key": reserved characters need double quotes; inside
    // them ", `, $ and \ take a backslash; % is doubled; the value is then escaped as a string.
    struct {
        const char* arg;
        const char* quoted;
    } const cases[] = {
        {"/usr/bin/vantrose", "/usr/bin/vantrose"},
        {"/opt/Vantrose 7/vantrose", "\"/opt/Vantrose 7/vantrose\""},
        {"/opt/a$b/v", "\"/opt/a\\$b/v\""},
        {"/opt/a\"b/v", "\"/opt/a\\\"b/v\""},
        {"/opt/a`b/v", "\"/opt/a\\`b/v\""},
        {"/opt/a\\b/v", "\"/opt/a\\\\b/v\""},
        {"/opt/100%/v", "/opt/100%%/v"},
        {"/opt/it's/v", "\"/opt/it's/v\""},
        {"", "\"\""},
    };
    // A space or an apostrophe is enough to bring the quotes, while a percent sign is doubled
    // without them. The empty argument must become a pair of quotes, or it would vanish from the
    // command line.
    for (const auto& c : cases)
        EXPECT_EQ(DesktopExecArgument(c.arg), c.quoted) << c.arg;
    // As written in the file, a backslash is doubled once more.
    EXPECT_EQ(DesktopExecLine("/opt/a\\b/v"), "\"/opt/a\\\\\\\\b/v\" %f");
    // With no backslash in the path the second escaping changes nothing; what is added is the %f
    // field for the file to open.
    EXPECT_EQ(DesktopExecLine("/opt/Vantrose 7/vantrose"), "\"/opt/Vantrose 7/vantrose\" %f");
}

class FileTypesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDataHome = qgetenv("XDG_DATA_HOME");
        // Set but empty is a different state from unset, so the flag is kept beside the value and
        // tells TearDown which of the two to restore.
        hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        SetFileTypesChangedNotifier([this](const QString& home) {
            ++notified;
            notifiedHome = home;
        });
    }
    void TearDown() override
    {
        // The notifier captures this fixture, so it must go before the fixture is destroyed; a
        // later registration would otherwise call into a dead object.
        SetFileTypesChangedNotifier({});
        if (hadDataHome)
            qputenv("XDG_DATA_HOME", oldDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    // The expected paths are spelled out here instead of being asked from the code under test, so
    // a changed folder or name shows as a failure.
    QString xml(const char* ext) const { return dir.path() + "/mime/packages/vantrose7-" + ext + ".xml"; }
    QString entry(const char* ext) const
    {
        return dir.path() + "/applications/vantrose7-" + ext + ".desktop";
    }

    QTemporaryDir dir;
    QByteArray oldDataHome;
    bool hadDataHome = false;
    // Counts notifier calls; tests set it back to 0 to measure a single step.
    int notified = 0;
    QString notifiedHome;
};

TEST_F(FileTypesTest, RegisterWritesMimePackageAndDesktopEntry)
{
    EXPECT_FALSE(IsExtensionRegistered("vt7"));
    ASSERT_TRUE(RegisterExtension("vt7", "Vantrose <project> file"));
    EXPECT_TRUE(IsExtensionRegistered("vt7"));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(notifiedHome, dir.path());
    const QByteArray x = readAllDesktop(xml("vt7"));
    EXPECT_TRUE(x.contains("<mime-type type=\"application/x-vantrose7-vt7\">"));
    // The description goes into XML, so its angle brackets have to arrive escaped.
    EXPECT_TRUE(x.contains("<comment>Vantrose &lt;project&gt; file</comment>"));
    // Each letter becomes a pair of both cases and the digit stays as it is, so the pattern
    // matches Beam.VT7 as well as Beam.vt7.
    EXPECT_TRUE(x.contains("<glob pattern=\"*.[vV][tT]7\"/>"));
    const QByteArray e = readAllDesktop(entry("vt7"));
    EXPECT_TRUE(e.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(e.contains("MimeType=application/x-vantrose7-vt7;\n"));
    EXPECT_TRUE(e.contains(" %f\n"));

    EXPECT_TRUE(UnregisterExtension("vt7"));
    EXPECT_FALSE(IsExtensionRegistered("vt7"));
    EXPECT_FALSE(QFileInfo::exists(entry("vt7")));
}

TEST_F(FileTypesTest, RegisterExtensionsForcedOrNot)
{
    ASSERT_TRUE(RegisterExtension("vt7", "Old description"));
    // The registration above has already notified once.
    notified = 0;

    // Not forced: only extensions without a registration yet.
    RegisterExtensionsResult r = RegisterExtensions("vt7;vt5;vtw", "Vantrose project file", false);
    EXPECT_EQ(r.registered, (QStringList{"vt5", "vtw"}));
    EXPECT_TRUE(r.failed.isEmpty());
    EXPECT_TRUE(readAllDesktop(xml("vt7")).contains("Old description"));
    EXPECT_TRUE(readAllDesktop(xml("vt5")).contains("Vantrose project file"));
    EXPECT_EQ(notified, 1); // once for the whole list

    // Forced: all three again.
    r = RegisterExtensions("vt7;vt5;vtw", "Vantrose project file", true);
    EXPECT_EQ(r.registered, (QStringList{"vt7", "vt5", "vtw"}));
    EXPECT_TRUE(readAllDesktop(xml("vt7")).contains("Vantrose project file"));

    // Nothing to do: no notification.
    notified = 0;
    // Commas separate items as well as semicolons do. Both extensions are registered by now, so an
    // unforced call has nothing to write.
    r = RegisterExtensions("vt7,vt5", "x", false);
    EXPECT_TRUE(r.registered.isEmpty());
    EXPECT_EQ(notified, 0);
}

TEST_F(FileTypesTest, AnEmptyItemStopsTheList)
{
    const RegisterExtensionsResult r = RegisterExtensions("vt7,,vt5", "Vantrose project file", false);
    EXPECT_EQ(r.registered, (QStringList{"vt7"}));
    EXPECT_FALSE(IsExtensionRegistered("vt5"));
    // With the empty item in front the list ends before vt7, even when forced.
    EXPECT_TRUE(RegisterExtensions(",vt7", "x", true).registered.isEmpty());
}

TEST_F(FileTypesTest, ExtensionsThatAreNoPlainNamesAreRefused)
{
    // The extension becomes part of file names, so separators, blanks, a leading dot and line
    // breaks must be refused before a path is built.
    for (const char* bad : {"../../evil", "a/b", "vt 7", ".vt7", "x\ny"}) {
        EXPECT_FALSE(RegisterExtension(bad, "x")) << bad;
        EXPECT_FALSE(IsExtensionRegistered(bad)) << bad;
    }
    const RegisterExtensionsResult r = RegisterExtensions("vt7,../x", "d", true);
    EXPECT_EQ(r.registered, (QStringList{"vt7"}));
    EXPECT_EQ(r.failed, (QStringList{"../x"}));
    // The two folders come from the accepted vt7; the refused names added no entry beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"applications", "mime"}));
}

TEST(DesktopShortcut, WritesAnExecutableLauncher)
{
    QTemporaryDir dir;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    QDir().mkpath(dir.path() + "/config");
    QDir().mkpath(dir.path() + "/Desk top");
    {
        // The inner scope closes the file, so its text is on disk before the shortcut is made.
        QFile f(dir.path() + "/config/user-dirs.dirs");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(dir.path()) + "/Desk top\"\n");
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));

    QString error;
    const QString link = CreateDesktopShortcut("Vantrose 7", "/opt/Vantrose 7/vantrose", &error);
    EXPECT_EQ(link, dir.path() + "/Desk top/Vantrose 7.desktop") << error.toStdString();
    const QByteArray e = readAllDesktop(link);
    // The line ends right after the closing quote: unlike a file-type entry, the launcher takes no
    // %f.
    EXPECT_TRUE(e.contains("Exec=\"/opt/Vantrose 7/vantrose\"\n"));
    // Path is a plain string value, the program's folder, so its space needs no quotes.
    EXPECT_TRUE(e.contains("Path=/opt/Vantrose 7\n"));
    EXPECT_TRUE(QFile::permissions(link) & QFileDevice::ExeOwner);
    EXPECT_TRUE(CreateDesktopShortcut("../escape", "/x", &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());

    // Between the change of the variable and this point there are only EXPECT checks, which don't
    // leave the test, so a failed check still gets here.
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace vt
