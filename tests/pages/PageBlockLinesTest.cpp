// Every line of a page's block in a project file of the current form is read as the file says,
// or named in the read's warning, and written back by the save: the project text and HTML pages,
// a user text page and the embedded-document page of the shipped sample, read with their lines
// changed one at a time (a ";" and another key after the value, a key of the page's letters it
// does not take, 0, empty, the line deleted), then saved and compared with the file as read.
// Command lines ("x", "*") in a block are never run and never lost; a linked file that cannot be
// found is named and kept; a save under a new name takes every stored document along.
#include "../shell/SampleReadFixture.h"

#include "pages/OLEItem.h"
#include "pages/TextPage.h"
#include "platform/CompoundFile.h"
#include "project/FileKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace page_block_lines
{

const QString kShippedSide = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE");

QStringList SampleLines()
{
    return ReadShippedSample().split(QStringLiteral("\r\n"));
}

// The lines a save writes of itself (its rules and comments, header, date saved and end-of-file
// line) are left out of a comparison.
QStringList WithoutOwnLines(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        if (!(l.isEmpty() || l.startsWith(QLatin1Char('{')) || l.startsWith(QChar(0xA1)) ||
              l.startsWith(QChar(0xE1)) || l.startsWith(QStringLiteral("- END OF FILE"))))
            out << l;
    return out;
}

// The file's end-of-file line counts its lines as they now are.
QStringList Counted(QStringList lines)
{
    static const QRegularExpression end(QStringLiteral("^- END OF FILE - \\[\\d+ lines written\\]$"));
    for (QString& l : lines)
        if (end.match(l).hasMatch())
            l = QStringLiteral("- END OF FILE - [%1 lines written]").arg(lines.size() - 1);
    return lines;
}

// The index of the line of item `item`'s block that begins with `start`; -1 when none.
int LineOf(const QStringList& lines, int item, const QString& start)
{
    const QString header = QStringLiteral("Item %1=").arg(item);
    int i = 0;
    while (i < lines.size() && !lines.at(i).startsWith(header))
        ++i;
    for (++i; i < lines.size() && !lines.at(i).startsWith(QLatin1Char('{')); ++i)
        if (lines.at(i).startsWith(start))
            return i;
    return -1;
}

// The lines of item `item`'s block, its header apart.
QStringList BlockOf(const QStringList& lines, int item)
{
    const int head = LineOf(lines, item, QString()) - 1;
    QStringList out;
    for (int i = head + 1; head >= 0 && i < lines.size() && !lines.at(i).startsWith(QLatin1Char('{')); ++i)
        if (!lines.at(i).isEmpty())
            out << lines.at(i);
    return out;
}

class PageBlockLines : public SampleReadTest
{
protected:
    void SetUp() override
    {
        SampleReadTest::SetUp();
        link.setHandler(Msg::wmGetProjectFilePath, [this](MsgParam, MsgParam) -> MsgResult {
            SetMsgStr(projectPath);
            return 0;
        });
        // A user text page's own file.
        QFile txt(dir.filePath(QStringLiteral("notes.txt")));
        ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
        txt.write("First line\r\nSecond line\r\n");
    }

    struct Outcome {
        bool read = false;
        QString problem;  // the read's warning (exit status 3 of the report tool), empty when whole
        QStringList told; // what it names
        QStringList saved;
    };

    // Writes the lines as case.vt7 beside a copy of the sample's side file (unless `side` is
    // false; `sideBytes` when given are the side file's), reads it as the program opens a project,
    // and saves it as saved.vt7.
    Outcome readAndSave(const QStringList& lines, bool side = true, const QByteArray* sideBytes = nullptr)
    {
        Outcome o;
        const QString path = dir.filePath(QStringLiteral("case.vt7"));
        projectPath = path;
        const bool written = WriteProjectText(path, Counted(lines).join(QStringLiteral("\r\n")));
        QFile::remove(dir.filePath(QStringLiteral("case.OLE")));
        if (sideBytes) {
            QFile f(dir.filePath(QStringLiteral("case.OLE")));
            if (f.open(QIODevice::WriteOnly))
                f.write(*sideBytes);
        } else if (side) {
            QFile::copy(kShippedSide, dir.filePath(QStringLiteral("case.OLE")));
        }
        o.read = written && readFile(path);
        if (!o.read)
            return o;
        items.RefreshAll();
        const ProjectReadCheck& check = LastProjectReadCheck();
        o.problem = check.Problem();
        o.told << check.ignored << check.unread << check.missing << check.refused;
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        QFile::remove(saved);
        QFile::remove(dir.filePath(QStringLiteral("saved.OLE")));
        if (items.SaveFile(saved)) {
            QFile f(saved);
            if (f.open(QIODevice::ReadOnly))
                o.saved = DecodeCp1252(f.readAll()).split(QStringLiteral("\r\n"));
        }
        return o;
    }

    // The sample with item `item`'s block replaced by `block` (its header first).
    static QStringList withBlock(QStringList lines, int item, const QStringList& block)
    {
        const int head = LineOf(lines, item, QString()) - 1;
        int end = head + 1;
        while (!lines.at(end).isEmpty())
            ++end;
        lines.remove(head, end - head);
        for (qsizetype k = 0; k < block.size(); ++k)
            lines.insert(head + k, block.at(k));
        return lines;
    }
    // The sample with item 12 made a user text page that reads notes.txt beside the project.
    QStringList withUserTextPage(const QStringList& base, int item) const
    {
        return withBlock(base, item,
                         {QStringLiteral("Item %1=User text page").arg(item),
                          QStringLiteral("uf [source file]=") + dir.filePath(QStringLiteral("notes.txt")),
                          QStringLiteral("u# [Unique ID]=%1").arg(2000 + item),
                          QStringLiteral("ul [link lines]=N"), QStringLiteral("up [print ops]=256")});
    }
    // The embedded-document page linked to notes.txt, or holding no document, with the lines the
    // sample's page does not write.
    QStringList withLinkedPage(const QStringList& base, int item) const
    {
        return withBlock(base, item,
                         {QStringLiteral("Item %1=X (OLE object)").arg(item),
                          QStringLiteral("x# [Unique ID]=%1").arg(2000 + item),
                          QStringLiteral("xj [description]=Notes"),
                          QStringLiteral("xf [linked file]=") + dir.filePath(QStringLiteral("notes.txt")),
                          QStringLiteral("xn [stored object number]=5"),
                          QStringLiteral("xh [print heading]=N"), QStringLiteral("xs [display size]=Clip"),
                          QStringLiteral("xp [print]=Page"), QStringLiteral("xo [print ops]=0")});
    }
    static QStringList withEmptyPage(const QStringList& base, int item)
    {
        return withBlock(base, item,
                         {QStringLiteral("Item %1=X (OLE object)").arg(item),
                          QStringLiteral("x# [Unique ID]=%1").arg(2000 + item),
                          QStringLiteral("xj [description]="), QStringLiteral("xm [no object]=-1"),
                          QStringLiteral("xh [print heading]=Y"), QStringLiteral("xs [display size]=Stretch"),
                          QStringLiteral("xp [print]=Client"), QStringLiteral("xo [print ops]=257")});
    }

    QString projectPath;
};

// "x" (which would end the program), "*" and "þ" (which would read another file) are command
// lines: in a project file they are never run, and they are named. In a page's block, or in the
// project's lines, they stay where the file holds them and the save writes them back: byte for
// byte where they end their block, which is where the save puts every line no reader took.
TEST_F(PageBlockLines, CommandLinesStayWithTheirBlockAndAreSavedBack)
{
    const struct {
        int item; // 0: the project's lines
        const char* before;
        const char* line;
    } cases[] = {
        {12, "\r\n\r\n{=====", "xj [description]=Moved"},
        {13, "\r\n\r\n{=====", "x"},
        {17, "\r\n\r\n{=====", "*other.vt7"},
        {0, "\r\n\r\n{ ITEMS }", "\u00FEother.vt7"},
    };
    for (const auto& c : cases) {
        QStringList lines = SampleLines();
        int at = c.item > 0 ? LineOf(lines, c.item, QString()) : lines.indexOf(QStringLiteral("{ ITEMS }"));
        ASSERT_GE(at, 0);
        // The end of the block: the last line before its blank line.
        while (!lines.at(at).isEmpty())
            ++at;
        lines.insert(at, QString::fromUtf8(c.line));
        const Outcome o = readAndSave(lines);
        ASSERT_TRUE(o.read) << c.line;
        EXPECT_FALSE(o.problem.isEmpty()) << c.line;
        EXPECT_TRUE(o.told.contains(QString::fromUtf8(c.line))) << c.line << "\n"
                                                                << o.told.join('\n').toStdString();
        EXPECT_EQ(WithoutOwnLines(o.saved), WithoutOwnLines(lines)) << c.line;
    }
    // In the middle of a text page's lines the line stays in the page's block (after its own
    // lines, as every line no reader took), and the page's text is as the file holds it.
    QStringList lines = SampleLines();
    const int at = LineOf(lines, 12, QStringLiteral("\"and 1.6"));
    ASSERT_GT(at, 0);
    lines.insert(at, QStringLiteral("x [quit]=Y"));
    const Outcome o = readAndSave(lines);
    ASSERT_TRUE(o.read);
    QStringList block = BlockOf(o.saved, 12);
    QStringList expected = BlockOf(lines, 12);
    EXPECT_EQ(block.last(), QStringLiteral("x [quit]=Y"));
    block.sort();
    expected.sort();
    EXPECT_EQ(block.join('\n').toStdString(), expected.join('\n').toStdString());
    const auto* page = dynamic_cast<const TTextPage*>(items.ItemId(12));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Lines().join('\n').contains(QStringLiteral("quit")));
    EXPECT_EQ(page->Lines().size(), 10);
}

