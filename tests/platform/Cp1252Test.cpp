#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

TEST(Cp1252, DecodesWindowsRangeAndUndefinedBytes)
{
    struct Case {
        unsigned char byte;
        char32_t ch;
    } cases[] = {
        {0x41, U'A'},      {0x80, U'\u20AC'}, {0x81, 0x81},      {0x8D, 0x8D},
        {0x8F, 0x8F},      {0x90, 0x90},      {0x9D, 0x9D},      {0x96, U'\u2013'},
        {0x9F, U'\u0178'}, {0xA3, U'\u00A3'}, {0xAC, U'\u00AC'}, {0xFF, U'\u00FF'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp1252CharFor(c.byte), c.ch) << int(c.byte);
}

// Every byte comes back as read, the five Windows leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// included: they were read as U+FFFD and written back as "?", so a file's text changed when saved.
// Those five, and only those, are the characters named as undefined bytes.
TEST(Cp1252, EveryByteRoundTripsTheUndefinedOnesNamed)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = DecodeCp1252(all);
    const Cp1252Encoded back = EncodeCp1252(text);
    EXPECT_EQ(back.unencodable, 0);
    EXPECT_EQ(back.bytes, all);
    EXPECT_EQ(DecodeCp1252Lines(all.mid(14)), QStringList{text.mid(14)}); // no line end from 14 on
    EXPECT_EQ(Cp1252UndefinedChars(text), (QList<char32_t>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
    EXPECT_FALSE(text.contains(QChar(0xFFFD)));
    EXPECT_EQ(NameUndefinedBytes({0x81}),
              QStringLiteral("the byte 0x81, which Windows-1252 does not define"));
    EXPECT_EQ(NameUndefinedBytes({0x8D, 0x9D}),
              QStringLiteral("the bytes 0x8D, 0x9D, which Windows-1252 does not define"));
}

TEST(Cp1252, ReportsUnencodableCharacters)
{
    const Cp1252Encoded e = EncodeCp1252(QStringLiteral("ab\u03B1c\U0001F600"));
    EXPECT_EQ(e.bytes, QByteArray("ab?c?"));
    EXPECT_EQ(e.unencodable, 2);
    EXPECT_EQ(e.firstUnencodableIndex, 2);
}

TEST(Cp1252, NamesTheCharactersAFileCannotHold)
{
    struct Case {
        QString text;
        QList<char32_t> outside;
        QString named;
    } cases[] = {
        // Every character Windows-1252 holds passes, the euro and the accented letters included.
        {QStringLiteral("Note one; <b>bold</b> & caf\u00e9 \u20ac \u00a3"), {}, {}},
        // Each once, in the order typed; a character beyond U+FFFF is one character.
        {QStringLiteral("\u03b5 \u03a9 \u4e2d \u03b5"),
         {0x3B5, 0x3A9, 0x4E2D},
         QStringLiteral("\"\u03b5\" (U+03B5), \"\u03a9\" (U+03A9), \"\u4e2d\" (U+4E2D)")},
        {QStringLiteral("a\U0001F600b"), {0x1F600}, QStringLiteral("\"\U0001F600\" (U+1F600)")},
        // The replacement character has no byte; an undefined byte's own character has its byte.
        {QString(QChar(0xFFFD)), {0xFFFD}, QStringLiteral("\"\uFFFD\" (U+FFFD)")},
        {QString(QChar(0x81)) + QChar(0x9D), {}, {}},
        // A lone surrogate is named by its code only.
        {QString(QChar(0xD800)), {0xD800}, QStringLiteral("U+D800")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharsOutsideCp1252(c.text), c.outside) << c.text.toStdString();
        EXPECT_EQ(NameChars(CharsOutsideCp1252(c.text)), c.named) << c.text.toStdString();
        // Every character reported is one the encoder writes as "?".
        EXPECT_EQ(EncodeCp1252(c.text).unencodable > 0, !c.outside.isEmpty());
    }
    EXPECT_EQ(CharsOutsideCp1252(QStringList{QStringLiteral("\u03a9x"), QStringLiteral("y\u03a9\u4e2d")}),
              (QList<char32_t>{0x3A9, 0x4E2D}));
}

TEST(Cp1252, EveryUtf16UnitAgreesWithTheByteTable)
{
    // Each of the 65,536 units alone: a byte only where decoding that byte gives the unit back.
    int encodable = 0;
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const char32_t u = code;
        const int b = Cp1252ByteFor(u);
        const QString one(QChar(static_cast<char16_t>(u)));
        const Cp1252Encoded e = EncodeCp1252(one);
        ASSERT_EQ(e.bytes.size(), 1) << std::hex << code;
        if (b < 0) {
            EXPECT_EQ(e.bytes, QByteArray("?")) << std::hex << code;
            EXPECT_EQ(e.unencodable, 1) << std::hex << code;
        } else {
            ++encodable;
            EXPECT_EQ(unsigned(Cp1252CharFor(static_cast<unsigned char>(b))), code) << std::hex << code;
            EXPECT_EQ(static_cast<unsigned char>(e.bytes[0]), b) << std::hex << code;
            EXPECT_EQ(e.unencodable, 0) << std::hex << code;
        }
    }
    EXPECT_EQ(encodable, 256);
    EXPECT_EQ(Cp1252ByteFor(0x1F600), -1);
}

TEST(Cp1252, SurrogatesAndLongRunsCountOnePerCharacter)
{
    const QChar hi(char16_t(0xD83D)), lo(char16_t(0xDE00));
    const struct {
        QString text;
        QByteArray bytes;
        int unencodable, first;
    } cases[] = {
        {QString(hi) + lo + QStringLiteral("x"), "?x", 1, 0},            // a pair is one character
        {QStringLiteral("ab") + hi + QStringLiteral("c"), "ab?c", 1, 2}, // unpaired high surrogate
        {QStringLiteral("abc") + lo, "abc?", 1, 3},                      // unpaired low surrogate at the end
        {QString(lo) + hi, "??", 2, 0},                                  // reversed: two unpaired
        {QStringLiteral("abcdefgh€") + hi, "abcdefgh\x80?", 1, 9},       // after an ASCII run
        {QStringLiteral("abcdefghijéklmnopα"), "abcdefghij\xE9klmnop?", 1, 17},
        {QString(), "", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Cp1252Encoded e = EncodeCp1252(c.text);
        EXPECT_EQ(e.bytes, c.bytes);
        EXPECT_EQ(e.unencodable, c.unencodable);
        EXPECT_EQ(e.firstUnencodableIndex, c.first);
        QByteArray appended("head");
        EXPECT_EQ(AppendCp1252(c.text, appended), c.unencodable);
        EXPECT_EQ(appended, QByteArray("head") + c.bytes);
    }
}

TEST(Cp1252, DecodesStraightIntoTheLinesOfATextFile)
{
    // Line ends as a text file has them: CR LF, CR alone and LF alone each end one line; LF CR is
    // two line ends; a line end at the very end makes no empty last line.
    struct Case {
        const char* bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\rc\nd\n", {"a", "b", "c", "d"}},
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"\n\rx", {"", "", "x"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r", {"a"}},
        {"\x80 \xA3\r\n\x81", {QStringLiteral("\u20AC \u00A3"), QString(QChar(0x81))}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeCp1252Lines(QByteArray(c.bytes)), c.lines) << c.bytes;
}

TEST(Cp1252, DecodesEveryByteAtEveryPlaceOfALongLine)
{
    // Lines are scanned eight bytes at a time: each byte value at each place of a long line, and
    // with a line end just before or after it, decodes as the whole text decoded and then split.
    const auto split = [](const QString& text) {
        QStringList out;
        qsizetype start = 0;
        for (qsizetype k = 0; k < text.size(); ++k) {
            if (text[k] != QLatin1Char('\r') && text[k] != QLatin1Char('\n'))
                continue;
            out << text.mid(start, k - start);
            if (text[k] == QLatin1Char('\r') && k + 1 < text.size() && text[k + 1] == QLatin1Char('\n'))
                ++k;
            start = k + 1;
        }
        if (start < text.size())
            out << text.mid(start);
        return out;
    };
    for (int b = 0; b < 256; ++b)
        for (int at = 0; at < 20; ++at)
            for (const char* around : {"", "\r\n", "\n", "\r"}) {
                QByteArray bytes(24, 'x');
                bytes[at] = static_cast<char>(b);
                bytes.insert(at + 1, around);
                bytes.insert(at, around);
                ASSERT_EQ(DecodeCp1252Lines(bytes), split(DecodeCp1252(bytes))) << b << " at " << at;
            }
}

} // namespace
} // namespace vt
