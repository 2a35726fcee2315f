#include "columns/ColumnFigures.h"

#include "columns/ColumnFormats.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{

// Marks are characters of the private use area: a figure from kFigureMark, a comparison's parts
// from kComparisonMark (four marks each: demand, capacity, relation, tie words).
constexpr char16_t kFigureMark = 0xE000;
constexpr char16_t kComparisonMark = 0xF000;
constexpr int kMostFigures = 0x1000;
constexpr int kMostComparisons = 0x200;

} // namespace

void ColumnFigures::clear()
{
    fValues.fill(0.0);
    fSet.fill(false);
    for (int i = 0; i < kColumnQuantities; ++i)
        fSame[std::size_t(i)] = ColumnQ(i);
    fOccurrences.clear();
    fComparisons.clear();
}

void ColumnFigures::set(ColumnQ q, double value)
{
    fValues[std::size_t(q)] = value;
    fSet[std::size_t(q)] = true;
}

ColumnQ ColumnFigures::root(ColumnQ q) const
{
    while (fSame[std::size_t(q)] != q)
        q = fSame[std::size_t(q)];
    return q;
}

void ColumnFigures::same(ColumnQ q, ColumnQ as)
{
    if (!isSet(q) || !isSet(as) || !(std::fabs(value(q)) == std::fabs(value(as))))
        return;
    const ColumnQ a = root(q), b = root(as);
    if (a != b)
        fSame[std::size_t(a)] = b;
}

int ColumnFigures::occurrence(ColumnQ q, double value, int decimals, bool grouped, Style style)
{
    fOccurrences.push_back({q, value, decimals, grouped, style});
    return int(fOccurrences.size()) - 1;
}

QString ColumnFigures::mark(ColumnQ q, int decimals, bool grouped, Style style)
{
    return mark(q, value(q), decimals, grouped, style);
}

QString ColumnFigures::mark(ColumnQ q, double signedValue, int decimals, bool grouped, Style style)
{
    const int i = occurrence(q, signedValue, decimals, grouped, style);
    return i < kMostFigures ? QString(QChar(char16_t(kFigureMark + i))) : QString();
}

void ColumnFigures::printedElsewhere(ColumnQ q, int decimals)
{
    occurrence(q, value(q), decimals, false);
}

ColumnFigures::ComparisonMarks ColumnFigures::compare(ColumnQ demand, int demandDecimals, bool demandGrouped,
                                                      ColumnQ capacity, int capacityDecimals,
                                                      bool capacityGrouped, const QString& apart,
                                                      const QString& tied)
{
    const int d = occurrence(demand, value(demand), demandDecimals, demandGrouped);
    const int c = occurrence(capacity, value(capacity), capacityDecimals, capacityGrouped);
    fComparisons.push_back({d, c, apart, tied});
    const int j = int(fComparisons.size()) - 1;
    if (j >= kMostComparisons)
        return {};
    const auto m = [&](int part) { return QString(QChar(char16_t(kComparisonMark + 4 * j + part))); };
    return {m(0), m(1), m(2), m(3)};
}

std::array<ColumnFigures::Format, kColumnQuantities> ColumnFigures::formats() const
{
    // The most exact format of each quantity (a fixed one where a trimmed one is as exact).
    std::array<Format, kColumnQuantities> f{};
    for (const Occurrence& o : fOccurrences) {
        Format& w = f[std::size_t(root(o.q))];
        if (o.decimals > w.decimals || (o.decimals == w.decimals && o.style == Style::Fixed))
            w = {o.decimals, o.style};
    }
    return f;
}

QString ColumnFigures::text(double value, int decimals, bool grouped, Style style)
{
    const int d = std::max(decimals, 0);
    switch (style) {
    case Style::Fixed:
        return FloatToStrDP(d, grouped, value);
    case Style::Trimmed:
        return FloatToStrTrim(d, grouped, value);
    case Style::TrimmedKeepOne: {
        QString t = FloatToStrTrim(d, grouped, value);
        if (d > 0 && std::isfinite(value) && !t.contains(CurrentNumberLocale().decimalSeparator))
            t += CurrentNumberLocale().decimalSeparator + QStringLiteral("0");
        return t;
    }
    }
    return {};
}

