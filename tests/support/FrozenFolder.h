#pragma once

// A folder held as it is, to show that something only reads beside it: its listing is kept, its
// time set far back (any file made and removed in it since shows as a new time) and its write
// permission taken away until Release() or the end of the scope. Unchanged() is true while the
// listing and the time are as they were.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <utime.h>

namespace vt::test
{

class FrozenFolder
{
public:
    explicit FrozenFolder(const QString& folder) : folder_(folder), listed_(listing())
    {
        const struct utimbuf old {
            kOldTime, kOldTime
        };
        frozen_ = ::utime(QFile::encodeName(folder_).constData(), &old) == 0 &&
                  QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~FrozenFolder() { Release(); }
    FrozenFolder(const FrozenFolder&) = delete;
    FrozenFolder& operator=(const FrozenFolder&) = delete;

    // Whether the folder took its old time and lost its write permission.
    bool Frozen() const { return frozen_; }
    QStringList Listed() const { return listed_; }
    QStringList Listing() const { return listing(); }
    qint64 Time() const { return QFileInfo(folder_).lastModified().toSecsSinceEpoch(); }
    bool Unchanged() const { return listing() == listed_ && Time() == kOldTime; }
    // The write permission given back (the listing and time are still those to compare).
    void Release() { QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

    static constexpr qint64 kOldTime = 1000000000;

private:
    QStringList listing() const
    {
        return QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QString folder_;
    QStringList listed_;
    bool frozen_ = false;
};

} // namespace vt::test
