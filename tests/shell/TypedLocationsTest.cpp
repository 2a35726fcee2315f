// A beam's and a column's location and a column load's name, as the engineer typed them or as the
// project file holds it, prints as typed wherever the report shows it: no "<b>" or "<2>" of it is
// read as markup, and a control character prints by its code. Fault pinned: "Bay <2> &
// <b>north</b> x<y" printed "Bay ² & north</b> x<y" in the beam's calculation, its opening sheet,
// its summary and the column's.
//
// The same holds for every other text box wherever its text is shown: the Print Project list (it
// showed "B1 Bay ² & north</b> x<y"), the project summary with the site address (it showed "Unit 4
// rear</i>"), a bearing's additional-load description in the sheet and the PDF (it printed "B2 R1
// x</b>"), a load's description, a beam whose location starts with a tag, and the page heading.

#include "SampleReadFixture.h"
#include "core/PlainText.h"
#include "fakes/ShippedSample.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

// A text box of the project and what is typed into it: the line of the shipped sample it takes the
// place of (in item `item`'s block; 0 for a project line).
struct TypedBox {
    const char* box;
    int item;
    const char* sampleLine;
    const char* typedLine;
};

const TypedBox kTypedBoxes[] = {
    {"beam location, markup and a control character", 4, "lj [location]=Grid D first floor",
     "lj [location]=Bay <2> & <b>north</b> x<y\x07z"},
    {"column location", 7, "aj [location]=Grid A1", "aj [location]=Col <2> & <b>C</b>"},
    {"column load name", 7, "aln [load name]=From above", "aln [load name]=Fr <b>om</b> <2>"},
    {"beam location of a beam with openings", 11, "lj [location]=Grid G services",
     "lj [location]=Svc <u>G</u>"},
    {"loads-only beam location", 2, "lj [location]=Grid B balcony", "lj [location]=C1 <b>grid</b> & x<y"},
    {"beam location starting with a tag", 5, "lj [location]=Grid E roof", "lj [location]=<b>B5</b> roof"},
    {"beam load description", 4, "ld2de [load desc]=Floor dead", "ld2de [load desc]=<i>"},
    {"bearing additional-load description", 6, "bb1+ [add desc]=Beam 3 R2", "bb1+ [add desc]=B2 R1 <b>x</b>"},
    {"site address", 0, "jt1 [Site address]=Unit 4\u00AC rear",
     "jt1 [Site address]=Unit 4 <i>rear</i> & x<y"},
    {"Print Project includes the summary", 0, "js [project options]=", "js [project options]=S"},
};

// The sample with every box of kTypedBoxes typed; empty when a line is missing.
QString TypedSample()
{
    QString text = ReadShippedSample();
    for (const TypedBox& b : kTypedBoxes) {
        const QString from = QString::fromUtf8(b.sampleLine);
        const QString to = QString::fromUtf8(b.typedLine);
        if (b.item > 0) {
            text = WithItemLine(text, b.item, from, to);
        } else if (text.contains(from + QStringLiteral("\r\n"))) {
            text.replace(from + QStringLiteral("\r\n"), to + QStringLiteral("\r\n"));
        } else {
            ADD_FAILURE() << b.box;
            return {};
        }
        if (text.isEmpty()) {
            ADD_FAILURE() << b.box;
            return {};
        }
    }
    return text;
}

// What is shown of each box's text, as typed ("#7" for the control character BEL).
const char* const kShownAsTyped[] = {
    "Bay <2> & <b>north</b> x<y#7z", "Col <2> & <b>C</b>", "Fr <b>om</b> <2>", "Svc <u>G</u>",
    "C1 <b>grid</b> & x<y",          "<b>B5</b> roof",     "B2 R1 <b>x</b>",   "Unit 4 <i>rear</i> & x<y",
};

// What the old reading of the markup made of them.
const char* const kMarkupRead[] = {"Bay \u00B2", "B2 R1 x</b>", "Unit 4 rear</i>", "C1 grid</b>"};

class TypedLocations : public SampleReadTest
{
};

TEST_F(TypedLocations, BeamAndColumnLocationsPrintAsTyped)
{
    const QString text = TypedSample();
    ASSERT_FALSE(text.isEmpty());
    const QString path = readText(text);
    ASSERT_FALSE(path.isEmpty());
    const QString pdf = dir.filePath(QStringLiteral("typed.pdf"));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--pdf"), pdf});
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
    // A beam load's description and a bearing's in their sheets; a location that starts with a tag.
    EXPECT_EQ(count(QStringLiteral("U D <i> 12")), 1);
    EXPECT_EQ(count(QStringLiteral("Additional load on bearing: B2 R1 <b>x</b>: Dead:")), 1);
    EXPECT_GE(count(QStringLiteral("Beam: <b>B5</b> roof Span:")), 1);

    // The Print Project list and the project summary, as their windows show them.
    const QString list = MarkupLinesToPlainText(items.PrtPrjListLines()).join(QLatin1Char('\n'));
    for (const char* line : {"4: Beam: Bay <2> & <b>north</b> x<y#7z [7.0 m.]",
                             "7: Column: Col <2> & <b>C</b> [", "2: Beam: C1 <b>grid</b> & x<y [4.0+1.5 m.]",
                             "5: Beam: <b>B5</b> roof [", "11: Beam: Svc <u>G</u> ["})
        EXPECT_TRUE(list.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(list);
    QStringList summaryLines;
    items.AddSummaryLines(summaryLines);
    const QString summary = MarkupLinesToPlainText(summaryLines).join(QLatin1Char('\n'));
    EXPECT_TRUE(summary.contains(QStringLiteral("Site address: Unit 4 <i>rear</i> & x<y")))
        << qPrintable(summary);
    for (const char* shown : {"Beam: Bay <2> & <b>north</b> x<y#7z", "Column: Col <2> & <b>C</b>",
                              "Beam: C1 <b>grid</b> & x<y", "Beam: <b>B5</b> roof"})
        EXPECT_TRUE(summary.contains(QString::fromUtf8(shown))) << shown;
    for (const char* read : kMarkupRead) {
        EXPECT_FALSE(list.contains(QString::fromUtf8(read))) << read;
        EXPECT_FALSE(summary.contains(QString::fromUtf8(read))) << read;
    }

    // On paper: the summary, every sheet and the page heading (the site address), read back.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess read;
    read.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(read.waitForFinished(60000));
    const QString paper = QString::fromUtf8(read.readAllStandardOutput()).simplified();
    for (const char* shown : kShownAsTyped)
        EXPECT_TRUE(paper.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_TRUE(paper.contains(QStringLiteral("Site address: Unit 4 <i>rear</i> & x<y"))) << "the heading";
    EXPECT_TRUE(paper.contains(QStringLiteral("Project Summary"))) << "the summary is printed";
    for (const char* read : kMarkupRead)
        EXPECT_FALSE(paper.contains(QString::fromUtf8(read))) << read;
}

} // namespace
} // namespace vt::test
