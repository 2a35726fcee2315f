// Text pages headless: the project-file block and its round trip (project text comes back exactly),
// older stored lines, the lines shown with linked paragraphs, names, print options, XML, QA and
// summary lines, user text files in their encodings, and saving and converting with scripted
// answers and temporary files.
#include "pages/TextPage.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/ReadProject.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SavedSettings.h"
#include "platform/Xml.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/UserTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <span>

using namespace vt;
using namespace vt::test;

namespace
{

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class TextPages : public SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        clock.setNow(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)));
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        RegisterPageKinds(registry);
        MainLink::setCurrent(&link);
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        MainLink::setCurrent(nullptr);
        SavedSettingsTest::TearDown();
    }

    TTextPage* add(TItemTypes kind, const QStringList& lines = {})
    {
        auto* p = dynamic_cast<TTextPage*>(items.CreateItem(kind));
        EXPECT_NE(p, nullptr) << qPrintable(items.LastCreateError());
        if (p)
            p->CoreText() = lines;
        return p;
    }
    TTextPage* page(int index) const { return dynamic_cast<TTextPage*>(items.GetItem(index)); }
    bool readInto(const QString& path) { return vt::test::ReadProjectInto(items, path); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Feeds one project line to the page as the reader does; what the page leaves of it.
    static QString feed(TTextPage* p, const QString& line)
    {
        QString l = line;
        p->Process(l);
        return l;
    }

    QTemporaryDir dir;
    FakeClock clock;
    RecordingPrompts prompts;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
};

// ---- project file ------------------------------------------------------------------------------------