// The same through the report tool: exit status 3, the lines named on standard error, and the
// saved file byte for byte the file as read apart from the save's own lines.
TEST_F(PageBlockLines, ReportToolSavesCommandLinesBack)
{
    QStringList lines = SampleLines();
    for (int item : {12, 13}) {
        int at = LineOf(lines, item, QStringLiteral("up [print ops]"));
        ASSERT_GT(at, 0);
        lines.insert(at + 1, QStringLiteral("x%1 [x]=1").arg(item));
    }
    lines = Counted(lines);
    const QString path = dir.filePath(QStringLiteral("tool.vt7"));
    ASSERT_TRUE(WriteProjectText(path, lines.join(QStringLiteral("\r\n"))));
    // (WriteProjectText puts the sample's side file beside it.)
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("tool.OLE"))));
    const QString saved = dir.filePath(QStringLiteral("tool-saved.vt7"));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--save"), saved});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    EXPECT_TRUE(run.err.contains("x12 [x]=1")) << run.err.constData();
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList back = DecodeCp1252(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(WithoutOwnLines(back), WithoutOwnLines(lines));
}

// "xf" names a linked file. One that exists is linked and saved as read; one that cannot be
// found is named (never dropped without a word), the page shows no document (not the stream its
// number names, which a linked page does not own), and the save writes the name back.
TEST_F(PageBlockLines, LinkedFileIsUsedOrNamedAndAlwaysSavedBack)
{
    const QString present = dir.filePath(QStringLiteral("notes.txt"));
    for (const QString& file : {present, dir.filePath(QStringLiteral("gone/plan.pdf")), QString()}) {
        QStringList lines = SampleLines();
        const int at = LineOf(lines, 17, QStringLiteral("xn "));
        ASSERT_GT(at, 0);
        lines.insert(at, QStringLiteral("xf [linked file]=") + file);
        const Outcome o = readAndSave(lines);
        ASSERT_TRUE(o.read) << file.toStdString();
        const auto* page = dynamic_cast<const TOLEItem*>(items.ItemId(17));
        ASSERT_NE(page, nullptr);
        if (file == present) {
            EXPECT_TRUE(o.problem.isEmpty()) << o.problem.toStdString();
            EXPECT_EQ(page->Kind(), DocKind::Linked);
        } else {
            EXPECT_FALSE(o.problem.isEmpty()) << file.toStdString();
            EXPECT_TRUE(o.told.join('\n').contains(QStringLiteral("item 17 \"xf\"")))
                << o.problem.toStdString();
            EXPECT_FALSE(page->HasObject());
        }
        EXPECT_EQ(WithoutOwnLines(o.saved), WithoutOwnLines(lines)) << file.toStdString();
    }
}

