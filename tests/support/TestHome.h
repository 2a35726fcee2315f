#pragma once

// Points HOME, the XDG user folders and the XDG machine-wide folders into a temporary folder for the
// whole test run, so that no test reads or writes the settings, data or notes library of the machine
// or its user (a main window started by a test writes its files there). Tests that need their own
// folders still set them.
// VANTROSE_TEST_HOME names the folder; a test program started by a test (with the variable set
// and a HOME of the test's choosing) keeps the folders it was given.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

inline std::unique_ptr<QTemporaryDir> PointHomeIntoTemporaryFolder()
{
    if (qEnvironmentVariableIsSet("VANTROSE_TEST_HOME"))
        return nullptr;
    auto dir =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vantrose-test-home-XXXXXX"));
    if (!dir->isValid())
        return dir;
    const QString home = dir->path();
    const std::pair<const char*, const char*> vars[] = {{"HOME", ""},
                                                        {"XDG_CONFIG_HOME", "/.config"},
                                                        {"XDG_DATA_HOME", "/.local/share"},
                                                        {"XDG_CACHE_HOME", "/.cache"}};
    for (const auto& [name, sub] : vars) {
        const QString path = home + QString::fromLatin1(sub);
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    }
    // The machine-wide folders too: the program keeps its all-users settings, locator file and
    // headings in the first of each, and a test run as an administrator could write there. The
    // system's own data folder stays last so that shared data (MIME types) is still found.
    QDir().mkpath(home + QStringLiteral("/etc/xdg"));
    QDir().mkpath(home + QStringLiteral("/usr/share"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(home + QStringLiteral("/etc/xdg")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(home + QStringLiteral("/usr/share:/usr/share")));
    qputenv("VANTROSE_TEST_HOME", QFile::encodeName(home));
    return dir;
}

namespace vt::test
{

// Keeps HOME and the XDG folders as they were when made, and puts them back when it goes. A test
// that points them into its own temporary folder holds one, so that nothing written after the
// test (settings flushed by a later test, files written at exit) makes that folder again once it
// has been removed.
class KeepHomeFolders
{
public:
    KeepHomeFolders()
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~KeepHomeFolders() { putBack(); }
    void putBack() const
    {
        for (const auto& v : saved_) {
            if (v.wasSet)
                qputenv(v.name, v.value);
            else
                qunsetenv(v.name);
        }
    }
    KeepHomeFolders(const KeepHomeFolders&) = delete;
    KeepHomeFolders& operator=(const KeepHomeFolders&) = delete;

private:
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

} // namespace vt::test
