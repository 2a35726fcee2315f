#include "FrozenFolder.h"

#include "platform/CompoundFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <array>

namespace vt
{
namespace
{

QByteArray Pattern(int size, int seed)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 31 + seed * 7 + i / 251) & 0xFF);
    return b;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr std::array<guint8, 16> kForeignClsid{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// A compound file written by libgsf alone: stream "Left" and storage "Foreign" (with a class id)
// holding stream "Inner".
void WriteForeignFile(const QString& path, const QByteArray& left, const QByteArray& inner)
{
    gsf_init();
    GError* err = nullptr;
    GsfOutput* sink = gsf_output_stdio_new(QFile::encodeName(path).constData(), &err);
    ASSERT_NE(sink, nullptr);
    GsfOutfile* root = gsf_outfile_msole_new(sink);
    GsfOutput* s = gsf_outfile_new_child(root, "Left", FALSE);
    gsf_output_write(s, left.size(), reinterpret_cast<const guint8*>(left.constData()));
    gsf_output_close(s);
    g_object_unref(s);
    GsfOutput* dir = gsf_outfile_new_child(root, "Foreign", TRUE);
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(dir), kForeignClsid.data());
    GsfOutput* in = gsf_outfile_new_child(GSF_OUTFILE(dir), "Inner", FALSE);
    gsf_output_write(in, inner.size(), reinterpret_cast<const guint8*>(inner.constData()));
    gsf_output_close(in);
    g_object_unref(in);
    gsf_output_close(dir);
    g_object_unref(dir);
    gsf_output_close(GSF_OUTPUT(root)); // closes the sink too
    g_object_unref(root);
    g_object_unref(sink);
}

// Reads storage "Foreign" of a file with libgsf alone: its class id and the bytes of "Inner".
void ReadForeign(const QString& path, std::array<guint8, 16>& clsid, QByteArray& inner)
{
    GError* err = nullptr;
    GsfInput* src = gsf_input_stdio_new(QFile::encodeName(path).constData(), &err);
    ASSERT_NE(src, nullptr);
    GsfInfile* root = gsf_infile_msole_new(src, &err);
    ASSERT_NE(root, nullptr);
    GsfInput* dir = gsf_infile_child_by_name(root, "Foreign");
    ASSERT_NE(dir, nullptr);
    ASSERT_EQ(gsf_infile_num_children(GSF_INFILE(dir)), 1);
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(dir), clsid.data());
    GsfInput* in = gsf_infile_child_by_name(GSF_INFILE(dir), "Inner");
    ASSERT_NE(in, nullptr);
    inner.resize(static_cast<qsizetype>(gsf_input_size(in)));
    gsf_input_read(in, static_cast<size_t>(inner.size()), reinterpret_cast<guint8*>(inner.data()));
    g_object_unref(in);
    g_object_unref(dir);
    g_object_unref(root);
    g_object_unref(src);
}

TEST(CompoundFile, BigAndMiniStreamsReadBackByteIdentical)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lib.qxvt");
    // 10,000 bytes go to big blocks, 300 bytes into the mini stream (below 4,096).
    const QByteArray big = Pattern(10000, 1);
    const QByteArray small = Pattern(300, 2);
    {
        CompoundFile f;
        ASSERT_TRUE(f.Open(path, CompoundOpen::CreateIfMissing)) << f.Error().toStdString();
        EXPECT_TRUE(f.IsNew());
        f.WriteStream("Big", big);
        f.WriteStream("0", small);
        ASSERT_TRUE(f.Commit()) << f.Error().toStdString();
    }
    EXPECT_TRUE(IsCompoundFile(path));
    EXPECT_FALSE(QFile::exists(path + ".lock"));
    CompoundFile f;
    ASSERT_TRUE(f.Open(path, CompoundOpen::Existing)) << f.Error().toStdString();
    EXPECT_FALSE(f.IsNew());
    EXPECT_EQ(f.ElementNames().size(), 2);
    EXPECT_TRUE(f.HasElement("Big"));
    EXPECT_EQ(f.ReadStream("Big").value_or(QByteArray()), big);
    EXPECT_EQ(f.ReadStream("0").value_or(QByteArray()), small);
    EXPECT_FALSE(f.ReadStream("1").has_value());

    // An empty stream is a stream too.
    f.WriteStream("Empty", QByteArray());
    ASSERT_TRUE(f.Commit());
    ASSERT_TRUE(f.ReadStream("Empty").has_value());
    EXPECT_TRUE(f.ReadStream("Empty")->isEmpty());
    EXPECT_EQ(f.ReadStream("Big").value_or(QByteArray()), big);
}

