// The report tool's PDF prints as the program's Print Project to a PDF file: the heading's fields
// come from the user's settings files (here a settings file in the test's own home folder), the
// pages are the program printer's page, and the embedded-document page prints its picture.

#include "PdfText.h"

#include "core/IniFileNames.h"
#include "printing/ReportPaging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace vt
{
namespace
{

// The project's bytes written as `name` in `dir`, beside the sample's side file, and printed by the
// report tool to a PDF beside it (the tool's standard output and errors in `report` and `warnings`
// when given); the tool exits with `exitCode` (3: values of the file were refused on reading).
::testing::AssertionResult PrintToPdf(const QTemporaryDir& dir, const QString& name,
                                      const QByteArray& project, QString& pdf, QString* report = nullptr,
                                      QString* warnings = nullptr, int exitCode = 0)
{
    const QString path = dir.filePath(name + QStringLiteral(".vt7"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(project) != project.size())
        return ::testing::AssertionFailure() << "cannot write " << qPrintable(path);
    f.close();
    QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE"),
                dir.filePath(name + QStringLiteral(".OLE")));
    pdf = dir.filePath(name + QStringLiteral(".pdf"));
    QProcess run;
    run.start(QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report"),
              {path, QStringLiteral("--pdf"), pdf});
    if (!run.waitForFinished(300000))
        return ::testing::AssertionFailure() << "the report tool did not finish";
    const QByteArray err = run.readAllStandardError();
    if (run.exitCode() != exitCode)
        return ::testing::AssertionFailure() << "exit " << run.exitCode() << ": " << err.constData();
    if (report)
        *report = QString::fromUtf8(run.readAllStandardOutput());
    if (warnings)
        *warnings = QString::fromUtf8(err);
    return ::testing::AssertionSuccess();
}

TEST(ReportToolPdf, HeadingFieldsFromTheSettingsOnTheProgramsPage)
{
    // The test run's home folder (the test support points HOME and XDG there); the tool started
    // below inherits it.
    const QString home = QDir::homePath();
    ASSERT_TRUE(home.contains(QStringLiteral("vantrose-test-home")) ||
                qEnvironmentVariableIsSet("VANTROSE_TEST_HOME"))
        << "the test must not write the machine's settings";
    InitIniFileNames();
    const QString userIni = UserIniFileName();
    if (!QFileInfo(userIni).absoluteFilePath().startsWith(QFileInfo(home).absoluteFilePath()))
        GTEST_SKIP() << "the per-user settings file is outside the test's home: " << qPrintable(userIni);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userIni).absolutePath()));
    {
        QFile ini(userIni);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[Vantrose 7]\r\nInitials=QX\r\n[Copy allocations]\r\nAlloc 1=Client copy\r\n");
    }
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString pdf = out.filePath(QStringLiteral("sample.pdf"));
    const QString tool = QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");
    QProcess run;
    run.start(tool, {QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"), QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(run.waitForFinished(300000)) << qPrintable(tool);
    QFile::remove(userIni);
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    // The heading's initials and first copy allocation, as the settings file gives them.
    const QStringList texts = test::TextsOfPdf(bytes);
    const auto printed = [&texts](const QString& s) {
        return std::any_of(texts.begin(), texts.end(), [&s](const QString& t) { return t.contains(s); });
    };
    EXPECT_TRUE(printed(QStringLiteral("QX"))) << "initials from the settings";
    EXPECT_TRUE(printed(QStringLiteral("Clientcopy"))) << "copy allocation from the settings";

    // Every page is the program printer's PDF page (A4 portrait).
    const QSizeF a4 = ProgramPdfPageLayout().fullRect(QPageLayout::Point).size();
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    int pages = 0;
    for (auto it = box.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); ++pages) {
        const auto m = it.next();
        EXPECT_NEAR(m.captured(1).toDouble(), a4.width(), 1.0);
        EXPECT_NEAR(m.captured(2).toDouble(), a4.height(), 1.0);
    }
    EXPECT_GT(pages, 17) << "every sheet the sample lists, each from a new page";

    // The pictures: the web openings' drawing and the embedded-document page's picture (item 17),
    // not its caption alone.
    EXPECT_GE(bytes.count("/Subtype /Image"), 2) << "the embedded page prints its picture";
}

