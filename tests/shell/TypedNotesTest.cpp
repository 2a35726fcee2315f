// The notes of every item kind print as typed under the item's sheet, through a save and a fresh
// read: a loads-only beam's load notes, a steel beam's steel notes, a column's, each connection
// kind's and each stand-alone splice's. Faults pinned: a stand-alone splice's notes printed nowhere
// (the sample's item 14), and a connection's "Note one; <b>bold</b> & café" printed
// "Note one; bold</b> & café", its "<b>" read as report markup.

#include "SampleReadFixture.h"
#include "fakes/ShippedSample.h"
#include "loads/LoadExpr.h"
#include "pages/OLEItem.h"
#include "platform/Cp1252.h"
#include "project/FieldDomain.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

// A note typed into each kind's notes: the line of the sample it goes after (in item `item`'s
// block) and the file key it is written with.
struct NoteBox {
    const char* kind;
    int item;
    const char* sampleLine;
    const char* key;
};

const NoteBox kNoteBoxes[] = {
    {"loads-only beam's load notes", 1, "{load notes}", "l/="},
    {"steel beam's steel notes", 4, "{steel notes}\r\nb/=", "b/="},
    {"column's notes", 7, "a/=", "a/="},
    {"angle cleat connection's notes", 8, "f(", "f)"},
    {"fin plate connection's notes", 9, "f(", "f)"},
    {"end plate connection's notes", 10, "f(", "f)"},
    {"end plate splice's notes", 14, "c/ [note]=Bolts pretensioned", "c/ [note]="},
    {"flange plate splice's notes", 15, "cl [Location]=Gable rafter", "c/ [note]="},
};

// The note of item `item` as typed: a ";" (the file's comment sign), "<b>", "&", "<" and a letter
// the file holds as one byte.
QString TypedNote(int item)
{
    return QStringLiteral("Item %1 note; <b>bold</b> & caf\u00E9 x<y").arg(item);
}

// The report tool's text of item `item`: from its "=== Item <item>:" line to the next item's.
QString ItemReport(const QString& out, int item)
{
    const QString head = QStringLiteral("=== Item %1:").arg(item);
    const qsizetype at = out.indexOf(head);
    if (at < 0)
        return {};
    const qsizetype end = out.indexOf(QStringLiteral("=== Item "), at + head.size());
    return out.mid(at, end < 0 ? -1 : end - at);
}

class TypedNotes : public SampleReadTest
{
protected:
    // The project text read by the report tool and saved, then the saved file read again: both
    // exit 0; `savedBytes` is the file the save wrote.
    void saveAndReadAgain(const QString& text, ReportToolRun& first, ReportToolRun& again,
                          QByteArray& savedBytes)
    {
        const QString path = readText(text);
        ASSERT_FALSE(path.isEmpty());
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        first = RunReportTool({path, QStringLiteral("--save"), saved});
        ASSERT_EQ(first.exitCode, 0) << first.err.constData();
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        savedBytes = f.readAll();
        again = RunReportTool({saved});
        ASSERT_EQ(again.exitCode, 0) << again.err.constData();
    }
};

