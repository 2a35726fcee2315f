#pragma once

// Changed copies of the shipped sample project read as the program opens a project: the sample's
// lines, the lines of a save that change with the save itself, and a fixture that reads each copy
// beside the sample's side file.

#include "SampleReadFixture.h"

#include <QRegularExpression>

namespace vt::test::sample_copies
{

// The sample's lines (CR LF split), read from the program's data folder once.
inline const QStringList& SampleLines()
{
    static const QStringList lines = ReadShippedSample().split(QStringLiteral("\r\n"));
    return lines;
}

// The rule line that closes an item's block.
inline bool IsRule(const QString& l)
{
    return l.startsWith(QStringLiteral("{=====")) && l.endsWith(QLatin1Char('}'));
}

// The lines a save writes that change with the save itself (its date), and its comments.
inline bool SaveOwnLine(const QString& l)
{
    return l.isEmpty() || l.startsWith(QLatin1Char('{')) || l.startsWith(QChar(0xA1)) ||
           l.startsWith(QChar(0xE1)) || l.startsWith(QStringLiteral("- END OF FILE"));
}

// The lines as a file, its end-of-file line counting `added` lines more.
inline QString Joined(QStringList lines, int added)
{
    static const QRegularExpression count(QStringLiteral("^- END OF FILE - \\[(\\d+) lines written\\]$"));
    for (QString& l : lines)
        if (const QRegularExpressionMatch m = count.match(l); m.hasMatch())
            l = QStringLiteral("- END OF FILE - [%1 lines written]").arg(m.captured(1).toInt() + added);
    return lines.join(QStringLiteral("\r\n"));
}

// "ld3" of a load line "ld3w1 [load]=8".
inline QString LoadNumberOf(const QString& line)
{
    qsizetype i = 2;
    while (i < line.size() && line.at(i).isDigit())
        ++i;
    return line.left(i);
}

// Follows a project's lines in order: true for the value line of a beam's own weight ("ld1w1"
// after an "ld1UD [ow load]" header of the same item), the one line of the own weight that is the
// program's work (from the section the design takes). `ownWeight` carries the own weight's load
// number ("ld1") from its header to its lines. Every other line of the own weight (its header in
// the form written, its description and positions) is compared as any other line.
inline bool OwnWeightValueLine(const QString& line, QString& ownWeight)
{
    if (line.startsWith(QStringLiteral("Item ")))
        ownWeight.clear();
    // (A header whose label does not close is held as read in the header's place.)
    if (line.contains(QStringLiteral("[ow load")))
        ownWeight = LoadNumberOf(line);
    return !ownWeight.isEmpty() && line.startsWith(ownWeight + QStringLiteral("w1"));
}

// The project model reading copies of the sample written as "case.vt7" in its folder, with the
// sample's embedded documents beside them.
class SampleCopyTest : public SampleReadTest
{
protected:
    void SetUp() override
    {
        SampleReadTest::SetUp();
        QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE"),
                    dir.filePath(QStringLiteral("case.OLE")));
        link.setHandler(Msg::wmGetProjectFilePath, [this](MsgParam, MsgParam) -> MsgResult {
            SetMsgStr(dir.filePath(QStringLiteral("case.vt7")));
            return 0;
        });
    }

    // What reading a copy gave: whether it read, the read's check and the lines of its save.
    struct Outcome {
        bool read = false;
        ProjectReadCheck check;
        QStringList saved;
    };
    // Writes the lines as case.vt7 and reads them as the program opens a project (every item
    // refreshed after the lines when `refresh`), then builds its save's lines.
    Outcome readCopy(const QStringList& lines, bool refresh = true)
    {
        Outcome o;
        prompts.shown.clear();
        const QString path = dir.filePath(QStringLiteral("case.vt7"));
        o.read = WriteProjectText(path, lines.join(QStringLiteral("\r\n"))) && readFile(path);
        if (o.read && refresh)
            items.RefreshAll();
        o.check = LastProjectReadCheck();
        if (o.read)
            items.AddSaveLines(o.saved);
        return o;
    }
};

} // namespace vt::test::sample_copies