// A save under a new name writes the new side file with every document the old one held: also
// the one of a page whose number line is missing (the page holds no document, as its read named),
// so that correcting the line finds it again. A document the old side file never held is said.
TEST_F(PageBlockLines, SaveUnderANewNameTakesEveryStoredDocumentAlong)
{
    CompoundFile shipped;
    ASSERT_TRUE(shipped.Open(kShippedSide, CompoundOpen::ReadOnly));
    const QStringList names = shipped.ElementNames();
    ASSERT_FALSE(names.isEmpty());

    for (const bool lineMissing : {false, true}) {
        QStringList lines = SampleLines();
        if (lineMissing)
            lines.removeAt(LineOf(lines, 17, QStringLiteral("xn ")));
        const Outcome o = readAndSave(lines);
        ASSERT_TRUE(o.read);
        EXPECT_EQ(o.problem.isEmpty(), !lineMissing);
        CompoundFile side;
        ASSERT_TRUE(side.Open(dir.filePath(QStringLiteral("saved.OLE")), CompoundOpen::ReadOnly))
            << lineMissing;
        EXPECT_EQ(side.ElementNames(), names) << lineMissing;
        for (const QString& n : names)
            EXPECT_EQ(side.ReadStream(n), shipped.ReadStream(n)) << n.toStdString();
        EXPECT_EQ(shownHolding(QStringLiteral("could not write every embedded document")), 0);
    }

    // Read without its side file: the page keeps its number (named on reading), and the save
    // under a new name says the document is not written beside it.
    prompts.shown.clear();
    const Outcome o = readAndSave(SampleLines(), false);
    ASSERT_TRUE(o.read);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("saved.OLE"))));
    EXPECT_EQ(shownHolding(QStringLiteral("item 17's stored object 2")), 1);
    EXPECT_EQ(WithoutOwnLines(o.saved), WithoutOwnLines(SampleLines()));
}

