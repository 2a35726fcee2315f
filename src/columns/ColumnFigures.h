#pragma once

// The figures of a column's printed calculation. Each quantity is added once, with the form its
// lines print it in (ColumnFormats.h), and stands in the lines as a mark until the calculation ends;
// then the sheet is settled (FigureSheet, NumberTextFigures.h) and every mark is written with the
// digits that every formula using the figure needs to give its printed result from its printed
// figures, the same in every line. A demand and the capacity it is checked against get the digits
// that tell them apart (at most six more than their forms give); where they still read the same,
// the tie mark writes the note that says which side the verdict takes.
//
// Only a calculation that prints uses a sheet: a selection's trial passes format nothing.

#include "core/NumberTextFigures.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vt
{

// SingleFigureValue (NumberTextFigures.h), the decimal a single-precision figure reads as, kept for
// the values last asked: a selection asks the same section properties and strengths again for
// every section it tries, and the answer depends on the single-precision value only.
double ColumnSingleFigure(double value);

class ColumnFigures
{
public:
    enum class Form {
        M,     // colfmt::M: by magnitude, grouped
        M4,    // colfmt::M4: by magnitude, one decimal more, grouped
        Fixed, // a fixed number of decimals, not grouped
        Prop,  // a section property (SteelPropStr): five significant digits, grouped, zeros trimmed
    };

    void clear();
    // A figure printed in `form` (Fixed: with `decimals`); its index.
    int add(double value, Form form, int decimals = 0);
    // A figure of single-precision data (a section property, a strength worked in single
    // precision): taken at the decimal it reads as (58.731f is 58.731, never 58.7309989929) and never
    // printed with more digits than that decimal has, so that no figure shows the binary rounding of
    // a single-precision number. The formulas it stands in are worked from that decimal.
    int addSingle(double value, Form form, int decimals = 0);
    // The mark of figure i, for a line.
    static QString mark(int i);
    // The formula that gives figure `result` from `figures` (the figures' values as printed).
    void formula(int result, std::vector<int> figures, FigureSheet::Formula f);
    // A demand and the capacity it is checked against: printed with the same decimals, as many as
    // tell them apart (at most six more than either's form).
    void apart(int demand, int capacity);
    // The mark of the note written where demand and capacity still read the same
    // (VerdictTieNote); nothing where they read apart.
    QString tieMark(int demand, int capacity);
    // The mark of the words between a capacity and the demand printed after it: `apartText` (" >=",
    // " <") where they read apart, "," where they read the same (a relation their figures would
    // belie).
    QString relationMark(int demand, int capacity, const QString& apartText,
                         const QString& tieText = QStringLiteral(","));
    // Figure i printed with at least `decimals` (before settling).
    void atLeast(int i, int decimals);
    // Whether demand and capacity read the same once settled.
    bool tie(int demand, int capacity) const;

    // Settles the decimals of every figure; then text() and write() give the final figures.
    void settle();
    QString text(int i) const;
    int decimals(int i) const { return fDecimals.at(std::size_t(i)); }
    double value(int i) const { return fValues.at(std::size_t(i)); }
    // The figure as printed (its value read back).
    double printed(int i) const;
    // Every mark in `lines` (and in `more`) replaced by its text.
    void write(QStringList& lines, QStringList* more = nullptr) const;
    bool empty() const { return fValues.empty(); }

private:
    struct Formula {
        int result;
        std::vector<int> figures;
        FigureSheet::Formula f;
    };
    struct Pair {
        int demand, capacity;
    };
    std::vector<double> fValues;
    std::vector<Form> fForms;
    std::vector<int> fDecimals;
    std::vector<int> fMost; // each figure's most decimals
    std::vector<Formula> fFormulas;
    std::vector<Pair> fApart;
    std::vector<Pair> fTies; // tie marks, after the figures
    struct Relation {
        Pair pair;
        QString apart, tie;
    };
    std::vector<Relation> fRelations;
};

} // namespace vt
