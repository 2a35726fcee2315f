#include "platform/CompoundFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>

namespace vt
{

namespace
{

constexpr std::array<unsigned char, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr qint64 kChunk = 64 * 1024;

void InitGsf()
{
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

QString TakeError(GError*& err, const QString& fallback)
{
    QString text = fallback;
    if (err) {
        text = QString::fromUtf8(err->message);
        g_error_free(err);
        err = nullptr;
    }
    return text;
}

// Releases a GObject reference at the end of a scope.
template <typename T> struct GRef {
    T* p = nullptr;
    explicit GRef(T* obj = nullptr) : p(obj) {}
    ~GRef()
    {
        if (p)
            g_object_unref(p);
    }
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
    T* get() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

bool IsStorage(GsfInput* input)
{
    return GSF_IS_INFILE(input) && gsf_infile_num_children(GSF_INFILE(input)) >= 0;
}

bool ReadAll(GsfInput* input, QByteArray& out)
{
    const gsf_off_t size = gsf_input_size(input);
    if (size < 0 || size > std::numeric_limits<int>::max() - 1)
        return false;
    out.resize(static_cast<qsizetype>(size));
    gsf_off_t done = 0;
    while (done < size) {
        const gsf_off_t n = std::min<gsf_off_t>(kChunk, size - done);
        if (!gsf_input_read(input, static_cast<size_t>(n), reinterpret_cast<guint8*>(out.data()) + done))
            return false;
        done += n;
    }
    return true;
}

bool WriteAll(GsfOutput* output, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qsizetype n = std::min<qsizetype>(kChunk, bytes.size() - done);
        if (!gsf_output_write(output, static_cast<size_t>(n),
                              reinterpret_cast<const guint8*>(bytes.constData()) + done))
            return false;
        done += n;
    }
    return true;
}

bool CopyClassId(GsfInfile* from, GsfOutfile* to)
{
    std::array<guint8, 16> clsid{};
    if (!GSF_IS_INFILE_MSOLE(from) || !GSF_IS_OUTFILE_MSOLE(to))
        return true;
    if (!gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(from), clsid.data()))
        return true;
    return gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(to), clsid.data());
}

// Copies element i of `from` (a stream, or a storage with everything under it) into `to`.
bool CopyElement(GsfInfile* from, int i, GsfOutfile* to, QString& error)
{
    const char* name = gsf_infile_name_by_index(from, i);
    GError* err = nullptr;
    GRef<GsfInput> child(gsf_infile_child_by_index(from, i));
    if (!child || !name) {
        error = TakeError(err, QStringLiteral("an element could not be read"));
        return false;
    }
    const bool storage = IsStorage(child.get());
    GRef<GsfOutput> out(gsf_outfile_new_child(to, name, storage));
    if (!out) {
        error = QStringLiteral("element \"%1\" could not be copied").arg(QString::fromUtf8(name));
        return false;
    }
    bool ok = true;
    if (storage) {
        auto* sub = GSF_INFILE(child.get());
        ok = CopyClassId(sub, GSF_OUTFILE(out.get()));
        const int n = gsf_infile_num_children(sub);
        for (int j = 0; ok && j < n; ++j)
            ok = CopyElement(sub, j, GSF_OUTFILE(out.get()), error);
    } else {
        QByteArray bytes;
        ok = ReadAll(child.get(), bytes) && WriteAll(out.get(), bytes);
        if (!ok)
            error = QStringLiteral("stream \"%1\" could not be copied").arg(QString::fromUtf8(name));
    }
    if (!gsf_output_close(out.get()) && ok) {
        error = QStringLiteral("element \"%1\" could not be written").arg(QString::fromUtf8(name));
        ok = false;
    }
    return ok;
}

} // namespace

struct CompoundFile::Impl {
    GsfInput* source = nullptr;
    GsfInfile* root = nullptr;
    QStringList names; // root elements of the file on disk

    void release()
    {
        if (root)
            g_object_unref(root);
        if (source)
            g_object_unref(source);
        root = nullptr;
        source = nullptr;
        names.clear();
    }
    ~Impl() { release(); }

    // Opens the file on disk; empty error text on success.
    QString load(const QString& path)
    {
        release();
        GError* err = nullptr;
        const QByteArray local = QFile::encodeName(path);
        source = gsf_input_stdio_new(local.constData(), &err);
        if (!source)
            return TakeError(err, QStringLiteral("the file could not be opened"));
        root = gsf_infile_msole_new(source, &err);
        if (!root) {
            const QString e = TakeError(err, QStringLiteral("the file is damaged"));
            release();
            return e;
        }
        const int n = gsf_infile_num_children(root);
        for (int i = 0; i < n; ++i)
            names << QString::fromUtf8(gsf_infile_name_by_index(root, i));
        return {};
    }
};

bool IsCompoundFile(const QString& path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(8);
    return head.size() == 8 && std::equal(kSignature.begin(), kSignature.end(),
                                          reinterpret_cast<const unsigned char*>(head.constData()));
}

CompoundFile::CompoundFile() : impl_(std::make_unique<Impl>()) {}