// A side file that is missing, empty, cut short or noisy is named in the read's warning (exit 3 of
// the report tool), and the page's number line is saved as read, so that putting the good side
// file back shows the document again. Fault pinned: a damaged side file was told on standard error
// only (exit 0, the read whole), and the save wrote "xm [no object]=2" for "xn [stored object
// number]=2": the link to the document was gone.
TEST_F(PageBlockLines, ADamagedSideFileIsNamedAndTheDocumentsNumberKept)
{
    QFile good(kShippedSide);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    ASSERT_GT(bytes.size(), 1024);
    QByteArray noise(bytes.size(), '\0'), noisyMiddle = bytes;
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    for (qsizetype i = bytes.size() / 3; i < bytes.size() * 2 / 3; ++i)
        noisyMiddle[i] = char((i * 31) % 253);
    const QString number = QStringLiteral("xn [stored object number]=2");
    ASSERT_TRUE(SampleLines().contains(number));
    const struct {
        const char* what;
        std::optional<QByteArray> side; // none: missing
    } cases[] = {{"missing", std::nullopt},
                 {"empty", QByteArray()},
                 {"cut short", bytes.left(bytes.size() / 2)},
                 {"noise", noise},
                 {"noise in its middle", noisyMiddle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = readAndSave(SampleLines(), false, c.side ? &*c.side : nullptr);
        ASSERT_TRUE(o.read);
        TOLEItem* page = dynamic_cast<TOLEItem*>(items.ItemId(17));
        ASSERT_NE(page, nullptr);
        if (page->HasObject()) {
            // Noise inside a stream of a compound file still read: the document bytes as stored.
            EXPECT_TRUE(o.problem.isEmpty()) << qPrintable(o.problem);
        } else {
            EXPECT_TRUE(o.problem.contains(QStringLiteral("item 17 \"xn\" \"2\"")) &&
                        o.problem.contains(QStringLiteral("side file")))
                << qPrintable(o.problem);
        }
        EXPECT_TRUE(o.saved.contains(number));
        // The good side file put back beside the save: the document shows again.
        QFile::remove(dir.filePath(QStringLiteral("saved.OLE")));
        ASSERT_TRUE(QFile::copy(kShippedSide, dir.filePath(QStringLiteral("saved.OLE"))));
        projectPath = dir.filePath(QStringLiteral("saved.vt7"));
        ASSERT_TRUE(readFile(projectPath));
        EXPECT_TRUE(LastProjectReadCheck().Problem().isEmpty())
            << qPrintable(LastProjectReadCheck().Problem());
        page = dynamic_cast<TOLEItem*>(items.ItemId(17));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->HasObject());
    }
    // The report tool names it too, with exit 3.
    const QString path = dir.filePath(QStringLiteral("tool.vt7"));
    ASSERT_TRUE(WriteProjectText(path, SampleLines().join(QStringLiteral("\r\n"))));
    {
        QFile f(dir.filePath(QStringLiteral("tool.OLE")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.left(bytes.size() / 2));
    }
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--item"), QStringLiteral("17")});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    EXPECT_TRUE(run.err.contains("item 17 \"xn\" \"2\"")) << run.err.constData();
}

