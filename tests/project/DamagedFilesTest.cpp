// Numbers and damaged files: a value that is not a plain number in the file's own form is never
// read as a different number, and a file that is cut short, is not a project file, or cannot be
// read says so instead of opening as a smaller, whole-looking project.

#include "ProjectFileFakes.h"

#include "core/FileOps.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/ProjectWriter.h"

#include <QFile>

#include <unistd.h>

namespace vt::test
{
namespace
{

// Each row: a value as a project file may hold it, and what it reads as (nullopt: refused).
// The writers store numbers as FloatToDotStr: optional "-", digits, "." and digits.
TEST(FileNumbers, OnlyPlainNumbersInTheFileFormRead)
{
    const struct {
        const char* text;
        std::optional<double> value;
        const char* source;
    } rows[] = {
        {"6.000", 6.0, "the writer's span form"},
        {" 4.25 ", 4.25, "blanks around a value"},
        {"-1.5", -1.5, "a negative value"},
        {"12", 12.0, "no decimals"},
        {"1e3", std::nullopt, "an exponent: the lenient reader gave 1"},
        {"1e308", std::nullopt, "an exponent: the lenient reader gave 1"},
        {"6,5", std::nullopt, "a comma: the lenient reader gave 65"},
        {"6.0.0", std::nullopt, "two points: the lenient reader gave 6"},
        {"12abc", std::nullopt, "trailing letters: the lenient reader gave 12"},
        {".5", std::nullopt, "no digit before the point: never written"},
        {"5.", std::nullopt, "no digit after the point: never written"},
        {"", std::nullopt, "an empty value"},
        {"-", std::nullopt, "a sign alone"},
        {"+3", std::nullopt, "a plus sign: never written"},
        {"nan", std::nullopt, "not a number"},
        {"inf", std::nullopt, "infinity"},
        {"1000000.000", 1e6, "large but plain (a range check is the field's affair)"},
    };
    for (const auto& r : rows) {
        const std::optional<double> v = PrjFileNumber(QString::fromLatin1(r.text));
        EXPECT_EQ(v.has_value(), r.value.has_value()) << r.text << " (" << r.source << ")";
        if (v && r.value) {
            EXPECT_DOUBLE_EQ(*v, *r.value) << r.text;
        }
    }
    // 38 digits read as the number they are, never cut.
    const std::optional<double> big = PrjFileNumber(QStringLiteral("12345678901234567890123456789012345678"));
    ASSERT_TRUE(big.has_value());
    EXPECT_DOUBLE_EQ(*big, 1.2345678901234567890123456789012345678e37);
    // Beyond double range: refused, not infinity.
    EXPECT_FALSE(PrjFileNumber(QString(400, QLatin1Char('9'))).has_value());

    EXPECT_EQ(PrjFileInt(QStringLiteral("2042")), 2042);
    EXPECT_EQ(PrjFileInt(QStringLiteral("-3")), -3);
    EXPECT_FALSE(PrjFileInt(QStringLiteral("12.5")).has_value());
    EXPECT_FALSE(PrjFileInt(QStringLiteral("99999999999")).has_value()); // beyond int: not clamped
    EXPECT_FALSE(PrjFileInt(QStringLiteral("1,000")).has_value());
}

class DamagedFiles : public ProjectFileFixture
{
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString fn = PathOf(name);
        QFile f(fn);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return fn;
    }
    static QByteArray Lines(const QStringList& lines) { return EncodeFileLines(lines).bytes; }
    static QString Header()
    {
        return QStringLiteral("\u00A1 Vantrose 7 project file created 1 Jan 2024 120000 by AB [unknown]");
    }
};

// A whole file reads without a word; the same file cut before its end line opens with one
// warning naming the lines read, and its next save keeps it as read in the backup.
TEST_F(DamagedFiles, FileCutShortSaysSo)
{
    const QStringList whole = {Header(),
                               QStringLiteral("Item 1=J One"),
                               QStringLiteral("pt [t]=One"),
                               QStringLiteral("Item 2=J Two"),
                               QStringLiteral("pt [t]=Two"),
                               QStringLiteral("- END OF FILE - [6 lines written]")};
    ASSERT_TRUE(ReadInto(Write(QStringLiteral("whole.vt7"), Lines(whole))));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(LastProjectReadCheck().Problem().isEmpty());
    EXPECT_FALSE(list.ReadWithErrors);

    prompts.shown.clear();
    ASSERT_TRUE(ReadInto(Write(QStringLiteral("cut.vt7"), Lines(whole.mid(0, 3)))));
    EXPECT_EQ(list.ItemCount(), 1);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("The file ends early: it may be incomplete (3 lines read)"));
    EXPECT_EQ(LastProjectReadCheck().Problem(), prompts.shown[0].text);
    EXPECT_TRUE(list.ReadWithErrors);
}