TEST(CompoundFile, RewriteKeepsLeftOverStreamAndForeignStorage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("side.OLE");
    const QByteArray left = Pattern(5000, 3);
    const QByteArray inner = Pattern(77, 4);
    WriteForeignFile(path, left, inner);
    ASSERT_TRUE(IsCompoundFile(path));
    {
        CompoundFile f;
        ASSERT_TRUE(f.Open(path, CompoundOpen::Existing)) << f.Error().toStdString();
        EXPECT_EQ(f.ElementNames().size(), 2);
        EXPECT_EQ(f.ReadStream("Left").value_or(QByteArray()), left);
        EXPECT_FALSE(f.ReadStream("Foreign").has_value()); // a storage is no stream
        f.WriteStream("1", Pattern(9000, 5));
        ASSERT_TRUE(f.Commit()) << f.Error().toStdString();
        // Replacing a stream that is in the file.
        f.WriteStream("Left", QByteArray("new"));
        ASSERT_TRUE(f.Commit()) << f.Error().toStdString();
    }
    CompoundFile f;
    ASSERT_TRUE(f.Open(path, CompoundOpen::Existing));
    EXPECT_EQ(f.ElementNames().size(), 3);
    EXPECT_EQ(f.ReadStream("Left").value_or(QByteArray()), QByteArray("new"));
    EXPECT_EQ(f.ReadStream("1").value_or(QByteArray()), Pattern(9000, 5));
    f.Close();
    std::array<guint8, 16> clsid{};
    QByteArray innerBack;
    ReadForeign(path, clsid, innerBack);
    EXPECT_EQ(innerBack, inner);
    EXPECT_EQ(clsid, kForeignClsid);
}

TEST(CompoundFile, FileThatIsNotCompoundIsReportedAndLeftUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.txt");
    const QByteArray text("These are my notes\r\n");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    for (CompoundOpen mode :
         {CompoundOpen::Existing, CompoundOpen::CreateIfMissing, CompoundOpen::ReadOnly}) {
        CompoundFile f;
        EXPECT_FALSE(f.Open(path, mode));
        EXPECT_EQ(f.Error(), "not a compound file");
        f.WriteStream("Titles", "x");
        EXPECT_FALSE(f.Commit());
    }
    EXPECT_FALSE(IsCompoundFile(path));
    EXPECT_EQ(FileBytes(path), text);

    for (CompoundOpen mode : {CompoundOpen::Existing, CompoundOpen::ReadOnly}) {
        CompoundFile missing;
        EXPECT_FALSE(missing.Open(dir.filePath("none.qxvt"), mode));
        EXPECT_EQ(missing.Error(), "the file does not exist");
        EXPECT_FALSE(QFile::exists(dir.filePath("none.qxvt")));
    }
}

// A file opened only to be read leaves its folder as it was: no lock file is made and removed
// beside it (the folder's listing and time unchanged, a read-only folder reads all the same), and
// a writer holding the lock does not stop it. Its streams read; a Commit is refused and the file
// is unchanged.
TEST(CompoundFile, ReadOnlyOpenWritesNothingBesideTheFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("side");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/job.OLE");
    {
        CompoundFile w;
        ASSERT_TRUE(w.Open(path, CompoundOpen::CreateIfMissing));
        w.WriteStream("2", Pattern(5000, 2));
        ASSERT_TRUE(w.Commit());
    }
    const QByteArray before = FileBytes(path);
    test::FrozenFolder frozen(folder);
    ASSERT_TRUE(frozen.Frozen());
    const auto readBack = [&] {
        CompoundFile r;
        ASSERT_TRUE(r.Open(path, CompoundOpen::ReadOnly, 50)) << r.Error().toStdString();
        EXPECT_EQ(r.ElementNames(), QStringList{"2"});
        EXPECT_EQ(r.ReadStream("2").value_or(QByteArray()), Pattern(5000, 2));
        r.WriteStream("3", "x");
        EXPECT_FALSE(r.Commit());
        EXPECT_EQ(r.Error(), "the file was opened for reading only");
    };
    readBack();
    EXPECT_EQ(frozen.Listing(), frozen.Listed());
    EXPECT_EQ(frozen.Time(), test::FrozenFolder::kOldTime);
    frozen.Release();

    CompoundFile writer;
    ASSERT_TRUE(writer.Open(path, CompoundOpen::Existing));
    readBack();
    writer.Close();
    EXPECT_EQ(FileBytes(path), before);
}

TEST(CompoundFile, SecondOpenWaitsForTheLockAndTooLongNamesFail)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lib.qxvt");
    CompoundFile first;
    ASSERT_TRUE(first.Open(path, CompoundOpen::CreateIfMissing));
    CompoundFile second;
    EXPECT_FALSE(second.Open(path, CompoundOpen::CreateIfMissing, 50));
    EXPECT_EQ(second.Error(), "the file is in use by another program");

    first.WriteStream(QString(32, 'a'), "x");
    EXPECT_FALSE(first.Commit());
    EXPECT_FALSE(QFile::exists(path));
    first.Close();
    EXPECT_TRUE(second.Open(path, CompoundOpen::CreateIfMissing, 50));
}

} // namespace
} // namespace vt
