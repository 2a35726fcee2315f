#include "columns/ColumnFigures.h"

#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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
// Powers of ten, each exact as a double.
constexpr std::array<double, 19> kPow10Double{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                              1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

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

namespace
{
double printedFigure(double value, int decimals);
}

double ColumnPrintedFigure(double value, int decimals)
{
    // A sheet settling asks for the same figures again and again: the last ones are kept.
    struct Slot {
        std::uint64_t bits = 0;
        int decimals = -1;
        double figure = 0;
    };
    static thread_local std::array<Slot, 256> cache;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Slot& slot =
        cache[std::size_t((bits ^ (bits >> 29) ^ (bits >> 47) ^ std::uint64_t(decimals) * 0x9E37u) & 255u)];
    if (slot.decimals == decimals && slot.bits == bits)
        return slot.figure;
    const double figure = printedFigure(value, decimals);
    slot = {bits, decimals, figure};
    return figure;
}

namespace
{

double printedFigure(double value, int decimals)
{
    // As FloatToStrDP prints it: |value| first rounded to 15 significant digits, then to `decimals`
    // places, half-way digits away from zero; read back. With the 15 digits as a whole number M and
    // the places kept above the last decimal, the figure is round(M / 10^(15 - kept)) / 10^decimals,
    // whose quotient of two exact doubles is the correctly rounded reading of its text. Other cases
    // (more digits than a double holds exactly) are left to the text.
    static constexpr std::array<std::int64_t, 16> pow10{1,
                                                        10,
                                                        100,
                                                        1000,
                                                        10000,
                                                        100000,
                                                        1000000,
                                                        10000000,
                                                        100000000,
                                                        1000000000,
                                                        10000000000,
                                                        100000000000,
                                                        1000000000000,
                                                        10000000000000,
                                                        100000000000000,
                                                        1000000000000000};
    if (!std::isfinite(value) || decimals < 0)
        return value;
    const int d = std::min(decimals, 18);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0)
        return 0.0;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    // buf: "d.dddddddddddddde[+-]XX"
    if (res.ec != std::errc() || res.ptr - buf < 18 || buf[1] != '.' || buf[16] != 'e')
        return PrintedFigure(value, decimals);
    std::int64_t m = buf[0] - '0';
    for (int i = 2; i < 16; ++i)
        m = m * 10 + (buf[i] - '0');
    int exponent = 0;
    const char* e = buf + 17;
    if (*e == '+')
        ++e;
    if (std::from_chars(e, res.ptr, exponent).ec != std::errc())
        return PrintedFigure(value, decimals);
    const long kept = long(exponent) + d + 1;
    if (kept >= 15)
        return PrintedFigure(value, decimals);
    if (kept < 0)
        return 0.0;
    const std::int64_t div = pow10[std::size_t(15 - kept)];
    std::int64_t n = m / div;
    if (m % div >= div / 2)
        ++n;
    if (n == 0)
        return 0.0;
    const double figure = double(n) / kPow10Double[std::size_t(d)];
    return value < 0 ? -figure : figure;
}

} // namespace

int ColumnSumDecimals(const std::vector<double>& rows, double total, int decimals)
{
    const int from = std::clamp(decimals, 0, 18);
    if (!std::isfinite(total) ||
        std::any_of(rows.begin(), rows.end(), [](double v) { return !std::isfinite(v); }))
        return from;
    // Rows and total that are whole numbers of the last decimal print as they are: they add up.
    const auto whole = [&](double v) {
        const double scaled = v * kPow10Double[std::size_t(from)];
        return std::fabs(scaled) < 1e15 && scaled == std::nearbyint(scaled);
    };
    if (whole(total) && std::all_of(rows.begin(), rows.end(), whole)) {
        double sum = 0;
        for (double r : rows)
            sum += r;
        if (sum == total)
            return from;
    }
    const int last = std::min(from + 3, 18);
    for (int d = from; d <= last; ++d) {
        double sum = 0;
        for (double r : rows)
            sum += ColumnPrintedFigure(r, d);
        // Sums of printed figures carry no more decimals than the figures: equal to a tenth of one.
        if (std::fabs(sum - ColumnPrintedFigure(total, d)) < 0.1 * std::pow(10.0, -d))
            return d;
    }
    return last;
}

void ColumnFigures::clear()
{
    fValues.clear();
    fForms.clear();
    fDecimals.clear();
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
    return int(fValues.size()) - 1;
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
    return ColumnPrintedFigure(value(i), decimals(i));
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
                values, have, f.f, value(f.result), decimals(f.result), kMostDecimals, &ColumnPrintedFigure);
            const std::vector<int> before = fDecimals;
            for (std::size_t k = 0; k < f.figures.size(); ++k) {
                int& d = fDecimals[std::size_t(f.figures[k])];
                d = std::max(d, need[k]);
            }
            // Figures as exact as they may be printed that still miss (a result half-way between
            // two figures of its own decimals): the result takes one more decimal instead, and its
            // figures are looked at again on the next pass.
            int& own = fDecimals[std::size_t(f.result)];
            if (!gives(f) && own >= 0 && own < kMostDecimals) {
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
                                                          kMoreToTellApart, &ColumnPrintedFigure),
                                      most);
            for (int i : {p.demand, p.capacity}) {
                int& d = fDecimals[std::size_t(i)];
                if (d >= 0 && d < want) {
                    d = want;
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
                    out += VerdictTieNote(value(p.demand), value(p.capacity),
                                          std::min(decimals(p.demand), decimals(p.capacity)), 1,
                                          &ColumnPrintedFigure);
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
