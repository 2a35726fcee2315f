// A masonry code is read part by part, each part in its own domain, by one rule that the bearing
// calculation, the project-file reader, the masonry calculator and the beam editor's Bearings page
// all ask. A code any part of which cannot be read, or whose unit strength lies outside the columns
// BS 5628-1 Table 2 gives for its unit type, gives no strength: read from a file it is named in the
// read's warning (the report tool exits 3), saved back as read, and its bearing is "not designed" with
// the reason on the sheet; it is never worked from 0.7 N/mm2, from another table or without its
// thickness, and nothing worked from it prints as a typed strength. Valid codes at each end of
// their table design as before.

#include "SampleEditFixture.h"

#include "core/PlainText.h"
#include "loads/CustomBeam.h"
#include "platform/Cp1252.h"
#include "project/ItemTypes.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/BearingsEditPage.h"
#include "steelbeam/BrickCode.h"
#include "steelbeam/Masonry.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vt
{
namespace
{

const QString kBlocks =
    QStringLiteral("is outside 2.9 to 40 N/mm2, the unit strengths BS 5628-1 Table 2 gives for ");
const QString kNotThreeDigits =
    QStringLiteral("is not a whole number of millimetres in three digits (\"000\" when not given)");
const QString kThicknessAllowed = QStringLiteral(" (allowed: 54 to 999 mm, or \"000\" when not given)");
const QString kBricks = QStringLiteral(
    "is outside 5 to 150 N/mm2, the unit strengths BS 5628-1 Table 2 gives for standard format "
    "bricks");

// Each part of a code: unreadable, 0, negative, cut short, beyond its table; and valid at each end
// of its table. `why` is empty for a valid code.
struct CodeRow {
    const char* code;
    QString why;
};

const std::vector<CodeRow>& codeRows()
{
    static const std::vector<CodeRow> rows = {
        // Unit strength (positions 7-10).
        {"12101_abcd_140", QStringLiteral("its unit strength \"abcd\" is not a number")},
        {"30101_ab.c_140", QStringLiteral("its unit strength \"ab.c\" is not a number")},
        {"12101_1e1 _140", QStringLiteral("its unit strength \"1e1 \" is not a number")},
        {"12101_00.0_140",
         QStringLiteral("its unit strength \"00.0\" ") + kBlocks + QStringLiteral("solid blocks")},
        {"12101_-1.0_140",
         QStringLiteral("its unit strength \"-1.0\" has a sign (a code writes the strength without one)")},
        // Faults pinned: a sign or a blank the writer never puts in read without a word.
        {"22000_+2.9_100",
         QStringLiteral("its unit strength \"+2.9\" has a sign (a code writes the strength without one)")},
        {"22000_ 2.9_100", QStringLiteral("its unit strength \" 2.9\" is not written as a code writes it: "
                                          "\"2.90\" (the decimals of its size, right-aligned in four "
                                          "characters)")},
        {"22000_2.9 _100", QStringLiteral("its unit strength \"2.9 \" is not a number")},
        {"20000_ 7.0_000", QStringLiteral("its unit strength \" 7.0\" is not written as a code writes it: "
                                          "\"7.00\" (the decimals of its size, right-aligned in four "
                                          "characters)")},
        {"12101_ 2.0_140",
         QStringLiteral("its unit strength \" 2.0\" ") + kBlocks + QStringLiteral("solid blocks")},
        {"11000_2.89_140",
         QStringLiteral("its unit strength \"2.89\" ") + kBlocks + QStringLiteral("hollow blocks")},
        {"11000_40.1_140",
         QStringLiteral("its unit strength \"40.1\" ") + kBlocks + QStringLiteral("hollow blocks")},
        {"20000_4.99_000", QStringLiteral("its unit strength \"4.99\" ") + kBricks},
        {"20000_ 151_000", QStringLiteral("its unit strength \" 151\" ") + kBricks},
        // Thickness (positions 12-14): three digits, read for bricks too (it was not read at all).
        {"12101_10.4_abc", QStringLiteral("its block thickness \"abc\" ") + kNotThreeDigits},
        {"12101_10.4_-50", QStringLiteral("its block thickness \"-50\" ") + kNotThreeDigits},
        {"12101_10.4_1.5", QStringLiteral("its block thickness \"1.5\" ") + kNotThreeDigits},
        {"12101_10.4_ 90", QStringLiteral("its block thickness \" 90\" ") + kNotThreeDigits},
        {"20000_7.00_abc", QStringLiteral("its thickness \"abc\" ") + kNotThreeDigits},
        {"20000_7.00_045", QStringLiteral("its thickness \"045\" is less than 54 mm, the least a code "
                                          "holds") +
                               kThicknessAllowed},
        // BS 5628-1 Table 2d covers height ratios 2.0 to 4.0: 215/10, 215/45 and 215/53 lie above it.
        {"22000_2.90_010", QStringLiteral("its block thickness \"010\" gives a height ratio 215/10 = 21.5, "
                                          "above the 4.0 that BS 5628-1 Table 2 covers") +
                               kThicknessAllowed},
        {"22000_2.90_045", QStringLiteral("its block thickness \"045\" gives a height ratio 215/45 = 4.78, "
                                          "above the 4.0 that BS 5628-1 Table 2 covers") +
                               kThicknessAllowed},
        {"21000_2.90_053", QStringLiteral("its block thickness \"053\" gives a height ratio 215/53 = 4.06, "
                                          "above the 4.0 that BS 5628-1 Table 2 covers") +
                               kThicknessAllowed},
        // Cut short, or running on.
        {"12101_10.4", QStringLiteral("it is cut short: a masonry code has 14 characters, this one 10")},
        {"12101_2.0_140", QStringLiteral("it is cut short: a masonry code has 14 characters, this one 13")},
        {"x", QStringLiteral("it is cut short: a masonry code has 14 characters, this one 1")},
        {"12101_10.4_1400", QStringLiteral("it runs on: a masonry code has 14 characters, this one 15")},
        // A blank before the code is read as one after it is (it was dropped by the reader).
        {" 12101_10.4_140", QStringLiteral("it runs on: a masonry code has 14 characters, this one 15")},
        {"12101_10.4_140 ", QStringLiteral("it runs on: a masonry code has 14 characters, this one 15")},
        // Designations out of their tables, and the separators.
        {"42101_10.4_140",
         QStringLiteral("its mortar designation \"4\" is not one of 0 to 3 for (i) to (iv)")},
        {"13101_10.4_140",
         QStringLiteral("its unit type \"3\" is not one of 0 bricks, 1 hollow blocks or 2 solid blocks")},
        {"12301_10.4_140",
         QStringLiteral("its bearing enhancement \"3\" is not one of 0 none, 1 Class 1 or 2 Class 2")},
        {"12121_10.4_140",
         QStringLiteral("its category of construction control \"2\" is not one of 0 normal or 1 special")},
        {"1210x_10.4_140",
         QStringLiteral("its category of manufacturing control \"x\" is not one of 0 normal or 1 special")},
        {"12101-10.4_140", QStringLiteral("character 6 \"-\" is not the separator \"_\"")},
        {"12101_10.4-140", QStringLiteral("character 11 \"-\" is not the separator \"_\"")},
        // Valid: each end of each table, and the shipped code.
        {"12101_10.4_140", {}},
        {"12101_2.90_140", {}},
        {"11000_40.0_215", {}},
        {"20000_5.00_000", {}},
        {"00000_ 150_000", {}},
        {"21000_7.30_000", {}}, // a block without its thickness: Table 2b/c
        {"22000_2.90_054", {}}, // 215/54 = 3.98: Table 2d
        {"20000_7.00_100", {}}, // a brick code as the calculator writes it
        {"12101_10,4_140", {}}, // a decimal comma locale's code
    };
    return rows;
}

TEST(MasonryCodeDomain, EachPartIsReadInItsOwnDomain)
{
    for (const CodeRow& r : codeRows()) {
        const QString code = QString::fromLatin1(r.code);
        SCOPED_TRACE(r.code);
        const MasonryCodeParts p = ReadMasonryCode(code);
        EXPECT_EQ(p.problem, r.why);
        EXPECT_EQ(MasonryCodeProblem(code), r.why);
        EXPECT_EQ(MasonryCodeValid(code), r.why.isEmpty());
        if (r.why.isEmpty()) {
            EXPECT_GT(LocalDesignStrength(code), 0.3f);
            EXPECT_FALSE(LocalStrengthLine(code).isEmpty());
        } else {
            // No strength, no lines: nothing for a caller to put in its place.
            EXPECT_EQ(MasonryStrength(code), 0.0f);
            EXPECT_EQ(LocalDesignStrength(code), 0.0f);
            EXPECT_TRUE(MasonryDescription(code).isEmpty());
            EXPECT_TRUE(LocalStrengthLine(code).isEmpty());
        }
    }
    // No code at all is no problem: the strength is typed.
    EXPECT_FALSE(ReadMasonryCode(QString()).isCode);
    EXPECT_TRUE(MasonryCodeProblem(QString()).isEmpty());
}

// The rule of a code, written out here on its own from BS 5628-1 Table 2 and the code's form: the
// designations each one of its table's digits, "_" at 6 and 11; the unit strength a number with
// no sign written as a code writes it (the decimals of its size, right-aligned in four characters,
// "," standing for "."), within Table 2's columns for the unit (5 to 150 for bricks, 2.9 to 40 for
// blocks); the thickness three digits, "000" or at least 54 mm (215/t at most 4.0, the greatest
// height ratio Tables 2d to 2f cover).
bool CodeKeepsItsRule(const QString& code)
{
    if (code.size() != 14)
        return false;
    const auto digitIn = [&code](int pos, char hi) {
        const QChar c = code.at(pos - 1);
        return c >= QLatin1Char('0') && c <= QLatin1Char(hi);
    };
    if (!digitIn(1, '3') || !digitIn(2, '2') || !digitIn(3, '2') || !digitIn(4, '1') || !digitIn(5, '1') ||
        code.at(5) != QLatin1Char('_') || code.at(10) != QLatin1Char('_'))
        return false;
    QString strength = code.mid(6, 4);
    strength.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression number(QStringLiteral("^ *([0-9]+(\\.[0-9]+)?)$"));
    const QRegularExpressionMatch m = number.match(strength);
    if (!m.hasMatch())
        return false;
    const double v = m.captured(1).toDouble();
    const int decimals = v < 1 ? 3 : v < 10 ? 2 : v < 100 ? 1 : 0;
    if (QString::number(v, 'f', decimals).rightJustified(4, QLatin1Char(' ')) != strength)
        return false;
    const bool bricks = code.at(1) == QLatin1Char('0');
    if (bricks ? v < 5 || v > 150 : v < 2.9 || v > 40)
        return false;
    static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
    if (!threeDigits.match(code.mid(11, 3)).hasMatch())
        return false;
    const int t = code.mid(11, 3).toInt();
    return t == 0 || 215.0 / t <= 4.0;
}

// Every part of every code swept: each position given each character a file may hold there
// (digits, blank, signs, separators, a letter), every thickness from "000" to "999" for each unit
// type, and every unit strength on a 0.01 grid written as a code writes it and in the forms it
// does not (a blank before it, one decimal fewer or more, a sign, a blank after it): the one rule
// the reader, the calculator and the Bearings page ask agrees with the rule written out above on
// each, and a valid block code never takes Table 2 beyond the ratios it covers.
TEST(MasonryCodeDomain, EveryPartOfEveryCodeIsReadByItsRule)
{
    QStringList codes;
    const QString base = QStringLiteral("12101_10.4_140");
    for (int pos = 0; pos < 14; ++pos)
        for (const QChar c : QStringLiteral("0123456789 +-.,_x"))
            codes << QString(base).replace(pos, 1, c);
    for (const QString& unit :
         {QStringLiteral("20000_7.00_"), QStringLiteral("11000_2.90_"), QStringLiteral("22000_40.0_")})
        for (int t = 0; t <= 999; ++t)
            codes << unit + QStringLiteral("%1").arg(t, 3, 10, QLatin1Char('0'));
    for (const QString& unit : {QStringLiteral("20000_"), QStringLiteral("22000_")})
        for (int hundredths = 0; hundredths <= 16000; ++hundredths) {
            const double v = hundredths / 100.0;
            for (const int decimals : {0, 1, 2, 3})
                for (const QString& form :
                     {QString::number(v, 'f', decimals).rightJustified(4, QLatin1Char(' ')),
                      QStringLiteral("+") + QString::number(v, 'f', decimals),
                      QString::number(v, 'f', decimals) + QLatin1Char(' ')})
                    if (form.size() == 4)
                        codes << unit + form + QStringLiteral("_100");
        }
    codes.removeDuplicates();
    int valid = 0;
    QStringList faults;
    for (const QString& code : codes) {
        const bool expected = CodeKeepsItsRule(code);
        const MasonryCodeParts parts = ReadMasonryCode(code);
        if (parts.usable() != expected) {
            faults << QStringLiteral("\"%1\": %2")
                          .arg(code, parts.problem.isEmpty() ? QStringLiteral("taken") : parts.problem);
            continue;
        }
        valid += expected ? 1 : 0;
        // The calculator opens on a code it cannot take with a warning naming it (never silently
        // on another), and on a valid one without.
        QString warning;
        ReadBrickCode(code, QString::fromLatin1(kDefaultMasonryCode), &warning);
        if (warning.isEmpty() != expected)
            faults << QStringLiteral("\"%1\": the calculator's warning \"%2\"").arg(code, warning);
        // The Bearings page refuses it at Apply exactly when it is not valid.
        BearingPageFields page;
        page.End[0].Type = kBearPadstone;
        page.End[0].MasRef = code;
        page.End[0].Masonry = expected ? static_cast<double>(LocalDesignStrength(code)) : 1.0;
        const PageFieldProblem p = FirstBearingFieldProblem(page, 6);
        if ((p.field == QStringLiteral("R1 masonry code")) == expected)
            faults << QStringLiteral("\"%1\": the Bearings page %2")
                          .arg(code, p.field + QLatin1Char(' ') + p.reason);
        if (expected && parts.unitType != 0 && parts.thickness > 0) {
            EXPECT_LE(215.0 / parts.thickness, 4.0) << code.toStdString();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << codes.size() << " codes:\n"
                                  << qPrintable(faults.mid(0, 40).join(QLatin1Char('\n')));
    EXPECT_GT(valid, 1000);
}

// The calculator's editable unit strength is held to the Table 2 columns of the unit type: the
// calculator gives no code (and OK refuses, saying why) outside them.
TEST(MasonryCodeDomain, TheCalculatorRefusesAStrengthOutsideItsTable)
{
    struct Row {
        int unitType;
        const char* strength;
        const char* why; // empty: a code
    } const rows[] = {
        {2, "2.0",
         "The unit strength \"2.0\" is outside 2.9 to 40 N/mm2, the unit strengths BS 5628-1 Table 2 "
         "gives for solid blocks"},
        {2, "0",
         "The unit strength \"0\" is outside 2.9 to 40 N/mm2, the unit strengths BS 5628-1 Table 2 gives "
         "for solid blocks"},
        {1, "2.89",
         "The unit strength \"2.89\" is outside 2.9 to 40 N/mm2, the unit strengths BS 5628-1 Table 2 "
         "gives for hollow blocks"},
        {1, "41",
         "The unit strength \"41\" is outside 2.9 to 40 N/mm2, the unit strengths BS 5628-1 Table 2 "
         "gives for hollow blocks"},
        {0, "4.9",
         "The unit strength \"4.9\" is outside 5 to 150 N/mm2, the unit strengths BS 5628-1 Table 2 "
         "gives for standard format bricks"},
        {0, "abc", "The unit strength \"abc\" is not a number"},
        {0, "", "The unit strength \"\" is not a number"},
        {2, "2.9", ""},
        {2, "40", ""},
        {0, "5", ""},
        {0, "150", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.unitType) + " " + r.strength);
        BrickChoice c;
        c.UnitType = r.unitType;
        c.Strength = QString::fromLatin1(r.strength);
        EXPECT_EQ(BrickChoiceProblem(c), QString::fromLatin1(r.why));
        const std::optional<QString> code = BrickCode(c);
        EXPECT_EQ(code.has_value(), *r.why == 0);
        if (code) {
            EXPECT_TRUE(MasonryCodeValid(*code)) << qPrintable(*code);
        } else {
            EXPECT_EQ(BrickResultText(c), QStringLiteral("-")) << "never a strength of 0.000";
        }
    }
}

class MasonryCodeFile : public test::SampleEditProject
{
protected:
    // The sample with item 6's R1 masonry code (a padstone, "12101_10.4_140" as shipped) given `code`;
    // the project read and recalculated. The file's text.
    // With `r2Code`, item 6's R2 plate (no code as shipped, 0.700 N/mm2 typed) is given that code.
    QByteArray readWith(const QByteArray& code, const QByteArray& strength = {},
                        const QByteArray& r2Code = {})
    {
        QFile in(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        const QByteArray from = "bb1m [masonry desc]=12101_10.4_140\r";
        EXPECT_EQ(text.count(from), 1);
        text.replace(from, "bb1m [masonry desc]=" + code + "\r");
        if (!r2Code.isEmpty()) {
            const QByteArray r2 = "bb2t [bearing type]=3\r\nbb2m [masonry desc]=\r";
            EXPECT_EQ(text.count(r2), 1);
            text.replace(r2, "bb2t [bearing type]=3\r\nbb2m [masonry desc]=" + r2Code + "\r");
        }
        if (!strength.isEmpty())
            text.replace("bb1s [masonry strength]=2.825\r", "bb1s [masonry strength]=" + strength + "\r");
        EXPECT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("job.vt7"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        out.close();
        prompts.shown.clear();
        EXPECT_TRUE(open(path));
        return text;
    }
    TCalcItem* steel() { return dynamic_cast<TCalcItem*>(beam(6)->StlBeam()); }
    TBearings* bearings()
    {
        const MsgResult r = SendToMain(Msg::wmGetBeamBearings, 6);
        return r == 0 || r == -1 ? nullptr : ResultAsObject<TBearings>(r);
    }
    QStringList sheet() { return MarkupLinesToPlainText(steel()->DispLines + steel()->PrintLines); }
    QString savedLine(const QString& key)
    {
        QStringList ts;
        beam(6)->AddSaveLines(ts);
        for (const QString& l : ts)
            if (l.startsWith(key + QLatin1Char(' ')))
                return l;
        return {};
    }
    int warned(const QString& entry) const
    {
        int n = 0;
        for (const auto& s : prompts.shown)
            n += s.text.contains(entry) || s.expandedText.contains(entry) ? 1 : 0;
        return n;
    }
    QTemporaryDir dir;
    QString path;
};

// Read from a file: named once in the read's warning with its reason and the bearing it leaves
// undesigned; only that bearing depends on the code, so it alone is not designed: the beam's own
// checks are made and printed, its verdict, summary and QA lines name the bearing not designed, and
// nothing is worked from the code. Saved back as read. (Regression: a code that is not valid left
// the whole beam "Not designed: no capacity is checked", where only its bearing depends on it.)
TEST_F(MasonryCodeFile, ACodeThatIsNotValidIsNamedAndItsBearingIsNotDesigned)
{
    for (const CodeRow& r : codeRows()) {
        SCOPED_TRACE(r.code);
        readWith(r.code);
        ASSERT_NE(steel(), nullptr);
        ASSERT_NE(bearings(), nullptr);
        const QString code = QString::fromLatin1(r.code);
        const QString entry =
            QStringLiteral("item 6 \"bb1m\" \"%1\": the R1 masonry code is not valid: %2; its R1 bearing is "
                           "not designed until it is corrected")
                .arg(code, r.why);
        const QStringList lines = sheet();
        const QString all = lines.join(QLatin1Char('\n'));
        QStringList summary, qa;
        beam(6)->AddSummaryLines(summary);
        beam(6)->AddQALines(qa);
        const QString summed = MarkupLinesToPlainText(summary).join(QLatin1Char('\n'));
        const QStringList steelQa = qa.filter(QStringLiteral(",Stl ")).filter(QStringLiteral(" cap"));
        ASSERT_FALSE(steelQa.isEmpty()) << qPrintable(qa.join(QLatin1Char('\n')));
        // The beam is designed either way.
        EXPECT_FALSE(steel()->FailModes.contains(fmUnreadInput)) << qPrintable(all);
        EXPECT_FALSE(all.contains(QStringLiteral("Input cannot be read")));
        EXPECT_FALSE(summed.contains(QStringLiteral("Not designed"))) << qPrintable(summed);
        EXPECT_TRUE(steelQa.filter(QStringLiteral("not designed")).isEmpty());
        for (const char* check : {"Shear capacity = ", "Moment capacity, M", "LL deflection = "})
            EXPECT_FALSE(lines.filter(QString::fromLatin1(check)).isEmpty()) << check << qPrintable(all);
        // R2's plate, on its own masonry, designed as ever.
        EXPECT_FALSE(lines.filter(QStringLiteral("Factored stress under plate")).isEmpty())
            << qPrintable(all);
        EXPECT_FALSE(bearings()->Data.NotDesigned[1]);
        if (r.why.isEmpty()) {
            EXPECT_EQ(warned(QStringLiteral("\"bb1m\"")), 0);
            EXPECT_FALSE(bearings()->Data.NotDesigned[0]) << qPrintable(all);
            EXPECT_FALSE(steel()->FailModes.contains(fmBearingNotDesigned));
            EXPECT_TRUE(all.contains(QStringLiteral("Masonry: "))) << qPrintable(all);
            EXPECT_FLOAT_EQ(bearings()->Data.MasonryStress[0], LocalDesignStrength(code));
        } else {
            EXPECT_EQ(warned(entry), 1) << qPrintable(entry);
            EXPECT_TRUE(bearings()->Data.NotDesigned[0]) << qPrintable(all);
            EXPECT_TRUE(steel()->FailModes.contains(fmBearingNotDesigned)) << qPrintable(all);
            EXPECT_TRUE(lines.contains(
                QStringLiteral("Masonry code %1 is not valid: %2 - not designed FAIL").arg(code, r.why)))
                << qPrintable(all);
            EXPECT_TRUE(lines.contains(QStringLiteral("Member fails: Bearing not designed")))
                << qPrintable(all);
            EXPECT_TRUE(summed.contains(QStringLiteral("padstone not designed: masonry code not valid")))
                << qPrintable(summed);
            // Nothing worked from it: no strength, no stress, no size laid out, no stand-in.
            EXPECT_TRUE(lines.filter(QStringLiteral("Factored stress under padstone")).isEmpty())
                << qPrintable(all);
            EXPECT_FALSE(all.contains(QStringLiteral("Local design strength (factored)")));
            EXPECT_FLOAT_EQ(bearings()->Data.MasonryStress[0], 2.825f) << "the file's strength, unchanged";
        }
        // Saved back as read; the strength as read where the code is refused, else the code's.
        EXPECT_EQ(savedLine(QStringLiteral("bb1m")), QStringLiteral("bb1m [masonry desc]=") + code);
        EXPECT_EQ(savedLine(QStringLiteral("bb1s")),
                  QStringLiteral("bb1s [masonry strength]=") +
                      (r.why.isEmpty()
                           ? QString::number(static_cast<double>(LocalDesignStrength(code)), 'f', 3)
                           : QStringLiteral("2.825")));
    }
}

// A code that is not valid at either end of a beam with bearings at both (item 6: an R1 padstone, an
// R2 plate), at each alone and at both: each such end alone is not designed and named; the other end
// and the beam are designed. The R1 code of the issue, "12101_1.50_140" (a solid block of 1.5 N/mm2,
// below the 2.9 N/mm2 of BS 5628-1 Table 2). The R2 plate with a valid code "21000_7.30_000" (a
// hollow block of 7.3 N/mm2 without its thickness, mortar (iii), no enhancement, normal controls:
// BS 5628-1 Table 2b/c fk = 3.2 N/mm2, Table 4 gamma_m = 3.5, 3.2/3.5 = 0.914 N/mm2) designs as ever.
TEST_F(MasonryCodeFile, AnInvalidCodeAtEitherEndLeavesThatBearingAloneNotDesigned)
{
    const QByteArray bad = "12101_1.50_140", good1 = "12101_10.4_140", good2 = "21000_7.30_000";
    const struct {
        QByteArray r1, r2;
        bool r1Bad, r2Bad;
    } rows[] = {{bad, good2, true, false}, {good1, bad, false, true}, {bad, bad, true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE((r.r1 + " / " + r.r2).toStdString());
        readWith(r.r1, {}, r.r2);
        ASSERT_NE(steel(), nullptr);
        const QStringList lines = sheet();
        const QString all = lines.join(QLatin1Char('\n'));
        EXPECT_FALSE(steel()->FailModes.contains(fmUnreadInput)) << qPrintable(all);
        EXPECT_EQ(bearings()->Data.NotDesigned[0], r.r1Bad) << qPrintable(all);
        EXPECT_EQ(bearings()->Data.NotDesigned[1], r.r2Bad) << qPrintable(all);
        EXPECT_TRUE(steel()->FailModes.contains(fmBearingNotDesigned));
        EXPECT_EQ(lines.contains(QStringLiteral("R1: Padstone - not designed")), r.r1Bad) << qPrintable(all);
        EXPECT_EQ(lines.filter(QStringLiteral("Factored stress under padstone")).isEmpty(), r.r1Bad)
            << qPrintable(all);
        EXPECT_EQ(lines.filter(QStringLiteral("Factored stress under plate")).isEmpty(), r.r2Bad)
            << qPrintable(all);
        for (int end = 1; end <= 2; ++end) {
            const bool isBad = end == 1 ? r.r1Bad : r.r2Bad;
            EXPECT_EQ(
                warned(QStringLiteral("item 6 \"bb%1m\" \"12101_1.50_140\": the R%1 masonry code is not "
                                      "valid: its unit strength \"1.50\" is outside 2.9 to 40 N/mm2")
                           .arg(end)),
                isBad ? 1 : 0);
        }
        // The beam's own checks, made and printed whatever its bearings.
        for (const char* check : {"Shear capacity = ", "Moment capacity, M", "LL deflection = "})
            EXPECT_FALSE(lines.filter(QString::fromLatin1(check)).isEmpty()) << check << qPrintable(all);
        EXPECT_TRUE(lines.contains(QStringLiteral("Member fails: Bearing not designed"))) << qPrintable(all);
        if (!r.r2Bad) {
            EXPECT_NEAR(bearings()->Data.MasonryStress[1], 3.2f / 3.5f, 1e-6f);
        }
    }
}

// The strength the program wrote from a code that is not valid (0 from "12101_00.0_140") is the
// code's: read with it, only the code is named, and the bearing is not designed (never on 0.7).
TEST_F(MasonryCodeFile, TheStrengthWrittenFromACodeFollowsTheCode)
{
    readWith("12101_00.0_140", "0.000");
    const QString all = sheet().join(QLatin1Char('\n'));
    EXPECT_EQ(warned(QStringLiteral("\"bb1s\"")), 0);
    EXPECT_EQ(warned(QStringLiteral("\"bb1m\"")), 1);
    EXPECT_TRUE(bearings()->Data.NotDesigned[0]);
    EXPECT_TRUE(steel()->FailModes.contains(fmBearingNotDesigned));
    EXPECT_FALSE(all.contains(QStringLiteral("1750 x 100"))) << qPrintable(all);
    EXPECT_FALSE(all.contains(QStringLiteral("0.695"))) << qPrintable(all);
    EXPECT_EQ(savedLine(QStringLiteral("bb1s")), QStringLiteral("bb1s [masonry strength]=0.000"));
}

// The editor's Bearings page, opened on a bearing whose code the file held and that is not valid,
// names the code at Apply, not the strength shown beside it, which was never typed; a strength typed
// in its place, or a code chosen with the calculator, designs the bearing again.
TEST_F(MasonryCodeFile, TheBearingsPageNamesTheCodeNotAStrengthNeverTyped)
{
    readWith("12101_00.0_140", "0.000");
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(6));
    ASSERT_TRUE(model.ChangePage(bpBearings));
    const PageFieldProblem p = FirstBearingFieldProblem(model.Bearings(), 6);
    EXPECT_EQ(p.field, QStringLiteral("R1 masonry code"));
    EXPECT_EQ(p.text, QStringLiteral("12101_00.0_140"));
    EXPECT_TRUE(
        p.reason.startsWith(QStringLiteral("not valid: its unit strength \"00.0\" is outside 2.9 to 40")))
        << qPrintable(p.reason);

    MasonryCodeChosen(model.Bearings(), 1, QStringLiteral("12101_2.90_140"));
    EXPECT_FALSE(FirstBearingFieldProblem(model.Bearings(), 6).Refused());
    model.SetChanged(bpBearings, true);
    ASSERT_TRUE(model.Apply());
    EXPECT_FALSE(bearings()->Data.NotDesigned[0]);
    EXPECT_EQ(bearings()->Data.MasRef[0], QStringLiteral("12101_2.90_140"));
}

// Hand checks of item 6's R1 padstone at the least unit strength of its table and just below it.
// Load: 1.4 x 39.50 + 1.6 x 25.00 = 95.3 kN from the beam, 1.4 x 12.00 + 1.6 x 6.00 = 26.40 kN
// added: 121.7 kN on a width of 100 mm.
// 12101_2.90_140: solid block 140 mm, mortar (ii), Class 1 bearing, special manufacture.
// BS 5628-1 Table 2: r = 215/140 = 1.5357; (ii) at 2.9 N/mm2: Table 2b/c 1.4, Table 2d 2.8;
// fk = 1.4 + (1.5357 - 0.6)/(2.0 - 0.6) x (2.8 - 1.4) = 2.3357 N/mm2; Table 4 gamma_m = 3.1;
// local design strength = 2.3357 x 1.25/3.1 = 0.9418 N/mm2. Length needed = 121,700/(100 x 0.9418)
// = 1292.2 -> 1293 mm -> 1300 mm (50 mm steps from 230); stress = 121,700/(1300 x 100) = 0.936 <=
// 0.942 OK; unreinforced height >= c = (1300 - 205.6)/2 = 547.2 -> 550 mm.
// 12101_2.89_140: 2.89 N/mm2 is below Table 2's least block (2.9): no fk; the code is not valid,
// and the bearing is not designed until it is corrected.
TEST_F(MasonryCodeFile, PadstoneEitherSideOfTheLeastUnitStrength)
{
    readWith("12101_2.90_140");
    QStringList lines = sheet();
    QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("R1: 1300 x 100 x 550 mm Padstone "))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QStringLiteral("= 2.336 x 1.25/3.1 = 0.94N/mm"))) << qPrintable(all);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Factored stress under padstone = 122 x 1000/(1300 x 100) = 0.936 N/mm\u00B2 OK")))
        << qPrintable(all);
    EXPECT_NEAR(bearings()->Data.MasonryStress[0], 0.94182f, 2e-5f);

    readWith("12101_2.89_140");
    lines = sheet();
    all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(bearings()->Data.NotDesigned[0]) << qPrintable(all);
    EXPECT_FALSE(lines.filter(QStringLiteral("Masonry code 12101_2.89_140 is not valid")).isEmpty())
        << qPrintable(all);
    EXPECT_TRUE(lines.filter(QStringLiteral("Factored stress under padstone")).isEmpty()) << qPrintable(all);
}

// Through the report tool: a code that is not valid exits 3 naming it, and --save writes the file
// back as read (the lines a save writes of itself apart).
TEST_F(MasonryCodeFile, TheReportToolExitsThreeAndSavesTheCodeAsRead)
{
    const struct {
        const char* code;
        const char* strength; // as the program writes it from a valid code
        int exit;
    } rows[] = {{"12101_00.0_140", "2.825", 3},
                {"12101_10.4_abc", "2.825", 3},
                {"x", "2.825", 3},
                {"12101_ 2.0_140", "2.825", 3},
                {"12101_2.90_140", "0.942", 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        const QByteArray text = readWith(r.code, r.strength);
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        QFile::remove(saved);
        QProcess run;
        run.start(QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report"),
                  {path, QStringLiteral("--save"), saved});
        ASSERT_TRUE(run.waitForFinished(120000));
        EXPECT_EQ(run.exitCode(), r.exit);
        const QString err = QString::fromUtf8(run.readAllStandardError());
        EXPECT_EQ(err.contains(QStringLiteral("item 6 \"bb1m\" \"%1\": the R1 masonry code is not valid: ")
                                   .arg(QString::fromLatin1(r.code))),
                  r.exit == 3)
            << qPrintable(err);
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto withoutOwn = [](const QByteArray& bytes) {
            QStringList out;
            for (const QString& l : DecodeCp1252(bytes).split(QStringLiteral("\r\n")))
                if (!l.startsWith(QChar(0xA1)) && !l.startsWith(QChar(0xE1)))
                    out << l;
            return out.join(QLatin1Char('\n')).toStdString();
        };
        EXPECT_EQ(withoutOwn(f.readAll()), withoutOwn(text));
    }
}

} // namespace
} // namespace vt
