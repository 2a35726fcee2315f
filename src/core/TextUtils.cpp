#include "core/TextUtils.h"

#include "core/NumberText.h"

#include <algorithm>
#include <utility>

namespace vt
{

namespace
{
constexpr QChar kBlank = QLatin1Char(' ');

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isAsciiUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool isAsciiLower(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

QString trimBlanks(const QString& s)
{
    return TrimChar(kBlank, s);
}
} // namespace

// ---- Characters and positions ----

QChar FirstChar(const QString& s)
{
    return s.isEmpty() ? QChar(0) : s.front();
}

QChar LastChar(const QString& s)
{
    return s.isEmpty() ? QChar(0) : s.back();
}

bool CharInStr(QChar c, const QString& s)
{
    return s.contains(c);
}

int CharPos(QChar c, const QString& s)
{
    return static_cast<int>(s.indexOf(c)) + 1;
}

int CharPosFrom(QChar c, const QString& s, int start)
{
    if (start < 1)
        start = 1;
    if (start > s.size())
        return 0;
    return static_cast<int>(s.indexOf(c, start - 1)) + 1;
}

int LastCharPos(QChar c, const QString& s)
{
    return static_cast<int>(s.lastIndexOf(c)) + 1;
}

int CharCount(QChar c, const QString& s)
{
    return static_cast<int>(s.count(c));
}

int NthCharPos(QChar c, int n, const QString& s)
{
    if (n < 1)
        return 0;
    int seen = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == c && ++seen == n)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QString RightChars(const QString& s, int n)
{
    if (n < 1)
        return {};
    return s.size() <= n ? s : s.right(n);
}

QString PluralS(int n)
{
    return n == 1 ? QString() : QStringLiteral("s");
}

void SwapStrings(QString& a, QString& b)
{
    std::swap(a, b);
}

QChar LowerCaseChar(QChar c)
{
    return isAsciiUpper(c) ? QChar(c.unicode() + 32) : c;
}

// ---- Trimming, replacing, filtering ----

QString TrimCharLeft(QChar c, const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == c)
        ++i;
    return s.mid(i);
}

QString TrimCharRight(QChar c, const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == c)
        --n;
    return s.left(n);
}

QString TrimChar(QChar c, const QString& s)
{
    return TrimCharRight(c, TrimCharLeft(c, s));
}

QString ReplaceChar(QChar oldChar, QChar newChar, const QString& s)
{
    if (oldChar == newChar)
        return s;
    QString r = s;
    r.replace(oldChar, newChar);
    return r;
}

QString ReplaceAllStr(const QString& oldText, const QString& newText, const QString& s)
{
    if (oldText.isEmpty() || oldText == newText || !s.contains(oldText))
        return s;
    QString r = s;
    const qsizetype oldLen = oldText.size();
    // Start positions from the last possible one down to the first, each tested in the text as
    // changed so far (a replacement may join with the characters before it).
    for (qsizetype i = s.size() - oldLen; i >= 0; --i) {
        if (i + oldLen <= r.size() && QStringView(r).mid(i, oldLen) == oldText)
            r.replace(i, oldLen, newText);
    }
    return r;
}

QString RemoveChar(QChar c, const QString& s)
{
    QString r = s;
    r.remove(c);
    return r;
}

QString ShowControlChars(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            out += QLatin1Char('#') + QString::number(c.unicode());
        else
            out += c;
    }
    return out;
}

namespace
{
// Whether a text holds a control character (C0, DEL or C1) or a "<". A beam's notes run to megabytes in one
// paragraph: the characters are looked at in blocks without a branch each, which the compiler
// turns into a few vector instructions per block.
bool HoldsControlOrAngle(const QString& s)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    constexpr qsizetype kBlock = 64;
    qsizetype i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned hit = 0;
        for (qsizetype k = 0; k < kBlock; ++k) {
            const char16_t c = p[i + k];
            hit |= unsigned(c < 0x20) | unsigned(char16_t(c - 0x7F) <= 0x20) | unsigned(c == u'<');
        }
        if (hit)
            return true;
    }
    for (; i < n; ++i)
        if (p[i] < 0x20 || (p[i] >= 0x7F && p[i] <= 0x9F) || p[i] == u'<')
            return true;
    return false;
}
} // namespace

int PrintedWidthInChars(QStringView text)
{
    // Arial's advances (per 1000 em) of the printable ASCII characters, from the blank on.
    static constexpr int kAdvance[95] = {
        278, 278, 355, 556, 556, 889, 667,  191, 333, 333, 389, 584, 278, 333, 278, 278, // " " to "/"
        556, 556, 556, 556, 556, 556, 556,  556, 556, 556,                               // digits
        278, 278, 584, 584, 584, 556, 1015,                                              // ":" to "@"
        667, 667, 722, 722, 667, 611, 778,  722, 278, 500, 667, 556, 833,                // "A" to "M"
        722, 778, 667, 778, 722, 667, 611,  722, 667, 944, 667, 667, 611,                // "N" to "Z"
        278, 278, 278, 469, 556, 333,                                                    // "[" to "`"
        556, 556, 500, 556, 556, 278, 556,  556, 222, 222, 500, 222, 833,                // "a" to "m"
        556, 556, 556, 556, 333, 500, 278,  556, 500, 722, 500, 500, 500,                // "n" to "z"
        334, 260, 334, 584};                                                             // "{" to "~"
    // The character width of the tab stops: the mean advance of "1234567890eettaaooiinshrl".
    static constexpr int kCharWidth25 = 12063; // 25 x the mean
    constexpr int kWidest = 944;               // "W"
    long long sum = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        sum += u >= 32 && u <= 126 ? kAdvance[u - 32] : kWidest;
    }
    // Rounded up: sum x 25 / 12063 character widths.
    return static_cast<int>((sum * 25 + kCharWidth25 - 1) / kCharWidth25);
}

