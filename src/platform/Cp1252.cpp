#include "platform/Cp1252.h"

#include <QList>

#include <array>

namespace vt {

namespace {

// 0x80..0x9F as Windows maps them; 0xFFFD marks the undefined bytes.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD,
    0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0xFFFD, 0x017E, 0x0178};

} // namespace

char32_t Cp1252CharFor(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return byte;
}

int Cp1252ByteFor(char32_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<int>(ch);
    if (ch == 0xFFFD)
        return -1;
    for (int i = 0; i < 32; ++i)
        if (kHigh[static_cast<size_t>(i)] == ch)
            return 0x80 + i;
    return -1;
}

QString DecodeCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.append(QChar(static_cast<char16_t>(Cp1252CharFor(static_cast<unsigned char>(c)))));
    return out;
}

Cp1252Encoded EncodeCp1252(const QString& text)
{
    Cp1252Encoded result;
    result.bytes.reserve(text.size());
    const auto ucs4 = text.toUcs4();
    // Map back from code-point index to the QString index for the first failure.
    int qIndex = 0;
    for (char32_t ch : ucs4) {
        const int b = Cp1252ByteFor(ch);
        if (b < 0) {
            if (result.unencodable == 0)
                result.firstUnencodableIndex = qIndex;
            ++result.unencodable;
            result.bytes.append('?');
        } else {
            result.bytes.append(static_cast<char>(b));
        }
        qIndex += ch > 0xFFFF ? 2 : 1;
    }
    return result;
}

} // namespace vt