TEST_F(TypedNotes, EveryKindsNotesPrintAsTypedThroughASaveAndARead)
{
    QString text = ReadShippedSample();
    for (const NoteBox& b : kNoteBoxes) {
        // ";" is written "`" in the file, as the program writes it.
        const QString line =
            QString::fromUtf8(b.key) + TypedNote(b.item).replace(QLatin1Char(';'), QLatin1Char('`'));
        const QString from = QString::fromUtf8(b.sampleLine);
        // A connection's first note line is "f(" with the note; the others follow the line.
        const QString to = from == QLatin1String("f(")    ? QStringLiteral("f(") + line.mid(2)
                           : from == QLatin1String("a/=") ? line
                                                          : from + QStringLiteral("\r\n") + line;
        text = WithItemLine(text, b.item, from, to);
        ASSERT_FALSE(text.isEmpty()) << b.kind;
    }
    ReportToolRun first, again;
    // The saved file holds each note as typed (";" written "`").
    QByteArray bytes;
    ASSERT_NO_FATAL_FAILURE(saveAndReadAgain(text, first, again, bytes));
    for (const NoteBox& b : kNoteBoxes) {
        SCOPED_TRACE(b.kind);
        const QString note = TypedNote(b.item);
        EXPECT_TRUE(bytes.contains(QByteArray("Item ") + QByteArray::number(b.item) +
                                   QByteArray(" note` <b>bold</b> & caf\xE9 x<y")));
        for (const ReportToolRun* run : {&first, &again}) {
            const QString report = ItemReport(run->out, b.item);
            ASSERT_FALSE(report.isEmpty());
            EXPECT_TRUE(report.contains(note)) << qPrintable(report.right(600));
            // Never read as markup.
            EXPECT_FALSE(report.contains(QStringLiteral("note; bold</b>")));
        }
    }
    // The sample's own splice notes print under its sheet too.
    EXPECT_TRUE(
        ItemReport(first.out, 14).contains(QStringLiteral("Splice made on site; see method statement")))
        << qPrintable(ItemReport(first.out, 14));
    EXPECT_TRUE(ItemReport(first.out, 14).contains(QStringLiteral("Bolts pretensioned")));
}

// Notes typed on several lines print by one rule in every kind, through a save and a fresh read:
// a single line break is a space, so lines typed one under another run on as one paragraph (the
// sample's splice notes "Splice made on site; see method statement" / "Bolts pretensioned"), and a
// blank line starts a new paragraph. ";", "&" and "<" stay text.
TEST_F(TypedNotes, NoteLinesRunOnAsOneParagraphAndABlankLineStartsAnother)
{
    const auto typed = [](int item) {
        return QStringList{QStringLiteral("Item %1 first; caf\u00E9 & x<y").arg(item),
                           QStringLiteral("second line %1").arg(item), QString(),
                           QStringLiteral("Item %1 after a blank line").arg(item)};
    };
    QString text = ReadShippedSample();
    for (const NoteBox& b : kNoteBoxes) {
        const QString from = QString::fromUtf8(b.sampleLine);
        const bool connection = from == QLatin1String("f(");
        QStringList lines;
        const QStringList note = typed(b.item);
        for (qsizetype i = 0; i < note.size(); ++i) {
            // A connection writes its first note line "f(", the others "f)"; ";" is written "`".
            const QString key = connection ? (i == 0 ? QStringLiteral("f(") : QStringLiteral("f)"))
                                           : QString::fromUtf8(b.key);
            lines << key + QString(note.at(i)).replace(QLatin1Char(';'), QLatin1Char('`'));
        }
        const QString block = lines.join(QStringLiteral("\r\n"));
        const QString to =
            (connection || from == QLatin1String("a/=")) ? block : from + QStringLiteral("\r\n") + block;
        text = WithItemLine(text, b.item, from, to);
        ASSERT_FALSE(text.isEmpty()) << b.kind;
    }
    ReportToolRun first, again;
    QByteArray bytes;
    ASSERT_NO_FATAL_FAILURE(saveAndReadAgain(text, first, again, bytes));
    for (const NoteBox& b : kNoteBoxes) {
        SCOPED_TRACE(b.kind);
        const QString runOn = QStringLiteral("Item %1 first; caf\u00E9 & x<y second line %1").arg(b.item);
        const QString after = QStringLiteral("Item %1 after a blank line").arg(b.item);
        for (const ReportToolRun* run : {&first, &again}) {
            const QString report = ItemReport(run->out, b.item);
            ASSERT_FALSE(report.isEmpty());
            const qsizetype at = report.indexOf(runOn);
            EXPECT_GE(at, 0) << qPrintable(report.right(700));
            const qsizetype next = report.indexOf(after);
            EXPECT_GT(next, at) << qPrintable(report.right(700));
            // A paragraph of its own: the run-on paragraph ends before it.
            if (at >= 0 && next > at) {
                EXPECT_TRUE(
                    report.mid(at + runOn.size(), next - at - runOn.size()).contains(QLatin1Char('\n')))
                    << qPrintable(report.mid(at, next - at + after.size()));
            }
        }
    }
    // The sample's own splice notes: its two typed lines run on as one paragraph.
    const ReportToolRun sample = RunReportTool({readText(ReadShippedSample())});
    ASSERT_EQ(sample.exitCode, 0);
    EXPECT_TRUE(ItemReport(sample.out, 14)
                    .contains(QStringLiteral("Splice made on site; see method statement Bolts pretensioned")))
        << qPrintable(ItemReport(sample.out, 14).right(400));
}

