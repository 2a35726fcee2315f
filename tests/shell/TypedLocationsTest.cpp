// A beam's and a column's location and a column load's name, as the engineer typed them or as the project
// file holds it, prints as typed wherever the report shows it: no "<b>" or "<2>" of it is read as markup, and
// a control character prints by its code. Fault pinned: "Bay <2> & <b>north</b> x<y" printed "Bay ² &
// north</b> x<y" in the beam's calculation, its opening sheet, its summary and the column's.

#include "SampleReadFixture.h"
#include "fakes/ShippedSample.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

TEST(TypedLocations, BeamAndColumnLocationsPrintAsTyped)
{
    QString text = ReadShippedSample();
    text = WithItemLine(text, 4, QStringLiteral("lj [location]=Grid D first floor"),
                        QStringLiteral("lj [location]=Bay <2> & <b>north</b> x<y\x07z"));
    text = WithItemLine(text, 7, QStringLiteral("aj [location]=Grid A1"),
                        QStringLiteral("aj [location]=Col <2> & <b>C</b>"));
    text = WithItemLine(text, 7, QStringLiteral("aln [load name]=From above"),
                        QStringLiteral("aln [load name]=Fr <b>om</b> <2>"));
    text = WithItemLine(text, 11, QStringLiteral("lj [location]=Grid G services"),
                        QStringLiteral("lj [location]=Svc <u>G</u>"));
    ASSERT_FALSE(text.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("typed.vt7"));
    ASSERT_TRUE(WriteProjectText(path, text));
    const ReportToolRun run = RunReportTool({path});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    const auto count = [&lines](const QString& start) {
        int n = 0;
        for (const QString& l : lines)
            n += l.simplified().startsWith(start) ? 1 : 0;
        return n;
    };
    // The beam's calculation; the column's calculation; the opening sheet of item 11 and its
    // calculation.
    EXPECT_GE(count(QStringLiteral("Beam: Bay <2> & <b>north</b> x<y#7z")), 1);
    EXPECT_EQ(count(QStringLiteral("Location: Col <2> & <b>C</b>")), 1);
    // A column load's name in its load table.
    EXPECT_EQ(count(QStringLiteral("A D Fr <b>om</b> <2> 150")), 1);
    EXPECT_GE(count(QStringLiteral("Beam: Svc <u>G</u> Span:")), 2);
    for (const QString& l : lines)
        EXPECT_FALSE(l.contains(QStringLiteral("Bay \u00B2")) || l.contains(QChar(0x07))) << qPrintable(l);
}

} // namespace
} // namespace vt::test
