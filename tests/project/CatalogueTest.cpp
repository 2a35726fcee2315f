// The project file catalogue: the HTML page built from the project files in a folder.

#include "project/Catalogue.h"

#include "core/MainLink.h"
#include "fakes/RecordingPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vt::test
{
namespace
{

// The first lines of a project file as the program writes them: Windows-1252, CR LF; 0xE0 ("à")
// marks the project-started line, 0xE1 ("á") the last-saved line.
QByteArray ProjectBytes(const QByteArray& fields, const QByteArray& extra = {})
{
    return QByteArray("\xA1 Vantrose 7 project file created 13 Dec 2026 090000 by  [unknown]\r\n"
                      "{Version 7.0.0}\r\n"
                      "\r\n"
                      "\xE0  [project started]=1 Mar 2025 by JB\r\n"
                      "\xE1  [last saved]=13 Dec 2026 by \"KW\"\r\n"
                      "\r\n"
                      "{PROJECT DATA}\r\n"
                      "\r\n") +
           fields + QByteArray("\r\njid [ProjectId]=VT-20261213-08435\r\n") + extra +
           QByteArray("{ ITEMS }\r\n");
}

class Catalogue : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    CatalogueArgs Args(const QString& pattern, const QString& search = {})
    {
        CatalogueArgs a;
        a.mask = dir.filePath(pattern);
        a.searchText = search;
        a.today = QStringLiteral("13 Dec 2026");
        a.title = QStringLiteral("Vantrose 7 Project Files");
        a.ground = RGBColour(255, 255, 224);
        a.text = RGBColour(0, 0, 128);
        return a;
    }

    // The file names (without folder) of the listed files, in page order.
    static QStringList Listed(const QStringList& html)
    {
        QStringList names;
        for (const QString& line : html) {
            if (!line.contains(QLatin1String(": FILE: ")))
                continue;
            const qsizetype gt = line.indexOf(QLatin1String("\">")) + 2;
            names << line.mid(gt, line.indexOf(QLatin1String("</A>")) - gt);
        }
        return names;
    }

    QTemporaryDir dir;
    RecordingPrompts prompts;
};

TEST_F(Catalogue, HeadCarriesTheColoursAndFixedRules)
{
    const QStringList head = CatalogueHead(QStringLiteral("Vantrose 7 Project Files"),
                                           RGBColour(255, 255, 224), RGBColour(0, 0, 128));
    const QStringList want = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"),
        QStringLiteral("<HTML><HEAD><TITLE>Vantrose 7 Project Files</TITLE>"),
        QStringLiteral("<STYLE type=\"text/css\">"),
        QStringLiteral(
            "<!--body{ background-color: RGB(255,255,224);color: RGB(0,0,128); font-family: Arial, "
            "Helvetica, sans-serif; font-size: 9pt;}"),
        QStringLiteral("p{ font-family: Arial, Helvetica, sans-serif; font-size: 9pt;}"),
        QStringLiteral("h1{ font-family: Arial, Helvetica, sans-serif; font-size: 14pt; text-align: center; "
                       "font-weight: bold;}"),
        QStringLiteral("h2{ font-family: Arial, Helvetica, sans-serif; font-size: 12pt; text-align: center; "
                       "font-weight: bold;}"),
        QStringLiteral("h3{ font-family: Arial, Helvetica, sans-serif; font-size: 11pt; text-align: center; "
                       "font-weight: bold;}"),
        QStringLiteral("h4{ font-family: Arial, Helvetica, sans-serif; font-size: 10pt; text-align: center; "
                       "font-weight: bold;}"),
        QStringLiteral("-->"),
        QStringLiteral("</STYLE>"),
        QStringLiteral("</HEAD><BODY>"),
    };
    EXPECT_EQ(head, want);
}

