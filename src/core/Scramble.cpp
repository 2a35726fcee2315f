#include "core/Scramble.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vt
{

namespace
{

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int alphabetIndex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 26;
    if (u >= '0' && u <= '9')
        return u - '0' + 52;
    if (u == '-')
        return 62;
    if (u == '_')
        return 63;
    return -1;
}

// A fixed key stream (linear congruential) so equal texts give equal output.
class KeyStream
{
public:
    std::uint8_t next()
    {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(state_ >> 16);
    }

private:
    std::uint32_t state_ = 0x5EED7u;
};

} // namespace

QString ScrambleText(const QString& text)
{
    // Each UTF-16 unit as two bytes, mixed with the key stream and the previous output byte.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
    KeyStream key;
    std::uint8_t prev = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        for (const std::uint8_t b :
             {static_cast<std::uint8_t>(u & 0xFF), static_cast<std::uint8_t>(u >> 8)}) {
            prev = static_cast<std::uint8_t>(b + key.next() + prev);
            bytes.push_back(prev);
        }
    }

    // Six bits per output character, without padding.
    QString out = QStringLiteral("(((");
    out.reserve(static_cast<qsizetype>(bytes.size() * 4 / 3 + 8));
    std::uint32_t acc = 0;
    int bits = 0;
    for (const std::uint8_t b : bytes) {
        acc = (acc << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += QLatin1Char(kAlphabet[(acc >> bits) & 0x3F]);
        }
    }
    if (bits > 0)
        out += QLatin1Char(kAlphabet[(acc << (6 - bits)) & 0x3F]);
    out += QStringLiteral(")))");
    return out;
}

QString UnscrambleText(const QString& scrambled, bool* ok)
{
    if (ok)
        *ok = false;
    qsizetype b = 0;
    qsizetype e = scrambled.size();
    while (b < e && scrambled[b] == QLatin1Char('('))
        ++b;
    while (e > b && scrambled[e - 1] == QLatin1Char(')'))
        --e;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(e - b) * 3 / 4);
    std::uint32_t acc = 0;
    int bits = 0;
    for (qsizetype i = b; i < e; ++i) {
        const int v = alphabetIndex(scrambled[i]);
        if (v < 0)
            return {};
        acc = ((acc << 6) | static_cast<std::uint32_t>(v)) & 0xFFFFFFu;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(acc >> bits));
        }
    }
    // Only the output of ScrambleText: whole UTF-16 units and zero fill bits.
    if (bits >= 6 || (acc & ((1u << bits) - 1)) != 0 || bytes.size() % 2 != 0)
        return {};

    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size() / 2));
    KeyStream key;
    std::uint8_t prev = 0;
    std::array<std::uint8_t, 2> pair{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        pair[i % 2] = static_cast<std::uint8_t>(bytes[i] - key.next() - prev);
        prev = bytes[i];
        if (i % 2 == 1)
            out += QChar(static_cast<char16_t>(pair[0] | (pair[1] << 8)));
    }
    if (ok)
        *ok = true;
    return out;
}

} // namespace vt
