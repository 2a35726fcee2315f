#include "core/FileOps.h"

#include "core/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vt
{

namespace
{

std::function<bool(const QString&)>& trashMover()
{
    static std::function<bool(const QString&)> mover;
    return mover;
}

bool existsOrLink(const QString& path)
{
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// The question shared by BackupExistingFile and ConfirmOverwrite.
bool askOverwriteReadOnly(const QString& path)
{
    const QString text =
        QStringLiteral("File ") + path + QStringLiteral(" exists\nand is marked as read-only\n OVERWRITE?");
    return WarningMsg(text, pbYes | pbNo) == mrYes;
}

// A file is read-only when its owner has no write permission (the file's own mark, whoever asks).
bool isReadOnly(const QString& path)
{
    const QFileInfo fi(path);
    return fi.isFile() && !(fi.permissions() & QFileDevice::WriteOwner);
}

// Gives the owner write permission back; true when it worked.
bool clearReadOnly(const QString& path)
{
    QFile f(path);
    return f.setPermissions(f.permissions() | QFileDevice::WriteOwner) && !isReadOnly(path);
}

// Tests that the file can be opened for writing, without truncating or touching its bytes or its
// time stamps, and that no other program holds a lock on it.
bool canOpenForWriting(const QString& path, QString* reason)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {
    };
    if (::stat(name.constData(), &st) != 0) {
        *reason = errnoText(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *reason = QStringLiteral("not a regular file");
        return false;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *reason = errnoText(errno);
        return false;
    }
    bool ok = true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        *reason = errnoText(errno);
        ok = false;
    } else {
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return ok;
}

// Copies source to target through a temporary file beside the target, renamed into place.
bool copyAtomically(const QString& source, const QString& target, QString* reason)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *reason = in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *reason = out.errorString();
        return false;
    }
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            *reason = in.errorString();
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            *reason = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        *reason = out.errorString();
        return false;
    }
    QFile::setPermissions(target, in.permissions());
    return true;
}

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString AddTrailingBackslash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString AddDefaultExtension(const QString& fileName, const QString& extension)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    if (fileName.indexOf(QLatin1Char('.'), slash + 1) >= 0)
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

QString BareFileName(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString BackupFileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    QString backup;
    if (dot > slash && dot < path.size() - 1) {
        backup = path;
        backup[dot + 1] = QLatin1Char('~');
    } else if (dot > slash) {
        backup = path + QLatin1Char('~');
    } else {
        backup = path + QStringLiteral(".~");
    }
    if (backup == path)
        backup += QLatin1Char('~');
    return backup;
}

QDateTime GetFileDateTime(const QString& path)
{
    const QFileInfo fi(path);
    return fi.exists() ? fi.lastModified() : QDateTime();
}

QByteArray ReadFileChars(const QString& path, int count)
{
    if (count <= 0)
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ShowTaskMessage(QStringLiteral("File read error"), f.errorString(), QStringLiteral("File: ") + path,
                        pbOk);
        return {};
    }
    QByteArray data = f.read(count);
    if (f.error() != QFileDevice::NoError) {
        ShowTaskMessage(QStringLiteral("File read error"), f.errorString(), QStringLiteral("File: ") + path,
                        pbOk);
    }
    return data;
}