// A note line's domain holds its length: 255 characters, in every kind of notes (the load notes of a
// loads-only and of a steel beam, the steel notes, a bearing's details, a column's, each
// connection's and each splice's notes). In one file, each holds a line of the longest length taken
// and one a character longer, wide letters with no blank: only the longer is named in the read's
// warning (exit 3), by its item, key and line; both are kept whole, saved back byte for byte as read
// and printed whole; notes do not enter the design, so every item is designed as before.
TEST_F(TypedNotes, ANoteLineLongerThanItsDomainIsNamedKeptWholeAndTheItemDesigned)
{
    const qsizetype most = static_cast<qsizetype>(kNoteLineDomain.hi);
    struct Box {
        const char* kind;
        int item;
        const char* sampleLine;
        const char* key;
    };
    std::vector<Box> boxes;
    for (const NoteBox& b : kNoteBoxes)
        boxes.push_back({b.kind, b.item, b.sampleLine, b.key});
    boxes.push_back({"steel beam's load notes", 4, "{load notes}", "l/="});
    boxes.push_back({"steel beam's bearing details", 6, "bb2/=", "bb2/="});
    // Wide letters, then the box's place in the list and "a" (the longest taken) or "z" (one beyond).
    const auto lineOf = [&boxes](const Box& b, qsizetype length) {
        return QString(length - 3, QLatin1Char('W')) +
               QStringLiteral("%1").arg(&b - boxes.data(), 2, 10, QLatin1Char('0')) +
               (length > 255 ? QLatin1Char('z') : QLatin1Char('a'));
    };
    QString text = ReadShippedSample();
    QStringList written;
    for (const Box& b : boxes) {
        const QString from = QString::fromUtf8(b.sampleLine);
        const bool connection = from == QLatin1String("f(");
        const QString first =
            (connection ? QStringLiteral("f(") : QString::fromUtf8(b.key)) + lineOf(b, most);
        const QString second =
            (connection ? QStringLiteral("f)") : QString::fromUtf8(b.key)) + lineOf(b, most + 1);
        const bool replaces = connection || from.endsWith(QLatin1Char('='));
        const QString to =
            (replaces ? QString() : from + QStringLiteral("\r\n")) + first + QStringLiteral("\r\n") + second;
        text = WithItemLine(text, b.item, from, to);
        ASSERT_FALSE(text.isEmpty()) << b.kind;
        written << first << second;
    }
    const QString path = readText(text);
    ASSERT_FALSE(path.isEmpty());
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    const ReportToolRun run = RunReportTool({path, QStringLiteral("--save"), saved});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    const QString err = QString::fromUtf8(run.err);
    EXPECT_TRUE(
        err.contains(QStringLiteral("%1 of its texts are longer than the field takes").arg(boxes.size())))
        << run.err.constData();
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString back = DecodeCp1252(f.readAll());
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.kind);
        const QString key =
            QString::fromUtf8(b.key).section(QRegularExpression(QStringLiteral("[ =]")), 0, 0);
        const bool connection = QString::fromUtf8(b.sampleLine) == QLatin1String("f(");
        // Named: the longer line (the second of its notes), never the one of the longest length taken.
        const QString named =
            QStringLiteral("item %1 \"%2\" line ").arg(b.item).arg(connection ? QStringLiteral("f)") : key);
        EXPECT_TRUE(err.contains(QRegularExpression(
            QRegularExpression::escape(named) +
            QStringLiteral("\\d+ \"W+\\.\\.\\.\": the note line is longer than 255 characters"))))
            << run.err.constData();
        const QString report = ItemReport(run.out, b.item);
        EXPECT_TRUE(report.contains(lineOf(b, most))) << b.kind;
        EXPECT_TRUE(report.contains(lineOf(b, most + 1))) << b.kind;
        EXPECT_FALSE(report.contains(QStringLiteral("not designed"))) << qPrintable(report.left(600));
    }
    for (const QString& line : written)
        EXPECT_TRUE(back.contains(QStringLiteral("\r\n") + line + QStringLiteral("\r\n")))
            << qPrintable(line.left(20));
}