// Every key line of every page kind, changed one way at a time: read as the file says or named,
// and the save writes the page's block back with every line of the file's (those the page owns
// apart: a line the file lacks is written again once named).
TEST_F(PageBlockLines, EveryPageKeySweep)
{
    struct Page {
        int item;
        QStringList lines;
    };
    // The sample's pages alone (a sweep of seconds): the project text, HTML and embedded-document
    // pages become items 1, 2 and 3.
    const Outcome sample = readAndSave(SampleLines());
    ASSERT_TRUE(sample.read);
    for (int i = items.ItemCount() - 1; i >= 0; --i)
        if (const TItemTypes kind = items.GetItem(i)->What(); kind != PTP && kind != UTP && kind != OLE) {
            ASSERT_TRUE(items.FreeAndDelete(i)) << i;
        }
    ASSERT_EQ(items.ItemCount(), 3);
    const QString pagesPath = dir.filePath(QStringLiteral("pages.vt7"));
    ASSERT_TRUE(items.SaveFile(pagesPath));
    QFile pagesFile(pagesPath);
    ASSERT_TRUE(pagesFile.open(QIODevice::ReadOnly));
    const QStringList base = DecodeCp1252(pagesFile.readAll()).split(QStringLiteral("\r\n"));
    {
        const Outcome whole = readAndSave(base);
        ASSERT_TRUE(whole.read);
        EXPECT_TRUE(whole.problem.isEmpty()) << whole.problem.toStdString();
        EXPECT_EQ(WithoutOwnLines(whole.saved), WithoutOwnLines(base));
    }
    const std::vector<Page> pages = {{1, base},
                                     {2, base},
                                     {3, base},
                                     {1, withUserTextPage(base, 1)},
                                     {3, withLinkedPage(base, 3)},
                                     {3, withEmptyPage(base, 3)}};
    for (const Page& page : pages) {
        const QStringList block = BlockOf(page.lines, page.item);
        ASSERT_GE(block.size(), 4) << page.item;
        const QChar letter = page.item == 3 ? QLatin1Char('x') : QLatin1Char('u');
        for (const QString& keyLine : block) {
            // Of the text lines, the first and those the older quoted form would change.
            if (keyLine.startsWith(QLatin1Char('"')) &&
                keyLine != block.at(block.indexOf(QStringLiteral("\u00AE [start over]")) + 1) &&
                !keyLine.startsWith(QStringLiteral("\"#")) && !keyLine.startsWith(QStringLiteral("\"!")))
                continue;
            const int at = page.lines.indexOf(keyLine);
            ASSERT_GE(at, 0);
            const qsizetype eq = keyLine.indexOf(QLatin1Char('='));
            const bool quoted = keyLine.startsWith(QLatin1Char('"'));
            const QString head = eq > 0 ? keyLine.left(eq + 1) : QString();
            // Another key of the same block after a ";", a key the kind does not take, 0, empty.
            QStringList variants;
            if (quoted)
                variants << keyLine.chopped(1) + QStringLiteral("; ul [link lines]=Y\"");
            else if (eq > 0)
                variants << keyLine + QStringLiteral("; ") + letter + QStringLiteral("p [print]=7")
                         << head + QLatin1Char('0') << head;
            // An extra line, inserted after this one; and this line deleted.
            const QString sibling = QString(letter) + QStringLiteral("q [not a key]=7");
            for (int v = 0; v < variants.size() + 2; ++v) {
                QStringList lines = page.lines;
                QString what;
                if (v < variants.size()) {
                    lines[at] = variants.at(v);
                    what = variants.at(v);
                } else if (v == variants.size()) {
                    lines.insert(at + 1, sibling);
                    what = keyLine + QStringLiteral(" + ") + sibling;
                } else {
                    lines.removeAt(at);
                    what = QStringLiteral("deleted ") + keyLine;
                }
                const Outcome o = readAndSave(lines);
                const std::string name = QStringLiteral("item %1: %2").arg(page.item).arg(what).toStdString();
                ASSERT_TRUE(o.read) << name;
                QStringList in = BlockOf(lines, page.item);
                QStringList out = BlockOf(o.saved, page.item);
                const bool deleted = v == variants.size() + 1;
                if (o.problem.isEmpty()) {
                    // Read whole as the file says: saved in the order the file holds.
                    EXPECT_EQ(out.join('\n').toStdString(), in.join('\n').toStdString()) << name;
                    // A line deleted that nothing names is one the page may do without (a text
                    // line, the literal-lines mark the lines do not need).
                    continue;
                }
                // Named: every line of the file is saved back (a line no reader took after the
                // page's own lines); the save adds at most the line the file lacked.
                if (!deleted) {
                    QStringList sortedIn = in;
                    QStringList sortedOut = out;
                    sortedIn.sort();
                    sortedOut.sort();
                    EXPECT_EQ(sortedOut.join('\n').toStdString(), sortedIn.join('\n').toStdString()) << name;
                }
                for (const QString& l : std::as_const(in))
                    EXPECT_TRUE(out.contains(l)) << name << ": lost \"" << l.toStdString() << "\"\n"
                                                 << out.join('\n').toStdString();
                for (const QString& l : std::as_const(out))
                    EXPECT_TRUE(in.contains(l) || (deleted && WholeFileKey(l) == WholeFileKey(keyLine)) ||
                                (deleted && l.startsWith(QStringLiteral("xm "))))
                        << name << ": added \"" << l.toStdString() << "\"";
            }
        }
    }
}

} // namespace page_block_lines