QString ReportQuoted(const QString& s)
{
    // Most texts (a load's name, its expressions) hold neither: they print as they are, uncopied.
    if (!HoldsControlOrAngle(s))
        return s;
    const QString shown = ShowControlChars(s);
    // Every "<" gets a break after it; a text quoted once already keeps its one break. Built in
    // one pass: a note may hold many "<".
    QString out;
    out.reserve(shown.size() + shown.count(QLatin1Char('<')));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        out += shown.at(i);
        if (shown.at(i) == QLatin1Char('<') &&
            (i + 1 >= shown.size() || shown.at(i + 1).unicode() != kMarkupBreak))
            out += QChar(kMarkupBreak);
    }
    return out;
}

QString PadLeft(const QString& s, int width, QChar c)
{
    if (s.size() >= width)
        return s;
    return QString(width - s.size(), c) + s;
}

QString AlphaNumOnly(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (isAsciiDigit(c) || isAsciiUpper(c) || isAsciiLower(c))
            r += c;
    }
    return r;
}

QString CompactLowerKey(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (c == kBlank || c == QLatin1Char('.') || c == QLatin1Char(','))
            continue;
        r += LowerCaseChar(c);
    }
    return r;
}

// ---- Comma fields and words ----

int CommaFieldCount(const QString& s)
{
    return s.isEmpty() ? 0 : CharCount(QLatin1Char(','), s) + 1;
}

QString CommaField(const QString& s, int n)
{
    if (n < 1 || n > CommaFieldCount(s))
        return {};
    return trimBlanks(s.section(QLatin1Char(','), n - 1, n - 1));
}

QString AfterLastComma(const QString& s)
{
    return s.mid(s.lastIndexOf(QLatin1Char(',')) + 1);
}

void SplitOffField(QString& text, QChar delimiter, QString& field)
{
    const qsizetype p = text.indexOf(delimiter);
    if (p < 0) {
        field = text;
        text.clear();
        return;
    }
    field = text.left(p);
    text.remove(0, p + 1);
}

int IntFromFirstField(QString& text)
{
    QString field;
    SplitOffField(text, QLatin1Char(','), field);
    return StrToIntOrZero(field);
}

namespace
{
// Index just past the end of the n-th word, or -1 when the text has fewer words.
qsizetype endOfNthWord(const QString& s, int n)
{
    int words = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == kBlank)
            ++i;
        if (i >= s.size())
            break;
        while (i < s.size() && s[i] != kBlank)
            ++i;
        if (++words == n)
            return i;
    }
    return -1;
}
} // namespace

QString FirstWords(int n, const QString& s)
{
    if (n < 1 || s.isEmpty())
        return {};
    const qsizetype end = endOfNthWord(s, n);
    return end < 0 ? s : s.left(end);
}

QString CutFirstWords(int n, QString& text)
{
    if (n < 1 || text.isEmpty())
        return {};
    const QString first = FirstWords(n, text);
    text = TrimCharLeft(kBlank, text.mid(first.size()));
    return first;
}

int WordCount(const QString& s)
{
    int words = 0;
    bool inWord = false;
    for (QChar c : s) {
        const bool blank = c == kBlank;
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

// ---- Bang lines ----

bool StartsWithBang(const QString& s)
{
    return !s.isEmpty() && s.front() == QLatin1Char('!');
}

bool IsBangNumber(const QString& s)
{
    if (!StartsWithBang(s))
        return false;
    for (qsizetype i = 1; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!isAsciiDigit(c) && c != kBlank && c != QLatin1Char(',') && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

// ---- Other ----

QString ValidFileName(const QString& s)
{
    if (s.isEmpty())
        return {};
    // Device names that no file may take on a Windows disk or share.
    static const QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                     QStringLiteral("NUL")};
    if (devices.contains(s))
        return {};
    if (s.size() == 4 && (s.startsWith(QLatin1String("COM")) || s.startsWith(QLatin1String("LPT"))) &&
        isAsciiDigit(s[3]))
        return {};
    static const QString forbidden = QStringLiteral(":\\/<>\"|?*");
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (!forbidden.contains(c))
            r += c;
    }
    return trimBlanks(r);
}

bool TextHasScript(const QStringList& lines)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString line = trimBlanks(lines[i].toUpper());
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("//")) || line.indexOf(QLatin1String(":="), 1) >= 0 ||
            line.contains(QLatin1String("OUTPUT.ADD")))
            return true;
    }
    return false;
}

} // namespace vt
