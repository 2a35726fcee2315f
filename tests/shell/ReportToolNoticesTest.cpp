// The report tool prints every notice it counts: a project read with two lines missing from a
// column raises two notices, which the program shows under "More" in one box; the tool printed the
// box's line "Warning: 2 notices were raised while the project was read:" and then nothing.
// A value refused on reading is told once: the read's warning names it; the item raises no notice
// of its own. Reading a project writes nothing beside it.

#include "FrozenFolder.h"
#include "SampleReadFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

TEST(ReportToolNotices, EveryNoticeCountedIsPrinted)
{
    QString text = ReadShippedSample();
    for (const char* line : {"\r\nalb [length]=3.600\r\n", "\r\naex [eff length x]=0.85L\r\n"}) {
        ASSERT_TRUE(text.contains(QString::fromLatin1(line)));
        text.replace(QString::fromLatin1(line), QStringLiteral("\r\n"));
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("notices.vt7"));
    ASSERT_TRUE(WriteProjectText(path, text));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QStringLiteral("1")});
    // The lines missing are named in the read's warning: exit 3.
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    const QStringList err = QString::fromUtf8(run.err).split(QLatin1Char('\n'));
    const qsizetype count =
        err.indexOf(QStringLiteral("Warning: 2 notices were raised while the project was read:"));
    ASSERT_GE(count, 0) << run.err.constData();
    // Each notice on a line of its own under the count, naming the line missing.
    const QStringList notices = err.mid(count + 1, 2);
    ASSERT_EQ(notices.size(), 2) << run.err.constData();
    for (const QString& n : notices) {
        EXPECT_TRUE(n.startsWith(QStringLiteral("  ")) && n.contains(QStringLiteral("is missing")))
            << qPrintable(n);
    }
    EXPECT_TRUE(notices.join(QLatin1Char('\n')).contains(QStringLiteral("\"alb\""))) << run.err.constData();
    EXPECT_TRUE(notices.join(QLatin1Char('\n')).contains(QStringLiteral("\"aex\""))) << run.err.constData();
}

// Two refused project lines and a refused span: each named once on standard error, in the read's
// warning with its reason; no notice of the project's or the beam's own tells it again.
TEST(ReportToolNotices, AValueRefusedOnReadingIsToldOnce)
{
    QString text = ReadShippedSample();
    const struct {
        const char* from;
        const char* to;
        const char* told;
    } edits[] = {
        {"\r\njs [project options]=\r\n", "\r\njs [project options]=Q\r\n", "the project options"},
        {"\r\njqa [QA file]=N\r\n", "\r\njqa [QA file]=Q\r\n", "the QA file flag"},
        {"\r\nL: [span]=6.000\r\n", "\r\nL: [span]=\r\n", "the span is empty"},
    };
    for (const auto& e : edits) {
        ASSERT_TRUE(text.contains(QString::fromLatin1(e.from)));
        text.replace(QString::fromLatin1(e.from), QString::fromLatin1(e.to));
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("refused.vt7"));
    ASSERT_TRUE(WriteProjectText(path, text));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QStringLiteral("1")});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    const QString err = QString::fromUtf8(run.err);
    // The read's warning: its line (the tool's exit reason repeats it) and its list of values.
    const QStringList lines = err.split(QLatin1Char('\n'));
    qsizetype warning = -1;
    for (qsizetype i = 0; i < lines.size() && warning < 0; ++i)
        if (lines.at(i).startsWith(QStringLiteral("Warning: The project file")))
            warning = i;
    ASSERT_GE(warning, 0) << run.err.constData();
    for (const auto& e : edits)
        EXPECT_TRUE(lines.at(warning).contains(QString::fromLatin1(e.told))) << e.told << "\n"
                                                                             << run.err.constData();
    // Nothing else tells them: no line but the warning's, its list and the exit reason.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& l = lines.at(i);
        if (i == warning || l.startsWith(QStringLiteral("  item ")) ||
            l.startsWith(QStringLiteral("  the project's")) ||
            l.startsWith(QStringLiteral("vantrose-report: ")))
            continue;
        EXPECT_FALSE(l.contains(QStringLiteral("\"Q\"")) ||
                     l.contains(QStringLiteral("Invalid span entered")))
            << qPrintable(l);
    }
}

// Reading a project, plainly or saved to another folder, writes nothing beside it (no lock file
// of its embedded documents' side file made and removed there): the folder's listing and time are
// as they were, and a folder the reader may not write in reads all the same. The save writes its
// target.
TEST(ReportToolReads, WritesNothingBesideTheProject)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("project"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
    const QString path = folder + QStringLiteral("/Sample.vt7");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"), path));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE"),
                            folder + QStringLiteral("/Sample.OLE")));
    test::FrozenFolder frozen(folder);
    ASSERT_TRUE(frozen.Frozen());
    const QString saved = elsewhere + QStringLiteral("/saved.vt7");
    const ReportToolRun plain = RunReportTool({path});
    const ReportToolRun save = RunReportTool({path, QStringLiteral("--save"), saved});
    const QStringList after = frozen.Listing();
    const qint64 time = frozen.Time();
    frozen.Release();
    EXPECT_EQ(plain.exitCode, 0) << plain.err.constData();
    EXPECT_EQ(save.exitCode, 0) << save.err.constData();
    EXPECT_TRUE(plain.out.contains(QStringLiteral("=== Item 17: ")));
    EXPECT_EQ(after, frozen.Listed());
    EXPECT_EQ(time, test::FrozenFolder::kOldTime);
    EXPECT_TRUE(QFileInfo::exists(saved));
}

} // namespace
} // namespace vt::test
