#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(Cp1252, DecodesWindowsRangeAndUndefinedBytes)
{
    struct Case { unsigned char byte; char32_t ch; } cases[] = {
        {0x41, U'A'}, {0x80, U'\u20AC'}, {0x81, 0xFFFD}, {0x8D, 0xFFFD}, {0x8F, 0xFFFD}, {0x90, 0xFFFD},
        {0x9D, 0xFFFD}, {0x96, U'\u2013'}, {0x9F, U'\u0178'}, {0xA3, U'\u00A3'}, {0xAC, U'\u00AC'}, {0xFF, U'\u00FF'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp1252CharFor(c.byte), c.ch) << int(c.byte);
}

TEST(Cp1252, EveryDefinedByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (Cp1252CharFor(static_cast<unsigned char>(b)) != 0xFFFD)
            all.append(static_cast<char>(b));
    EXPECT_EQ(all.size(), 251);
    const Cp1252Encoded back = EncodeCp1252(DecodeCp1252(all));
    EXPECT_EQ(back.unencodable, 0);
    EXPECT_EQ(back.bytes, all);
}

TEST(Cp1252, ReportsUnencodableCharacters)
{
    const Cp1252Encoded e = EncodeCp1252(QStringLiteral("ab\u03B1c\U0001F600"));
    EXPECT_EQ(e.bytes, QByteArray("ab?c?"));
    EXPECT_EQ(e.unencodable, 2);
    EXPECT_EQ(e.firstUnencodableIndex, 2);
}

} // namespace
} // namespace vt
