// A part that leaves the flat web is named for it, with each length at its own decimals and the
// longest whole-millimetre part it leaves; and every requirement the sheet names as not met appears
// on the project summary and in the connection's hint as well.

#include "ConnTestSupport.h"

#include "core/PlainText.h"

namespace vt::test
{
namespace
{

class ConnFailureNames : public ConnTest
{
protected:
    std::unique_ptr<TBaseConnect> Make(TItemTypes kind)
    {
        return kind == FinPlate   ? std::unique_ptr<TBaseConnect>(Fin())
               : kind == EndPlate ? std::unique_ptr<TBaseConnect>(EndPlateCase())
                                  : std::unique_ptr<TBaseConnect>(Cleats());
    }
};

// Regression: cleats or a plate running past the beam's bottom failed on "between beam fillets (limit
// = 219mm)" and bolt clearance, never naming the flat web. By hand, 254x146x31 UB (D 251.4, T 8.6, r
// 7.6, d 219.0), 250 long 20 below the top: the flat web is 219 long; its bottom lies D - (T + r) =
// 251.4 - 16.2 = 235.2 below the top (in the dimension style, 235), the part's bottom 270: 34.8 mm
// beyond it, said rounded up (35), and below the beam; at most 235.2 - 20 = 215.2, so 215 mm long, at
// that top clearance.
TEST_F(ConnFailureNames, APartRunningPastTheBeamsBottomNamesTheFlatWeb)
{
    for (const TItemTypes kind : {WebCleat, FinPlate, EndPlate}) {
        SCOPED_TRACE("kind " + std::to_string(int(kind)));
        auto c = Make(kind);
        c->Data.PlateLen = 250;
        c->Data.Bolt.No = 3;
        EXPECT_FALSE(c->Check());
        const QString all = c->DispLines.join(QLatin1Char('\n'));
        EXPECT_TRUE(c->DispLines.contains(QStringLiteral(
            "Plate/cleats cannot be accommodated between beam fillets (limit = 219mm, the length "
            "of the flat web: at most 219mm long)")))
            << all.toStdString();
        EXPECT_TRUE(c->DispLines.contains(QStringLiteral(
            "Plate/cleat extends 35 mm beyond beam lower root, off the flat web and below the bottom of "
            "the beam: top clearance + length = 20 + 250 = 270mm is more than D - (T + r) = 251.4 - 16.2 = "
            "235mm (at most 215mm long)")))
            << all.toStdString();
    }
}

// A length beyond a limit prints rounded up to a whole millimetre (by less than one, 1 mm); the limit
// worked out in the dimension style, with the digit that shows the length beyond it where whole
// millimetres would read alike (430.5 beside 431); a member's dimension as the tables give it
// (407.6), with the longest whole-millimetre part beside it.
TEST_F(ConnFailureNames, LengthsBeyondALimitPrintRoundedUpAndTheLimitShowsIt)
{
    const struct {
        const char* source;
        const char* beam;
        int top, length;
        const char* line;
    } rows[] = {
        {"0.5 mm onto the lower root: 457x191x67 UB, 40 + 391 = 431 > 453.4 - 22.9 = 430.5", "457x191x67 UB",
         40, 391,
         "Plate/cleat extends 1 mm beyond beam lower root, off the flat web onto the bottom root radius: "
         "top "
         "clearance + length = 40 + 391 = 431mm is more than D - (T + r) = 453.4 - 22.9 = 430.5mm (at most "
         "390mm long)"},
        {"2.8 mm onto the lower root: 254x146x31 UB, 20 + 218 = 238 > 251.4 - 16.2 = 235.2", "254x146x31 UB",
         20, 218,
         "Plate/cleat extends 3 mm beyond beam lower root, off the flat web onto the bottom root radius: "
         "top "
         "clearance + length = 20 + 218 = 238mm is more than D - (T + r) = 251.4 - 16.2 = 235mm (at most "
         "215mm long)"},
        {"408 mm between the fillets of a 457x191x67 UB, d = 407.6", "457x191x67 UB", 23, 408,
         "Plate/cleats cannot be accommodated between beam fillets (limit = 407.6mm, the length of the flat "
         "web: "
         "at most 407mm long)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        auto c = Cleats();
        c->Data.SupportedSecName = QString::fromLatin1(r.beam);
        c->Data.TopCl = r.top;
        c->Data.PlateLen = r.length;
        c->Data.Bolt.No = 3;
        c->Check();
        EXPECT_TRUE(c->DispLines.contains(QString::fromLatin1(r.line)))
            << c->DispLines.join(QLatin1Char('\n')).toStdString();
    }
}

// Every requirement the sheet names as not met is on the project summary and in the hint, for each
// kind and a spread of failures (no capacity is then given anywhere).
TEST_F(ConnFailureNames, EveryFailedRequirementIsOnTheSummaryAndInTheHint)
{
    const struct {
        const char* source;
        const char* beam;
        const char* support;
        TConnTo to;
        int length, bolts, top;
    } rows[] = {
        {"past the beam's bottom", "254x146x31 UB", "203x203x46 UC", cnStnFlange, 250, 3, 20},
        {"ends short of 1.25 x hole", "254x146x31 UB", "203x203x46 UC", cnStnFlange, 194, 3, 20},
        {"flanges wider than the column's depth between flanges", "457x191x67 UB", "203x203x46 UC", cnStnWeb,
         280, 3, 30},
        {"top on the top flange", "254x146x31 UB", "203x203x46 UC", cnStnFlange, 160, 2, 5},
    };
    for (const auto& r : rows)
        for (const TItemTypes kind : {WebCleat, FinPlate, EndPlate}) {
            SCOPED_TRACE(std::string(r.source) + ", kind " + std::to_string(int(kind)));
            auto c = Make(kind);
            c->Data.SupportedSecName = QString::fromLatin1(r.beam);
            c->Data.SupportSecName = QString::fromLatin1(r.support);
            c->Data.ConnTo = r.to;
            c->Data.PlateLen = r.length;
            c->Data.Bolt.No = static_cast<std::uint16_t>(r.bolts);
            c->Data.TopCl = r.top;
            EXPECT_FALSE(c->Check());
            ASSERT_TRUE(c->DetailingFailed());
            ASSERT_FALSE(c->DetailingFailures().isEmpty());
            QStringList summary;
            c->AddSummaryLines(summary);
            const QString hint = c->HintLine();
            for (const QString& f : c->DetailingFailures()) {
                EXPECT_TRUE(c->DispLines.contains(f));
                EXPECT_TRUE(Contains(summary, f)) << f.toStdString();
                EXPECT_TRUE(hint.contains(MarkupToPlainText(f).trimmed())) << f.toStdString();
            }
            // The closing line is no requirement of its own.
            EXPECT_FALSE(
                Contains(c->DetailingFailures(), QStringLiteral("cannot be done for reason(s) above")));
            EXPECT_TRUE(Contains(summary, QStringLiteral("Connection design unsuitable")));
        }
}

} // namespace
} // namespace vt::test
