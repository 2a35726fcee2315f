// The report tool prints every notice it counts: a project read with two refused project lines
// raises two notices, which the program shows under "More" in one box; the tool printed the box's
// line "Warning: 2 notices were raised while the project was read:" and then nothing.

#include "SampleReadFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

TEST(ReportToolNotices, EveryNoticeCountedIsPrinted)
{
    QString text = ReadShippedSample();
    ASSERT_TRUE(text.contains(QStringLiteral("\r\njs [project options]=\r\n")));
    ASSERT_TRUE(text.contains(QStringLiteral("\r\njqa [QA file]=N\r\n")));
    text.replace(QStringLiteral("\r\njs [project options]=\r\n"),
                 QStringLiteral("\r\njs [project options]=Q\r\n"));
    text.replace(QStringLiteral("\r\njqa [QA file]=N\r\n"), QStringLiteral("\r\njqa [QA file]=Q\r\n"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("notices.vt7"));
    ASSERT_TRUE(WriteProjectText(path, text));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QStringLiteral("1")});
    // The refused project lines are named in the read's warning: exit 3.
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    const QStringList err = QString::fromUtf8(run.err).split(QLatin1Char('\n'));
    const qsizetype count =
        err.indexOf(QStringLiteral("Warning: 2 notices were raised while the project was read:"));
    ASSERT_GE(count, 0) << run.err.constData();
    // Each notice on a line of its own under the count, naming the value refused.
    const QStringList notices = err.mid(count + 1, 2);
    ASSERT_EQ(notices.size(), 2) << run.err.constData();
    for (const QString& n : notices) {
        EXPECT_TRUE(n.startsWith(QStringLiteral("  ")) && n.contains(QStringLiteral("\"Q\"")))
            << qPrintable(n);
    }
    EXPECT_TRUE(notices.join(QLatin1Char('\n')).contains(QStringLiteral("project options")))
        << run.err.constData();
    EXPECT_TRUE(notices.join(QLatin1Char('\n')).contains(QStringLiteral("QA file"))) << run.err.constData();
}

} // namespace
} // namespace vt::test