CompoundFile::~CompoundFile()
{
    Close();
}

bool CompoundFile::fail(const QString& message)
{
    error_ = message;
    return false;
}

bool CompoundFile::Open(const QString& path, CompoundOpen mode, int lockWaitMs)
{
    Close();
    InitGsf();
    path_ = path;
    error_.clear();
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("not a compound file"));
    if (!info.exists() && mode != CompoundOpen::CreateIfMissing)
        return fail(QStringLiteral("the file does not exist"));

    readOnly_ = mode == CompoundOpen::ReadOnly;
    if (!readOnly_)
        lock_ = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    if (lock_ && !lock_->tryLock(lockWaitMs)) {
        const auto why = lock_->error();
        lock_.reset();
        // A folder we may not write in: reading goes on unlocked (a Commit fails there anyway).
        if (why != QLockFile::PermissionError)
            return fail(QStringLiteral("the file is in use by another program"));
    }
    if (info.exists()) {
        if (!IsCompoundFile(path)) {
            lock_.reset();
            return fail(QStringLiteral("not a compound file"));
        }
        const QString e = impl_->load(path);
        if (!e.isEmpty()) {
            lock_.reset();
            return fail(e);
        }
        isNew_ = false;
    } else {
        isNew_ = true;
    }
    open_ = true;
    return true;
}

QStringList CompoundFile::ElementNames() const
{
    QStringList names = impl_->names;
    for (const QString& s : staged_)
        if (!names.contains(s))
            names << s;
    return names;
}

bool CompoundFile::HasElement(const QString& name) const
{
    return impl_->names.contains(name) || stagedBytes_.contains(name);
}

std::optional<QByteArray> CompoundFile::ReadStream(const QString& name)
{
    if (auto it = stagedBytes_.constFind(name); it != stagedBytes_.constEnd())
        return *it;
    if (!open_ || !impl_->root || !impl_->names.contains(name))
        return std::nullopt;
    const QByteArray utf8 = name.toUtf8();
    GRef<GsfInput> child(gsf_infile_child_by_name(impl_->root, utf8.constData()));
    if (!child || IsStorage(child.get())) {
        fail(QStringLiteral("\"%1\" is not a stream").arg(name));
        return std::nullopt;
    }
    QByteArray bytes;
    if (!ReadAll(child.get(), bytes)) {
        fail(QStringLiteral("stream \"%1\" could not be read").arg(name));
        return std::nullopt;
    }
    return bytes;
}

void CompoundFile::WriteStream(const QString& name, const QByteArray& bytes)
{
    if (!stagedBytes_.contains(name))
        staged_ << name;
    stagedBytes_.insert(name, bytes);
}

bool CompoundFile::Commit()
{
    if (!open_)
        return fail(QStringLiteral("the file is not open"));
    if (readOnly_)
        return fail(QStringLiteral("the file was opened for reading only"));
    for (const QString& name : staged_)
        if (name.isEmpty() || name.size() > kMaxStreamNameLength)
            return fail(QStringLiteral("invalid stream name \"%1\"").arg(name));

    GRef<GsfOutput> memory(gsf_output_memory_new());
    GRef<GsfOutfile> out(gsf_outfile_msole_new(memory.get()));
    if (!out)
        return fail(QStringLiteral("the compound file could not be made"));
    QString error;
    bool ok = true;
    if (impl_->root) {
        ok = CopyClassId(impl_->root, out.get());
        const int n = gsf_infile_num_children(impl_->root);
        for (int i = 0; ok && i < n; ++i) {
            if (stagedBytes_.contains(impl_->names.value(i)))
                continue;
            ok = CopyElement(impl_->root, i, out.get(), error);
        }
    }
    for (int i = 0; ok && i < staged_.size(); ++i) {
        const QByteArray utf8 = staged_[i].toUtf8();
        GRef<GsfOutput> stream(gsf_outfile_new_child(out.get(), utf8.constData(), FALSE));
        ok = stream && WriteAll(stream.get(), stagedBytes_.value(staged_[i]));
        if (stream && !gsf_output_close(stream.get()))
            ok = false;
        if (!ok)
            error = QStringLiteral("stream \"%1\" could not be written").arg(staged_[i]);
    }
    if (!gsf_output_close(GSF_OUTPUT(out.get())) && ok) {
        ok = false;
        error = QStringLiteral("the compound file could not be completed");
    }
    if (!ok)
        return fail(error);

    auto* mem = GSF_OUTPUT_MEMORY(memory.get());
    const gsf_off_t size = gsf_output_size(memory.get());
    const QByteArray bytes(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(mem)),
                           static_cast<qsizetype>(size));
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());

    staged_.clear();
    stagedBytes_.clear();
    isNew_ = false;
    const QString e = impl_->load(path_);
    if (!e.isEmpty())
        return fail(e);
    return true;
}

void CompoundFile::Close()
{
    impl_->release();
    staged_.clear();
    stagedBytes_.clear();
    lock_.reset();
    open_ = false;
    readOnly_ = false;
}

} // namespace vt
