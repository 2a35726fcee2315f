#include "project/ProjectFileLayout.h"

#include "core/TextUtils.h"
#include "platform/Cp1252.h"
#include "project/ItemTypes.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace vt
{

namespace
{

// A text quoted from the file in a notice: control characters by their code, long texts cut.
QString LayoutQuoted(const QString& text)
{
    constexpr int kShown = 40;
    const QString t = ShowControlChars(text);
    return QLatin1Char('"') + (t.size() > kShown ? t.left(kShown) + QStringLiteral("...") : t) +
           QLatin1Char('"');
}

struct LayoutHeader {
    int at = 0;      // index of the line
    int number = -1; // -1: no number; -2: a number of more than 9 digits
    TItemTypes kind = Nul;
};

// The file's counts are read by a plain scan of each line, in the forms the writer writes them
// (any case; blanks, tabs and other ASCII spacing where it may stand; 1 to 9 digits).
bool LayoutBlank(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

struct LayoutScan {
    QStringView s;
    qsizetype at = 0;

    void Blanks()
    {
        while (at < s.size() && LayoutBlank(s[at].unicode()))
            ++at;
    }
    bool Char(char16_t c)
    {
        if (at >= s.size() || s[at].unicode() != c)
            return false;
        ++at;
        return true;
    }
    // A word of lower-case ASCII letters and blanks, in any case.
    bool Word(const char* w)
    {
        qsizetype k = at;
        for (; *w; ++w, ++k) {
            if (k >= s.size())
                return false;
            const char16_t c = s[k].unicode();
            if (c != static_cast<char16_t>(*w) && !(*w >= 'a' && *w <= 'z' && c == *w - 'a' + u'A'))
                return false;
        }
        at = k;
        return true;
    }
    // The digits from here, passed over: how many.
    qsizetype Digits()
    {
        const qsizetype from = at;
        while (at < s.size() && s[at].unicode() >= u'0' && s[at].unicode() <= u'9')
            ++at;
        return at - from;
    }
    // 1 to 9 digits that no further digit follows.
    std::optional<int> Number()
    {
        int v = 0;
        qsizetype k = at;
        for (; k < s.size() && s[k].unicode() >= u'0' && s[k].unicode() <= u'9'; ++k) {
            if (k - at == 9)
                return std::nullopt;
            v = v * 10 + (s[k].unicode() - u'0');
        }
        if (k == at)
            return std::nullopt;
        at = k;
        return v;
    }
};

// "item <n>=": the number, -2 for a number of more than 9 digits, or nothing (the interpreter
// takes any line that begins with "i" as a header); `eq` is then the place of the "=".
std::optional<int> LayoutHeaderNumber(const QString& line, qsizetype& eq)
{
    LayoutScan p{line};
    if (!p.Word("item"))
        return std::nullopt;
    p.Blanks();
    const qsizetype digitsAt = p.at;
    std::optional<int> n = p.Number();
    if (!n) {
        // Digits beyond any project's item numbers are a number all the same, named as such.
        p.at = digitsAt;
        if (p.Digits() > 9)
            n = -2;
    }
    p.Blanks();
    if (!n || !p.Char(u'='))
        return std::nullopt;
    eq = p.at - 1;
    return n;
}

// The kind an item header names: the first letter of its text after the "=" (PrjValueChar),
// read in place.
TItemTypes LayoutHeaderKind(const QString& line, qsizetype eq)
{
    if (eq < 0)
        eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return ItemTypeFromLetter(QChar(0));
    qsizetype k = eq + 1;
    while (k < line.size() && line.at(k) == QLatin1Char(' '))
        ++k;
    return ItemTypeFromLetter(k < line.size() ? line.at(k) : QChar(0));
}

// "{ITEM DATA": the line that begins the items' data; `counted` is then whether a count ("[")
// follows it.
bool LayoutItemDataLine(const QString& line, bool& counted)
{
    LayoutScan p{line};
    if (!p.Char(u'{'))
        return false;
    p.Blanks();
    if (!p.Word("item data"))
        return false;
    p.Blanks();
    counted = p.Char(u'[');
    return true;
}

// "{ITEM DATA [<n> items] }": the number of items the file says follow.
std::optional<int> LayoutItemDataCount(const QString& line)
{
    LayoutScan p{line};
    if (!p.Char(u'{'))
        return std::nullopt;
    p.Blanks();
    if (!p.Word("item data"))
        return std::nullopt;
    p.Blanks();
    if (!p.Char(u'['))
        return std::nullopt;
    p.Blanks();
    const std::optional<int> n = p.Number();
    p.Blanks();
    if (!n || !p.Word("item"))
        return std::nullopt;
    p.Word("s");
    p.Blanks();
    return p.Char(u']') ? n : std::nullopt;
}

// "[<N> lines written]" anywhere in the end-of-file line: the lines the file says it holds.
std::optional<int> LayoutLinesWritten(const QString& line)
{
    for (qsizetype from = line.indexOf(QLatin1Char('[')); from >= 0;
         from = line.indexOf(QLatin1Char('['), from + 1)) {
        LayoutScan p{line, from + 1};
        p.Blanks();
        const std::optional<int> n = p.Number();
        p.Blanks();
        if (!n || !p.Word("line"))
            continue;
        p.Word("s");
        const qsizetype blanks = p.at;
        p.Blanks();
        if (p.at == blanks || !p.Word("written"))
            continue;
        p.Blanks();
        if (p.Char(u']'))
            return n;
    }
    return std::nullopt;
}

// "{ ITEMS }", alone on its line: the start of the file's list of items.
bool LayoutIndexLine(const QString& line)
{
    LayoutScan p{line};
    if (!p.Char(u'{'))
        return false;
    p.Blanks();
    if (!p.Word("items"))
        return false;
    p.Blanks();
    if (!p.Char(u'}'))
        return false;
    p.Blanks();
    return p.at == line.size();
}

// "{<n>: ...}": the number of an entry of the list of items.
std::optional<int> LayoutIndexEntry(const QString& line)
{
    LayoutScan p{line};
    if (!p.Char(u'{'))
        return std::nullopt;
    p.Blanks();
    return p.Number();
}

// The first character of a line, 0 for an empty line.
char16_t LayoutFirst(const QString& line)
{
    return line.isEmpty() ? u'\0' : line.front().unicode();
}

QString LayoutItems(int n)
{
    return n == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(n);
}

// The first fault of the numbers 1..n each once: a number held twice, then one missing below the
// highest; empty when each of 1..max is held once.
bool LayoutInOrderFromOne(const std::vector<int>& numbers)
{
    for (std::size_t k = 0; k < numbers.size(); ++k)
        if (numbers[k] != static_cast<int>(k) + 1)
            return false;
    return true;
}

QString LayoutNumberingFault(const std::vector<int>& numbers)
{
    if (LayoutInOrderFromOne(numbers))
        return {}; // as the writer numbers them
    std::map<int, int> count;
    for (int n : numbers)
        ++count[n];
    for (int n : numbers)
        if (count[n] > 1)
            return QStringLiteral("item %1 is in the file twice").arg(n);
    const int highest = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
    for (int k = 1; k < highest; ++k)
        if (count.find(k) == count.end())
            return QStringLiteral("item %1 is missing").arg(k);
    return {};
}

} // namespace

ProjectFileText DecodeProjectFileBytes(const QByteArray& bytes)
{
    ProjectFileText t;
    static const QByteArray kBom("\xEF\xBB\xBF");
    const bool bom = bytes.startsWith(kBom);
    const QByteArray body = bom ? bytes.mid(kBom.size()) : bytes;
    // A header code above 127 written in UTF-8: two bytes, 0xC2 or 0xC3 and a continuation byte.
    bool utf8Header = false;
    if (body.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(body.at(0));
        const auto b1 = static_cast<unsigned char>(body.at(1));
        if ((b0 == 0xC2 || b0 == 0xC3) && (b1 & 0xC0) == 0x80)
            utf8Header = IsHeaderCode(static_cast<char16_t>(((b0 & 0x1F) << 6) | (b1 & 0x3F)));
    }
    if (!bom && !utf8Header) {
        t.lines = DecodeCp1252Lines(bytes, &t.otherLineEnds);
        return t;
    }
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder(body);
    if (decoder.hasError()) {
        t.refusal = bom ? QStringLiteral("it begins with a UTF-8 byte-order mark but is not UTF-8 text")
                        : QStringLiteral("its header is written in UTF-8 but the file is not UTF-8 text");
        return t;
    }
    t.utf8 = true;
    t.lines = SplitFileLines(text);
    t.otherLineEnds = static_cast<int>(text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) -
                                       2 * text.count(QStringLiteral("\r\n")));
    return t;
}

ProjectLayoutCheck CheckProjectLayout(QStringList& lines)
{
    ProjectLayoutCheck c;
    const int size = static_cast<int>(lines.size());
    int first = 0;
    while (first < size && lines.at(first).isEmpty())
        ++first;
    if (first >= size)
        return c;
    const char16_t code = lines.at(first).at(0).unicode();
    c.headerLine = IsHeaderCode(code);
    c.currentFormat = code == kHeaderCodeCurrent;
    if (!c.headerLine)
        return c;

    // The end-of-file line: "- END OF FILE -", in the current form with the lines written.
    int end = -1;
    for (int i = first + 1; i < size && end < 0; ++i)
        if (LayoutFirst(lines.at(i)) == u'-' &&
            lines.at(i).contains(QLatin1String("END OF FILE"), Qt::CaseInsensitive))
            end = i;
    const int limit = end < 0 ? size : end;

    std::vector<LayoutHeader> headers;
    headers.reserve(64);
    for (int i = first + 1; i < limit; ++i) {
        const QString& l = lines.at(i);
        const char16_t c = LayoutFirst(l);
        if (c != u'i' && c != u'I')
            continue;
        LayoutHeader h;
        h.at = i;
        qsizetype eq = -1;
        h.number = LayoutHeaderNumber(l, eq).value_or(-1);
        h.kind = LayoutHeaderKind(l, eq);
        headers.push_back(h);
    }
    c.headerLines = static_cast<int>(headers.size());
    const int n = c.headerLines;

    QStringList afterEnd;
    if (end >= 0)
        for (int i = end + 1; i < size; ++i)
            if (!lines.at(i).trimmed().isEmpty())
                afterEnd << lines.at(i);
    QString afterEndProblem;
    if (!afterEnd.isEmpty())
        afterEndProblem = QStringLiteral("%1 after the end-of-file line %2 not read (%3)")
                              .arg(afterEnd.size() == 1 ? QStringLiteral("1 line")
                                                        : QStringLiteral("%1 lines").arg(afterEnd.size()),
                                   afterEnd.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"),
                                   LayoutQuoted(afterEnd.first()) +
                                       (afterEnd.size() > 1 ? QStringLiteral(", ...") : QString()));
    // The lines after the end-of-file line are named, kept apart and cut from what is read.
    const auto finish = [&]() -> ProjectLayoutCheck {
        if (!afterEndProblem.isEmpty())
            c.problems << afterEndProblem;
        c.afterEnd = afterEnd;
        if (end >= 0)
            lines.resize(end + 1);
        return c;
    };

    if (!c.currentFormat) {
        // Older files read as they always did; what does not fit is named.
        for (const LayoutHeader& h : headers)
            if (h.kind == Nul) {
                c.problems << QStringLiteral(
                                  "the header of item %1 %2 is not an item kind: its lines were read "
                                  "with the item before it")
                                  .arg(h.number >= 0 ? QString::number(h.number) : QStringLiteral("?"),
                                       LayoutQuoted(PrjValueText(lines.at(h.at))));
                break;
            }
        std::vector<int> all, made;
        for (const LayoutHeader& h : headers) {
            all.push_back(h.number);
            if (ItemTypeIsCreatable(h.kind))
                made.push_back(h.number);
        }
        if (!LayoutInOrderFromOne(all) && !LayoutInOrderFromOne(made))
            c.problems << QStringLiteral("its item headers are not numbered in order from 1: the items were "
                                         "read in the order of the file");
        return finish();
    }

    // --- the current form: every item read by its own number, or none ---
    QString fault;
    for (const LayoutHeader& h : headers) {
        if (h.number == -2)
            fault = QStringLiteral("the item header %1 has an item number of more than 9 digits")
                        .arg(LayoutQuoted(lines.at(h.at)));
        else if (h.number < 0)
            fault = QStringLiteral("the item header %1 has no item number").arg(LayoutQuoted(lines.at(h.at)));
        else if (h.kind == Nul)
            fault = QStringLiteral("item %1's header %2 is not an item kind")
                        .arg(h.number)
                        .arg(LayoutQuoted(PrjValueText(lines.at(h.at))));
        else if (!ItemTypeIsCreatable(h.kind))
            fault =
                QStringLiteral("item %1's header %2 is not an item kind (a web opening belongs to its beam)")
                    .arg(h.number)
                    .arg(LayoutQuoted(PrjValueText(lines.at(h.at))));
        if (!fault.isEmpty())
            break;
    }
    std::vector<int> numbers;
    numbers.reserve(headers.size());
    for (const LayoutHeader& h : headers)
        numbers.push_back(h.number);
    if (fault.isEmpty())
        fault = LayoutNumberingFault(numbers);

    QStringList counts;
    const QString read = fault.isEmpty()
                             ? (n == 1 ? QStringLiteral("was read") : QStringLiteral("were read"))
                             : (n == 1 ? QStringLiteral("is in it") : QStringLiteral("are in it"));
    int itemData = -1;
    for (int i = first + 1; i < limit && itemData < 0; ++i) {
        if (LayoutFirst(lines.at(i)) != u'{')
            continue;
        if (const std::optional<int> stated = LayoutItemDataCount(lines.at(i))) {
            itemData = i;
            if (*stated != n)
                counts
                    << QStringLiteral("the file says %1, %2 %3").arg(LayoutItems(*stated)).arg(n).arg(read);
        } else if (bool counted = false; LayoutItemDataLine(lines.at(i), counted) && counted) {
            // A count in a form the program never writes is named, never passed over (quoted from
            // its "[", as the file holds it).
            itemData = i;
            counts << QStringLiteral("its item count %1 gives no number of items it can be compared with")
                          .arg(LayoutQuoted(lines.at(i).mid(lines.at(i).indexOf(QLatin1Char('[')))));
        }
    }
    // The index: one "{<n>: ...}" line per item, before the item data.
    for (int i = first + 1; i < limit; ++i) {
        if (LayoutFirst(lines.at(i)) != u'{' || !LayoutIndexLine(lines.at(i)))
            continue;
        const int stop = itemData > i ? itemData : headers.empty() ? limit : headers.front().at;
        if (stop <= i)
            break; // an index after the items is none the writer makes: not compared
        std::vector<int> listed;
        bool numbered = true;
        for (int k = i + 1; k < stop && numbered; ++k) {
            if (lines.at(k).trimmed().isEmpty())
                continue;
            if (const std::optional<int> e = LayoutIndexEntry(lines.at(k))) {
                listed.push_back(*e);
                continue;
            }
            numbered = false;
            // A file that gives no item count ("{ITEM DATA}") ends its list there, not compared;
            // an entry of another form is named, never passed over.
            if (bool counted = false; !LayoutItemDataLine(lines.at(k), counted))
                counts << QStringLiteral(
                              "its list of items holds a line of no item number it can be compared "
                              "with, %1")
                              .arg(LayoutQuoted(lines.at(k)));
        }
        if (numbered && !LayoutInOrderFromOne(listed))
            counts << QStringLiteral("its list of items is not numbered 1 to %1").arg(listed.size());
        else if (numbered && static_cast<int>(listed.size()) != n)
            counts << QStringLiteral("its item list names %1, %2 %3")
                          .arg(LayoutItems(static_cast<int>(listed.size())))
                          .arg(n)
                          .arg(read);
        break;
    }
    if (end >= 0) {
        const std::optional<int> stated = LayoutLinesWritten(lines.at(end));
        if (stated && *stated != end + 1)
            counts << QStringLiteral("the file says %1 lines were written, its end-of-file line is line %2")
                          .arg(*stated)
                          .arg(end + 1);
        // A count in a form the program never writes is named; an end-of-file line of no count
        // ("- END OF FILE -") gives none to compare.
        else if (!stated && lines.at(end).contains(QLatin1Char('[')))
            counts << QStringLiteral("its end-of-file line %1 gives no line count it can be compared with")
                          .arg(LayoutQuoted(lines.at(end)));
    }

    if (!fault.isEmpty()) {
        c.refusal = QStringLiteral("its items cannot be read by their own numbers: ") +
                    (QStringList{fault} + counts).join(QStringLiteral("; "));
        return c;
    }

    // Blocks out of order (each number once): read in the order of their numbers.
    if (!LayoutInOrderFromOne(numbers)) {
        for (std::size_t k = 0; k + 1 < numbers.size(); ++k)
            if (numbers[k] > numbers[k + 1]) {
                c.problems << QStringLiteral(
                                  "items %1 and %2 are out of order (each was read as the item its "
                                  "header numbers)")
                                  .arg(numbers[k + 1])
                                  .arg(numbers[k]);
                break;
            }
        std::vector<std::size_t> order(headers.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return headers[a].number < headers[b].number; });
        QStringList sorted = lines.mid(0, headers.front().at);
        for (std::size_t k : order) {
            const int from = headers[k].at;
            const int to = k + 1 < headers.size() ? headers[k + 1].at : limit;
            sorted << lines.mid(from, to - from);
        }
        sorted << lines.mid(limit);
        lines = sorted;
    }
    c.problems << counts;
    return finish();
}

} // namespace vt
