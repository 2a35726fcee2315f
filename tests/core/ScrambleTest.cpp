// The text scrambler must give back exactly what it was given, for any text, and write one line
// of plain characters.

#include "core/Scramble.h"

#include <gtest/gtest.h>

#include <random>

namespace vt
{
namespace
{

// One line of the output alphabet between "(((" and ")))".
void expectWellFormed(const QString& s)
{
    // ASSERT_TRUE returns from the function it stands in, here this helper alone: after a failure
    // the caller still goes on to its own round-trip check.
    ASSERT_TRUE(s.startsWith(QLatin1String("(((")));
    ASSERT_TRUE(s.endsWith(QLatin1String(")))")));
    // Three characters come off at both ends, hence size() - 6; an empty body gives the loop
    // nothing to check.
    const QString body = s.mid(3, s.size() - 6);
    for (QChar c : body) {
        const bool ok = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
                        c == QLatin1Char('_');
        ASSERT_TRUE(ok) << "unexpected character U+" << std::hex << int(c.unicode());
    }
}

// Builds a text from 0 to 40 random pieces. A line end "\r\n" and a character above U+FFFF add two
// UTF-16 units, so the result can be up to 80 units long; a length of 0 tests the empty text
// again.
QString randomText(std::mt19937& rng)
{
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> ascii(0x20, 0x7E);
    std::uniform_int_distribution<int> bmp(0x80, 0xFFFF);
    std::uniform_int_distribution<int> astral(0x10000, 0x10FFFF);
    QString s;
    const int n = length(rng);
    for (int i = 0; i < n; ++i) {
        switch (kind(rng)) {
        case 0:
            s += QStringLiteral("\r\n");
            break;
        case 1:
            s += QChar(static_cast<char16_t>(ascii(rng)));
            break;
        case 2: // any UTF-16 unit, lone surrogates and U+0000 included
            // The mask keeps the whole unit or its low byte, so that small values turn up as well:
            // 0x0100 & 0x00FF is U+0000, which a draw from 0x80 upwards could not give.
            s += QChar(static_cast<char16_t>(bmp(rng) & (rng() % 2 ? 0xFFFF : 0x00FF)));
            break;
        case 3:
            s += QString::fromUcs4(std::u32string(1, static_cast<char32_t>(astral(rng))).c_str(), 1);
            break;
        case 4:
            s += QLatin1Char('\n');
            break;
        default:
            // Brackets are the wrapper's own characters; a text holding them must not be confused
            // with the "(((" and ")))" around it.
            s += QLatin1Char(rng() % 2 ? '(' : ')');
        }
    }
    return s;
}

TEST(Scramble, RoundTripsAnyText)
{
    const QString fixed[] = {
        QString(),
        QStringLiteral("\n"),
        QStringLiteral("\r\n\r\n"),
        QStringLiteral("(((text)))"),
        QStringLiteral("<?xml version=\"1.0\"?>\r\n<Project Name=\"Bürogebäude – Bay 3\"/>"),
        QString(1, QChar(0)),
        QString(1, QChar(0xD800)), // a lone surrogate survives too
        QStringLiteral("Mx² = 12 kNm; λ = 0.8"),
    };
    for (const QString& s : fixed) {
        const QString scrambled = ScrambleText(s);
        expectWellFormed(scrambled);
        // Starts false, so the check below passes only if the call itself reports success.
        bool ok = false;
        EXPECT_EQ(UnscrambleText(scrambled, &ok), s);
        EXPECT_TRUE(ok);
    }

    // A fixed seed gives the generator the same sequence on every run, so a failing case number
    // can be run again.
    std::mt19937 rng(20240315);
    for (int i = 0; i < 200; ++i) {
        const QString s = randomText(rng);
        const QString scrambled = ScrambleText(s);
        expectWellFormed(scrambled);
        ASSERT_EQ(UnscrambleText(scrambled), s) << "case " << i;
    }
}

TEST(Scramble, HidesTheText)
{
    const QString s = QStringLiteral("password password password");
    const QString scrambled = ScrambleText(s);
    EXPECT_FALSE(scrambled.contains(QLatin1String("password")));
    EXPECT_EQ(ScrambleText(s), scrambled); // the same text scrambles the same way
    EXPECT_NE(ScrambleText(QStringLiteral("a")), ScrambleText(QStringLiteral("b")));
}

TEST(Scramble, UnscrambleAcceptsExtraBracketsAndRejectsOtherText)
{
    const QString s = QStringLiteral("Login 42");
    // The bare body, without its three brackets at either end, for the wrappings tried below.
    const QString body = ScrambleText(s).mid(3).chopped(3);
    EXPECT_EQ(UnscrambleText(body), s);
    EXPECT_EQ(UnscrambleText(QStringLiteral("(((((") + body + QStringLiteral("))))")), s);
    // Brackets with nothing between them read as the empty text.
    EXPECT_EQ(UnscrambleText(QStringLiteral("((()))")), QString());

    // "!" and the space are outside the output alphabet; A, AB and ABC use allowed characters but
    // are too short to be a scrambled text.
    const QString bad[] = {QStringLiteral("(((ab!c)))"), QStringLiteral("(((A)))"),
                           QStringLiteral("(((AB)))"), QStringLiteral("(((ABC)))"),
                           QStringLiteral("plain text")};
    for (const QString& b : bad) {
        // Starts true, so the call must clear it: the empty result alone could also be a properly
        // scrambled empty text.
        bool ok = true;
        EXPECT_EQ(UnscrambleText(b, &ok), QString()) << b.toStdString();
        EXPECT_FALSE(ok) << b.toStdString();
    }
}

} // namespace
} // namespace vt