TEST_F(Catalogue, WholePageOfOneProject)
{
    const QString path =
        Write(QStringLiteral("Job.vt7"), ProjectBytes("jt1 [Site address]=Unit 4\xE0, rear\r\n"
                                                      "jt2 [Job]=Warehouse extension\r\n"
                                                      "jt3 [Client]=\r\n"
                                                      "jt4 [Job number]=S-001\r\n"));
    const CatalogueResult r = BuildCatalogue(Args(QStringLiteral("*.vt7")));
    const QString mask = QDir::cleanPath(dir.path()) + QStringLiteral("/*.vt7");
    QStringList want = CatalogueHead(QStringLiteral("Vantrose 7 Project Files"), RGBColour(255, 255, 224),
                                     RGBColour(0, 0, 128));
    want << QStringLiteral("<H2>Zembrick file summary produced 13 Dec 2026</H2>")
         << QStringLiteral("<H3>File mask:  <A HREF=\"File mask:") + mask + QStringLiteral("\">") + mask +
                QStringLiteral("</A></H3>")
         << QStringLiteral("<P>Filter: None - all files catalogued</P>")
         << QStringLiteral("<P>1 files found</P>") << QStringLiteral("<HR>")
         << QStringLiteral("<P>1: FILE: <B><A HREF=\"") + QUrl::fromLocalFile(path).toString() +
                QStringLiteral("\">Job.vt7</A></B></P>")
         << QStringLiteral("<p>Project started: 1 Mar 2025 by JB</p>")
         << QStringLiteral("<p>Last saved: 13 Dec 2026 by KW</p>") // double quotes removed
         << QString::fromUtf8("<p>Site address: Unit 4\u00E0, rear</p>")
         << QStringLiteral("<p>Job: Warehouse extension</p>") << QStringLiteral("<p>Job number: S-001</p>")
         << QStringLiteral("<HR>") << QStringLiteral("</BODY></HTML>");
    EXPECT_EQ(r.html, want);
    EXPECT_EQ(r.filesFound, 1);
    EXPECT_FALSE(r.cancelled);
}

TEST_F(Catalogue, OnlyBackupsGiveNoFilesFound)
{
    Write(QStringLiteral("Job.vt~"), ProjectBytes("jt1 [Job]=Old\r\n"));
    Write(QStringLiteral("Job.vt7~"), ProjectBytes("jt1 [Job]=Old\r\n"));
    const CatalogueResult r = BuildCatalogue(Args(QStringLiteral("*.vt*")));
    EXPECT_TRUE(r.html.contains(QStringLiteral("No files found")));
    // The count goes right after the filter line, before the first rule.
    const qsizetype filter = r.html.indexOf(QStringLiteral("<P>Filter: None - all files catalogued</P>"));
    ASSERT_GE(filter, 0);
    EXPECT_EQ(r.html.value(filter + 1), QStringLiteral("<P>0 files found</P>"));
    EXPECT_EQ(r.html.value(filter + 2), QStringLiteral("<HR>"));
    EXPECT_EQ(r.html.constLast(), QStringLiteral("</BODY></HTML>"));
    EXPECT_EQ(r.filesFound, 0);
}

TEST_F(Catalogue, ProjectFileAndSearchFilters)
{
    Write(QStringLiteral("a.vt7"), ProjectBytes("jt2 [Job]=Warehouse extension\r\n"));
    Write(QStringLiteral("b.vt7"), ProjectBytes("jt2 [Job]=Garage\r\n", "bs [Section]=203x133x25 UB\r\n"));
    Write(QStringLiteral("notes.vt7"), QByteArray("A text file holding no project fields\r\n"));
    Write(QStringLiteral("c.VT7"), ProjectBytes("jt2 [Job]=Caf\xE9 roof\r\n"));
    Write(QStringLiteral("other.txt"), ProjectBytes("jt2 [Job]=Warehouse\r\n"));

    const struct {
        const char* search;
        QStringList listed;
        const char* why;
    } cases[] = {
        {"", {"a.vt7", "b.vt7", "c.VT7"}, "every file holding project fields; the mask ignores case"},
        {"WAREHOUSE", {"a.vt7"}, "the search ignores case"},
        {"wArEhOuSe eXtEnSiOn", {"a.vt7"}, "mixed case, across a blank"},
        {"203X133", {"b.vt7"}, "any text of the file counts, not only the fields"},
        {"CAF\xC3\x89", {"c.VT7"}, "a Windows-1252 letter upper-cased (0xE9 in the file)"},
        {"holding", {}, "a file without project fields is never listed"},
        {"steel", {}, "no file holds the text"},
    };
    for (const auto& c : cases) {
        const CatalogueResult r = BuildCatalogue(Args(QStringLiteral("*.vt7"), QString::fromUtf8(c.search)));
        EXPECT_EQ(Listed(r.html), c.listed) << c.why;
        EXPECT_EQ(r.filesFound, c.listed.size()) << c.why;
        const QString filter = c.search[0] == 0
                                   ? QStringLiteral("<P>Filter: None - all files catalogued</P>")
                                   : QStringLiteral("<P>Filter: Files containing \"") +
                                         QString::fromUtf8(c.search) + QStringLiteral("\" only</P>");
        EXPECT_TRUE(r.html.contains(filter)) << c.why;
        EXPECT_TRUE(r.html.contains(QStringLiteral("<P>%1 files found</P>").arg(c.listed.size()))) << c.why;
        EXPECT_EQ(r.html.contains(QStringLiteral("No files found")), false)
            << c.why; // files matched the mask
    }
}

