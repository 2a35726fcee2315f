#include "pages/DocumentCopies.h"

#include "core/MessageBoxes.h"
#include "pages/OLEItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QTemporaryDir>

#include <map>

namespace vt
{

namespace
{

constexpr QFile::Permissions kFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kFileMode = QFile::ReadOwner | QFile::WriteOwner;

// A file name without folder that names a file, never "." or "..".
QString SafeName(const QString& name)
{
    QString n = QFileInfo(name).fileName();
    n.replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        n = QStringLiteral("document");
    return n;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

struct DocumentCopies::Impl {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QFileSystemWatcher> watcher; // made with the first copy, gone with the application
    struct Copy {
        QString path;
        QByteArray written; // the bytes last written or taken back
    };
    std::map<const TOLEItem*, Copy> copies;
    int next = 0;

    void check(const QString& changed)
    {
        for (auto& [page, copy] : copies) {
            if (!changed.isEmpty() && copy.path != changed && QFileInfo(copy.path).path() != changed)
                continue;
            if (watcher && !watcher->files().contains(copy.path) && QFileInfo::exists(copy.path))
                watcher->addPath(copy.path); // a save by rename drops the watch
        }
    }
};

DocumentCopies& DocumentCopies::Instance()
{
    // Never destroyed: pages may still forget their copies while the program's statics go. The
    // private folder goes with the application (StopWatching).
    static DocumentCopies* copies = new DocumentCopies;
    return *copies;
}

DocumentCopies::DocumentCopies() : impl_(std::make_unique<Impl>()) {}

namespace
{
void DropWatcher()
{
    DocumentCopies::Instance().StopWatching();
}
} // namespace

void DocumentCopies::StopWatching()
{
    impl_->watcher.reset();
    impl_->copies.clear();
    impl_->dir.reset(); // removes the private folder and every copy in it
}

void DocumentCopies::watch(const QString& path)
{
    if (!impl_->watcher) {
        if (!QCoreApplication::instance())
            return;
        impl_->watcher = std::make_unique<QFileSystemWatcher>();
        const auto changed = [this](const QString&) { CheckAll(); };
        QObject::connect(impl_->watcher.get(), &QFileSystemWatcher::fileChanged, changed);
        QObject::connect(impl_->watcher.get(), &QFileSystemWatcher::directoryChanged, changed);
    }
    impl_->watcher->addPath(path);
}

DocumentCopies::~DocumentCopies() = default;

QString DocumentCopies::WriteCopy(TOLEItem& page, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QString();
    };
    if (page.Kind() != DocKind::Embedded)
        return fail(QStringLiteral("The page holds no embedded document"));
    if (!impl_->dir) {
        impl_->dir =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vantrose-docs-XXXXXX"));
        if (!impl_->dir->isValid()) {
            impl_->dir.reset();
            return fail(QStringLiteral("No private temporary folder could be made"));
        }
        QFile::setPermissions(impl_->dir->path(), kFolderMode);
        if (QCoreApplication::instance())
            qAddPostRoutine(DropWatcher);
    }
    Forget(page);
    const QString folder = impl_->dir->path() + QLatin1Char('/') + QString::number(++impl_->next);
    if (!QDir().mkdir(folder, kFolderMode))
        return fail(QStringLiteral("The temporary folder could not be made"));
    const QString path = folder + QLatin1Char('/') + SafeName(page.DocName());
    const QByteArray bytes = page.DocBytes();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return fail(f.errorString());
    QFile::setPermissions(path, kFileMode);
    impl_->copies[&page] = {path, bytes};
    watch(path);
    watch(folder);
    return path;
}

int DocumentCopies::CheckAll()
{
    int changed = 0;
    for (auto& [page, copy] : impl_->copies) {
        if (!QFileInfo(copy.path).isFile())
            continue;
        const QByteArray now = ReadAll(copy.path);
        if (now == copy.written || (now.isEmpty() && !copy.written.isEmpty()))
            continue; // unchanged, or caught in the middle of a save
        copy.written = now;
        if (const_cast<TOLEItem*>(page)->TakeBackBytes(now))
            ++changed;
    }
    impl_->check(QString());
    return changed;
}

void DocumentCopies::Forget(const TOLEItem& page)
{
    auto it = impl_->copies.find(&page);
    if (it == impl_->copies.end())
        return;
    if (impl_->watcher) {
        impl_->watcher->removePath(it->second.path);
        impl_->watcher->removePath(QFileInfo(it->second.path).path());
    }
    impl_->copies.erase(it);
}

QString DocumentCopies::CopyOf(const TOLEItem& page) const
{
    auto it = impl_->copies.find(&page);
    return it == impl_->copies.end() ? QString() : it->second.path;
}

OpenDocumentResult OpenDocumentWithApp(TOLEItem& page)
{
    OpenDocumentResult r;
    if (page.Kind() == DocKind::Linked) {
        r.path = page.SourceFile;
    } else {
        r.path = DocumentCopies::Instance().WriteCopy(page, &r.reason);
        if (r.path.isEmpty()) {
            ShowTaskMessage(QStringLiteral("Open not possible"), r.reason,
                            QStringLiteral("Document: ") + page.DocName());
            return r;
        }
    }
    r.reason = DocumentRefusal(r.path);
    if (!r.reason.isEmpty()) {
        r.status = OpenStatus::Refused;
        if (page.Kind() == DocKind::Embedded)
            DocumentCopies::Instance().Forget(page);
        ShowTaskMessage(QStringLiteral("Open not possible"), r.reason,
                        QStringLiteral("Document: ") + page.DocName());
        return r;
    }
    r.status = Opener().openDocument(r.path);
    if (r.status != OpenStatus::Opened)
        ShowTaskMessage(QStringLiteral("Open not possible"),
                        QStringLiteral("The desktop has no application for this document"),
                        QStringLiteral("Document: ") + page.DocName());
    return r;
}

} // namespace vt
