#pragma once

// Reading a column's pages back (its calculation, its short form and its block of the project
// summary, as plain text) against the number formats of the column reports:
//   format M   exactly 0: 0.00; below 1 three decimals, below 10 two, below 100 one, else none
//   format M4  exactly 0: 0.000; below 1 four, below 10 three, below 100 two, below 1000 one
//   format D   above 100 none, above 25 one, above 0.1 two, else three (DL: the same)
//   format R   from a reference: below 0.5 three, below 25 two, below 100 one, else none
//   fixed n, trimmed n (trailing zeros removed; "3.6" trimmed from three decimals is 3.600)
// and the load table's own decimals (format D of the mean factored load, and of the mean design
// moment for its moments), the moment share's (format R of the mean design moment) and the
// baseplate's factored load line's (format D of the factored load).
//
// Each line the table knows is matched by its pattern; each figure of it is a quantity (or no
// quantity: printed once) with its line's format. The faults found:
// - a formula whose result does not follow from its figures within their rounding (each figure
//   anywhere within half a unit of its last digit; the code's constants 100, 1000, 0.5, 0.6, 1.4,
//   1.6 and single digits taken as exact);
// - a relation the line states that its figures belie;
// - a figure wider than the most exact format its quantity prints in on the pages, or narrower than
//   its own line's format (a trimmed format may drop trailing zeros);
// - one quantity printed as two different figures;
// - a comparison's figures printed wider than that where, at those decimals, they would not read
//   the same or in an order that hides the verdict (or more than three decimals wider).

#include "../shell/PrintedFormula.h"
#include "columns/VTStanchion.h"
#include "core/PlainText.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace vt::test::colsheet
{

// ---- formats --------------------------------------------------------------------------------------

inline int DecimalsOfText(const QString& t)
{
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(t.size() - dot - 1);
}
inline double ValueOfText(QString t)
{
    return t.remove(QLatin1Char(',')).toDouble();
}
inline double HalfUnitOfText(const QString& t)
{
    return 0.5 * std::pow(10.0, -double(DecimalsOfText(t)));
}

inline int MDec(double v)
{
    const double a = std::fabs(v);
    return v == 0.0 ? 2 : a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0;
}
inline int M4Dec(double v)
{
    const double a = std::fabs(v);
    return v == 0.0 ? 3 : a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
}
inline int DDec(double v)
{
    const double a = std::fabs(v);
    return a > 100 ? 0 : a > 25 ? 1 : a > 0.1 ? 2 : 3;
}
inline int RDec(double ref)
{
    const double a = std::fabs(ref);
    return a < 0.5 ? 3 : a < 25 ? 2 : a < 100 ? 1 : 0;
}

// A figure's format on its line. Kinds: "M", "M4", "D", "R" (ref: a group of the line), "F" (fixed
// n), "T" (trimmed n), "K" (trimmed n with one decimal kept), "N" (given decimals: the table's or
// the share's, fixed), "-" (no format of its own: the figure its quantity prints elsewhere).
struct Format {
    char kind = 'M';
    int n = 0;
    int ref = -1; // R: the group holding the reference figure
};
inline Format M()
{
    return {'M'};
}
inline Format M4()
{
    return {'4'};
}
inline Format D()
{
    return {'D'};
}
inline Format R(int refGroup)
{
    return {'R', 0, refGroup};
}
inline Format F(int n)
{
    return {'F', n};
}
inline Format T(int n)
{
    return {'T', n};
}
inline Format K(int n)
{
    return {'K', n};
}
inline Format N(int decimals)
{
    return {'N', decimals};
}
inline Format Any()
{
    return {'-'};
}

// The decimals a format may give a figure whose exact value lies within half a unit of `text`
// (both ends of that range, for a value at a format's step); `ref`: the text of its reference.
inline std::pair<int, int> OwnDecimals(const Format& f, const QString& text, const QString& ref = {})
{
    const auto range = [](const QString& t, int (*dec)(double)) {
        const double v = ValueOfText(t), h = HalfUnitOfText(t);
        int lo = std::min(dec(v - h), dec(v + h)), hi = std::max(dec(v - h), dec(v + h));
        if (v == 0.0) // a printed 0 may be exactly 0 or a small value
            lo = std::min(lo, dec(0.0)), hi = std::max({hi, dec(0.0), dec(h)});
        return std::pair{std::min(lo, dec(v)), std::max(hi, dec(v))};
    };
    switch (f.kind) {
    case 'M':
        return range(text, MDec);
    case '4':
        return range(text, M4Dec);
    case 'D':
        return range(text, DDec);
    case 'R':
        return range(ref, RDec);
    case 'F':
    case 'N':
        return {f.n, f.n};
    case 'T':
        return {0, f.n};
    case 'K':
        return {1, f.n};
    default:
        return {-1, -1};
    }
}
inline bool Trimmed(const Format& f)
{
    return f.kind == 'T' || f.kind == 'K';
}

// ---- the table of lines ---------------------------------------------------------------------------

// A figure of a line: its quantity ("" for a figure printed once) and format; `pair`: the group
// it is compared with on the line (-1: none; -2: compared with the constant 1).
struct FigureSpec {
    QString quantity;
    Format format;
    int pair = -1;
};
struct LineSpec {
    QRegularExpression pattern;
    std::vector<FigureSpec> figures; // capture groups 1, 2, ... in order
    bool twoLines = false;           // matched against the line and the next, joined by " | "
};

// A number as the reports print it.
inline QString Num()
{
    return QStringLiteral("(-?[0-9][0-9,]*(?:\\.[0-9]+)?)");
}

// The decimals of the column's load table and moment-share lines, by their rules from the
// column's exact values.
struct TableDecimals {
    int loads = 0, moments = 0, share = 0, base = 0;
};
inline TableDecimals TableDecimalsOf(TVTStanchion& c)
{
    TableDecimals t;
    const int n = std::max(c.Loads->Count(), 1);
    t.loads = DDec(std::fabs(c.Loads->DesTotLoad() / double(n)));
    t.moments = DDec((std::fabs(c.DesTotMomentMaj()) + std::fabs(c.DesTotMomentMin())) / 2.0);
    t.share = RDec(std::fabs((c.DesTotMomentMaj() + c.DesTotMomentMin()) / 2.0));
    t.base = DDec(c.TotLoadFact());
    return t;
}

std::vector<LineSpec> LineTable(const TableDecimals& t);

// Quantities that are one where the column's exact values are equal (the design moment that is
// the loads' moment, the net moment that is the design moment, the buckling resistance moment
// that is the moment capacity, the two axes' effective lengths), and the quantities the short form
// and the summaries name by the resistance finally taken.
std::map<QString, QString> SameQuantities(TVTStanchion& c, const QStringList& plainPages);

// Every fault of a column's pages (plain text, simplified lines). `seen` counts the patterns that
// matched, by the index of the table's line.
QStringList PageFaults(TVTStanchion& c, const QStringList& plainPages, std::map<int, int>* seen = nullptr);

// Every formula of a line that does not follow from its figures within their rounding.
QStringList FormulaFaults(const QString& line);

// The column's pages as plain text: its print lines, its display lines and its block of the
// project summary, each line simplified.
QStringList PlainPages(TVTStanchion& c);

} // namespace vt::test::colsheet
