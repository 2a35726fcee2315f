// A line of an item's block is read by its whole key: the text up to its label or "=", never
// the key its first characters spell.
#include "project/FileKeys.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

TEST(WholeFileKey, IsTheTextUpToTheLabelOrTheEqualsSign)
{
    struct Case {
        const char* line;
        const char* key;
    } const cases[] = {
        {"bi10[restraint 10]=3", "bi10"},        // a second digit is part of the key
        {"flx [plate/cleat length]=160", "flx"}, // a letter added is part of the key
        {"cde [Bolt diam] =20", "cde"},          // blanks before the label are not
        {"bb1w [width[=100", "bb1w"},            // the writer's own "[width[" label
        {"oy [ypos]==", "oy"},                   // "=" as the value
        {"lz", "lz"},                            // a key with no value
        {"fs [supporting column]=0", "fs"},
        {"ld1UD [new load]", "ld1UD"},
        {"bi1 0[restraint 1]=3", "bi1 0"}, // a blank inside is part of the key
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeFileKey(QString::fromUtf8(c.line)), QString::fromUtf8(c.key)) << c.line;
}

// A table of the kind a beam's steel lines have: numbered keys with their range, keys with no
// value, text keys and note lines.
const FileKeyTable& Table()
{
    using U = FileKeyUse;
    static const FileKeyTable t(QStringLiteral("bf"),
                                {{"bg"},
                                 {.key = "bi0", .onceKey = "bi0", .noValue = true},
                                 {.key = "bif", .onceKey = "bi0", .noValue = true},
                                 {.key = "bi[1-5]", .pattern = true},
                                 {.key = "bb([12])(t|\\+dead)", .pattern = true, .onceKey = "bb\\1*"},
                                 {.key = "b/", .use = U::Repeats, .text = true},
                                 {.key = "f(", .text = true, .prefix = true},
                                 {.key = "fj", .text = true}});
    return t;
}

TEST(FileKeyTable, ReadsOnlyItsKeysWholeWithTheirNumbersInRange)
{
    struct Case {
        const char* line;
        FileKeyUse use;
        const char* key; // the key the once rule compares
        bool text;
    } const cases[] = {
        {"bg [steel grade]=43", FileKeyUse::Once, "bg", false},
        {"bgx [steel grade]=43", FileKeyUse::NotOwn, "bgx", false}, // a letter added
        {"bi1[restraint 1]=2", FileKeyUse::Once, "bi1", false},
        {"bi5[restraint 5]=2", FileKeyUse::Once, "bi5", false},
        {"bi6[restraint 6]=2", FileKeyUse::NotOwn, "bi6", false},    // one past the last
        {"bi10[restraint 10]=3", FileKeyUse::NotOwn, "bi10", false}, // a second digit
        {"bi0[unrestrained]", FileKeyUse::Once, "bi0", false},       // the condition, no value
        {"bi0[restraint 0]=2", FileKeyUse::NotOwn, "bi0", false},    // a position 0 is none
        {"bif[fully restrained]", FileKeyUse::Once, "bi0", false},   // one condition key
        {"bb2t [bearing type]=3", FileKeyUse::Once, "bb2*", false},
        {"bb3t [bearing type]=3", FileKeyUse::NotOwn, "bb3t", false}, // a bearing of no end
        {"bb12t [bearing type]=3", FileKeyUse::NotOwn, "bb12t", false},
        {"b/=Bolts M20; grade 8.8", FileKeyUse::Repeats, "b/", true}, // a note: free text
        {"f(First note", FileKeyUse::Once, "f(", true},               // text follows the key
        {"fj [location]=Grid; D1", FileKeyUse::Once, "fj", true},
        {"fjx [location]=Grid", FileKeyUse::NotOwn, "fjx", false},
        {"lj [location]=Grid", FileKeyUse::Unchecked, "", false}, // another kind's letter
        {"#bg [steel grade]=43", FileKeyUse::Unchecked, "", false},
    };
    for (const Case& c : cases) {
        const FileKeyOfLine k = Table().Of(QString::fromUtf8(c.line));
        EXPECT_EQ(k.use, c.use) << c.line;
        EXPECT_EQ(k.key, QString::fromUtf8(c.key)) << c.line;
        EXPECT_EQ(k.text, c.text) << c.line;
    }
}

