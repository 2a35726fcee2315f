#include "platform/Cp1252.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace vt
{

namespace
{

// 0x80..0x9F as Windows maps them; the five bytes it leaves undefined stand for the C1 control
// characters of the same code (0x81 is U+0081), so that they come back as read.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The 27 characters above U+00FF that Windows-1252 holds, sorted, with their bytes.
struct HighEntry {
    char16_t ch;
    unsigned char byte;
};
constexpr std::array<HighEntry, 27> kHighSorted = [] {
    std::array<HighEntry, 27> t{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] > 0xFF)
            t[n++] = {kHigh[i], static_cast<unsigned char>(0x80 + i)};
    for (std::size_t i = 1; i < n; ++i) // insertion sort at compile time
        for (std::size_t j = i; j > 0 && t[j].ch < t[j - 1].ch; --j) {
            const HighEntry tmp = t[j];
            t[j] = t[j - 1];
            t[j - 1] = tmp;
        }
    return t;
}();

// The byte of a character above U+00FF, or -1.
int highByteFor(char32_t ch)
{
    std::size_t lo = 0, hi = kHighSorted.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (kHighSorted[mid].ch < ch)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < kHighSorted.size() && kHighSorted[lo].ch == ch ? kHighSorted[lo].byte : -1;
}

// The UTF-16 unit of every byte: one table for decoding.
constexpr std::array<char16_t, 256> kDecode = [] {
    std::array<char16_t, 256> t{};
    for (std::size_t b = 0; b < 256; ++b)
        t[b] = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : static_cast<char16_t>(b);
    return t;
}();

} // namespace

char32_t Cp1252CharFor(unsigned char byte)
{
    return kDecode[byte];
}

bool IsCp1252UndefinedChar(char32_t ch)
{
    return ch == 0x81 || ch == 0x8D || ch == 0x8F || ch == 0x90 || ch == 0x9D;
}

QList<char32_t> Cp1252UndefinedChars(QStringView text)
{
    QList<char32_t> out;
    for (const QChar c : text)
        if (IsCp1252UndefinedChar(c.unicode()) && !out.contains(c.unicode()))
            out.append(c.unicode());
    return out;
}

QString NameUndefinedBytes(const QList<char32_t>& chars)
{
    QStringList names;
    for (const char32_t ch : chars)
        names << QStringLiteral("0x") + QStringLiteral("%1").arg(uint(ch), 2, 16, QLatin1Char('0')).toUpper();
    return (chars.size() == 1 ? QStringLiteral("the byte ") : QStringLiteral("the bytes ")) +
           names.join(QStringLiteral(", ")) + QStringLiteral(", which Windows-1252 does not define");
}

int Cp1252ByteFor(char32_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<int>(ch);
    if (ch < 0xA0)
        // 0x80..0x9F are C1 controls in Unicode; Windows-1252 gives those bytes other characters,
        // all but the five it leaves undefined, which stand for themselves.
        return IsCp1252UndefinedChar(ch) ? static_cast<int>(ch) : -1;
    if (ch > 0xFFFF)
        return -1;
    return highByteFor(ch);
}

QString DecodeCp1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (char c : bytes)
        *d++ = kDecode[static_cast<unsigned char>(c)];
    return out;
}

