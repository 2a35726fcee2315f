// The characters a typed text may hold so that the project file gives it back as typed, for each
// form a text takes in the file, and the reason a refusal gives.

#include "core/FileTextChars.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

QString U(const char* s)
{
    return QString::fromUtf8(s);
}

QString Chars(const QList<char32_t>& chars)
{
    QString out;
    for (char32_t c : chars)
        out += QString::fromUcs4(&c, 1);
    return out;
}

// Source of each row: Windows-1252 (the file's code page: "é", "€", "¬" held; "ε", "Ω", "中", an
// emoji beyond U+FFFF and a lone surrogate not) and the writers' stand-ins for ";" ("`" in free
// text, "¬" in the project fields, none in a line written as typed, where ";" splits the line).
TEST(FileTextChars, EachFormRefusesWhatItsFileCannotGiveBack)
{
    const struct {
        FileTextForm form;
        const char* text;
        const char* refused; // in the order first met, each once
    } rows[] = {
        {FileTextForm::Free, "B5 Services `q", "`"},
        {FileTextForm::Free, "caf\xC3\xA9 \xE2\x82\xAC 5; \xC2\xAC", ""},
        {FileTextForm::Free, "New para \xCE\xB5 end \xCE\xB5", "\xCE\xB5"},
        {FileTextForm::Free, "`\xCE\xA9`\xE4\xB8\xAD", "`\xCE\xA9\xE4\xB8\xAD"},
        {FileTextForm::Free, "x\xF0\x9F\x98\x80y", "\xF0\x9F\x98\x80"},
        {FileTextForm::Field, "Job ` 12; \xC2\xAC", "\xC2\xAC"},
        {FileTextForm::Field, "\xCE\xA9 \xC2\xAC", "\xCE\xA9\xC2\xAC"},
        {FileTextForm::Raw, "1 Mar 2021 by AB; CD`\xC2\xAC", ";"},
        {FileTextForm::Lines, "` ; \xC2\xAC \xE2\x82\xAC", ""},
        {FileTextForm::Lines, "\xE4\xB8\xAD", "\xE4\xB8\xAD"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(Chars(CharsFileCannotHold(U(r.text), r.form)), U(r.refused));
    }
    // A lone surrogate (half a character) is refused too.
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    EXPECT_EQ(CharsFileCannotHold(lone, FileTextForm::Free), QList<char32_t>{0xD800});
}

TEST(FileTextChars, TheReasonNamesEachCharacterAndWhy)
{
    EXPECT_EQ(FileCannotHoldReason({U'`'}, FileTextForm::Free),
              U("A project file cannot hold \"`\" (U+0060) (the file writes \";\" as \"`\", so it would come "
                "back as \";\")"));
    EXPECT_EQ(
        FileCannotHoldReason({0x03A9, U'`'}, FileTextForm::Free),
        U("A project file cannot hold \"\xCE\xA9\" (U+03A9) (it stores Windows-1252 text) or \"`\" (U+0060) "
          "(the file writes \";\" as \"`\", so it would come back as \";\")"));
    EXPECT_EQ(
        FileCannotHoldReason({0xAC}, FileTextForm::Field),
        U("A project file cannot hold \"\xC2\xAC\" (U+00AC) (the file writes \";\" as \"\xC2\xAC\", so it "
          "would come back as \";\")"));
    EXPECT_EQ(FileCannotHoldReason({U';'}, FileTextForm::Raw),
              U("A project file cannot hold \";\" (U+003B) (it would split the line in two)"));
    EXPECT_EQ(FileCannotHoldReason({0x4E2D}, FileTextForm::Lines),
              U("A project file cannot hold \"\xE4\xB8\xAD\" (U+4E2D) (it stores Windows-1252 text)"));
}

} // namespace
} // namespace vt
