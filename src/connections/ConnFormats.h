#pragma once

// The number formats of a connection's pages. Every figure prints in one format, decided by what the
// figure is, never by the digits another line would like of it:
//
// - the styles of the connection reports (below), each line's figures in the style its check gives;
// - a quantity printed on two lines of one sheet in two styles prints in the more exact of the two
//   on both (MoreExact): the factored shear Fv (the force style at the head and in the bolt loads,
//   the dimension style in the moments at a notch and at a fin plate's bolt line), and a check's
//   capacity, which the summary table prints too (its own style and the summary's decimals);
// - a quantity another item gives (the supported beam's reaction) prints in these formats, from
//   the value it is given, whatever digits the giving item prints it with;
// - one exception: a figure beside a verdict (a capacity against the load, a moment capacity
//   against its moment, a 0.75 P note) whose figure and its demand's would read equal, or the wrong
//   way, prints on that line the digits that show the verdict, and names the demand with them where
//   its own figure elsewhere cannot show it (ShowRelations).
//
// Figures no check gives a style for, one format for each kind:
//
// | Figure                                                          | Format                       |
// |-----------------------------------------------------------------|------------------------------|
// | a reaction of the supported beam named with an upward end shear | the factored shear's figure  |
// | the upward end shear on check 4's lines                         | the factored shear's figure  |
// | the block shear capacity for an upward end shear, and check 4's | force style (the summary's   |
// |   capacity for the end shear checked                            |   where it is the capacity)  |
// | a member's dimension as the section tables give it (check 1,    | as given (ConnMmStr)         |
// |   the column web fit, the length limits)                        |                              |
// | a distance a bolt falls outside an edge, the overlap of notches,| dimension style              |
// |   a limit worked out for check 1 (D - 2T, D - (T + r), 11te and |                              |
// |   the width it leaves)                                          |                              |
// | a bolt's edge distance on a column flange                       | whole mm, as check 1's rules |
// | a fin plate's elastic moment capacity py tp h^2/6               | dimension style, as its Mc   |
// | a fin plate's moment-limited capacity V and its capacity line   | force style                  |

#include <QString>

#include <span>

namespace vt
{

// ---- the styles of the connection reports (the locale's decimal separator)

// Force style: fixed, no thousands separators; 3 decimals below 0.5, 2 below 25, 1 below 100, else
// none.
QString ConnForceStr(double v);
int ConnForceDecimals(double v);
// Dimension style: thousands separators; "0.00" for 0; 3 decimals below 1, 2 below 10, 1 below 100,
// else none.
QString ConnDimStr(double v);
int ConnDimDecimals(double v);
// Load style: thousands separators; "0.000" for 0; 4 decimals below 1, 3 below 10, 2 below 100, 1
// below 1000, else none.
QString ConnLoadStr(double v);
int ConnLoadDecimals(double v);
// Trimmed style: one decimal, trailing zeros and separator removed (8.0 -> 8, 32.5 -> 32.5).
QString ConnTrimStr(double v);
// Fixed with n decimals, no thousands separators; and with them.
QString ConnFixedStr(double v, int decimals);
QString ConnNumberStr(double v, int decimals);
// A length in mm as the section tables give it: its decimals as given (up to two), trailing zeros
// dropped (27.5, 0.5, 407.6, 28).
QString ConnMmStr(double mm);
// The decimals ConnMmStr prints a length with.
int MmDecimals(double mm);
// A limit worked out for check 1 that a figure (as given) falls below, in the dimension style (or
// `decimals`), with the digits that show it above the figure where those would read alike; and one
// the figure rises above (BelowText).
QString AboveText(double limit, double figure, int decimals = -1);
QString BelowText(double limit, double figure);
// The decimals of the summary table and of the connection capacity line: 1 where the connection's
// capacity is at most 250 kN, else none.
int ConnSummaryDecimals(double ultLoad);
// A quantity printed in two styles on one sheet: the more exact of their decimals for it.
inline int MoreExact(int a, int b)
{
    return a > b ? a : b;
}

// Whole numbers and fixed decimals in report lines.
namespace conn_text
{
inline QString Num(int v)
{
    return QString::number(v);
}
inline QString Fx(double v, int dec)
{
    return ConnFixedStr(v, dec);
}
} // namespace conn_text

// ---- the figures of a verdict

// The most decimals a figure takes beyond its own to show a verdict: enough for two single-precision
// loads either side of a verdict's edge.
inline constexpr int kVerdictDigits = 6;

// A relation a figure of a line shows: the figure's value times `shares` against a demand (a
// capacity of one of two parts against the whole load; 0.75 of a capacity against the load in a
// 0.75 P note), `holds` when the value is the larger (or the two are equal).
struct TFigureRelation {
    double shares = 1;
    bool holds = true;
};
// The digits a figure prints with beside the relations it shows, against a demand printed
// elsewhere on the sheet with `demandDecimals`: its own `decimals` where the two figures read as
// the values compare; else the fewest more of its own that do; else the line names the demand too,
// with `demandDecimals` raised as far as they both need (`named`); and where even the most digits
// read alike (`tie`) the tie words say which way the verdict goes.
struct TShownFigure {
    int decimals = 0;
    bool named = false;
    int demandDecimals = 0;
    bool tie = false;
};
TShownFigure ShowRelations(double value, int decimals, double demand, int demandDecimals,
                           std::span<const TFigureRelation> relations);
// Two figures of one line in a relation ("Fv = 285.12 kN >= Pv = 285.12 kN"): their decimals, each
// its own or more, as few as show `larger` >= `smaller` (equal values: as they are).
struct TPairDecimals {
    int larger = 0, smaller = 0;
};
TPairDecimals ShowPair(double larger, int largerDecimals, double smaller, int smallerDecimals);

// A capacity carries a demand: at least as large, values equal to a part in 10^12 counting as
// equal (the rounding of the arithmetic does not decide a verdict whose figures are equal).
bool Carries(double capacity, double demand);

} // namespace vt
