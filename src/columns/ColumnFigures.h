#pragma once

// The figures a column's pages print in more than one place (its calculation, its short form and
// its block of the project summary): one quantity prints as one figure, in the more exact of the
// formats of its lines (ColumnFormats.h): the one with the most decimals for its value, a trimmed
// form counting the decimals it is exact to ("3.6" trimmed from three decimals is 3.600). A line
// whose own format is as exact keeps it; a less exact one takes the more exact format. The choice is
// made from the formats and the value alone, never from what another line's arithmetic would need;
// every result is worked from exact values.
//
// A figure stands in its line as a mark while the calculation makes its lines; write() then puts in
// every mark, once. A line that compares a demand with the capacity it is checked against prints
// the two with the digits that show the verdict (colfmt::Compare) on that line alone.
//
// Only a calculation that prints makes figures: a selection's trial passes format nothing.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vt
{

// The quantities printed in more than one place of a column's pages.
enum class ColumnQ {
    Fc,       // factored axial load
    LoadUnf,  // unfactored total load
    DeadUnf,  // unfactored dead load
    LiveUnf,  // unfactored imposed load
    DeadFact, // factored dead load
    LiveFact, // factored imposed load
    MxLoads,  // the loads' factored moment about x-x (the load table's total)
    MyLoads,  // about y-y
    DesMx,    // design moment about x-x (with the user's moments)
    DesMy,    // about y-y
    Mx,       // net moment about x-x (the share this length carries)
    My,       // about y-y
    Length,   // the column's length
    Share,    // the share of the applied moment this length carries
    Lex,      // effective lengths
    Ley,
    Ag,   // gross area
    Aeff, // effective area
    Py,   // design strength
    Pcx,  // compressive strengths
    Pcy,
    PcGov,  // the governing compressive strength
    Pc,     // compression resistance
    PcxRev, // the revised strengths and resistance of a section slender above its slender load
    PcyRev,
    PcGovRev,
    PcRev,
    SlenderLoad,
    Mcx, // moment capacities and buckling resistance moment
    Mbs,
    Mcy,
};
inline constexpr int kColumnQuantities = int(ColumnQ::Mcy) + 1;

class ColumnFigures
{
public:
    ColumnFigures() { clear(); }
    void clear();
    // Quantity q is worth `value` on this sheet (its magnitude is the quantity; each line gives its
    // own sign). Set before its marks.
    void set(ColumnQ q, double value);
    double value(ColumnQ q) const { return fValues[std::size_t(q)]; }
    bool isSet(ColumnQ q) const { return fSet[std::size_t(q)]; }
    // q and `as` are one quantity where their magnitudes are equal (a buckling resistance moment
    // that is the moment capacity, the minor axis's effective length that is the major axis's).
    void same(ColumnQ q, ColumnQ as);
    // How a format writes its decimals: all of them, or trailing zeros removed (and, for
    // TrimmedKeepOne, one decimal kept: 3.0).
    enum class Style { Fixed, Trimmed, TrimmedKeepOne };
    // The mark of q in a line printing it with `decimals` (its format's count for the value) in
    // `style`, grouped where `grouped`; `signedValue` is the value as the line prints it (its
    // magnitude q's), q's value when not given.
    QString mark(ColumnQ q, int decimals, bool grouped, Style style = Style::Fixed);
    QString mark(ColumnQ q, double signedValue, int decimals, bool grouped, Style style = Style::Fixed);
    // q also prints elsewhere with `decimals` (the column's block of the project summary, written
    // from the same figure): those decimals count as a line's.
    void printedElsewhere(ColumnQ q, int decimals);
    // A line's comparison of demand q against capacity `capacity` (a quantity, or a constant such
    // as the limit 1, printed with `capacityDecimals`): the marks of the two figures as the line
    // prints them, of the words between them (`apart` where they read apart, `tied` where they read
    // the same) and of the words that say which side a tie takes.
    struct ComparisonMarks {
        QString demand, capacity, relation, tieWords;
    };
    ComparisonMarks compare(ColumnQ demand, int demandDecimals, bool demandGrouped, ColumnQ capacity,
                            int capacityDecimals, bool capacityGrouped, const QString& apart,
                            const QString& tied = QStringLiteral(","));
    // The decimals q prints with on this sheet (once every line is made); -1 where it is not set.
    int decimals(ColumnQ q) const;
    // Every mark in `lines` (and in `more`) replaced by its text.
    void write(QStringList& lines, QStringList* more = nullptr) const;

private:
    struct Occurrence {
        ColumnQ q;
        double value;
        int decimals;
        bool grouped;
        Style style;
    };
    // The format a quantity prints in where a line's own is less exact.
    struct Format {
        int decimals = -1;
        Style style = Style::Fixed;
    };
    std::array<Format, kColumnQuantities> formats() const;
    static QString text(double value, int decimals, bool grouped, Style style);
    struct Comparison {
        int demand, capacity; // occurrences
        QString apart, tied;
    };
    ColumnQ root(ColumnQ q) const;
    int occurrence(ColumnQ q, double value, int decimals, bool grouped, Style style = Style::Fixed);
    std::array<double, kColumnQuantities> fValues{};
    std::array<bool, kColumnQuantities> fSet{};
    std::array<ColumnQ, kColumnQuantities> fSame{};
    std::vector<Occurrence> fOccurrences;
    std::vector<Comparison> fComparisons;
};

} // namespace vt
