#pragma once

// OLE2 compound files ("structured storage"), read and written through libgsf: the notes library
// and the embedded-document side file keep their data as named streams at the root of one.
//
// libgsf writes whole files, so a change is made as a read-modify-write: Open reads the file's
// directory under a lock file (path + ".lock", the share-exclusive open of the Windows programs),
// streams are staged with WriteStream, and Commit writes a new compound file holding every staged
// stream and every other stream and storage of the old file copied unchanged (class ids
// included), into a temporary file renamed over the old one. A file that exists but is not a
// compound file is never replaced: Open fails with "not a compound file".
//
// Stream names are at most 31 characters (the format's limit); longer names fail at Commit.

#include <QByteArray>
#include <QLockFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vt
{

// True when the file exists and begins with the compound-file signature D0 CF 11 E0 A1 B1 1A E1.
bool IsCompoundFile(const QString& path);

inline constexpr int kMaxStreamNameLength = 31;

enum class CompoundOpen {
    Existing,        // the file must exist and be a compound file
    CreateIfMissing, // a missing file opens empty (written at the first Commit)
    // The file must exist; it is only read: no lock file is made beside it (a reader writes
    // nothing in the file's folder, which may be read-only) and Commit refuses. A writer's Commit
    // renames a whole new file over the old one, so the directory read is always one file's.
    ReadOnly,
};

class CompoundFile
{
public:
    CompoundFile();
    ~CompoundFile();
    CompoundFile(const CompoundFile&) = delete;
    CompoundFile& operator=(const CompoundFile&) = delete;

    // Takes the lock (waiting up to lockWaitMs; not for ReadOnly) and reads the directory. False
    // with Error() when the lock is held elsewhere, the file is missing (Existing, ReadOnly), is not
    // a compound file, or is damaged.
    bool Open(const QString& path, CompoundOpen mode, int lockWaitMs = 3000);
    const QString& Error() const { return error_; }
    const QString& Path() const { return path_; }
    bool IsOpen() const { return open_; }
    // True when the file did not exist when it was opened.
    bool IsNew() const { return isNew_; }

    // The names of the root's elements (streams and storages), in the file's order, staged
    // streams that are not in the file yet appended.
    QStringList ElementNames() const;
    bool HasElement(const QString& name) const;
    // The bytes of a root stream (a staged stream gives its staged bytes); nullopt when there is
    // no stream of that name or it cannot be read (Error() says why).
    std::optional<QByteArray> ReadStream(const QString& name);
    // Stages a root stream to be created or replaced at Commit.
    void WriteStream(const QString& name, const QByteArray& bytes);

    // Writes the file (see the top of this file); the staged streams are then part of the file.
    // False with Error() when it cannot be written; the old file is then unchanged.
    bool Commit();
    // Releases the file and the lock (also done by the destructor).
    void Close();

    struct Impl;

private:
    bool fail(const QString& message);

    QString path_;
    QString error_;
    bool open_ = false;
    bool isNew_ = false;
    bool readOnly_ = false;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<Impl> impl_;
    QStringList staged_; // staged names in staging order
    QMap<QString, QByteArray> stagedBytes_;
};

} // namespace vt