TEST_F(Catalogue, ProjectWithEmptyFieldsIsListedWithItsDatesOnly)
{
    Write(QStringLiteral("Empty.vt7"), ProjectBytes("jt1 [Site address]=\r\n"
                                                    "jt2 [Job]=\r\n"
                                                    "jt3 [Client]=\r\n"
                                                    "jt4 [Job number]=\r\n"));
    const CatalogueResult r = BuildCatalogue(Args(QStringLiteral("*.vt7")));
    ASSERT_EQ(Listed(r.html), QStringList{QStringLiteral("Empty.vt7")});
    qsizetype at = -1;
    for (qsizetype i = 0; i < r.html.size(); ++i)
        if (r.html.at(i).startsWith(QLatin1String("<P>1: FILE: ")))
            at = i;
    ASSERT_GE(at, 0);
    EXPECT_EQ(r.html.mid(at + 1), (QStringList{QStringLiteral("<p>Project started: 1 Mar 2025 by JB</p>"),
                                               QStringLiteral("<p>Last saved: 13 Dec 2026 by KW</p>"),
                                               QStringLiteral("<HR>"), QStringLiteral("</BODY></HTML>")}));
}

TEST_F(Catalogue, FieldLinesFourToSixteen)
{
    // Lines are counted from 1; only 4 to 16 are read.
    QStringList lines(20, QStringLiteral("x"));
    lines[2] = QStringLiteral("jt0 [Line three]=not read");
    lines[3] = QStringLiteral("   jt1 [Line four]=read, leading blanks removed");
    lines[9] = QStringLiteral("jt5 [Quoted]=\"12\" wide");
    lines[10] = QStringLiteral("jt6 no brackets]=kept whole");
    lines[11] = QStringLiteral("jt7 [Odd]=a]=b");
    lines[12] = QString(QChar(0x00E0)) + QStringLiteral(" no equals sign");
    lines[15] = QStringLiteral("jt9 [Line sixteen]=read");
    lines[16] = QStringLiteral("jt10 [Line seventeen]=not read");
    EXPECT_EQ(CatalogueFileFields(lines),
              (QStringList{QStringLiteral("<p>Line four: read, leading blanks removed</p>"),
                           QStringLiteral("<p>Quoted: 12 wide</p>"),
                           QStringLiteral("<p>jt6 no brackets: kept whole</p>"),
                           QStringLiteral("<p>Odd: a]=b</p>"), QStringLiteral("<p>Line sixteen: read</p>")}));
    // A file shorter than 16 lines is read to its end.
    EXPECT_EQ(CatalogueFileFields(lines.mid(0, 4)),
              QStringList{QStringLiteral("<p>Line four: read, leading blanks removed</p>")});
    EXPECT_TRUE(CatalogueFileFields({}).isEmpty());
}

