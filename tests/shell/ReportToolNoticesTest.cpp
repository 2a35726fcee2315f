// The report tool prints the one read warning whole: a project read with two lines missing from a
// column names each once on standard error, in the warning's list with its field and what follows,
// and the column's sheet gives the same words; no notice of the column's own tells them again.
// A value refused on reading is told once: the read's warning names it; the item raises no notice
// of its own. Reading a project writes nothing beside it.

#include "FrozenFolder.h"
#include "SampleReadFixture.h"
#include "fakes/ShippedSample.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

TEST(ReportToolNotices, EachLineMissingIsToldOnceOnStandardErrorAndOnTheSheet)
{
    QString text = ReadShippedSample();
    for (const char* line : {"\r\nalb [length]=3.600\r\n", "\r\naex [eff length x]=0.85L\r\n"}) {
        ASSERT_TRUE(text.contains(QString::fromLatin1(line)));
        text.replace(QString::fromLatin1(line), QStringLiteral("\r\n"));
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("missing.vt7"));
    ASSERT_TRUE(WriteProjectText(path, text));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QStringLiteral("7")});
    // The lines missing are named in the read's warning: exit 3.
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    const QString err = QString::fromUtf8(run.err);
    const QString& out = run.out;
    EXPECT_FALSE(err.contains(QStringLiteral("notices were raised"))) << run.err.constData();
    EXPECT_FALSE(err.contains(QStringLiteral("Warning: Item 7"))) << run.err.constData();
    const struct {
        const char* key;
        const char* field;
    } missing[] = {{"alb", "length"}, {"aex", "major axis effective length"}};
    for (const auto& m : missing) {
        const QString told =
            QStringLiteral("line of the %1 is missing from the file; the item is not designed "
                           "until the value is given")
                .arg(QString::fromLatin1(m.field));
        // Once on standard error, after the line's place; once on the sheet, in the same words.
        EXPECT_EQ(err.count(told), 1) << m.key << "\n" << run.err.constData();
        EXPECT_TRUE(
            err.contains(QStringLiteral("item 7 \"%1\": the ").arg(QString::fromLatin1(m.key)) + told))
            << m.key << "\n"
            << run.err.constData();
        EXPECT_EQ(out.count(told), 1) << m.key << "\n" << qPrintable(out);
    }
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

// The read's warning names the first entries of a list and how many more follow; the report tool
// names the rest after it, so that every entry is named: 25 steel note lines of item 4 longer than
// a note line may be, the 4th to the 25th each named once on standard error (the first three are
// in the warning's one line as well).
TEST(ReportToolNotices, EveryEntryOfALongListIsNamed)
{
    QString text = ReadShippedSample();
    QStringList lines;
    for (int k = 1; k <= 25; ++k)
        lines << QStringLiteral("b/=") + QString(256, QLatin1Char('W'));
    text = WithItemLine(text, 4, QStringLiteral("\r\nb/=\r\n"),
                        QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_FALSE(text.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("notes.vt7"));
    ASSERT_TRUE(WriteProjectText(path, text));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QStringLiteral("4")});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    const QString err = QString::fromUtf8(run.err);
    EXPECT_TRUE(err.contains(QStringLiteral("... and 5 more"))) << run.err.constData();
    for (int k = 1; k <= 25; ++k) {
        const QString entry = QStringLiteral("item 4 \"b/\" line %1 \"").arg(k);
        if (k > 3) {
            EXPECT_EQ(err.count(entry), 1) << k << "\n" << run.err.constData();
        } else {
            EXPECT_GE(err.count(entry), 1) << k;
        }
    }
}

} // namespace
} // namespace vt::test