namespace
{

// True when a byte of the 8 in `w` is zero (exact for whether any is; the classic bit trick).
constexpr bool AnyZeroByte(std::uint64_t w)
{
    return ((w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull) != 0;
}

// One line of Windows-1252 bytes: widened as Latin-1 (the same below 0x80 and from 0xA0), then
// the bytes 0x80..0x9F, where the line has any, given their Windows characters.
QString DecodeCp1252Line(const char* from, const char* to, bool windowsBytes)
{
    QString line = QString::fromLatin1(from, to - from);
    if (windowsBytes) {
        char16_t* d = reinterpret_cast<char16_t*>(line.data());
        for (const char* p = from; p != to; ++p, ++d)
            if ((static_cast<unsigned char>(*p) & 0xE0) == 0x80)
                *d = kDecode[static_cast<unsigned char>(*p)];
    }
    return line;
}

} // namespace

QStringList DecodeCp1252Lines(const QByteArray& bytes, int* otherLineEnds)
{
    int other = 0;
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    QStringList lines;
    const char* start = begin;
    bool windowsBytes = false; // the line so far holds a byte of 0x80..0x9F
    const char* p = begin;
    while (p != end) {
        // Eight bytes at a time while they hold no line end and no byte of 0x80..0x9F.
        if constexpr (std::endian::native == std::endian::little) {
            while (end - p >= 8) {
                std::uint64_t w;
                std::memcpy(&w, p, sizeof w);
                if (AnyZeroByte(w ^ 0x0A0A0A0A0A0A0A0Aull) || AnyZeroByte(w ^ 0x0D0D0D0D0D0D0D0Dull) ||
                    AnyZeroByte((w & 0xE0E0E0E0E0E0E0E0ull) ^ 0x8080808080808080ull))
                    break;
                p += 8;
            }
            if (p == end)
                break;
        }
        const char c = *p;
        if (c != '\r' && c != '\n') {
            windowsBytes = windowsBytes || (static_cast<unsigned char>(c) & 0xE0) == 0x80;
            ++p;
            continue;
        }
        lines.append(DecodeCp1252Line(start, p, windowsBytes));
        windowsBytes = false;
        if (c == '\r' && p + 1 != end && p[1] == '\n')
            ++p;
        else
            ++other;
        start = ++p;
    }
    if (start != end)
        lines.append(DecodeCp1252Line(start, end, windowsBytes));
    if (otherLineEnds)
        *otherLineEnds = other;
    return lines;
}

char* WriteCp1252(QStringView text, char* out, int& unencodable, int* firstUnencodableIndex)
{
    const qsizetype n = text.size();
    const char16_t* s = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        if constexpr (std::endian::native == std::endian::little) {
            // Runs of ASCII four units at a time.
            while (i + 4 <= n) {
                std::uint64_t w;
                std::memcpy(&w, s + i, sizeof w);
                if (w & 0xFF80FF80FF80FF80ull)
                    break;
                out[0] = static_cast<char>(w);
                out[1] = static_cast<char>(w >> 16);
                out[2] = static_cast<char>(w >> 32);
                out[3] = static_cast<char>(w >> 48);
                out += 4;
                i += 4;
            }
            if (i >= n)
                break;
        }
        const char16_t u = s[i];
        if (u < 0x80) {
            *out++ = static_cast<char>(u);
            continue;
        }
        int b;
        if (u >= 0xA0 && u <= 0xFF)
            b = u;
        else if (QChar::isSurrogate(u))
            b = -1; // a character outside the Basic Multilingual Plane, or an unpaired surrogate
        else
            b = Cp1252ByteFor(u);
        if (b >= 0) {
            *out++ = static_cast<char>(b);
            continue;
        }
        if (unencodable == 0 && firstUnencodableIndex)
            *firstUnencodableIndex = int(i);
        ++unencodable;
        *out++ = '?';
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            ++i; // one '?' for the pair
    }
    return out;
}

int AppendCp1252(QStringView text, QByteArray& out, int* firstUnencodableIndex)
{
    const qsizetype start = out.size();
    out.resize(start + text.size()); // one byte per UTF-16 unit at most
    int bad = 0;
    if (firstUnencodableIndex)
        *firstUnencodableIndex = -1;
    char* end = WriteCp1252(text, out.data() + start, bad, firstUnencodableIndex);
    out.resize(end - out.constData());
    return bad;
}

Cp1252Encoded EncodeCp1252(const QString& text)
{
    Cp1252Encoded result;
    result.unencodable = AppendCp1252(text, result.bytes, &result.firstUnencodableIndex);
    return result;
}

QList<char32_t> CharsOutsideCp1252(QStringView text)
{
    QList<char32_t> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text.at(i).unicode();
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (Cp1252ByteFor(ch) < 0 && !out.contains(ch))
            out.append(ch);
    }
    return out;
}

QList<char32_t> CharsOutsideCp1252(const QStringList& texts)
{
    QList<char32_t> out;
    for (const QString& t : texts)
        for (char32_t ch : CharsOutsideCp1252(t))
            if (!out.contains(ch))
                out.append(ch);
    return out;
}

QString NameChars(const QList<char32_t>& chars)
{
    QStringList names;
    for (char32_t ch : chars) {
        // A lone surrogate or a control character is named by its code only.
        const bool printable = !(ch >= 0xD800 && ch <= 0xDFFF) && QChar::isPrint(ch);
        const QString code = QStringLiteral("U+%1").arg(uint(ch), 4, 16, QLatin1Char('0')).toUpper();
        names << (printable ? QLatin1Char('"') + QString::fromUcs4(&ch, 1) + QStringLiteral("\" (") + code +
                                  QLatin1Char(')')
                            : code);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace vt