// Lines the older quoted form would change (a "#" or "€" start read as tab stops, "¬" read as "`",
// quotes at the ends trimmed) come back exactly, with ";" and an empty line, through save, read
// and save again, byte for byte.
TEST_F(TextPages, ProjectTextRoundTripIsExactAndByteIdentical)
{
    const QStringList lines = {
        QStringLiteral("#1 pier"),    QString(QChar(0x20AC)) + QStringLiteral("5"),
        QStringLiteral("\"quoted\""), QStringLiteral("<*> ") + QChar(0x00AC) + QStringLiteral("<->"),
        QStringLiteral("a;b"),        QString(),
        QStringLiteral("!4,-8"),      QStringLiteral("  indented and trailing  ")};
    add(PTP, lines)->SetLinkLines(true);
    add(PTP, {QStringLiteral("plain"), QStringLiteral("x;y"), QString()});
    const QString first = path(QStringLiteral("first.vt7")), second = path(QStringLiteral("second.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    ASSERT_TRUE(readInto(first));
    ASSERT_EQ(items.ItemCount(), 2);
    EXPECT_EQ(page(0)->What(), PTP);
    EXPECT_EQ(page(0)->Lines(), lines);
    EXPECT_TRUE(page(0)->LinkLines());
    EXPECT_EQ(page(1)->Lines(), (QStringList{"plain", "x;y", ""}));
    ASSERT_TRUE(items.SaveFile(second));
    EXPECT_EQ(Bytes(first), Bytes(second));
}

// The block: the key line of literal lines only where a line needs it, after the header and
// before "®"; the plain form otherwise.
TEST_F(TextPages, BlockLinesInOrder)
{
    TTextPage* a = add(PTP, {QStringLiteral("#1 pier"), QStringLiteral("a;b")});
    a->PrtPrjOps = 256;
    QStringList ts;
    a->AddSaveLines(ts);
    const QStringList expected = {QStringLiteral("Item 1=Job specific text"),
                                  QStringLiteral("ue [literal lines]=Y"),
                                  QString(QChar(0x00AE)) + QStringLiteral(" [start over]"),
                                  QStringLiteral("\"#1 pier\""),
                                  QStringLiteral("\"a;b\""),
                                  QString(QChar(0x00AF)),
                                  QStringLiteral("u# [Unique ID]=") + QString::number(a->UniqueId()),
                                  QStringLiteral("ul [link lines]=N"),
                                  QStringLiteral("up [print ops]=256")};
    EXPECT_EQ(ts, expected);

    TTextPage* b = add(PTP, {QStringLiteral("Plain text; with a semicolon"), QString()});
    ts.clear();
    b->AddSaveLines(ts);
    EXPECT_EQ(ts.at(1), QString(QChar(0x00AE)) + QStringLiteral(" [start over]"));

    TTextPage* u = add(UTP);
    u->SetSourceFile(QStringLiteral("/data/notes.txt"));
    u->SetLinkLines(true);
    ts.clear();
    u->AddSaveLines(ts);
    EXPECT_EQ(ts.mid(0, 2), (QStringList{"Item 3=User text page", "uf [source file]=/data/notes.txt"}));
    EXPECT_EQ(ts.at(3), QStringLiteral("ul [link lines]=Y"));
}

// Stored lines of older files (no literal key) and of literal blocks. Each row: the stored line and
// the page line it gives.
struct StoredLine {
    const char* source; // what the row checks
    QString stored;
    QString line;
};

TEST_F(TextPages, StoredLinesOfOlderAndLiteralBlocks)
{
    const QChar euro(0x20AC), oe(0x0152), notSign(0x00AC);
    const StoredLine older[] = {
        {"ruler: > at position 4, < at position 8", QStringLiteral("\"#  >   <\""), QStringLiteral("!4,-8")},
        {"coded stops: byte 36 -> 4, byte 140 (Œ) -> 128 - 140",
         QStringLiteral("\"") + euro + "$" + oe + "\"", QStringLiteral("!4,-12")},
        {"coded stops: byte 128 (€) itself is an empty field",
         QStringLiteral("\"") + euro + "$" + euro + "\"", QStringLiteral("!4,")},
        {"¬ stands for `", QStringLiteral("\"a") + notSign + "b\"", QStringLiteral("a`b")},
        {"every quote at both ends goes", QStringLiteral("\"\"quoted\"\""), QStringLiteral("quoted")},
        {"empty line", QStringLiteral("\"\""), QString()},
    };
    TTextPage* p = add(PTP);
    for (const StoredLine& r : older) {
        p->CoreText().clear();
        EXPECT_EQ(feed(p, r.stored), QString()) << r.source;
        ASSERT_EQ(p->Lines().size(), 1) << r.source;
        EXPECT_EQ(p->Lines().first(), r.line) << r.source;
    }

    const StoredLine literal[] = {
        {"ruler kept", QStringLiteral("\"#  >   <\""), QStringLiteral("#  >   <")},
        {"coded stops kept", QStringLiteral("\"") + euro + "$" + oe + "\"", QString(euro) + "$" + oe},
        {"¬ kept", QStringLiteral("\"a") + notSign + "b\"", QStringLiteral("a") + notSign + "b"},
        {"one pair of quotes goes", QStringLiteral("\"\"quoted\"\""), QStringLiteral("\"quoted\"")},
        {"empty line", QStringLiteral("\"\""), QString()},
    };
    // "Y" reads the block literally; "N" is the older form. A flag that is neither is never read
    // as the older form: the lines stand as they are between their quotes (nothing in them
    // changes), and the flag goes back as it was read.
    const struct {
        const char* key;
        bool literal;
    } flags[] = {{"ue [literal lines]=Y", true},
                 {"ue [literal lines]=y", true},
                 {"ue [literal lines]=N", false},
                 {"ue [literal lines]=maybe", true},
                 {"ue [literal lines]=", true}};
    for (const auto& f : flags) {
        SCOPED_TRACE(f.key);
        TTextPage* q = add(PTP);
        EXPECT_EQ(feed(q, QString::fromLatin1(f.key)), QString());
        for (const StoredLine& r :
             f.literal ? std::span<const StoredLine>(literal) : std::span<const StoredLine>(older)) {
            q->CoreText().clear();
            feed(q, r.stored);
            ASSERT_EQ(q->Lines().size(), 1) << r.source;
            EXPECT_EQ(q->Lines().first(), r.line) << r.source;
        }
        QStringList ts;
        q->AddSaveLines(ts);
        const QString value = PrjValueText(QString::fromLatin1(f.key));
        const bool kept =
            value.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0 && value != QLatin1String("y");
        EXPECT_EQ(ts.contains(QString::fromLatin1(f.key)), kept) << qPrintable(ts.join(u'|'));
        // A "Y" the file gave is written back, whatever the lines need.
        const bool yes = value.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
        if (yes) {
            EXPECT_TRUE(ts.contains(QStringLiteral("ue [literal lines]=Y"))) << qPrintable(ts.join(u'|'));
        }
    }
}

TEST_F(TextPages, KeyLinesOfTheBlock)
{
    TTextPage* p = add(PTP, {QStringLiteral("old")});
    EXPECT_EQ(feed(p, QStringLiteral("u# [Unique ID]=4711")), QString());
    EXPECT_EQ(p->StoredUniqueId(), 4711);
    feed(p, QStringLiteral("ul [link lines]=y"));
    EXPECT_TRUE(p->LinkLines());
    feed(p, QStringLiteral("ul [link lines]=N"));
    EXPECT_FALSE(p->LinkLines());
    feed(p, QStringLiteral("up [print ops]=257"));
    EXPECT_EQ(p->PrtPrjOps, 257);
    // Every "u" line is the page's, also a single "u" and an unknown key; a project text page
    // takes no file.
    EXPECT_EQ(feed(p, QStringLiteral("u")), QString());
    EXPECT_EQ(feed(p, QStringLiteral("uz [later key]=1")), QString());
    EXPECT_EQ(feed(p, QStringLiteral("uf [source file]=/tmp/x.txt")), QString());
    EXPECT_TRUE(p->SourceFile().isEmpty());
    feed(p, QString(QChar(0x00AE)) + QStringLiteral(" [start over]"));
    EXPECT_TRUE(p->Lines().isEmpty());
    p->SetEdited(false);
    feed(p, QString(QChar(0x00AF)));
    EXPECT_TRUE(p->Edited());
    p->ShowLinkLoads = true;
    EXPECT_EQ(feed(p, QStringLiteral("=")), QString());
    EXPECT_FALSE(p->ShowLinkLoads);
    EXPECT_EQ(feed(p, QStringLiteral("jt1 [Site]=x")), QStringLiteral("jt1 [Site]=x")); // the reader's
    EXPECT_TRUE(prompts.shown.empty());
}

// ---- lines shown -------------------------------------------------------------------------------------

TEST_F(TextPages, LinkedLinesJoinPlainLinesIntoParagraphs)
{
    TTextPage* p = add(PTP, {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")});
    EXPECT_EQ(p->ViewLines(), p->Lines()); // not linked: the lines as they are
    p->SetLinkLines(true);
    EXPECT_EQ(p->ViewLines(), (QStringList{"<@>a b", "", "<@>c"}));
    // A line with a code or a tab-stop line stands alone; plain lines are trimmed.
    p->CoreText() = {QStringLiteral("  one "), QStringLiteral("two"), QStringLiteral("<b>Head"),
                     QStringLiteral("!4,8"), QStringLiteral("three")};
    EXPECT_EQ(p->ViewLines(), (QStringList{"<@>one two", "<b>Head", "!4,8", "<@>three"}));
    ASSERT_NE(p->ViewText(), nullptr);
    EXPECT_EQ(*p->ViewText(), p->ViewLines());
    EXPECT_EQ(p->GetPrintLines(256), p->ViewLines());
}

TEST_F(TextPages, FirstLineHtmlInAnyCase)
{
    TTextPage* p = add(PTP, {QStringLiteral("<html>"), QStringLiteral("<body>x</body></html>")});
    EXPECT_TRUE(p->IsHTML());
    p->CoreText() = {QStringLiteral(" <HTML>")};
    EXPECT_FALSE(p->IsHTML());
    p->CoreText().clear();
    EXPECT_FALSE(p->IsHTML());
}

// A user text page without a file shows no lines and asks nothing (the lines are asked for during
// recalculation, the summary, printing and headless runs).
TEST_F(TextPages, ViewTextNeverAsks)
{
    TTextPage* u = add(UTP);
    EXPECT_TRUE(u->ViewText()->isEmpty());
    EXPECT_TRUE(u->GetPrintLines(256).isEmpty());
    u->Refresh(0);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(prompts.fileDialogs.empty());
}

// ---- names, print options, QA, XML, summary ----------------------------------------------------------

TEST_F(TextPages, NamesCaptionsAndPrintOptions)
{
    TTextPage* p = add(PTP);
    TTextPage* u = add(UTP);
    EXPECT_EQ(p->ItemName(), QStringLiteral("Project text"));
    EXPECT_EQ(p->GetCaption(), QStringLiteral("1: PROJECT TEXT"));
    EXPECT_EQ(p->PrjMgrLine(), QStringLiteral("  1: Project text"));
    EXPECT_EQ(u->ItemName(), QStringLiteral("User text page"));
    u->SetSourceFile(QStringLiteral("/jobs/S-001/notes.txt"));
    EXPECT_EQ(u->ItemName(), QStringLiteral("User page: notes.txt"));
    EXPECT_EQ(u->GetCaption(), QStringLiteral("2: USER TEXT PAGE /jobs/S-001/notes.txt"));
    EXPECT_EQ(u->PrjMgrLine(), QStringLiteral("  2: User text page: /jobs/S-001/notes.txt"));
    EXPECT_EQ(p->DefPrint(), 256);
    EXPECT_EQ(p->PrtPrjOps, 256); // the kind's default, set when it is made
    EXPECT_EQ(p->ValidPrtOps(), 257);
    EXPECT_EQ(p->PrintDesc(256), QStringLiteral("Text page"));
    EXPECT_EQ(p->PrintDesc(255), QStringLiteral("N/A"));
    EXPECT_EQ(p->PrintDesc(1), QStringLiteral("N/A"));
}

TEST_F(TextPages, QaLineAndXmlAttributesInOrder)
{
    TTextPage* p = add(PTP, {QStringLiteral("first"), QStringLiteral("a;b")});
    p->SetUniqueId(3001);
    p->SetLinkLines(true);
    TTextPage* u = add(UTP);
    u->SetUniqueId(3002);
    u->SetSourceFile(QStringLiteral("/jobs/notes.txt"));
    QStringList qa;
    p->AddQALines(qa);
    u->AddQALines(qa);
    EXPECT_EQ(qa, (QStringList{"3001,ItemType,Project text", "3002,ItemType,User text page"}));

    XmlDoc doc;
    TXmlNode a = doc.SetRoot(QStringLiteral("Item"));
    p->XMLSaveToNode(a);
    EXPECT_EQ(a.AttrNames(),
              (QStringList{"ItemType", "UniqueID", "Lines", "Line_1", "Line_2", "LinkLines", "PrintPrjOps"}));
    EXPECT_EQ(a.Attr(QStringLiteral("ItemType")), QStringLiteral("Project text"));
    EXPECT_EQ(a.Attr(QStringLiteral("Lines")), QStringLiteral("2"));
    EXPECT_EQ(a.Attr(QStringLiteral("Line_2")), QStringLiteral("a;b"));
    EXPECT_EQ(a.Attr(QStringLiteral("LinkLines")), QStringLiteral("Y"));
    EXPECT_EQ(a.Attr(QStringLiteral("PrintPrjOps")), QStringLiteral("256"));
    TXmlNode b = a.AddChild(QStringLiteral("Item"));
    u->XMLSaveToNode(b);
    EXPECT_EQ(b.AttrNames(), (QStringList{"ItemType", "UniqueID", "SourceFile", "LinkLines", "PrintPrjOps"}));
    EXPECT_EQ(b.Attr(QStringLiteral("SourceFile")), QStringLiteral("/jobs/notes.txt"));
}

// Summary block: the item's lines, the first prefixed by character 31 and the count of lines.
TEST_F(TextPages, SummaryLines)
{
    const QChar us(31);
    TTextPage* bang = add(PTP, {QStringLiteral("!4,8"), QStringLiteral("!10")});
    QStringList ts;
    bang->AddSummaryLines(ts);
    EXPECT_EQ(ts, QStringList{QString(us) + QChar(1) + QStringLiteral("  1:<!>Project text")});

    // The first line that is not a tab-stop line, cut to 80 characters, then made plain text:
    // "<b>" goes, "cm<2>" becomes "cm²".
    const QString long80 = QStringLiteral("<b>Area 12 cm<2> ") + QString(100, QLatin1Char('x'));
    TTextPage* text = add(PTP, {QStringLiteral("!4"), QString(), long80});
    ts.clear();
    text->AddSummaryLines(ts);
    ASSERT_EQ(ts.size(), 2);
    EXPECT_EQ(ts.at(0), QString(us) + QChar(2) + QStringLiteral("  2:<!>Project text"));
    // 80 characters: 17 of "<b>Area 12 cm<2> " and 63 x's.
    EXPECT_EQ(ts.at(1), QStringLiteral("<!>First line: Area 12 cm") + QChar(0x00B2) + QLatin1Char(' ') +
                            QString(63, QLatin1Char('x')));

    TTextPage* none = add(UTP);
    none->SetSourceFile(QStringLiteral("/n.txt"));
    ts.clear();
    none->AddSummaryLines(ts);
    EXPECT_EQ(ts, (QStringList{QString(us) + QChar(2) + QStringLiteral("  3:<!>User text page: /n.txt"),
                               QStringLiteral("<!>First line: No text entered")}));
}

// ---- user text files ---------------------------------------------------------------------------------

struct EncodingCase {
    const char* file;
    TextFileEncoding encoding;
    QStringList lines;
};

TEST_F(TextPages, UserTextFilesInTheirEncodingsReadAndWriteBack)
{
    const EncodingCase cases[] = {
        {"utf8-mark.txt",
         TextFileEncoding::Utf8Bom,
         {QStringLiteral("Site notes ") + QChar(0x2014) + QStringLiteral(" fa") + QChar(0x00E7) +
              QStringLiteral("ade"),
          QStringLiteral("Ligne 2: 5 m") + QChar(0x00B2), QString()}},
        {"utf8-plain.txt",
         TextFileEncoding::Utf8,
         {QStringLiteral("Site notes ") + QChar(0x2014) + QStringLiteral(" fa") + QChar(0x00E7) +
              QStringLiteral("ade"),
          QStringLiteral("Ligne 2: 5 m") + QChar(0x00B2), QString()}},
        {"windows-1252.txt",
         TextFileEncoding::Ansi,
         {QStringLiteral("Bearing ") + QChar(0x00A3) + QStringLiteral(" 50 ") + QChar(0x2013) +
              QLatin1Char(' ') + QChar(0x201C) + QStringLiteral("quoted") + QChar(0x201D) + QLatin1Char(' ') +
              QChar(0x20AC),
          QString(QChar(0x0152)) + QStringLiteral("uvre"), QString()}},
    };
    for (const EncodingCase& c : cases) {
        const QString fixture =
            QStringLiteral(VANTROSE_TEST_DATA_DIR "/pages/") + QString::fromLatin1(c.file);
        const UserTextRead r = ReadUserTextFile(fixture);
        ASSERT_TRUE(r.ok) << c.file << " " << qPrintable(r.error);
        EXPECT_EQ(r.encoding, c.encoding) << c.file;
        EXPECT_EQ(r.lines, c.lines) << c.file;
        // Through a page: read, then written back to a copy in the encoding read.
        const QString copy = path(QString::fromLatin1(c.file));
        ASSERT_TRUE(QFile::copy(fixture, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TTextPage* u = add(UTP);
        u->ReadUTP(copy);
        EXPECT_EQ(u->Lines(), c.lines) << c.file;
        EXPECT_TRUE(u->WriteOwnFile()) << c.file;
        EXPECT_EQ(Bytes(copy), Bytes(fixture)) << c.file;
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(TextPages, NewFilesAreWindows1252UnlessACharacterNeedsMore)
{
    EXPECT_EQ(EncodingForWrite({QStringLiteral("caf") + QChar(0x00E9), QString(QChar(0x20AC))},
                               TextFileEncoding::None),
              TextFileEncoding::Ansi);
    EXPECT_EQ(EncodingForWrite({QStringLiteral("M ") + QChar(0x2264) + QStringLiteral(" Mc")},
                               TextFileEncoding::None),
              TextFileEncoding::Utf8Bom);
    // A Windows-1252 file that gains such a character keeps it (UTF-8 with a mark).
    EXPECT_EQ(EncodingForWrite({QString(QChar(0x2264))}, TextFileEncoding::Ansi), TextFileEncoding::Utf8Bom);
    EXPECT_EQ(EncodingForWrite({QString(QChar(0x2264))}, TextFileEncoding::Utf16LE),
              TextFileEncoding::Utf16LE);
    EXPECT_EQ(EncodeUserText({QStringLiteral("a"), QString()}, TextFileEncoding::Ansi),
              QByteArray("a\r\n\r\n"));
}

// Names from project lines: relative names resolve against the project's folder; a drive-letter
// path is not found (asked for again); a file over 16 MB is not read.
TEST_F(TextPages, FileNamesFromProjectLines)
{
    WriteBytes(path(QStringLiteral("notes.txt")), "Line one\r\nLine two\r\n");
    TTextPage* u = add(UTP);
    u->SetSourceFile(QStringLiteral("notes.txt"));
    const QString prj = path(QStringLiteral("job.vt7"));
    ASSERT_TRUE(items.SaveFile(prj));
    QByteArray bytes = Bytes(prj);
    ASSERT_TRUE(bytes.contains("uf [source file]=notes.txt"));
    ASSERT_TRUE(readInto(prj));
    ASSERT_EQ(items.ItemCount(), 1);
    EXPECT_EQ(page(0)->SourceFile(), QDir(dir.path()).filePath(QStringLiteral("notes.txt")));
    EXPECT_EQ(page(0)->Lines(), (QStringList{"Line one", "Line two"}));
    EXPECT_TRUE(prompts.fileDialogs.empty());

    TTextPage* w = add(UTP);
    feed(w, QStringLiteral("uf [source file]=C:\\Jobs\\notes.txt"));
    ASSERT_EQ(prompts.fileDialogs.size(), 1u); // asked for the file (and cancelled)
    EXPECT_TRUE(prompts.fileDialogs.front().title.contains(QStringLiteral("Select User Text Page file")));
    EXPECT_EQ(w->SourceFile(), QStringLiteral("C:\\Jobs\\notes.txt"));
    EXPECT_TRUE(w->Lines().isEmpty());
    EXPECT_FALSE(w->WriteOwnFile()); // never written as a file of that odd name here

    const QString big = path(QStringLiteral("big.txt"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxUserTextBytes + 1));
    }
    TTextPage* b = add(UTP, {QStringLiteral("kept")});
    prompts.shown.clear();
    b->ReadUTP(big);
    EXPECT_EQ(b->Lines(), QStringList{QStringLiteral("kept")});
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Item 3: File read error"));
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("User text page file ") + big +
                                             QStringLiteral(" does not exist or could not be read"));
}

// ---- saving and converting ---------------------------------------------------------------------------

// Apply on a user text page with a file writes the file (the old one kept as "~" backup); a write
// that fails is reported and the lines stay.
TEST_F(TextPages, SavingAUserTextPageWritesItsFile)
{
    const QString file = path(QStringLiteral("notes.txt"));
    WriteBytes(file, "old\r\n");
    TTextPage* u = add(UTP);
    u->ReadUTP(file);
    u->CoreText() = {QStringLiteral("new"), QStringLiteral("text")};
    u->SaveText();
    EXPECT_EQ(Bytes(file), QByteArray("new\r\ntext\r\n"));
    EXPECT_EQ(Bytes(path(QStringLiteral("notes.~xt"))), QByteArray("old\r\n"));
    EXPECT_TRUE(prompts.shown.empty());

    u->SetSourceFile(path(QStringLiteral("no-such-folder/notes.txt")));
    u->SaveText();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.front().title, QStringLiteral("Item 1: File write error"));
    EXPECT_EQ(u->Lines(), (QStringList{"new", "text"}));
}

// Converting project text to a user text page happens only when the file was written.
TEST_F(TextPages, ConvertKeepsProjectTextWhenTheSaveIsCancelled)
{
    TTextPage* p = add(PTP, {QStringLiteral("Design notes")});
    prompts.answers = {mrYes};
    p->Convert(); // the save dialog is cancelled (no scripted file)
    EXPECT_EQ(p->What(), PTP);
    EXPECT_TRUE(p->SourceFile().isEmpty());
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown.at(0).text, QStringLiteral("Export Project Text to a User Text Page file"));
    EXPECT_EQ(prompts.shown.at(1).text, QStringLiteral("Save cancelled"));
    QStringList ts;
    p->AddSaveLines(ts);
    EXPECT_TRUE(ts.contains(QStringLiteral("\"Design notes\"")));

    // With a name: written, then a user text page naming it.
    const QString file = path(QStringLiteral("exported"));
    prompts.answers = {mrYes};
    prompts.files = {file};
    p->Convert();
    EXPECT_EQ(p->What(), UTP);
    EXPECT_EQ(p->SourceFile(), file + QStringLiteral(".txt"));
    EXPECT_EQ(Bytes(file + QStringLiteral(".txt")), QByteArray("Design notes\r\n"));

    // Back to project text: the file name goes, the lines stay.
    prompts.answers = {mrYes};
    p->Convert();
    EXPECT_EQ(p->What(), PTP);
    EXPECT_TRUE(p->SourceFile().isEmpty());
    EXPECT_EQ(p->Lines(), QStringList{QStringLiteral("Design notes")});
}

// Save As: a refused overwrite leaves the page on its own file and asks nothing more; a written file
// asks whether to read from it in future.
TEST_F(TextPages, SaveAsTakesTheNewNameOnlyAfterAWrite)
{
    const QString own = path(QStringLiteral("own.txt"));
    const QString other = path(QStringLiteral("other.txt"));
    WriteBytes(own, "own\r\n");
    WriteBytes(other, "other\r\n");
    TTextPage* u = add(UTP);
    u->ReadUTP(own);
    prompts.files = {other};
    prompts.answers = {mrNo}; // "Replace existing file?"
    u->SaveTextAs();
    EXPECT_EQ(u->SourceFile(), own);
    EXPECT_EQ(Bytes(other), QByteArray("other\r\n"));
    for (const auto& s : prompts.shown)
        EXPECT_FALSE(s.text.startsWith(QStringLiteral("Read text from"))) << qPrintable(s.text);

    const QString fresh = path(QStringLiteral("fresh.txt"));
    prompts.shown.clear();
    prompts.files = {fresh};
    prompts.answers = {mrYes}; // "Read text from ... in future"
    u->SaveTextAs();
    EXPECT_EQ(Bytes(fresh), QByteArray("own\r\n"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.front().text,
              QStringLiteral("Read text from ") + fresh + QStringLiteral(" in future"));
    EXPECT_EQ(u->SourceFile(), fresh);

    prompts.files = {path(QStringLiteral("third.txt"))};
    prompts.answers = {mrNo};
    u->SaveTextAs();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("third.txt"))));
    EXPECT_EQ(u->SourceFile(), fresh);
}

TEST_F(TextPages, CopiesTakeTheLinesOrTheFile)
{
    TTextPage* p = add(PTP, {QStringLiteral("a"), QStringLiteral("b")});
    std::unique_ptr<TBaseItem> c = p->CreateCopy();
    auto* copy = dynamic_cast<TTextPage*>(c.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->What(), PTP);
    EXPECT_EQ(copy->Id(), 0);
    EXPECT_EQ(copy->Lines(), p->Lines());
    const QString file = path(QStringLiteral("n.txt"));
    WriteBytes(file, "from file\r\n");
    TTextPage* u = add(UTP);
    u->ReadUTP(file);
    std::unique_ptr<TBaseItem> d = u->CreateCopy();
    auto* ucopy = dynamic_cast<TTextPage*>(d.get());
    ASSERT_NE(ucopy, nullptr);
    EXPECT_EQ(ucopy->SourceFile(), file);
    EXPECT_EQ(ucopy->Lines(), QStringList{QStringLiteral("from file")});
}

} // namespace