// What the engineer wrote reaches the PDF as the tool prints it, read back with pdftotext: the
// HTML page is rendered (no tag on the paper), a project text line of about 300 characters and an
// indented one are printed whole up to their last words, and the web openings sheet of the beam
// marked for it is there.
TEST(ReportToolPdf, HtmlRenderedLongLinesWholeOpeningsSheetPrinted)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QFile sample(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray project = sample.readAll();
    const QByteArray longLine =
        "Site note: all welds to the stiffeners are 8 mm fillet welds both sides, continuous, with the "
        "top flange weld ground flush where the precast units bear on it; the fabricator submits the "
        "welding procedure for approval and records the electrode batch for every beam of the grid "
        "before delivery to Zebrafinch";
    ASSERT_GE(longLine.size(), 300);
    const QByteArray indented =
        "        Indented: the padstones under grid D are to be bedded in 1:3 mortar on the "
        "inner leaf and left to cure for seven days before the beam is set on them, "
        "packed level with steel shims no thicker than ten millimetres Kittiwake";
    // Project text item 12 with its lines not linked, so the lines print as written.
    const qsizetype item12 = project.indexOf("Item 12=");
    ASSERT_GT(item12, 0);
    const qsizetype notes = project.indexOf("\"<s>Design notes\"\r\n", item12);
    ASSERT_GT(notes, item12);
    project.insert(notes + qsizetype(std::strlen("\"<s>Design notes\"\r\n")),
                   "\"" + longLine + "\"\r\n\"" + indented + "\"\r\n");
    // The file's line count follows the two lines added, as a save would have written it.
    ASSERT_TRUE(project.contains("- END OF FILE - [742 lines written]"));
    project.replace("- END OF FILE - [742 lines written]", "- END OF FILE - [744 lines written]");
    const qsizetype link = project.indexOf("ul [link lines]=Y", item12);
    ASSERT_GT(link, item12);
    project.replace(link, qsizetype(std::strlen("ul [link lines]=Y")), "ul [link lines]=N");

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QString pdf;
    ASSERT_TRUE(PrintToPdf(out, QStringLiteral("notes"), project, pdf));
    QProcess text;
    text.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString all = QString::fromUtf8(text.readAllStandardOutput());
    const QString flat = all.simplified();

    for (const char* tag : {"<html", "<head", "<title", "<body", "<h2", "<p>", "</"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(tag), Qt::CaseInsensitive)) << tag;
    EXPECT_TRUE(flat.contains(QStringLiteral("Site contacts"))) << "the HTML page's text, rendered";
    EXPECT_TRUE(flat.contains(QString::fromLatin1(longLine).simplified())) << "the long line whole";
    EXPECT_TRUE(flat.contains(QString::fromLatin1(indented).simplified())) << "the indented line whole";
    // The web openings sheet of beam 11 (its print options include it): the openings' check.
    EXPECT_TRUE(flat.contains(QStringLiteral("WEB OPENINGS"), Qt::CaseInsensitive) ||
                flat.contains(QStringLiteral("Opening 1"), Qt::CaseInsensitive))
        << "the openings sheet";
}