// A load list's numbered keys: each load's value keys and its header, written with its number.
// The same keys as regular expressions over the whole key (the table's other form) read every key
// alike.
TEST(FileKeyTable, NumberedKeysReadTheLoadNumberAndItsEnding)
{
    using U = FileKeyUse;
    static const FileKeyTable numbered(QStringLiteral("l"),
                                       {{"lg"},
                                        {.key = "ld#de", .text = true, .numbered = true},
                                        {.key = "ld#w1", .numbered = true},
                                        {.key = "ld#w2", .numbered = true},
                                        {.key = "ld#x1", .numbered = true},
                                        {.key = "ld#x2", .numbered = true},
                                        {.key = "ld#", .onceKey = "ld#*", .numbered = true}});
    static const FileKeyTable patterns(QStringLiteral("l"),
                                       {{"lg"},
                                        {.key = "ld[1-9][0-9]{0,5}de", .text = true, .pattern = true},
                                        {.key = "ld[1-9][0-9]{0,5}[wx][12]", .pattern = true},
                                        {.key = "ld([1-9][0-9]{0,5})(?!de|w1|w2|x1|x2)[A-Za-z][^ ]*",
                                         .pattern = true,
                                         .onceKey = "ld\\1*"}});
    struct Case {
        const char* line;
        U use;
        const char* key;
        bool text;
    } const cases[] = {
        {"ld1UD [new load]", U::Once, "ld1*", false},           // a header: the load's letters
        {"ld12PL [new load]", U::Once, "ld12*", false},         // two digits
        {"ld999999UD [new load]", U::Once, "ld999999*", false}, // six digits, the most
        {"ld1000000UD [new load]", U::NotOwn, "ld1000000UD", false},
        {"ld0UD [new load]", U::NotOwn, "ld0UD", false},   // no load 0
        {"ld01UD [new load]", U::NotOwn, "ld01UD", false}, // nor a leading 0
        {"ld1de [description]=Floor; screed", U::Once, "ld1de", true},
        {"ld25w1 [value]=3.5", U::Once, "ld25w1", false},
        {"ld3x2 [end]=4", U::Once, "ld3x2", false},
        {"ld1dex [description]=Floor", U::NotOwn, "ld1dex", false}, // a value key with a letter added
        {"ld1w1x [value]=2", U::NotOwn, "ld1w1x", false},
        {"ld1w3 [new load]", U::Once, "ld1*", false},      // no value key: a header of any letter
        {"ld1W1 [new load]", U::Once, "ld1*", false},      // keys are case-sensitive
        {"ld1 UD [new load]", U::NotOwn, "ld1 UD", false}, // a blank inside
        {"ld1U D [new load]", U::NotOwn, "ld1U D", false},
        {"ld1_D [new load]", U::NotOwn, "ld1_D", false}, // the word begins with a letter
        {"ld1 [new load]", U::NotOwn, "ld1", false},     // a number and no word
        {"ld [new load]", U::NotOwn, "ld", false},
        {"ldUD [new load]", U::NotOwn, "ldUD", false},
        {"ld\u0661UD [new load]", U::NotOwn, "ld\u0661UD", false}, // an Arabic-Indic digit is none
        {"lg [grade]=43", U::Once, "lg", false},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        const FileKeyOfLine k = numbered.Of(line);
        EXPECT_EQ(k.use, c.use) << c.line;
        EXPECT_EQ(k.key, QString::fromUtf8(c.key)) << c.line;
        EXPECT_EQ(k.text, c.text) << c.line;
        const FileKeyOfLine r = patterns.Of(line);
        EXPECT_EQ(r.use, k.use) << c.line;
        EXPECT_EQ(r.key, k.key) << c.line;
        EXPECT_EQ(r.text, k.text) << c.line;
    }
}

// A label that does not close makes the line no line of the writer's: it is kept as read, never
// read as its key's value. The bearing width line's own "[width[" label closes.
TEST(FileLabelOpen, OnlyALabelWithoutItsCloseBeforeTheValue)
{
    struct Case {
        const char* line;
        bool open;
    } const cases[] = {
        {"bd [destabilising=N", true},
        {"bd [destabilising]=N", false},
        {"bd [destabilising=N]", true}, // closed only in the value
        {"b2 [twin section beam", true},
        {"b2 [twin section beam]", false},
        {"bif[fully restrained]", false},
        {"bb1w [width[=100", false}, // the writer's own form
        {"bb1w [[=100", false},
        {"bb1w [w[x[=100", true},
        {"lj=Grid [B", false}, // a "[" in the value is the value's
        {"lz", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileLabelOpen(QString::fromUtf8(c.line)), c.open) << c.line;
    const FileKeyOfLine k = Table().Of(QStringLiteral("bg [steel grade=43"));
    EXPECT_EQ(k.use, FileKeyUse::NotOwn);
    EXPECT_TRUE(k.labelOpen);
    EXPECT_FALSE(Table().Of(QStringLiteral("bg [steel grade]=43")).labelOpen);
}

// Every line of up to seven characters made of a letter, a blank, "[", "]" and "=", against the
// rule as stated: the first "[" opens a label when no "=" comes before it; a "]" after it and
// before the first "=" (or the line's end) closes it; so does a second "[" just before the "="
// when it is the next "[" after the first (the bearing width line's "[width[=").
TEST(FileLabelOpen, EveryShortLineAsTheRuleStatesIt)
{
    const auto byTheRule = [](const QString& l) {
        const qsizetype open = l.indexOf(QLatin1Char('['));
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        if (open < 0 || (eq >= 0 && eq < open))
            return false;
        const qsizetype close = l.indexOf(QLatin1Char(']'), open);
        if (close >= 0 && (eq < 0 || close < eq))
            return false;
        return !(eq > open + 1 && l.indexOf(QLatin1Char('['), open + 1) == eq - 1);
    };
    const QString alphabet = QStringLiteral("b [=]");
    int opened = 0;
    for (int length = 0; length <= 7; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i)
            combinations *= static_cast<int>(alphabet.size());
        for (int n = 0; n < combinations; ++n) {
            QString line;
            for (int i = 0, rest = n; i < length; ++i, rest /= static_cast<int>(alphabet.size()))
                line += alphabet.at(rest % alphabet.size());
            const bool open = FileLabelOpen(line);
            ASSERT_EQ(open, byTheRule(line)) << line.toStdString();
            opened += open ? 1 : 0;
        }
    }
    EXPECT_GT(opened, 0);
}

} // namespace