// Field values, file names, the mask and the search text are text, never markup: "<b>" or "</P>"
// in a project field once broke the page.
TEST_F(Catalogue, TextFromFilesAndUserIsEscaped)
{
    QDir(dir.path()).mkdir(QStringLiteral("a&b <x>"));
    const QString name = QStringLiteral("a&b <x>/Job #1 & \"<b>\".vt7");
    const QString path = Write(name, ProjectBytes("jt1 [Site <i>]=<b>&\r\n"
                                                  "jt2 [Job]=</P></BODY>\r\n"));
    CatalogueArgs a = Args(QStringLiteral("a&b <x>/*.vt7"), QStringLiteral("<b>&"));
    const CatalogueResult r = BuildCatalogue(a);
    const QString page = r.html.join(QLatin1Char('\n'));
    EXPECT_TRUE(r.html.contains(QStringLiteral("<p>Site &lt;i&gt;: &lt;b&gt;&amp;</p>")));
    EXPECT_TRUE(r.html.contains(QStringLiteral("<p>Job: &lt;/P&gt;&lt;/BODY&gt;</p>")));
    EXPECT_TRUE(r.html.contains(QStringLiteral("<P>Filter: Files containing \"&lt;b&gt;&amp;\" only</P>")));
    EXPECT_TRUE(page.contains(QStringLiteral("\">Job #1 &amp; &quot;&lt;b&gt;&quot;.vt7</A></B></P>")));
    EXPECT_TRUE(page.contains(QStringLiteral("a&amp;b &lt;x&gt;/*.vt7</A></H3>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>&")));
    EXPECT_EQ(page.count(QStringLiteral("</BODY>")), 1);

    // The link address is the file's URL: it reads back as the file, blanks, "#" and all.
    const qsizetype at = page.indexOf(QStringLiteral("<A HREF=\"file:"));
    ASSERT_GE(at, 0);
    const qsizetype from = at + 9;
    QString href = page.mid(from, page.indexOf(QLatin1Char('"'), from) - from);
    href.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    EXPECT_FALSE(href.contains(QLatin1Char(' ')));
    EXPECT_FALSE(href.contains(QLatin1Char('#')));
    EXPECT_EQ(QUrl(href).toLocalFile(), path);
}

TEST_F(Catalogue, SeveralMasksListEachFileOnceSorted)
{
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    Write(QStringLiteral("b.vt7"), ProjectBytes("jt1 [Job]=B\r\n"));
    Write(QStringLiteral("a.vt5"), ProjectBytes("jt1 [Job]=A\r\n"));
    Write(QStringLiteral("sub/c.vt7"), ProjectBytes("jt1 [Job]=C\r\n"));
    QDir(dir.path()).mkdir(QStringLiteral("folder.vt7")); // a folder matching the mask is no file
    CatalogueArgs a = Args(QStringLiteral("*.vt7"));
    a.mask += QStringLiteral("; ") + dir.filePath(QStringLiteral("*.vt5")) + QStringLiteral(",") +
              dir.filePath(QStringLiteral("b.*")) + QStringLiteral(";;") +
              dir.filePath(QStringLiteral("sub/*.vt7"));
    const CatalogueResult r = BuildCatalogue(a);
    EXPECT_EQ(Listed(r.html),
              (QStringList{QStringLiteral("a.vt5"), QStringLiteral("b.vt7"), QStringLiteral("c.vt7")}));
    const QString root = QDir::cleanPath(dir.path());
    const QString expanded = root + QStringLiteral("/*.vt7;") + root + QStringLiteral("/*.vt5;") + root +
                             QStringLiteral("/b.*;") + root + QStringLiteral("/sub/*.vt7");
    EXPECT_TRUE(r.html.contains(QStringLiteral("<H3>File mask:  <A HREF=\"File mask:") + expanded +
                                QStringLiteral("\">") + expanded + QStringLiteral("</A></H3>")));
}

