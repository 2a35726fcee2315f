// The QA file beside a saved project.

#include "ProjectFileFakes.h"

#include "project/QaFile.h"

namespace vt::test
{
namespace
{

class QaFile : public ProjectFileFixture
{
};

TEST_F(QaFile, NameAndLines)
{
    PRJInfo().SetProjectId(QStringLiteral("VT-20210312-00042"));
    const QString fn = PathOf(QStringLiteral("Job1.vt7"));
    EXPECT_EQ(QAFileNameFor(fn), fn + QStringLiteral(".700.ovqa"));
    ASSERT_TRUE(list.MakeQAFile(fn));
    EXPECT_EQ(ReadBytes(QAFileNameFor(fn)),
              QByteArray("0001,Filename,Job1.vt7\r\n0001,Prog,VT\r\n0001,ProjectId,VT-20210312-00042\r\n"
                         "0001,Build,7.0.0\r\n\r\n"));
}

TEST_F(QaFile, ItemLinesInListOrderAndWrittenOnce)
{
    AddPage(QStringLiteral("A"))->notes << QStringLiteral("x");
    AddPage(QStringLiteral("B"));
    const QString fn = PathOf(QStringLiteral("Job.vt7"));
    ASSERT_TRUE(list.MakeQAFile(fn));
    const QByteArray first = ReadBytes(QAFileNameFor(fn));
    EXPECT_TRUE(first.endsWith("\r\n\r\n0901,1,A,1\r\n0901,2,B,0\r\n"));
    Page(0)->title = QStringLiteral("changed");
    ASSERT_TRUE(list.MakeQAFile(fn));
    EXPECT_EQ(ReadBytes(QAFileNameFor(fn)), first); // the first results stay on record
}

// The QA file is Windows-1252: a report symbol it cannot hold is spelt out, one it holds is written
// as its byte, and no character becomes "?" or a byte of another encoding.
TEST_F(QaFile, SymbolsTheCodePageLacksAreSpeltOut)
{
    AddPage(
        QString::fromUtf8("\xCE\xB5 = \xE2\x88\x9A(275/355) \xE2\x89\xA4 0.88, 9 \xC2\xB5m, N/mm\xC2\xB2"));
    const QString fn = PathOf(QStringLiteral("Symbols.vt7"));
    ASSERT_TRUE(list.MakeQAFile(fn));
    const QByteArray bytes = ReadBytes(QAFileNameFor(fn));
    EXPECT_TRUE(bytes.endsWith("0901,1,epsilon = sqrt(275/355) <= 0.88, 9 \xB5m, N/mm\xB2,0\r\n"))
        << bytes.constData();
    EXPECT_FALSE(bytes.contains('?'));
}

TEST_F(QaFile, WriteErrorIsReportedAndTheSaveStillCounts)
{
    const QString fn = PathOf(QStringLiteral("gone/Job.vt7"));
    EXPECT_FALSE(list.MakeQAFile(fn));
    EXPECT_EQ(CountShown(QStringLiteral("QA file not written: ")), 1);
}

} // namespace
} // namespace vt::test