// Lines of garbage are not "command lines": the warning says the file is not a project file and
// names the lines ignored.
TEST_F(DamagedFiles, GarbageLinesAreNamedAsWhatTheyAre)
{
    ASSERT_TRUE(ReadInto(
        Write(QStringLiteral("garbage.vt7"), Lines({QStringLiteral("xq#@!zz"), QStringLiteral("*&^%"),
                                                    QStringLiteral("QWERTY"), QStringLiteral("9999")}))));
    EXPECT_EQ(list.ItemCount(), 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("This is not a Vantrose project file")))
        << qPrintable(prompts.shown[0].text);
    EXPECT_FALSE(prompts.shown[0].text.contains(QStringLiteral("command lines")));
    EXPECT_TRUE(prompts.shown[0].expandedText.contains(QStringLiteral("xq#@!zz")));
    EXPECT_TRUE(prompts.shown[0].expandedText.contains(QStringLiteral("qwERTY"))); // as converted
    EXPECT_EQ(ProjectFileProblem(PathOf(QStringLiteral("garbage.vt7"))),
              QStringLiteral("it is not a project file (no project header line)"));
}

// Command lines in a real project are still named as such, with the lines in the text.
TEST_F(DamagedFiles, CommandLinesAreNamedInTheWarning)
{
    ASSERT_TRUE(ReadInto(Write(QStringLiteral("cmd.vt7"), Lines({Header(), QStringLiteral("*other.vt7"),
                                                                 QStringLiteral("- END OF FILE -")}))));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("These lines were ignored: *other.vt7")))
        << qPrintable(prompts.shown[0].text);
}

// Why a file cannot be opened, for the start-up and the report tool: one row per fault.
TEST_F(DamagedFiles, ProblemOfEachFileNamesTheReason)
{
    const QString good =
        Write(QStringLiteral("good.vt7"), Lines({Header(), QStringLiteral("- END OF FILE -")}));
    const QString binary = Write(QStringLiteral("binary.vt7"), QByteArray("\xA1\x00\x01\x02\x03zz", 7));
    const QString empty = Write(QStringLiteral("empty.vt7"), QByteArray());
    QDir(dir.path()).mkdir(QStringLiteral("folder.vt7"));
    // Lines that convert to nothing (an old "last saved" line, old-style comments) before the
    // line that decides: more of them than the head of the file that is looked at first.
    QStringList blankHead{QStringLiteral("a last saved 01/02/2003")};
    for (int i = 0; i < 40; ++i)
        blankHead << QStringLiteral("{old comment %1}").arg(i);
    const QString lateHeader =
        Write(QStringLiteral("late-header.vt7"),
              Lines(blankHead + QStringList{Header(), QStringLiteral("- END OF FILE -")}));
    const QString lateGarbage =
        Write(QStringLiteral("late-garbage.vt7"), Lines(blankHead + QStringList{QStringLiteral("xyz")}));
    const struct {
        QString path;
        QString reason;
    } rows[] = {
        {good, QString()},
        {PathOf(QStringLiteral("missing.vt7")), QStringLiteral("no such file")},
        {PathOf(QStringLiteral("folder.vt7")), QStringLiteral("it is a folder")},
        {binary, QStringLiteral("it is not a project file (binary data)")},
        {empty, QStringLiteral("it is empty")},
        {lateHeader, QString()},
        {lateGarbage, QStringLiteral("it is not a project file (no project header line)")},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ProjectFileProblem(r.path), r.reason) << qPrintable(r.path);

    // Binary data is refused by the reader too, not read as lines.
    EXPECT_FALSE(list.ReadProjectFile(binary));
    EXPECT_EQ(PendingPrjLineCount(), 0);
    EXPECT_EQ(CountShown(QStringLiteral("Vantrose 7 cannot read this file")), 1);

    // A file the user may not read (root reads anything: then there is nothing to test).
    const QString locked =
        Write(QStringLiteral("locked.vt7"), Lines({Header(), QStringLiteral("- END OF FILE -")}));
    QFile::setPermissions(locked, QFileDevice::Permissions{});
    if (::geteuid() != 0) {
        EXPECT_EQ(ProjectFileProblem(locked), QStringLiteral("permission denied"));
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
} // namespace vt::test
