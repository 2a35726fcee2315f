#pragma once

// A connection's sheet read back figure by figure against the formats its lines print them in (the
// connection reports' styles, connections/ConnFormats.h): each line's shape (its text with each
// figure standing alone replaced by "#") is looked up in the table below, which gives the format of
// each of its figures in order. A figure wider than its format is a fault, save where its line's
// verdict (or relation) would read alike or the wrong way in that format: there its line alone
// prints the digits that show it, the capacity's and, named on the line ("(Fv = 63.34 kN)"), the
// demand's. A line with figures that no row of the table reads is a fault too (every line is in the
// table). Plain text, as the report tool and MarkupToPlainText give it.

#include "../shell/PrintedFormula.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace vt::test::connfmt
{

// The formats of the table, one code to a figure:
//  k  a constant of the code or a count (0.6, 1000, 460): not read
//  W  a whole number
//  1  one decimal; T trimmed (one decimal at most, no trailing zero); M as the section tables give it
//     (two decimals at most, no trailing zero)
//  F  force style; G dimension style; A the more exact of the two; L load style
//  H  the factored shear at the head: the force style, or the more exact of that and the dimension
//     style on a sheet that prints Fv in that style too (a fin plate, a notched beam)
//  V  the factored shear: the head's figure; v a reaction in the head's decimals
//  C  a capacity of the check: the force style, or the summary's figure of the check's capacity
//  P  a governing bolt resistance: one decimal, or more as its bolt's shear style, or as C
//  S  a row of the summary; K the connection's capacity (the critical check's row)
// Suffixes: "!" the figure of the line's verdict against Fv ("!2" one of two parts against half of
// it, "!m" against the moment printed above, "!u" against the upward end shear printed above, "!t"
// against the plate's thickness in its description); ">" and "<" the larger and the smaller figure
// of a relation the line states. Such a figure may print more digits than its format only where
// that format would not show the verdict or the relation.
struct Row {
    int check;         // the check whose lines it reads; 0: any line; a kind's own: 100 + check for the
                       // cleats, 200 + check for the fin plate
    const char* shape; // a regular expression on the line's shape
    const char* codes; // one code to a figure, separated by blanks; "*W": every figure whole or k
};

// clang-format off
inline const Row kRows[] = {
    // The head and the lines under it.
    {0, "^Factored shear at support, Fv = # kN$", "H"},
    {0, "^The reaction R\\d of item # can be upward: least factored reaction # kN, greatest # kN: the connection is checked for the greater magnitude, Fv = # kN (downward|upward)$", "W v v V"},
    {0, "^The load entered can be upward: least factored reaction # kN, greatest # kN: the connection is checked for the greater magnitude, Fv = # kN (downward|upward)$", "v v V"},
    {0, "^The reaction R\\d of item # is upward \\(# kN\\): the connection is checked for its magnitude, Fv = # kN upward$", "W v V"},
    {0, "^The load entered is upward \\(# kN\\): the connection is checked for its magnitude, Fv = # kN upward$", "v V"},
    {0, "^Notch dimensions: Top: # x # mm(   Bottom: # x #mm)?$", "*W"},
    {0, "^Notch (length|depth \\((top|bottom)\\)): # mm typed, (# mm|none) used \\(.*\\)$", "*W"},
    {0, "^(Horizontal bolt centres|End plate width|Bolt offset|Fin plate width): # mm typed, # mm used \\(.*\\)$", "*W"},
    {0, "^(Fin plate|End plate|Cleat|Plate|Cleats?) length.*$", "*W"},
    {0, "^Use # bolts: shear strength = # N/mm²  \\[Table #\\]$", "k k k"},
    {0, "^Bearing strength of connected parts, pbs: S275: # N/mm²(; S355: # N/mm²)?  \\[Table #\\]$", "*W"},
    {0, "^Use .*(cleats|plate|bolts?)(, .*)?( at # mm centres)?$", "*W"},
    {0, "^Bolt centres: (#mm \\(v\\) x )?#mm \\(h\\)$", "*W"},
    {0, "^Check #: .*$", "*W"},
    {0, "^(Recommended angle thickness is #-#mm|Plate thickness should generally be #mm or #mm)$", "*W"},
    // The symbols of a working ("0.6.py.Av") and the Ke of a grade.
    {0, "^[^=]*(capacity|Capacity)[^=#]*= +#\\.p[^#]*$", "k"},
    {0, "^[^=]*(capacity|Capacity)[^=#]*= +#\\.p[^#]* \\(S(275|355): Ke = #\\)$", "k 1"},
    {0, "^Reduced moment capacity at notch, McN = 1.5py.ZN√\\(#-\\(Fv/PvN\\)²\\)$", "k"},
    {0, "^Moment capacity limits connection capacity to V, whose moment V.a reaches the reduced capacity 1.5Mc√\\(# - \\(V/Pv\\)²\\):$", "k"},
    // Check 1: the detailing rules.
    {0, "^Plate/cleat length \\(#mm\\) is less than # x beam depth = # x # = #mm$", "W k k M G>"},
    {0, "^Plate/cleat length is greater than remaining beam web: the notches leave no web \\(they overlap by #mm\\)$", "G"},
    {0, "^Plate/cleat reaches into the bottom notch: top clearance \\+ length = # \\+ # = #mm is more than D - notch depth = # - # = #mm \\(at most #mm long\\)$", "W W W> M W G< W"},
    {0, "^Plate/cleat top is above the top of the beam: top clearance \\(#mm\\) is less than #mm$", "W W"},
    {0, "^Plate/cleat top is above the top notch: top clearance \\(#mm\\) is less than the notch depth \\(#mm\\)$", "W W"},
    {0, "^Plate/cleat top is on the beam's top (flange|root radius): top clearance \\(#mm\\) is less than T \\+ r = # \\+ # = #mm, where the flat of the web begins$", "W< M M G>"},
    {0, "^Bolt pitch \\(#mm\\) is less than 2.5d \\(#mm\\)$", "W< W>"},
    {0, "^Fin plate bolt top distance, e1 \\(#mm\\) is less than 2.0d \\(#mm\\)$", "T< W>"},
    {0, "^Cleat/plate bolt top distance \\(#mm\\) is less than # x hole diameter \\(#mm\\) \\[Table #\\]$", "T< k W> k"},
    {0, "^(Fin plate bolt edge clearance, e2,|Beam web bolt end distance, e3,|Beam web (top|bottom) bolt edge distance, e(t|b),) \\(#mm\\) is less than (2d|2.0d) \\(#mm\\)$", "W< W>"},
    {0, "^(Cleat/plate side clearance|Beam web bolt end clearance, e3,|Beam web bolt top/bottom clearance|Column flange bolt edge distance) \\(#mm\\) is less than # x hole diameter \\(#mm\\) \\[Table #\\]$", "W< k W> k"},
    {0, "^.*: the (bolts fall|top bolt falls|bottom bolt falls) outside the .* by # mm \\((2d|2.0d) = #mm required\\)$", "G W"},
    {0, "^.*: the (bolts fall|top bolt falls|bottom bolt falls) outside the .* by # mm \\(# x hole diameter = #mm required\\) \\[Table #\\]$", "G k W k"},
    {0, "^(Fin plate width|Cleat leg) \\(#mm\\) exceeds bolt offset \\+ 11t\\S* = # \\+ # = #mm \\(largest edge distance\\) \\[6.2.2.5\\]$", "W> W G G<"},
    {0, "^End plate width \\(#mm\\) exceeds bolt cross centres \\+ 2 x 11t\\S* = # \\+ # x # = #mm \\(largest edge distance\\) \\[6.2.2.5\\]$", "W> W k G G<"},
    {0, "^(Fin plate|Cleat|End plate) bolt end distance, e1 \\(#mm\\) exceeds 11t\\S* = #mm \\(largest end distance\\): .* at most #mm long for # bolts at #mm \\[6.2.2.5\\]$", "T> G< W W W"},
    {0, "^(Fin plate|Cleat|End plate) bolt end distance, e1 \\(#mm\\) exceeds 11t\\S* = #mm \\(largest end distance\\): .* at most #mm long for # bolt \\[6.2.2.5\\]$", "T> G< W W"},
    {0, "^Cleats cannot be accommodated between supporting column fillets: # x # \\+ # = #mm across \\(limit = #mm\\)$", "k W M G> M"},
    {0, "^Plate \\(#mm wide\\) cannot be accommodated between supporting column fillets \\(limit = #mm\\)$", "W M"},
    {0, "^Plate/cleats cannot be accommodated between (supporting )?beam fillets \\(limit = #mm(, the length of the flat web)?: at most #mm long\\)$", "M W"},
    {0, "^Plate/cleat extends # mm beyond beam lower root, off the flat web (onto the .*|and below the bottom of the beam): top clearance \\+ length = # \\+ # = #mm is more than D - \\(T \\+ r\\) = # - # = #mm \\(at most #mm long\\)$", "W W W W> M G G< W"},
    {0, "^Beam flange width B = #mm is more than the column's depth between its flanges, D - 2T = # - # x # = #mm: .*$", "M> M k M G<"},
    {0, "^(Cleat leg|Cleat thickness) \\(#mm\\) must be more than #mm$", "W W"},
    {0, "^Plate thickness should not exceed #mm \\(Check # punching shear\\)$", "G< k"},
    {0, "^Bolt cross spacing \\(# mm\\) does not allow enough room for bolt heads \\(# mm required\\)$", "W W"},
    {0, "^(Beam depth exceeds #mm - outside program limits|Weld size does not satisfy Check # \\(s>=0.8t\\)|Plate thickness should be between #mm and #mm)$", "*W"},
    {0, "^Notch dimensions are (within|outside) Check # limits of # x #mm: .*$", "k G G"},
    // Check 2 of a line of bolts.
    {0, "^Distance from face of supporting member to centre line of (bolts, a = # mm, pitch, p1 = # mm|beam bolt, a = # mm)$", "*W"},
    {0, "^Vertical load on bolt, Fsv = # kN$", "V"},
    {0, "^Vertical load per bolt = Fsv = Fv/n  = #/# = # kN$", "V W G"},
    {0, "^where β = 6a/\\(n\\(n \\+ #\\).p1\\) = # x #/\\(# x # x #\\) = #   Fsm = # x # = # kN$", "k k W W W W G G V G"},
    {0, "^β = 6a/\\(n\\(n \\+ #\\).p1\\) = # x #/\\(# x # x #\\) = #$", "k k W W W W G"},
    {0, "^Resultant load on top and bottom bolts = √\\(#² \\+ #²\\) = # kN$", "G G G"},
    {0, "^Bolt shear capacity, Ps(, per bolt)? = # x # x #/# = # kN \\(double shear\\)$", "k G k k P"},
    {0, "^End distances, e, in load direction: Beam: e = # mm; Cleats: e = # mm$", "W W"},
    {0, "^Bearing capacity, Pbs = t.min\\(D,e/#\\).pbs    pbs S275: # N/mm²(; S355: # N/mm²)?$", "*W"},
    {0, "^Bearing capacity of cleats, Pbs, per bolt = # x # x # x #/# = # kN$", "k W T k k P"},
    {0, "^Bearing capacity of cleats, Pbs, per bolt = # x # x # \\[e/#\\] x #/# = # kN$", "k W T k k k P"},
    {102, "^Bearing capacity of beam web, Pbs, per bolt = # x # x #/# = # kN$", "G T k k P"},
    {0, "^Bearing capacity of beam web, Pbs, per bolt = # x # \\[e/#\\] x #/# = # kN$", "G T k k k P"},
    {0, "^Bolt capacity = (Pbs|Ps) = # kN/bolt \\(.*\\)$", "P"},
    {0, "^Bolt capacity = # kN \\(.*\\)$", "C"},
    {0, "^Bolt group capacity \\(single line\\) = n.(Pbs|Ps)/√\\(# \\+ \\(βn\\)²\\) = # x #/√\\(# \\+ \\(# x #\\)²\\) = # kN(VERDICT)?$", "k W P k G W C!"},
    {0, "^Bolt shear capacity, Ps, per bolt = # x #/# = # kN$", "G k k P"},
    {0, "^Bearing capacity of fin plate, Pbs, per bolt = # x # x #/# = # kN$", "W W k k P"},
    {202, "^Bearing capacity of beam web, Pbs, per bolt = # x # x #/# = # kN$", "1 W k k P"},
    // Check 3 of the cleats and the fin plate.
    {3, "^Av = # x # x # = # mm²$", "k W W A"},
    {3, "^Pv =  # x # x #/# = # kN \\(x2\\)(VERDICT)?$", "k W A k F!2"},
    {3, "^Av,net = # - \\(# x # x #\\) = # mm²$", "A W W W A"},
    {3, "^Pv,net = # x # x # x #/# = # kN \\(x2\\)(VERDICT)?$", "k W 1 A k F!2"},
    {3, "^Pr  = # x # x # x \\(# \\+ # x \\(# - # x #\\)\\)/# = # kN \\(x2\\)(VERDICT)?$", "k W W T 1 T k T k F!2"},
    {3, "^Pv = # x # x #/# = # kN(VERDICT)?( \\(Fv(<=|>)0.75P(v|v,net|r)\\))?$", "k G G k C!"},
    {3, "^Av,net = # - # x # x # = # mm²$", "G W W W G"},
    {3, "^Pv,net = # x # x # x #/# = # kN(VERDICT)?( \\(Fv(<=|>)0.75P(v|v,net|r)\\))?$", "k G 1 G k C!"},
    {3, "^Pr = # x # x # x \\(# \\+ # x \\(# - # x #\\)\\)/# = # kN(VERDICT)?( \\(Fv(<=|>)0.75P(v|v,net|r)\\))?$", "k W W W 1 W k W k C!"},
    {0, "^Moment capacity of plate, Mc = py.tp.h²/# = # x # x #²/# = # kNm$", "k W W W k G"},
    {0, "^Moment at bolt line = # x #/# = # kNm$", "V W k G"},
    {0, "^Moment capacity of plate, Mc \\(reduced as Fv > 0.75Pv\\) = # x # x √\\(# - \\(#/#\\)²\\) = # kNm(VERDICT)?$", "k G k V C G!m"},
    {0, "^Moment capacity of plate at Fv <= 0.75Pv, Mc = # kNm(VERDICT)?$", "G!m"},
    {0, "^Moment capacity of plate, Mc = # kNm \\(Fv = # kN (>=|>) Pv = # kN: no moment capacity remains\\)(VERDICT)?$", "k V> F<"},
    {0, "^Moment capacity limits connection capacity to #/\\(#/#\\) = # kN \\(<= 0.75Pv: Mc not reduced\\)$", "G W k C"},
    {0, "^V = 1.5Mc.Pv/√\\(\\(Pv.a\\)² \\+ \\(1.5Mc\\)²\\) = # x # x #/√\\(\\(# x #/#\\)² \\+ \\(# x #\\)²\\) = # kN \\(V > 0.75Pv\\)$", "k G C C W k k G C"},
    {0, "^Moment capacity limits connection capacity to 0.75Pv = # x # = # kN \\(.*\\)$", "k C C"},
    {0, "^Fin plate capacity = # kN \\(.* governs\\)(VERDICT)?$", "C!"},
    // Check 4.
    {4, "^Av = # x # = # mm²$", "1 1 W"},
    {4, "^Av = \\(# - #\\) x # = # mm²$", "1 W 1 W"},
    {4, "^Av = # x \\(# - # - #\\) x # = # mm²$", "k 1 W W 1 W"},
    {4, "^Pv = # x # x #/# = # kN(VERDICT)?( \\(Fv(<=|>)0.75Pv\\))?$", "k W W k C!"},
    {4, "^Av,net = # - \\(# x # x #\\) = # mm²$", "W W W 1 W"},
    {4, "^Pv,net = # x # x # x #/# = # kN(VERDICT)?$", "k W 1 W k C!"},
    {4, "^Pr = # x # x # x \\(# \\+ # x \\(# - # x #\\)\\)/# = # kN(VERDICT)?( \\(Fv(<=|>)0.75Pr\\))?$", "k W 1 T 1 W k W k C!"},
    {0, "^Upward end shear # kN: block from the lowest bolt to the bottom edge, Lv = # \\+ # x # = # mm$", "v T W W T"},
    {0, "^Capacity at bolt line for the end shear checked: # x #/# = # kN$", "C V v C"},
    // Check 5.
    {0, "^Pv,N = # x # x \\(# - #\\) x #/# = # kN( \\(Fv(<=|>)0.75PvN\\))?(VERDICT)?$", "k W 1 W 1 k F!"},
    {0, "^Pv,N = # x # x # x \\(# - # - #\\) x #/# = # kN( \\(Fv(<=|>)0.75PvN\\))?(VERDICT)?$", "k W k 1 W W 1 k F!"},
    {0, "^Moment at notch = # x \\(#\\+#\\)/# = # kNm$", "V W W k F"},
    {0, "^Moment capacity at notch, McN = py.ZN = # x #/# = # kNm(VERDICT)?$", "W G k F!m"},
    {0, "^(Capacity at notch|Raw connection capacity at notch) = # x #/# = # kN$", "V F F C"},
    {0, "^Fv = # kN >= PvN = # kN: no moment capacity remains at the notch$", "V> F<"},
    {0, "^Reduce load capacity to # kN(VERDICT)?$", "C!"},
    {0, "^Resulting moment at notch = # x \\(#\\+#\\)/# = # kNm$", "C W W k F"},
    {0, "^McN = # x # x # x √\\(# - \\(#/#\\)²\\)/# = # kNm(VERDICT)?$", "k W G k C F k F!m"},
    // Checks 8 to 10.
    {0, "^Bolt shear capacity, Ps, per bolt = # x #/# = # kN$", "G k k G"},
    {0, "^Shear capacity of bolt group, ΣPS = # x # = # kN(VERDICT)?$", "W G C!"},
    {0, "^Bolt bearing capacity per bolt = # x # x #/# = # kN$", "W T k k F"},
    {0, "^Top pair bolt bearing capacity = # \\[e/#\\] x # x #/# = # kN$", "1 k T k k F"},
    {0, "^Bearing capacity of .* at support = # x # \\+ # x \\(# - #\\) x # = # kN ?(VERDICT)?$", "k F k W k F C!"},
    {0, "^Bearing capacity of .* at support = # x # x # = # kN(VERDICT)?$", "k W F C!"},
    {9, "^Av = # x # x # = # mm²$", "k W T A"},
    {9, "^Pv = # x # x #/# = # kN \\(x2\\)(VERDICT)?$", "k G A k F!2"},
    {9, "^Av,net = # - #  x # x # = # mm²$", "A W W T A"},
    {9, "^Pv,net =  # x # x # x #/# = # kN \\(x2\\)(VERDICT)?$", "k G 1 A k F!2"},
    {9, "^Pr = # x # x # x \\(# \\+ # x \\(# - # x #\\)\\) / # = # kN \\(x2\\)(VERDICT)?$", "k W T T 1 T k W k F!2"},
    {10, "^Av = \\(# \\+ \\(# - #\\) x # \\+ #\\) x # = # mm²$", "T W k W T 1 G"},
    {10, "^Pv = # x # x #/# = # kN \\(x2\\)(VERDICT)?$", "k W G k F!2"},
    {10, "^Av,net = # - # x # x # = # mm²$", "G W W 1 G"},
    {10, "^Pv,net = # x # x # x #/# = # kN \\(x2\\)(VERDICT)?$", "k W 1 G k F!2"},
    {0, "^Bearing capacity of supporting .* /bolt = # x # x #/# = # kN$", "W 1 k k F"},
    {0, "^Bearing capacity per bolt line = # x # x # = # kN(VERDICT)?$", "W k F C!"},
    {0, "^Use #mm fillet welds: >=0.8t : OK$", "W"},
    {0, "^Local shear capacity, Pv = # x # x # x # x #/# = # kN \\(x2\\)(VERDICT)?$", "k W k W G k G!2"},
    {0, "^Max plate thickness = tw.\\(Usc/Pyf\\) = # x \\(#/#\\) = #mm ?(VERDICT)?$", "G W G G!t"},
    {0, "^Use #mm fillet welds  a = 0.7s = #mm$", "W 1"},
    {0, "^Effective weld length, lwe = # x \\(# - # x #\\) = #mm$", "k T k W T"},
    {0, "^Weld capacity = # x # x #/# = # kN(VERDICT)?$", "k T 1 k C!"},
    {4, "^Av = # x # x # = # mm²$", "k T 1 G"},
    {0, "^Web capacity = # py Av = # x # x #/# = # kN(VERDICT)?$", "k k W G k C!"},
    // The summary.
    {0, "^# [^\\d]*[a-z]  +#$", "W S"},
    {0, "^# .*(N/A|Not checked|OK|Further check)$", "W"},
    {0, "^# [^\\d]*[a-z]$", "W"},
    {0, "^[a-z][^\\d]*  +#$", "S"},
    {0, "^Critical design check: # - .*$", "W"},
    {0, "^Connection capacity = # kN(VERDICT)?$", "K!"},
    {0, "^Connection capacity not determined: .*$", "*W"},
    {0, "^Further check required: .*$", "*W"},
};
// clang-format on

// The factored shear named by a verdict's line with the digits that show it, and the tie words.
inline const QRegularExpression& NamedDemandPattern()
{
    static const QRegularExpression re(
        QStringLiteral(" \\((?:Fv|M|upward end shear|tp) = (-?[0-9][0-9,]*(?:\\.\\d+)?) (?:kN|kNm|mm)\\)( "
                       "\\(the same to the last "
                       "digit printed; [^)]*\\))?"));
    return re;
}

inline int Decimals(const QString& figure)
{
    const qsizetype dot = figure.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(figure.size() - dot - 1);
}

inline double Value(const QString& figure)
{
    return formula_detail::FigureValue(figure);
}

inline double HalfUnit(const QString& figure)
{
    return 0.5 * std::pow(10.0, -double(Decimals(figure)));
}

inline int ForceDecimals(double v)
{
    const double a = std::fabs(v);
    return a < 0.5 ? 3 : a < 25.0 ? 2 : a < 100.0 ? 1 : 0;
}
inline int DimDecimals(double v)
{
    const double a = std::fabs(v);
    return v == 0.0 ? 2 : a < 1.0 ? 3 : a < 10.0 ? 2 : a < 100.0 ? 1 : 0;
}
// The more exact of the force and dimension styles (Fv on a fin plate's or a notched beam's sheet).
inline int ForceOrDimDecimals(double v)
{
    return std::max(ForceDecimals(v), DimDecimals(v));
}
inline int LoadDecimals(double v)
{
    const double a = std::fabs(v);
    return v == 0.0 ? 3 : a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
}

// The figure printed in a style that gives its decimals by the value's magnitude: the exact value
// lies within half a unit of the figure, so a figure at the edge of two magnitudes may take either.
template <class Style> bool InStyle(const QString& figure, Style style)
{
    const double v = Value(figure), h = HalfUnit(figure);
    const int d = Decimals(figure);
    return style(v) == d || style(v - h) == d || style(v + h) == d;
}

// The value of a figure as it reads printed with fewer decimals (a figure printed with more digits
// than its format, read at its format's).
inline double AtDecimals(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

// A sheet's context: the head's Fv, the kind, the summary's rows and the connection's capacity.
struct Sheet {
    QString fv;                  // the head's figure
    bool fvDimension = false;    // a fin plate or a notched beam: Fv in the more exact of force and dimension
    std::map<int, QString> rows; // the summary's figure of each check
    int governing = 0;
    int summaryDecimals = 1;       // 1 where the connection's capacity is at most 250 kN (or not given)
    int summaryDecimalsAtEdge = 1; // the other count where the capacity's figure reads 250
};

inline Sheet ReadSheet(const QStringList& lines)
{
    Sheet s;
    static const QRegularExpression head(QStringLiteral("^Factored shear at support, Fv = ([0-9,.]+) kN$"));
    static const QRegularExpression row(
        QStringLiteral("^\\s*(\\d+)\\s+\\S.*?\\s(-?[0-9,]+(?:\\.\\d+)?)\\s*$"));
    static const QRegularExpression wrapped(
        QStringLiteral("^\\s+[a-z][^\\d]*\\s(-?[0-9,]+(?:\\.\\d+)?)\\s*$"));
    static const QRegularExpression critical(QStringLiteral("^Critical design check: (\\d+) "));
    bool summary = false;
    int lastRow = 0;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (const QRegularExpressionMatch m = head.match(line); m.hasMatch())
            s.fv = m.captured(1);
        if (line.contains(QLatin1String("Fin plate connection check")) ||
            line.contains(QLatin1String("Notched ")))
            s.fvDimension = true;
        if (line.startsWith(QLatin1String("Summary:"))) {
            summary = true;
            continue;
        }
        if (const QRegularExpressionMatch m = critical.match(line); m.hasMatch()) {
            s.governing = m.captured(1).toInt();
            summary = false;
        }
        static const QRegularExpression capacity(QStringLiteral("^Connection capacity = ([0-9,.]+) kN"));
        if (const QRegularExpressionMatch m = capacity.match(line); m.hasMatch()) {
            const double v = Value(m.captured(1));
            s.summaryDecimals = v <= 250 ? 1 : 0;
            s.summaryDecimalsAtEdge =
                std::fabs(v - 250) <= HalfUnit(m.captured(1)) ? 1 - s.summaryDecimals : s.summaryDecimals;
        }
        if (!summary)
            continue;
        if (const QRegularExpressionMatch m = row.match(raw); m.hasMatch()) {
            lastRow = m.captured(1).toInt();
            s.rows[lastRow] = m.captured(2);
        } else if (const QRegularExpressionMatch w = row.match(raw); !w.hasMatch()) {
            if (const QRegularExpressionMatch m2 = wrapped.match(raw); m2.hasMatch() && lastRow > 0)
                s.rows[lastRow] = m2.captured(1);
            static const QRegularExpression numbered(QStringLiteral("^\\s*(\\d+)\\s"));
            if (const QRegularExpressionMatch n = numbered.match(raw); n.hasMatch())
                lastRow = n.captured(1).toInt();
        }
    }
    return s;
}

// The decimals a figure's format gives it (-1 where it has no one count: a figure as given).
inline int BaseDecimals(const QString& f, QChar code, const Sheet& sheet)
{
    const double v = Value(f);
    switch (code.toLatin1()) {
    case 'W':
        return 0;
    case '1':
    case 'T':
        return 1;
    case 'F':
        return ForceDecimals(v);
    case 'G':
        return DimDecimals(v);
    case 'V':
        return sheet.fv.isEmpty() ? ForceDecimals(v) : Decimals(sheet.fv);
    default:
        return std::min(Decimals(f), 2);
    }
}

// The faults of one sheet's lines (plain text): "line   [why]".
inline QStringList FormatFaults(const QStringList& lines)
{
    const Sheet sheet = ReadSheet(lines);
    QStringList faults;
    if (sheet.fv.isEmpty() &&
        !lines.join(QLatin1Char('\n')).contains(QLatin1String("Determine connection capacity")))
        return faults; // no sheet of checks (not read, not designed)
    static const QRegularExpression titleRe(QStringLiteral("^Check (\\d+):"));
    static const QRegularExpression verdictRe(QStringLiteral("(?<=kN|kNm|mm|\\)) {1,2}(OK|FAIL)(?= |$)"));
    static const QRegularExpression momentRe(
        QStringLiteral("^(?:Resulting )?[Mm]oment at (?:notch|bolt line) = .* = ([0-9,.]+) kNm\\s*$"));
    static const QRegularExpression upwardRe(QStringLiteral("^Upward end shear ([0-9,.]+) kN"));
    static const QRegularExpression thicknessRe(QStringLiteral(" x (\\d+)mm fin plate with "));
    static const QRegularExpression dimLine(
        QStringLiteral("^[^:]*(UB|UC|PFC|RSJ|UBP|CHS|RHS|SHS|[A-Z]{2,})[^:]*: D = "));
    int check = 0;
    // 1 the cleats, 2 the fin plate, 3 the end plate (from the sheet's title).
    int kind = 0;
    QString moment, upward, thickness;
    bool afterCapacity = false;
    for (const QString& raw : lines) {
        QString line = raw.trimmed();
        if (line.isEmpty() || afterCapacity)
            continue;
        const auto fault = [&](const QString& why) {
            faults << line + QStringLiteral("   [") + why + QLatin1Char(']');
        };
        if (line.contains(QLatin1String("connection check (based on")))
            kind = line.contains(QLatin1String("web cleat"))  ? 1
                   : line.contains(QLatin1String("in plate")) ? 2
                                                              : 3;
        if (line.startsWith(QLatin1String("Location:")) || line.startsWith(QLatin1String("Beam:")) ||
            line.startsWith(QLatin1String("Input cannot be read")) ||
            line.startsWith(QLatin1String("Member fails")) ||
            line.startsWith(QLatin1String("Recalculation error")) || dimLine.match(line).hasMatch() ||
            line.at(0).unicode() < 32 || line.contains(QLatin1String("connection check (based on")))
            continue;
        if (const QRegularExpressionMatch m = titleRe.match(line); m.hasMatch())
            check = m.captured(1).toInt();
        if (const QRegularExpressionMatch m = thicknessRe.match(line); m.hasMatch())
            thickness = m.captured(1);
        // The demand named, taken off the line (its figure read against the head's).
        QString named;
        if (const QRegularExpressionMatch m = NamedDemandPattern().match(line); m.hasMatch()) {
            named = m.captured(1);
            line.remove(m.capturedStart(), m.capturedLength());
        }
        if (line.endsWith(QStringLiteral(" \u2190")))
            line.chop(2);
        // The verdict of the line, where it gives one after a figure and its unit.
        const QRegularExpressionMatch v = verdictRe.match(line);
        const QString verdict = v.hasMatch() ? v.captured(1) : QString();
        QString shape = line;
        if (v.hasMatch())
            shape.replace(v.capturedStart(), v.capturedLength(), QStringLiteral("VERDICT"));
        // The figures standing alone (as formula_detail::StandingFigures reads them), each replaced
        // by "#" where it stands.
        static const QRegularExpression standing(
            QStringLiteral("(?<![\\w.,])(-?(?:\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.\\d+)?)(?=mm|kNm|kN|N/"
                           "|m\\b|[^\\w.]|\\.(?!\\d)|$)"));
        QStringList figures;
        {
            QString replaced;
            qsizetype at = 0;
            for (auto it = standing.globalMatch(shape); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                figures << m.captured(1);
                replaced += shape.mid(at, m.capturedStart(1) - at) + QLatin1Char('#');
                at = m.capturedEnd(1);
            }
            shape = replaced + shape.mid(at);
        }
        if (figures.isEmpty()) {
            if (line.startsWith(QLatin1String("Connection capacity")))
                afterCapacity = true;
            continue;
        }
        // The table's rows, compiled once.
        static const std::vector<QRegularExpression> compiled = [] {
            std::vector<QRegularExpression> out;
            for (const Row& r : kRows)
                out.emplace_back(QString::fromUtf8(r.shape));
            return out;
        }();
        const Row* found = nullptr;
        for (std::size_t i = 0; i < compiled.size(); ++i)
            if ((kRows[i].check == 0 || kRows[i].check == check || kRows[i].check == kind * 100 + check) &&
                compiled[i].match(shape).hasMatch()) {
                found = &kRows[i];
                break;
            }
        if (!found) {
            fault(QStringLiteral("no row of the table reads the line: ") + shape);
            continue;
        }
        QStringList codes = QString::fromLatin1(found->codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (codes.size() == 1 && codes.first() == QLatin1String("*W")) {
            for (const QString& f : figures)
                if (Decimals(f) > 0 && f != QLatin1String("8.8") && f != QLatin1String("10.9") &&
                    f != QLatin1String("0.6"))
                    fault(QStringLiteral("%1 is no whole number").arg(f));
            continue;
        }
        if (codes.size() != figures.size()) {
            fault(QStringLiteral("%1 figures, %2 in the table's row").arg(figures.size()).arg(codes.size()));
            continue;
        }
        // The relations of the line, its larger and smaller figure.
        QString larger, smaller;
        QChar largerCode, smallerCode;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (codes[i].endsWith(QLatin1Char('>'))) {
                larger = figures[i];
                largerCode = codes[i].at(0);
            }
            if (codes[i].endsWith(QLatin1Char('<'))) {
                smaller = figures[i];
                smallerCode = codes[i].at(0);
            }
        }
        for (qsizetype i = 0; i < codes.size(); ++i) {
            const QString& f = figures[i];
            const QString code = codes[i];
            const QChar c = code.at(0);
            if (c == QLatin1Char('k'))
                continue;
            const double value = Value(f);
            const int d = Decimals(f);
            // The decimals the format gives it; -1: the format is met as it is.
            int base = -1;
            bool ok = true;
            switch (c.toLatin1()) {
            case 'W':
                base = 0;
                ok = d == 0;
                break;
            case '1':
                base = 1;
                ok = d == 1;
                break;
            case 'T':
                base = 1;
                ok = d <= 1 && !(d == 1 && f.endsWith(QLatin1Char('0')));
                break;
            case 'M':
                ok = d <= 2 && !(d > 0 && f.endsWith(QLatin1Char('0')));
                break;
            case 'F':
                base = ForceDecimals(value);
                ok = InStyle(f, ForceDecimals);
                break;
            case 'G':
                base = DimDecimals(value);
                ok = InStyle(f, DimDecimals);
                break;
            case 'A':
                base = ForceOrDimDecimals(value);
                ok = InStyle(f, ForceOrDimDecimals);
                break;
            case 'L':
                base = LoadDecimals(value);
                ok = InStyle(f, LoadDecimals);
                break;
            case 'H':
                base = ForceDecimals(value);
                ok = InStyle(f, sheet.fvDimension ? ForceOrDimDecimals : ForceDecimals);
                break;
            case 'V':
                // (With no load the head prints no figure: Fv in its style.)
                base = sheet.fv.isEmpty() ? ForceDecimals(value) : Decimals(sheet.fv);
                ok = sheet.fv.isEmpty()
                         ? InStyle(f, ForceDecimals)
                         : QString(f).remove(QLatin1Char(',')) == QString(sheet.fv).remove(QLatin1Char(','));
                break;
            case 'v':
                base = Decimals(sheet.fv);
                ok = d == base;
                break;
            case 'C':
            case 'P': {
                // The check's capacity prints as the summary prints it (where this is it).
                const auto row = sheet.rows.find(check);
                const bool capacity = row != sheet.rows.end() && d >= Decimals(row->second) &&
                                      Value(row->second) == AtDecimals(value, Decimals(row->second));
                base = c == QLatin1Char('P') ? 1 : ForceDecimals(value);
                ok = c == QLatin1Char('P') ? d == 1 || InStyle(f, ForceDecimals) || InStyle(f, DimDecimals)
                                           : InStyle(f, ForceDecimals);
                if (capacity) {
                    base = std::max(base, Decimals(row->second));
                    ok = ok || d == Decimals(row->second);
                }
                break;
            }
            case 'S':
                // The summary's decimals, or the more exact of those and a check's capacity figure
                // (a capacity printed 250 may be just above 250 kN, with none, or at it, with one).
                base = std::max(sheet.summaryDecimals, ForceDecimals(value));
                ok = false;
                for (const int sd : {sheet.summaryDecimals, sheet.summaryDecimalsAtEdge})
                    ok =
                        ok || d == sd || InStyle(f, [&](double x) { return std::max(sd, ForceDecimals(x)); });
                break;
            case 'K': {
                const auto row = sheet.rows.find(sheet.governing);
                base = row != sheet.rows.end() ? Decimals(row->second) : sheet.summaryDecimals;
                ok = d == base;
                break;
            }
            default:
                fault(QStringLiteral("unknown code ") + code);
                continue;
            }
            // More digits than the format gives, on the line of a verdict or a relation: only where
            // the format's digits would not show it.
            const bool verdictFigure = code.contains(QLatin1Char('!')) && !verdict.isEmpty();
            const bool relationFigure = code.endsWith(QLatin1Char('>')) || code.endsWith(QLatin1Char('<'));
            if (!ok && base >= 0 && d > base && (verdictFigure || relationFigure)) {
                // The exact value lies within half a unit of the figure printed: at its format's
                // decimals it reads as one of the two roundings of that span.
                const double h = HalfUnit(f) * (1 - 1e-9);
                const double roundings[] = {AtDecimals(value - h, base), AtDecimals(value + h, base)};
                bool hidden = false;
                if (verdictFigure) {
                    const bool pass = verdict == QLatin1String("OK");
                    const double shares = code.endsWith(QLatin1String("!2")) ? 2 : 1;
                    // The demand as the sheet prints it elsewhere: Fv at the head, or the moment or the
                    // upward shear printed above, or the plate's thickness.
                    const QString demand = code.endsWith(QLatin1String("!m"))   ? moment
                                           : code.endsWith(QLatin1String("!u")) ? upward
                                           : code.endsWith(QLatin1String("!t")) ? thickness
                                                                                : sheet.fv;
                    const double dv = Value(demand);
                    for (const double atBase : roundings) {
                        // The format's figure reads alike or the wrong way; or the line's 0.75 P note
                        // reads so.
                        const double x = atBase * shares;
                        hidden = hidden || x == dv || (x > dv) != pass;
                        if (line.contains(QLatin1String("0.75P"))) {
                            const bool within = line.contains(QLatin1String("(Fv<=0.75P"));
                            const double q = 0.75 * atBase;
                            hidden = hidden || q == dv || (q >= dv) != within;
                        }
                    }
                } else {
                    const bool isLarger = code.endsWith(QLatin1Char('>'));
                    const QString other = isLarger ? smaller : larger;
                    const int otherBase = BaseDecimals(other, isLarger ? smallerCode : largerCode, sheet);
                    if (!other.isEmpty()) {
                        const double ho = HalfUnit(other) * (1 - 1e-9);
                        for (const double o : {AtDecimals(Value(other) - ho, otherBase),
                                               AtDecimals(Value(other) + ho, otherBase)})
                            for (const double atBase : roundings)
                                hidden = hidden || !(isLarger ? atBase > o : o > atBase);
                    }
                }
                ok = hidden;
                if (!ok)
                    fault(QStringLiteral(
                              "%1 wider than its format (%2 decimals) though its format shows the verdict")
                              .arg(f)
                              .arg(base));
                continue;
            }
            if (!ok)
                fault(QStringLiteral("%1 not in its format (%2)").arg(f, code));
        }
        if (const QRegularExpressionMatch m = momentRe.match(line); m.hasMatch())
            moment = m.captured(1);
        if (const QRegularExpressionMatch m = upwardRe.match(line); m.hasMatch())
            upward = m.captured(1);
        // A named demand is Fv (or the moment) to more digits: it rounds to the figure printed for it.
        if (!named.isEmpty() && line.contains(QLatin1String("kN")) && !line.contains(QLatin1String("kNm")) &&
            !line.startsWith(QLatin1String("Pr = ")) &&
            std::fabs(Value(named) - Value(sheet.fv)) > HalfUnit(sheet.fv) * (1 + 1e-9))
            fault(QStringLiteral("Fv named %1 beside the head's %2").arg(named, sheet.fv));
        if (line.startsWith(QLatin1String("Connection capacity")))
            afterCapacity = true;
    }
    return faults;
}

// One quantity, one figure: a connection's factored shear Fv prints alike on every line that prints
// it (the head of the sheet, the bolt loads, the moments at the bolt line and the notch, the reduced
// moment capacity of a fin plate, an upward end shear), the sheet's one figure of it; the sample's
// "Fv = 107 kN" above "Fv/n = 107.03/4" was two figures of one load. The exceptions: a verdict's or
// a relation's line that names Fv with the digits that show it ("(Fv = 63.34 kN)", "Fv = 285.12 kN
// >= PvN"), whose figure rounds to the sheet's. The figures that differ, each with its line; none
// where the sheet prints no factored shear.
inline QStringList FvFigureFaults(const QStringList& lines)
{
    static const QRegularExpression sites[] = {
        QRegularExpression(QStringLiteral("^Factored shear at support, Fv = ([0-9,.]+) kN")),
        QRegularExpression(QStringLiteral("Fv/n\\s+= ([0-9,.]+)/")),
        QRegularExpression(QStringLiteral("Fsm = [0-9.]+ x ([0-9,.]+) = ")),
        QRegularExpression(QStringLiteral("^Moment at bolt line = ([0-9,.]+) x ")),
        QRegularExpression(QStringLiteral("^Moment at notch = ([0-9,.]+) x ")),
        QRegularExpression(
            QStringLiteral("^(?:Raw connection capacity| Capacity|Capacity) at notch = ([0-9,.]+) x ")),
        QRegularExpression(QStringLiteral("^Vertical load on bolt, Fsv = ([0-9,.]+) kN")),
        QRegularExpression(
            QStringLiteral("^Moment capacity of plate, Mc \\(reduced.* \\(1 - \\(([0-9,.]+)/")),
        QRegularExpression(
            QStringLiteral("checked for (?:the greater magnitude|its magnitude), Fv = ([0-9,.]+) kN")),
        QRegularExpression(
            QStringLiteral("^ *Capacity at bolt line for the end shear checked: [0-9.]+ x ([0-9,.]+)/")),
    };
    // The lines that may print Fv with more digits, to show a verdict or a relation.
    static const QRegularExpression shown[] = {
        QRegularExpression(QStringLiteral("\\(Fv = ([0-9,.]+) kN\\)")),
        QRegularExpression(QStringLiteral("^Fv = ([0-9,.]+) kN >= PvN")),
        QRegularExpression(QStringLiteral("\\(Fv = ([0-9,.]+) kN >?= Pv = ")),
    };
    QStringList faults;
    QString first, firstLine;
    for (const QString& raw : lines) {
        const QString line = raw.simplified();
        for (const QRegularExpression& re : sites) {
            const QRegularExpressionMatch m = re.match(line);
            if (!m.hasMatch())
                continue;
            const QString figure = m.captured(1).remove(QLatin1Char(','));
            if (first.isEmpty()) {
                first = figure;
                firstLine = line;
            } else if (figure != first) {
                faults << QStringLiteral("Fv printed %1 here and %2 in \"%3\": %4")
                              .arg(figure, first, firstLine, line);
            }
        }
        for (const QRegularExpression& re : shown)
            if (const QRegularExpressionMatch m = re.match(line); m.hasMatch() && !first.isEmpty()) {
                const QString figure = m.captured(1).remove(QLatin1Char(','));
                if (Decimals(figure) < Decimals(first) ||
                    std::fabs(Value(figure) - Value(first)) > HalfUnit(first) * (1 + 1e-9))
                    faults
                        << QStringLiteral("Fv shown %1 beside the sheet's %2: %3").arg(figure, first, line);
            }
    }
    return faults;
}

// One quantity, one figure: the summary prints each check's capacity as the check's own working
// prints it (where the working prints the capacity whole; a capacity of one of two equal parts,
// "(x2)", is another quantity), and the connection capacity as its critical check's row. A
// verdict's line may print more digits of its capacity (the digits that show its verdict): its
// figure then rounds to the row's. The rows whose figure is another rounding of a figure of their
// check (the same within the coarser of the two roundings, yet not the same figure), each with the
// figure; the sample's cleats printed "237 kN OK" in check 2 above "237.5" in the summary.
inline QStringList SummaryFigureFaults(const QStringList& lines)
{
    static const QRegularExpression title(QStringLiteral("^Check (\\d+): "));
    static const QRegularExpression row(
        QStringLiteral("^\\s*(\\d+)\\s+\\S.*?\\s(-?[0-9,]+(?:\\.\\d+)?)\\s*$"));
    static const QRegularExpression figure(QStringLiteral("= (-?[0-9][0-9,]*(?:\\.\\d+)?) kN( \\(x2\\))?"));
    static const QRegularExpression capacity(QStringLiteral("^Connection capacity = ([0-9,.]+) kN"));
    std::map<int, std::vector<QString>> printed; // check -> its whole figures
    bool summary = false;
    int check = 0;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("Summary:")))
            summary = true;
        if (summary)
            continue;
        if (const QRegularExpressionMatch m = title.match(line); m.hasMatch())
            check = m.captured(1).toInt();
        if (check > 0)
            for (QRegularExpressionMatchIterator it = figure.globalMatch(line); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (m.capturedLength(2) == 0)
                    printed[check].push_back(m.captured(1));
            }
    }
    const Sheet sheet = ReadSheet(lines);
    QStringList faults;
    // A figure and the row of one quantity: the same figure, or the row's figure rounded from a
    // verdict's more digits.
    // (The figure with more digits is within half a unit of the exact value, which rounds to the
    // row: one of the roundings of that span is the row.)
    const auto oneFigure = [](const QString& f, const QString& r) {
        if (Value(f) == Value(r))
            return true;
        const double h = HalfUnit(f) * (1 - 1e-9);
        return Decimals(f) > Decimals(r) && (AtDecimals(Value(f) - h, Decimals(r)) == Value(r) ||
                                             AtDecimals(Value(f) + h, Decimals(r)) == Value(r));
    };
    // A check's working prints its capacity whole on a line; a neighbouring figure of another
    // quantity near it is no fault. A row none of whose check's whole figures is its figure, with
    // one near it, is.
    for (const auto& [n, value] : sheet.rows) {
        const double v = Value(value);
        bool same = false;
        QString near;
        for (const QString& f : printed[n]) {
            if (oneFigure(f, value))
                same = true;
            else if (std::fabs(Value(f) - v) <= std::max(HalfUnit(value), HalfUnit(f)) * (1 + 1e-9))
                near = f;
        }
        if (!same && !near.isEmpty())
            faults << QStringLiteral("check %1: summary %2, its working %3").arg(n).arg(value, near);
    }
    for (const QString& raw : lines)
        if (const QRegularExpressionMatch m = capacity.match(raw.trimmed()); m.hasMatch()) {
            const auto r = sheet.rows.find(sheet.governing);
            if (r != sheet.rows.end() && !oneFigure(m.captured(1), r->second))
                faults << QStringLiteral("connection capacity %1, its check %2 in the summary %3")
                              .arg(m.captured(1))
                              .arg(sheet.governing)
                              .arg(r->second);
        }
    return faults;
}

} // namespace vt::test::connfmt
