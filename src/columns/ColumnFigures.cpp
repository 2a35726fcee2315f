#include "columns/ColumnFigures.h"

#include "core/NumberText.h"
#include "core/NumberTextFigures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vt
{

namespace
{

// Marks are characters of the private use area: figures from kFigureMark, tie notes from kTieMark.
constexpr char16_t kFigureMark = 0xE000;
constexpr char16_t kTieMark = 0xF000;
constexpr char16_t kRelationMark = 0xF400;
constexpr int kMostMarks = 0x400;
// A figure's decimals at most (six more than the most any form gives).
constexpr int kMostDecimals = 10;
// The digits a demand and its capacity may take beyond their forms' to read apart.
constexpr int kMoreToTellApart = 6;

int naturalDecimals(double v, ColumnFigures::Form form, int fixed)
{
    const double a = std::fabs(v);
    switch (form) {
    case ColumnFigures::Form::M:
        return v == 0.0 ? 2 : a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0;
    case ColumnFigures::Form::M4:
        return v == 0.0 ? 3 : a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    case ColumnFigures::Form::Fixed:
        return std::max(fixed, 0);
    case ColumnFigures::Form::Prop: {
        if (v == 0.0 || !std::isfinite(v))
            return 2;
        int whole = 1;
        for (double x = a; x >= 10.0 && whole < 6; x /= 10.0)
            ++whole;
        return std::max(0, 5 - whole);
    }
    }
    return 0;
}

} // namespace

double ColumnSingleFigure(double value)
{
    const float f = static_cast<float>(value);
    if (!std::isfinite(f))
        return SingleFigureValue(value);
    // A whole number below 2^24 reads as itself (no shorter decimal is the same single-precision
    // value: every whole number there is one), as most section moduli do.
    if (std::fabs(f) < 16777216.0f && f == std::nearbyint(f))
        return double(f);
    // A table indexed by the single-precision value's bits, kept for the program's run: every
    // selection of a project walks the same catalogue. An entry holds the bits it answers for, so
    // that a clash only costs the working again.
    struct Entry {
        std::uint32_t bits = 0;
        bool held = false;
        double value = 0.0;
    };
    static thread_local std::vector<Entry> held(std::size_t(1) << 12);
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    Entry& e = held[(bits * 2654435761u) >> 20];
    if (!e.held || e.bits != bits)
        e = {bits, true, SingleFigureValue(value)};
    return e.value;
}

void ColumnFigures::clear()
{
    fValues.clear();
    fForms.clear();
    fDecimals.clear();
    fMost.clear();
    fFormulas.clear();
    fApart.clear();
    fTies.clear();
    fRelations.clear();
}

int ColumnFigures::add(double value, Form form, int decimals)
{
    fValues.push_back(value);
    fForms.push_back(form);
    fDecimals.push_back(naturalDecimals(value, form, decimals));
    fMost.push_back(kMostDecimals);
    return int(fValues.size()) - 1;
}

int ColumnFigures::addSingle(double value, Form form, int decimals)
{
    const int i = add(ColumnSingleFigure(value), form, decimals);
    fMost.back() = std::clamp(std::max(fDecimals.back(), SingleFigureDecimals(value)), 0, kMostDecimals);
    return i;
}

QString ColumnFigures::mark(int i)
{
    return i >= 0 && i < kMostMarks ? QString(QChar(char16_t(kFigureMark + i))) : QString();
}

void ColumnFigures::formula(int result, std::vector<int> figures, FigureSheet::Formula f)
{
    fFormulas.push_back({result, std::move(figures), std::move(f)});
}

void ColumnFigures::apart(int demand, int capacity)
{
    fApart.push_back({demand, capacity});
}

QString ColumnFigures::tieMark(int demand, int capacity)
{
    fTies.push_back({demand, capacity});
    const int j = int(fTies.size()) - 1;
    return j < kMostMarks ? QString(QChar(char16_t(kTieMark + j))) : QString();
}

void ColumnFigures::atLeast(int i, int decimals)
{
    int& d = fDecimals.at(std::size_t(i));
    d = std::max(d, std::min(decimals, kMostDecimals));
}

QString ColumnFigures::relationMark(int demand, int capacity, const QString& apartText,
                                    const QString& tieText)
{
    fRelations.push_back({{demand, capacity}, apartText, tieText});
    const int j = int(fRelations.size()) - 1;
    return j < kMostMarks ? QString(QChar(char16_t(kRelationMark + j))) : QString();
}

double ColumnFigures::printed(int i) const
{
    return PrintedFigure(value(i), decimals(i));
}

bool ColumnFigures::tie(int demand, int capacity) const
{
    return std::isfinite(value(demand)) && std::isfinite(value(capacity)) &&
           printed(demand) == printed(capacity);
}

void ColumnFigures::settle()
{
    // The rule of FigureSheet::settle, asking the figures of a formula again only where it misses:
    // most formulas give their result with the figures as their forms print them.
    std::vector<double> figures;
    figures.reserve(8);
    const auto gives = [&](const Formula& f) {
        figures.clear();
        for (int i : f.figures)
            figures.push_back(printed(i));
        const double result = printed(f.result);
        if (!std::isfinite(result))
            return true;
        const double worked = f.f(figures);
        const double half = 0.5 * std::pow(10.0, -double(std::clamp(decimals(f.result), 0, 18)));
        return std::isfinite(worked) && std::fabs(worked - result) <= half * (1 + 1e-9) + 1e-12;
    };
    const std::vector<int> natural = fDecimals;
    // Decimals only rise, each to at most kMostDecimals: the passes end.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Formula& f : fFormulas) {
            if (gives(f))
                continue;
            std::vector<double> values;
            std::vector<int> have;
            for (int i : f.figures) {
                values.push_back(value(i));
                have.push_back(decimals(i));
            }
            const std::vector<int> need = FormulaFigureDecimals(
                values, have, f.f, value(f.result), decimals(f.result), kMostDecimals, &PrintedFigure);
            const std::vector<int> before = fDecimals;
            for (std::size_t k = 0; k < f.figures.size(); ++k) {
                int& d = fDecimals[std::size_t(f.figures[k])];
                d = std::max(d, std::min(need[k], fMost[std::size_t(f.figures[k])]));
            }
            // Figures as exact as they may be printed that still miss (a result half-way between
            // two figures of its own decimals): the result takes one more decimal instead, and its
            // figures are looked at again on the next pass.
            int& own = fDecimals[std::size_t(f.result)];
            if (!gives(f) && own >= 0 && own < fMost[std::size_t(f.result)]) {
                fDecimals = before;
                ++own;
                changed = true;
                continue;
            }
            changed = changed || fDecimals != before;
        }
        for (const Pair& p : fApart) {
            const int have = std::max(decimals(p.demand), decimals(p.capacity));
            const int most =
                std::max(have, std::max(natural[std::size_t(p.demand)], natural[std::size_t(p.capacity)]) +
                                   kMoreToTellApart);
            const int want = std::min(VerdictDecimalsUpTo(value(p.demand), value(p.capacity), have,
                                                          kMoreToTellApart, &PrintedFigure),
                                      most);
            for (int i : {p.demand, p.capacity}) {
                int& d = fDecimals[std::size_t(i)];
                const int to = std::min(want, fMost[std::size_t(i)]);
                if (d >= 0 && d < to) {
                    d = to;
                    changed = true;
                }
            }
        }
    }
}