// On paper too, each line a notes script writes is a line: the PDF of a beam whose notes are three
// WriteLn calls holds them on three lines, none run into the next.
TEST(ReportToolPdf, ScriptOutputLinesStayLinesOnPaper)
{
    const QString home = QDir::homePath();
    ASSERT_TRUE(home.contains(QStringLiteral("vantrose-test-home")) ||
                qEnvironmentVariableIsSet("VANTROSE_TEST_HOME"))
        << "the test must not read the machine's settings";
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString pdf = out.filePath(QStringLiteral("script.pdf"));
    QProcess run;
    run.start(
        QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report"),
        {QStringLiteral(VANTROSE_TEST_DATA_DIR "/loads/script-notes.vt7"), QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(run.waitForFinished(300000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    QStringList lines;
    for (const QString& l : QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    const qsizetype at = lines.indexOf(QStringLiteral("Span = 6 m"));
    ASSERT_GE(at, 0) << qPrintable(lines.join(QLatin1Char('\n')));
    ASSERT_LT(at + 2, lines.size());
    EXPECT_EQ(lines[at + 1], QStringLiteral("Factored R1 = 66 kN"));
    EXPECT_EQ(lines[at + 2], QStringLiteral("Max BM = 99 kNm"));
}

// Texts of the project file print as themselves, in the report, its warnings and on paper. A
// refused grade "<B>43</B>" was read as markup (the report quoted `the steel grade "43</B>"`) and
// control characters of a value or a load's name were printed raw: now "<" and what follows print
// as written and a control character by its code, in a beam's, a column's and a connection's
// refusal lines, the load table and the warnings.
TEST(ReportToolPdf, FileTextsPrintAsThemselves)
{
    const QString home = QDir::homePath();
    ASSERT_TRUE(home.contains(QStringLiteral("vantrose-test-home")) ||
                qEnvironmentVariableIsSet("VANTROSE_TEST_HOME"))
        << "the test must not read the machine's settings";
    QFile sample(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray project = sample.readAll();
    const struct {
        const char* item; // the item's header
        const char* from;
        const char* to;
        const char* printed; // as every output prints it
    } texts[] = {
        {"Item 1=", "ld2de [load desc]=Floor live", "ld2de [load desc]=<B>Fl</B>oor\x1b live<e>",
         "<B>Fl</B>oor#27 live<e>"},
        {"Item 4=", "bg [steel grade]=43",
         "bg [steel grade]=<B>4\x07"
         "3\x7f</B>",
         "steel grade \"<B>4#73#127</B>\""},
        {"Item 7=", "ag [steel grade]=43", "ag [steel grade]=<I>43\x1b<i>", "steel grade \"<I>43#27<i>\""},
        {"Item 9=", "fdg [bolt grade]=8.8", "fdg [bolt grade]=<1>8.8\x08", "bolt grade \"<1>8.8#8\""},
    };
    for (const auto& t : texts) {
        const qsizetype at = project.indexOf(t.from, project.indexOf(t.item));
        ASSERT_GE(at, 0) << t.from;
        project.replace(at, qsizetype(std::strlen(t.from)), t.to);
    }
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QString pdf, report, warnings;
    // The refused values are named in the read's warning: exit 3.
    ASSERT_TRUE(PrintToPdf(out, QStringLiteral("texts"), project, pdf, &report, &warnings, 3));
    for (const QString& s : {report, warnings}) {
        for (const char16_t c : {u'\x07', u'\x08', u'\x1b', u'\x7f', char16_t(0x2060)})
            EXPECT_FALSE(s.contains(QChar(c))) << "U+" << std::hex << int(c);
    }
    for (const auto& t : texts)
        EXPECT_TRUE(report.contains(QString::fromLatin1(t.printed))) << t.printed;
    // Each refusal is told once, in the read's warning, with its text as every output prints it.
    EXPECT_TRUE(warnings.contains(QStringLiteral("item 7 \"ag\" \"<I>43#27<i>\": the steel grade")))
        << qPrintable(warnings);
    EXPECT_FALSE(warnings.contains(QStringLiteral("Item 7: the steel grade"))) << qPrintable(warnings);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString paper = QString::fromUtf8(text.readAllStandardOutput());
    for (const auto& t : texts)
        EXPECT_TRUE(paper.contains(QString::fromLatin1(t.printed))) << t.printed;
}

// The report tool writes only what it is asked to write: with its home, settings, data, cache and
// runtime folders all empty, a run that prints a PDF, saves, and writes a QA file and an XML
// export leaves every one of those folders as it was; only the files asked for are made. Fault
// pinned: a run with --pdf on an empty home made the locator file Locations.ini (as an
// administrator the machine-wide one too) and ten folders (the project, text page, script and
// heading folders), telling "Creating text page folder" twice, though its help says nothing is
// written.
TEST(ReportToolPdf, WritesOnlyWhatItIsAskedTo)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir r(root.path());
    const QStringList folders = {
        QStringLiteral("home"),        QStringLiteral("home/.config"), QStringLiteral("home/.local/share"),
        QStringLiteral("home/.cache"), QStringLiteral("etc/xdg"),      QStringLiteral("usr/share"),
        QStringLiteral("run"),         QStringLiteral("out")};
    for (const QString& f : folders)
        ASSERT_TRUE(r.mkpath(f));
    QFile::setPermissions(r.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString project = r.filePath(QStringLiteral("out/job.vt7"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"), project));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE"),
                            r.filePath(QStringLiteral("out/job.OLE"))));
    const auto tree = [&r] {
        QStringList paths;
        for (QDirIterator it(r.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            paths << r.relativeFilePath(it.next());
        paths.sort();
        return paths;
    };
    const QStringList before = tree();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), r.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), r.filePath(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), r.filePath(QStringLiteral("home/.local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), r.filePath(QStringLiteral("home/.cache")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), r.filePath(QStringLiteral("etc/xdg")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"),
               r.filePath(QStringLiteral("usr/share")) + QStringLiteral(":/usr/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), r.filePath(QStringLiteral("run")));
    QProcess run;
    run.setProcessEnvironment(env);
    const QStringList asked = {QStringLiteral("out/job.pdf"), QStringLiteral("out/saved.vt7"),
                               QStringLiteral("out/job.csv"), QStringLiteral("out/job.qnz6")};
    run.start(QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report"),
              {project, QStringLiteral("--pdf"), r.filePath(asked.at(0)), QStringLiteral("--save"),
               r.filePath(asked.at(1)), QStringLiteral("--qa"), r.filePath(asked.at(2)),
               QStringLiteral("--xml"), r.filePath(asked.at(3))});
    ASSERT_TRUE(run.waitForFinished(300000));
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_EQ(run.exitCode(), 0) << qPrintable(err);
    EXPECT_FALSE(err.contains(QStringLiteral("Creating"))) << qPrintable(err);
    // What was made: the files asked for, and the saved project's own side file; nothing else.
    QStringList made = tree();
    for (const QString& p : before)
        made.removeAll(p);
    QStringList expected = asked;
    expected << QStringLiteral("out/saved.OLE");
    expected.sort();
    EXPECT_EQ(made, expected) << qPrintable(made.join(QLatin1Char('\n')));
    // Its help says so.
    QProcess help;
    help.start(QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report"),
               {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(60000));
    EXPECT_TRUE(
        QString::fromUtf8(help.readAllStandardOutput()).contains(QStringLiteral("nothing is written")));
}

} // namespace
} // namespace vt