// A description declared with a length (a beam load's, a loads-only beam's, an embedded object's):
// the longest it takes reads without a word and prints whole; one beyond is named in the read's
// warning with its domain's reason (exit 3), kept whole, printed, saved back as read, and the item
// designed as ever (a description does not enter the design).
TEST_F(TypedNotes, ADescriptionBeyondItsDomainIsNamedKeptWholeAndTheItemDesigned)
{
    const struct {
        const char* kind;
        int item;
        const char* line; // as the sample holds it
        const FieldDomain* domain;
    } texts[] = {
        {"loads-only beam's load description", 1, "ld2de [load desc]=Floor live", &kBeamLoadName},
        {"steel beam's load description", 4, "ld2de [load desc]=Floor dead", &kBeamLoadName},
        {"embedded object's description", 17, "xj [description]=Site plan", &kOleDescDomain},
    };
    for (const qsizetype beyond : {0, 1}) {
        SCOPED_TRACE(beyond ? "one beyond" : "the longest taken");
        QString text = ReadShippedSample();
        QStringList written;
        for (const auto& t : texts) {
            const QString line = QString::fromUtf8(t.line);
            const QString head = line.left(line.indexOf(QLatin1Char('=')) + 1);
            const auto most = static_cast<qsizetype>(t.domain->hi);
            const QString value = QString(most + beyond - 2, QLatin1Char('W')) +
                                  QStringLiteral("%1").arg(t.item, 2, 10, QLatin1Char('0'));
            text = WithItemLine(text, t.item, QStringLiteral("\r\n") + line + QStringLiteral("\r\n"),
                                QStringLiteral("\r\n") + head + value + QStringLiteral("\r\n"));
            ASSERT_FALSE(text.isEmpty()) << t.kind;
            written << head + value;
        }
        const QString path = readText(text);
        ASSERT_FALSE(path.isEmpty());
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        QFile::remove(saved);
        const ReportToolRun run = RunReportTool({path, QStringLiteral("--save"), saved});
        EXPECT_EQ(run.exitCode, beyond ? 3 : 0) << run.err.constData();
        const QString err = QString::fromUtf8(run.err);
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString back = DecodeCp1252(f.readAll());
        for (const auto& t : texts) {
            SCOPED_TRACE(t.kind);
            const QString line = QString::fromUtf8(t.line);
            const QString key = line.left(line.indexOf(QLatin1Char(' ')));
            const QString named = QStringLiteral("item %1 \"%2\" \"").arg(t.item).arg(key);
            const QString why = QStringLiteral("\": the %1 is longer than %2 characters")
                                    .arg(QString::fromLatin1(t.domain->field))
                                    .arg(static_cast<qsizetype>(t.domain->hi));
            EXPECT_EQ(err.contains(QRegularExpression(QRegularExpression::escape(named) +
                                                      QStringLiteral("W+\\d*(\\.\\.\\.)?") +
                                                      QRegularExpression::escape(why))),
                      beyond == 1)
                << run.err.constData();
            const QString report = ItemReport(run.out, t.item);
            EXPECT_FALSE(report.contains(QStringLiteral("not designed"))) << qPrintable(report.left(600));
        }
        for (const QString& line : written) {
            EXPECT_TRUE(back.contains(QStringLiteral("\r\n") + line + QStringLiteral("\r\n")))
                << qPrintable(line.left(20));
            // The loads' descriptions print whole in their beam's load table.
            if (line.startsWith(QLatin1String("ld"))) {
                EXPECT_TRUE(run.out.contains(line.mid(line.indexOf(QLatin1Char('=')) + 1).toUtf8()))
                    << qPrintable(line);
            }
        }
    }
}

} // namespace
} // namespace vt::test