QString ColumnFigures::text(int i) const
{
    const double v = value(i);
    const int d = decimals(i);
    switch (fForms.at(std::size_t(i))) {
    case Form::M:
    case Form::M4:
        return FloatToStrDP(d, true, v);
    case Form::Fixed:
        return FloatToStrDP(d, false, v);
    case Form::Prop:
        return v == 0.0 ? FloatToStrDP(2, true, v) : FloatToStrTrim(d, true, v);
    }
    return {};
}

void ColumnFigures::write(QStringList& lines, QStringList* more) const
{
    std::vector<QString> texts(fValues.size());
    std::vector<bool> made(fValues.size(), false);
    // A line put in both lists is one text shared by both: it is written once.
    std::vector<std::pair<const QChar*, QString>> written;
    const auto isMark = [](QChar c) {
        return c.unicode() >= kFigureMark && c.unicode() < kRelationMark + kMostMarks;
    };
    const auto writeLine = [&](QString& line) {
        const QChar* begin = line.constData();
        const QChar* end = begin + line.size();
        const QChar* first = std::find_if(begin, end, isMark);
        if (first == end)
            return;
        for (const auto& [source, result] : written)
            if (source == begin) {
                line = result;
                return;
            }
        QString out;
        out.reserve(line.size() + 32);
        const QChar* from = begin;
        for (const QChar* at = first; at != end; at = std::find_if(at + 1, end, isMark)) {
            out.append(from, at - from);
            from = at + 1;
            const char16_t u = at->unicode();
            const std::size_t figure = u - kFigureMark, tieNote = u - kTieMark, relation = u - kRelationMark;
            if (u < kFigureMark + kMostMarks && figure < texts.size()) {
                if (!made[figure]) {
                    texts[figure] = text(int(figure));
                    made[figure] = true;
                }
                out += texts[figure];
            } else if (u >= kTieMark && u < kTieMark + kMostMarks && tieNote < fTies.size()) {
                const Pair& p = fTies[tieNote];
                if (tie(p.demand, p.capacity))
                    out +=
                        VerdictTieNote(value(p.demand), value(p.capacity),
                                       std::min(decimals(p.demand), decimals(p.capacity)), 1, &PrintedFigure);
            } else if (u >= kRelationMark && relation < fRelations.size()) {
                const Relation& r = fRelations[relation];
                out += tie(r.pair.demand, r.pair.capacity) ? r.tie : r.apart;
            } else {
                out += *at; // a character of the private use area that is no mark of this sheet
            }
        }
        out.append(from, end - from);
        written.emplace_back(begin, out);
        line = out;
    };
    for (QString& line : lines)
        writeLine(line);
    if (more)
        for (QString& line : *more)
            writeLine(line);
}

} // namespace vt