QByteArray ReadUpTo(QIODevice& device, qint64 maxBytes)
{
    QByteArray bytes;
    if (maxBytes < 0)
        return bytes;
    const qint64 limit = maxBytes + 1;
    constexpr qint64 kPiece = 1024 * 1024;
    // The first piece: what the device says it holds from here, and a byte more to see its end.
    qint64 want = std::max<qint64>(device.size() - device.pos(), 0) + 1;
    while (bytes.size() < limit) {
        const QByteArray more = device.read(std::min(want, limit - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
        want = kPiece;
    }
    return bytes;
}

QStringList ListFolderFiles(const QString& folder, const QString& mask, bool withFolder)
{
    QDir dir(folder);
    const QStringList names =
        dir.entryList(QStringList{mask.isEmpty() ? QStringLiteral("*") : mask},
                      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    if (!withFolder)
        return names;
    QStringList out;
    out.reserve(names.size());
    const QString prefix = AddTrailingBackslash(folder);
    for (const QString& n : names)
        out << prefix + n;
    return out;
}

bool RecycleFile(const QString& path)
{
    if (!existsOrLink(path))
        return true;
    if (trashMover())
        return trashMover()(path);
    return QFile::moveToTrash(path);
}

void SetTrashMover(std::function<bool(const QString&)> mover)
{
    trashMover() = std::move(mover);
}

BackupStatus BackupExistingFile(const QString& pathIn)
{
    if (pathIn.isEmpty() || !existsOrLink(pathIn))
        return BackupStatus::NoFile;
    const QString path = absolute(pathIn);
    QString error;
    if (isReadOnly(path)) {
        if (!askOverwriteReadOnly(path))
            return BackupStatus::Declined;
        if (!clearReadOnly(path))
            error = QStringLiteral("the read-only mark could not be removed");
    }
    if (error.isEmpty()) {
        const QString backup = BackupFileName(path);
        // An older backup goes to the trash; where there is none, the rename below replaces it in
        // one step, so the older backup lasts until the new one takes its place.
        if (existsOrLink(backup))
            RecycleFile(backup);
        std::error_code ec;
        std::filesystem::rename(fsPath(path), fsPath(backup), ec);
        if (!ec)
            return BackupStatus::BackedUp;
        error = QString::fromLocal8Bit(ec.message().c_str());
    }
    ShowTaskMessage(QStringLiteral("Delete file error"),
                    QStringLiteral("An attempt to back up the file below failed: ") + error, path, pbOk);
    return BackupStatus::Failed;
}

bool ConfirmOverwrite(const QString& pathIn)
{
    const QString path = pathIn.trimmed();
    if (path.isEmpty() || !existsOrLink(path))
        return true;
    if (isReadOnly(path))
        return askOverwriteReadOnly(path) && clearReadOnly(path);
    QString reason;
    if (!canOpenForWriting(path, &reason)) {
        ShowTaskMessage(QStringLiteral("File access denied"),
                        QStringLiteral("This file is currently being used by another application/user"),
                        QStringLiteral("File: ") + path, pbOk, 0, reason);
        return false;
    }
    return ShowTaskQuestion(QStringLiteral("Replace existing file?"),
                            QStringLiteral("You are about to overwrite an existing file. CONTINUE?"),
                            QStringLiteral("File:") + QChar(0x00A0) + path, pbYes | pbNo) == mrYes;
}

bool ShellFileCopy(const QString& source, const QString& target, const QString&)
{
    if (source.isEmpty() || target.isEmpty() || !QFileInfo(source).isFile())
        return false;
    if (absolute(source) == absolute(target))
        return true;
    if (existsOrLink(target) && !ConfirmOverwrite(target))
        return false;
    QString reason;
    if (QDir().mkpath(QFileInfo(target).absolutePath()) && copyAtomically(source, target, &reason))
        return true;
    if (reason.isEmpty())
        reason = QStringLiteral("the target folder could not be created");
    ShowTaskMessage(QStringLiteral("ShellFileCopy error"),
                    QStringLiteral("Error copying ") + source + QStringLiteral(" to ") + target,
                    QStringLiteral("Error: ") + reason, pbOk);
    return false;
}

QString FreeCollisionName(const QString& path)
{
    if (!existsOrLink(path))
        return path;
    const QFileInfo fi(path);
    const QString folder = fi.absolutePath() + QLatin1Char('/');
    const QString name = fi.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = folder + base + QStringLiteral(" (%1)").arg(n) + ext;
        if (!existsOrLink(candidate))
            return candidate;
    }
}

bool ShellFileMove(const QString& oldPath, const QString& newPath)
{
    if (oldPath.isEmpty() || newPath.isEmpty())
        return false;
    if (absolute(oldPath) == absolute(newPath))
        return true;
    QString reason;
    if (!existsOrLink(oldPath)) {
        reason = QStringLiteral("the file does not exist");
    } else if (!QDir().mkpath(QFileInfo(newPath).absolutePath())) {
        reason = QStringLiteral("the target folder could not be created");
    } else {
        QFile f(oldPath);
        if (f.rename(FreeCollisionName(newPath)))
            return true;
        reason = f.errorString();
    }
    ShowTaskMessage(QStringLiteral("ShellFileMove error"),
                    QStringLiteral("Error moving ") + oldPath + QStringLiteral(" to ") + newPath,
                    QStringLiteral("Error: ") + reason, pbOk);
    return false;
}

bool CopyFileIfMissing(const QString& what, const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty() || absolute(source) == absolute(target))
        return false;
    if (!QFileInfo(source).isFile() || existsOrLink(target))
        return false;
    return ShellFileCopy(source, target, QStringLiteral("Copying ") + what);
}

QStringList AskOpenFileNames(const QString& title, const QString& defaultFolder, const QString& fileName,
                             const QString& defaultExtension, const QString& filter, bool mustExist,
                             bool multiSelect)
{
    FileDialogArgs args{title, defaultFolder, fileName, defaultExtension, filter, mustExist, multiSelect};
    QStringList files = Prompts().openFileDialog(args);
    if (!multiSelect && files.size() > 1)
        files = files.mid(0, 1);
    return files;
}

QString AskOpenFileName(const QString& title, const QString& defaultFolder, const QString& fileName,
                        const QString& defaultExtension, const QString& filter, bool mustExist,
                        bool multiSelect)
{
    const QStringList files =
        AskOpenFileNames(title, defaultFolder, fileName, defaultExtension, filter, mustExist, multiSelect);
    if (!multiSelect)
        return files.value(0);
    QString joined;
    for (const QString& f : files)
        joined += f + QLatin1Char(',');
    return joined;
}

QString AskSaveFileName(const QString& title, const QString& defaultFolder, const QString& fileName,
                        const QString& defaultExtension, const QString& filter)
{
    FileDialogArgs args{title, defaultFolder, fileName, defaultExtension, filter, false, false};
    return Prompts().saveFileDialog(args);
}

QString QtFileDialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char(','));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i].trimmed();
        QStringList masks;
        for (const QString& m : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            masks << m.trimmed();
        if (masks.isEmpty())
            continue;
        // The program's names often already show their masks ("Projects (*.vt7)").
        const QString shown = name.isEmpty() ? masks.join(QLatin1Char(' ')) : name;
        out << shown + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString PrinterDisplayName(const QString& printerName)
{
    QString name = printerName;
    const qsizetype on = name.indexOf(QStringLiteral(" on "));
    if (on >= 0)
        name = name.left(on);
    const qsizetype sep = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    if (sep >= 0)
        name = name.mid(sep + 1);
    return name;
}

bool IsUserAdmin()
{
    if (::geteuid() == 0)
        return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(n));
    if (::getgroups(n, groups.data()) < 0)
        return false;
    for (const char* name : {"sudo", "wheel", "admin"}) {
        if (const group* g = ::getgrnam(name)) {
            for (gid_t id : groups)
                if (id == g->gr_gid)
                    return true;
        }
    }
    return false;
}

bool IsRemovableDrivePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath()) + QLatin1Char('/');
    return p.startsWith(QStringLiteral("/media/")) || p.startsWith(QStringLiteral("/run/media/"));
}

bool IsFixedDrivePath(const QString& path)
{
    return !path.isEmpty() && !IsRemovableDrivePath(path);
}

} // namespace vt