int ColumnFigures::decimals(ColumnQ q) const
{
    return isSet(q) ? formats()[std::size_t(root(q))].decimals : -1;
}

void ColumnFigures::write(QStringList& lines, QStringList* more) const
{
    const std::array<Format, kColumnQuantities> format = formats();
    // A line's own format where it is as exact as the quantity's most exact, else that one.
    const auto figureText = [&](const Occurrence& o) {
        const Format& w = format[std::size_t(root(o.q))];
        return o.decimals == w.decimals ? text(o.value, o.decimals, o.grouped, o.style)
                                        : text(o.value, w.decimals, o.grouped, w.style);
    };
    // A comparison prints its two figures as their quantities print, unless that reads the same or
    // in an order that hides the verdict: then both with the digits that show it.
    std::vector<colfmt::Compared> compared;
    compared.reserve(fComparisons.size());
    for (const Comparison& c : fComparisons) {
        const Occurrence& d = fOccurrences[std::size_t(c.demand)];
        const Occurrence& k = fOccurrences[std::size_t(c.capacity)];
        const Format& fd = format[std::size_t(root(d.q))];
        const Format& fk = format[std::size_t(root(k.q))];
        colfmt::Compared w = colfmt::Compare(d.value, std::max(fd.decimals, 0), d.grouped, k.value,
                                             std::max(fk.decimals, 0), k.grouped);
        if (!w.widened) {
            w.demand = text(d.value, fd.decimals, d.grouped, fd.style);
            w.capacity = text(k.value, fk.decimals, k.grouped, fk.style);
        }
        compared.push_back(w);
    }
    const auto isMark = [](QChar ch) {
        const char16_t u = ch.unicode();
        return (u >= kFigureMark && u < kFigureMark + kMostFigures) ||
               (u >= kComparisonMark && u < kComparisonMark + 4 * kMostComparisons);
    };
    // A line put in both lists is one text shared by both: it is written once. (The source is held,
    // so that no other line's text can take its place in memory meanwhile.)
    std::vector<std::pair<QString, QString>> written;
    const auto writeLine = [&](QString& line) {
        const QChar* begin = line.constData();
        const QChar* end = begin + line.size();
        const QChar* at = std::find_if(begin, end, isMark);
        if (at == end)
            return;
        for (const auto& [source, result] : written)
            if (source.constData() == begin) {
                line = result;
                return;
            }
        QString out;
        out.reserve(line.size() + 32);
        const QChar* from = begin;
        for (; at != end; at = std::find_if(at + 1, end, isMark)) {
            out.append(from, at - from);
            from = at + 1;
            const char16_t u = at->unicode();
            if (u >= kFigureMark && u < kFigureMark + kMostFigures &&
                std::size_t(u - kFigureMark) < fOccurrences.size()) {
                out += figureText(fOccurrences[std::size_t(u - kFigureMark)]);
            } else if (u >= kComparisonMark && std::size_t((u - kComparisonMark) / 4) < compared.size()) {
                const std::size_t j = std::size_t((u - kComparisonMark) / 4);
                const colfmt::Compared& c = compared[j];
                switch ((u - kComparisonMark) % 4) {
                case 0:
                    out += c.demand;
                    break;
                case 1:
                    out += c.capacity;
                    break;
                case 2:
                    out += c.tie ? fComparisons[j].tied : fComparisons[j].apart;
                    break;
                default:
                    out += c.tieWords;
                    break;
                }
            } else {
                out += *at; // a character of the private use area that is no mark of this sheet
            }
        }
        out.append(from, end - from);
        written.emplace_back(line, out);
        line = out;
    };
    for (QString& line : lines)
        writeLine(line);
    if (more)
        for (QString& line : *more)
            writeLine(line);
}

} // namespace vt
