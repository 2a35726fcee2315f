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
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace vt
{
namespace
{

const QString kBlocks =
    QStringLiteral("is outside 2.9 to 40 N/mm2, the unit strengths BS 5628-1 Table 2 gives for ");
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
         QStringLiteral("its unit strength \"-1.0\" ") + kBlocks + QStringLiteral("solid blocks")},
        {"12101_ 2.0_140",
         QStringLiteral("its unit strength \" 2.0\" ") + kBlocks + QStringLiteral("solid blocks")},
        {"11000_2.89_140",
         QStringLiteral("its unit strength \"2.89\" ") + kBlocks + QStringLiteral("hollow blocks")},
        {"11000_40.1_140",
         QStringLiteral("its unit strength \"40.1\" ") + kBlocks + QStringLiteral("hollow blocks")},
        {"20000_4.99_000", QStringLiteral("its unit strength \"4.99\" ") + kBricks},
        {"20000_ 151_000", QStringLiteral("its unit strength \" 151\" ") + kBricks},
        // Block thickness (positions 12-14).
        {"12101_10.4_abc",
         QStringLiteral("its block thickness \"abc\" is not a whole number of millimetres")},
        {"12101_10.4_-50",
         QStringLiteral("its block thickness \"-50\" is not a whole number of millimetres")},
        {"12101_10.4_1.5",
         QStringLiteral("its block thickness \"1.5\" is not a whole number of millimetres")},
        // Cut short, or running on.
        {"12101_10.4", QStringLiteral("it is cut short: a masonry code has 14 characters, this one 10")},
        {"12101_2.0_140", QStringLiteral("it is cut short: a masonry code has 14 characters, this one 13")},
        {"x", QStringLiteral("it is cut short: a masonry code has 14 characters, this one 1")},
        {"12101_10.4_1400", QStringLiteral("it runs on: a masonry code has 14 characters, this one 15")},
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
    QByteArray readWith(const QByteArray& code, const QByteArray& strength = {})
    {
        QFile in(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        const QByteArray from = "bb1m [masonry desc]=12101_10.4_140\r";
        EXPECT_EQ(text.count(from), 1);
        text.replace(from, "bb1m [masonry desc]=" + code + "\r");
        if (!strength.isEmpty())
            text.replace("bb1s [masonry strength]=2.825\r", "bb1s [masonry strength]=" + strength + "\r");
        EXPECT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("job.vt7"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        out.close();
        // Beside the sample's side file, as the program ships the two.
        if (!QFileInfo::exists(dir.filePath(QStringLiteral("job.OLE"))))
            QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE"),
                        dir.filePath(QStringLiteral("job.OLE")));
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

// Read from a file: named once in the read's warning with its reason; the beam holding it is not
// designed until it is corrected, as for any value refused on reading: its sheet names the code
// with the same reason, its summary line and its QA lines say "not designed" (before, only the
// bearing was left undesigned, and the summary and the QA file gave the beam as designed); saved
// back as read.
TEST_F(MasonryCodeFile, ACodeThatIsNotValidIsNamedAndItsBearingIsNotDesigned)
{
    for (const CodeRow& r : codeRows()) {
        SCOPED_TRACE(r.code);
        readWith(r.code);
        ASSERT_NE(steel(), nullptr);
        ASSERT_NE(bearings(), nullptr);
        const QString code = QString::fromLatin1(r.code);
        const QString entry =
            QStringLiteral("item 6 \"bb1m\" \"%1\": the R1 masonry code is not valid: %2").arg(code, r.why);
        const QStringList lines = sheet();
        const QString all = lines.join(QLatin1Char('\n'));
        QStringList summary, qa;
        beam(6)->AddSummaryLines(summary);
        beam(6)->AddQALines(qa);
        const QString summed = MarkupLinesToPlainText(summary).join(QLatin1Char('\n'));
        const QStringList steelQa = qa.filter(QStringLiteral(",Stl ")).filter(QStringLiteral(" cap"));
        ASSERT_FALSE(steelQa.isEmpty()) << qPrintable(qa.join(QLatin1Char('\n')));
        if (r.why.isEmpty()) {
            EXPECT_FALSE(steel()->FailModes.contains(fmUnreadInput)) << qPrintable(all);
            EXPECT_FALSE(all.contains(QStringLiteral("Input cannot be read")));
            EXPECT_FALSE(summed.contains(QStringLiteral("Not designed"))) << qPrintable(summed);
            EXPECT_TRUE(steelQa.filter(QStringLiteral("not designed")).isEmpty());
            EXPECT_EQ(warned(QStringLiteral("\"bb1m\"")), 0);
            EXPECT_FALSE(bearings()->Data.NotDesigned[0]) << qPrintable(all);
            EXPECT_FALSE(steel()->FailModes.contains(fmBearingNotDesigned));
            EXPECT_TRUE(all.contains(QStringLiteral("Masonry: "))) << qPrintable(all);
            EXPECT_FLOAT_EQ(bearings()->Data.MasonryStress[0], LocalDesignStrength(code));
        } else {
            EXPECT_EQ(warned(entry), 1) << qPrintable(entry);
            EXPECT_TRUE(steel()->FailModes.contains(fmUnreadInput)) << qPrintable(all);
            const QString named =
                QStringLiteral("Input cannot be read: the R1 masonry code \"%1\" is not valid: %2")
                    .arg(code, r.why);
            EXPECT_TRUE(lines.contains(named)) << qPrintable(all);
            EXPECT_TRUE(summed.contains(QStringLiteral("Not designed: The R1 masonry code")))
                << qPrintable(summed);
            EXPECT_EQ(steelQa.filter(QStringLiteral(",not designed")).size(), steelQa.size())
                << qPrintable(steelQa.join(QLatin1Char('\n')));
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

// The strength the program wrote from a code that is not valid (0 from "12101_00.0_140") is the
// code's: read with it, only the code is named, and the bearing is not designed (never on 0.7).
TEST_F(MasonryCodeFile, TheStrengthWrittenFromACodeFollowsTheCode)
{
    readWith("12101_00.0_140", "0.000");
    const QString all = sheet().join(QLatin1Char('\n'));
    EXPECT_EQ(warned(QStringLiteral("\"bb1s\"")), 0);
    EXPECT_EQ(warned(QStringLiteral("\"bb1m\"")), 1);
    EXPECT_TRUE(steel()->FailModes.contains(fmUnreadInput));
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
// and the beam is not designed until it is corrected.
TEST_F(MasonryCodeFile, PadstoneEitherSideOfTheLeastUnitStrength)
{
    readWith("12101_2.90_140");
    QStringList lines = sheet();
    QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("R1: 1300 x 100 x 550 mm Padstone "))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QStringLiteral("= 2.336 x 1.25/3.1 = 0.942N/mm"))) << qPrintable(all);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Factored stress under padstone = 121.7 x 1000/(1300 x 100) = 0.936 N/mm\u00B2 OK")))
        << qPrintable(all);
    EXPECT_NEAR(bearings()->Data.MasonryStress[0], 0.94182f, 2e-5f);

    readWith("12101_2.89_140");
    lines = sheet();
    all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(steel()->FailModes.contains(fmUnreadInput)) << qPrintable(all);
    EXPECT_FALSE(
        lines.filter(QStringLiteral("the R1 masonry code \"12101_2.89_140\" is not valid")).isEmpty())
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