TEST_F(Catalogue, ProgressPerFileAndUnreadableFilesLeftOut)
{
    Write(QStringLiteral("a.vt7"), ProjectBytes("jt1 [Job]=A\r\n"));
    Write(QStringLiteral("b.vt7"), ProjectBytes("jt1 [Job]=B\r\n"));
    Write(QStringLiteral("c.vt7"), ProjectBytes("jt1 [Job]=C\r\n"));
    MainLink link;
    MainLink::setCurrent(&link);
    std::vector<std::pair<MsgParam, MsgParam>> progress;
    link.setHandler(Msg::wmSetProgress, [&progress](MsgParam w, MsgParam l) -> MsgResult {
        progress.emplace_back(w, l);
        return 0;
    });
    CatalogueArgs a = Args(QStringLiteral("*.vt7"));
    QStringList read;
    a.readFile = [&read](const QString& path) -> std::optional<QByteArray> {
        read << QFileInfo(path).fileName();
        if (path.endsWith(QLatin1String("b.vt7")))
            return std::nullopt;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    };
    const CatalogueResult r = BuildCatalogue(a);
    MainLink::setCurrent(nullptr);
    EXPECT_EQ(read, (QStringList{QStringLiteral("a.vt7"), QStringLiteral("b.vt7"), QStringLiteral("c.vt7")}));
    EXPECT_EQ(progress, (std::vector<std::pair<MsgParam, MsgParam>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(Listed(r.html), (QStringList{QStringLiteral("a.vt7"), QStringLiteral("c.vt7")}));
    EXPECT_TRUE(r.html.contains(QStringLiteral("<p>Job: C</p>")));
    EXPECT_TRUE(r.html.contains(QStringLiteral("<P>2: FILE: <B><A HREF=\"") +
                                QUrl::fromLocalFile(dir.filePath(QStringLiteral("c.vt7"))).toString() +
                                QStringLiteral("\">c.vt7</A></B></P>"))); // numbered as listed
    // "Please wait" while it works, removed at the end.
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.front().title, QStringLiteral("Please wait"));
    EXPECT_EQ(prompts.flashKills, 1);
}

TEST_F(Catalogue, OptionsDialog)
{
    Write(QStringLiteral("a.vt7"), ProjectBytes("jt1 [Job]=Alpha\r\n"));
    Write(QStringLiteral("b.vt7"), ProjectBytes("jt1 [Job]=Beta\r\n"));

    // Cancelled: the head alone, mask and search text as they were, nothing read.
    CatalogueArgs a = Args(QStringLiteral("*.vt7"));
    QString askedMask;
    a.ask = [&askedMask](QString& mask, QString& search) {
        askedMask = mask;
        mask = QStringLiteral("changed");
        search = QStringLiteral("changed");
        return false;
    };
    a.readFile = [](const QString&) -> std::optional<QByteArray> {
        ADD_FAILURE() << "a cancelled catalogue reads no file";
        return std::nullopt;
    };
    CatalogueResult r = BuildCatalogue(a);
    EXPECT_EQ(askedMask, a.mask);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.html, CatalogueHead(a.title, a.ground, a.text));
    EXPECT_EQ(r.mask, a.mask);
    EXPECT_TRUE(r.searchText.isEmpty());
    EXPECT_TRUE(prompts.shown.empty());

    // OK: the page is built with what the dialog holds, which comes back to be kept.
    CatalogueArgs b = Args(QStringLiteral("*.vt7"));
    const QString onlyB = dir.filePath(QStringLiteral("b.*"));
    b.ask = [&onlyB](QString& mask, QString& search) {
        mask = onlyB;
        search = QStringLiteral("beta");
        return true;
    };
    r = BuildCatalogue(b);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.mask, onlyB);
    EXPECT_EQ(r.searchText, QStringLiteral("beta"));
    EXPECT_EQ(Listed(r.html), QStringList{QStringLiteral("b.vt7")});
    EXPECT_TRUE(r.html.contains(QStringLiteral("<P>Filter: Files containing \"beta\" only</P>")));
}

TEST_F(Catalogue, MissingFolderAndEmptyMask)
{
    for (const QString& mask :
         {dir.filePath(QStringLiteral("none/*.vt7")), QString(), QStringLiteral(" ; , ")}) {
        CatalogueArgs a = Args(QString());
        a.mask = mask;
        const CatalogueResult r = BuildCatalogue(a);
        EXPECT_TRUE(r.html.contains(QStringLiteral("No files found"))) << mask.toStdString();
        EXPECT_TRUE(r.html.contains(QStringLiteral("<P>0 files found</P>"))) << mask.toStdString();
    }
}

TEST_F(Catalogue, KeptOptions)
{
    SetCatalogueFileMask(QStringLiteral("/projects/*.vt7"));
    EXPECT_EQ(KeptCatalogueOptions().mask, QStringLiteral("/projects/*.vt7"));
    KeptCatalogueOptions() = {};
}

} // namespace
} // namespace vt::test
