#pragma once

// Reading the arithmetic of a printed report line back from its figures, for tests: a line such as
// "Moment capacity, Mc = py.Sx = 275 x 1,471/1000 = 405 kNm OK" holds the formula "275 x 1,471/1000"
// between two "=" and its result "405" after them. The formula is evaluated from the figures as
// printed (thousands separators "," as the English reports print them; "x" multiplies; "/" divides
// the one factor that follows it, so "a/b x c" is (a/b) x c; "²" and "³" are powers; "√" is the
// square root of the factor that follows it; "1e8" is a power of ten; "tan 60" is in degrees; "π"
// is the constant) and
// compared with the result to the precision it is printed with.
//
// A stretch between two "=" is a formula when it holds nothing but figures, those operators, brackets
// and blanks (a trailing unit such as "kNm" is allowed) and an operator between two figures. A
// stretch with any other letter is a formula in symbols ("py.Sx", "0.6.py.Av") and is not read. A
// stretch that looks like figures but cannot be read is returned as unreadable, never passed over.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vt::test
{

struct PrintedFormula {
    QString formula;  // the figures as printed, e.g. "275 x 1,471/1000"
    QString result;   // the result as printed, e.g. "405"
    double value = 0; // the formula evaluated from its printed figures
    bool readable = true;
    // One unit of the result's last printed digit (1 for "405", 0.01 for "0.68").
    double lastDigit() const
    {
        const qsizetype dot = result.indexOf(QLatin1Char('.'));
        return dot < 0 ? 1.0 : std::pow(10.0, -double(result.size() - dot - 1));
    }
    double resultValue() const { return QString(result).remove(QLatin1Char(',')).toDouble(); }
    // The result is the formula's value within its last printed digit.
    bool agrees() const { return readable && std::fabs(value - resultValue()) < lastDigit() * (1.0 - 1e-9); }

    // How far the formula's value may move when each printed figure moves by half a unit of its
    // last printed digit (the most its own rounding hides), the figures taken one at a time and the
    // moves added: a first-order bound on the error the rounding of the figures explains. Taken as
    // exact, and so allowed nothing: figures of one decimal place and at most two significant
    // digits ("0.6", "1.4", "2.5", "5.7"), whole numbers of one or two digits ("2", "15"), powers of ten
    // ("1000") and figures with an exponent ("1e8"): the code's coefficients, counts, thicknesses
    // and units, where half a unit would allow several per cent. Every other figure ("0.56", "275",
    // "1,471", "38.263"), and the figure that multiplies an exponent ("7 x 1e8", a computed
    // coefficient), may be rounded by half a unit of its last digit.
    double figuresRounding = 0;
    // The printed result follows from the printed figures: the result lies within half a unit of
    // its last printed digit of the true value, and the true value within figuresRounding of the
    // value of the printed figures; so |value - result| <= half a unit + figuresRounding.
    double allowance() const { return 0.5 * lastDigit() + figuresRounding; }
    bool followsFromFigures() const
    {
        return readable && std::fabs(value - resultValue()) <= allowance() * (1.0 + 1e-9) + 1e-12;
    }
    // The result follows from the figures as printed to its last digit: within half a unit of it
    // (and a millionth of it, for the single-precision arithmetic behind it).
    bool toLastDigit() const
    {
        return readable && std::fabs(value - resultValue()) <=
                               0.5 * lastDigit() * (1.0 + 1e-6) + 1e-6 * std::fabs(resultValue());
    }
};

namespace formula_detail
{

class Reader
{
public:
    // `tensBesideADivision`: a power of ten is taken as exact only where it divides or is divided
    // ("/1000", "x 1000/("), a factor of units; elsewhere it is a figure rounded like any other (a
    // splice's bolt resistance of 100.3 kN printed "100").
    explicit Reader(const QString& text, bool tensBesideADivision = false)
        : s_(text), tensBesideADivision_(tensBesideADivision)
    {
    }
    // The value with figure `index` (counted from 0 in reading order) moved by `by`.
    Reader(const QString& text, int index, double by) : s_(text), nudgeIndex_(index), nudge_(by) {}

    // Half a unit of the last printed digit of each figure read, in reading order (0 for a figure
    // taken as exact).
    const std::vector<double>& halfUnits() const { return halfUnits_; }

    std::optional<double> read()
    {
        const std::optional<double> v = sum();
        skipBlanks();
        if (!v || i_ != s_.size())
            return std::nullopt;
        return v;
    }

private:
    void skipBlanks()
    {
        while (i_ < s_.size() && s_[i_] == QLatin1Char(' '))
            ++i_;
    }
    bool take(QChar c)
    {
        skipBlanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool takeWord(const QString& w)
    {
        skipBlanks();
        if (s_.mid(i_, w.size()) == w) {
            i_ += w.size();
            return true;
        }
        return false;
    }
    bool atFactor()
    {
        skipBlanks();
        return i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == QLatin1Char('(') || s_[i_] == QChar(0x221A));
    }
    std::optional<double> sum()
    {
        std::optional<double> v = product();
        while (v) {
            if (take(QLatin1Char('+'))) {
                const auto r = product();
                v = r ? std::optional<double>(*v + *r) : std::nullopt;
            } else if (take(QLatin1Char('-'))) {
                const auto r = product();
                v = r ? std::optional<double>(*v - *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> product()
    {
        std::optional<double> v = signedPower();
        while (v) {
            if (take(QLatin1Char('x')) || take(QChar(0x00D7))) {
                const auto r = signedPower();
                v = r ? std::optional<double>(*v * *r) : std::nullopt;
            } else if (take(QLatin1Char('/'))) {
                const auto r = signedPower();
                v = r ? std::optional<double>(*v / *r) : std::nullopt;
            } else if (atFactor()) {
                // A figure written against a root or a bracket multiplies it: "0.785√(125 x 573)".
                const auto r = signedPower();
                v = r ? std::optional<double>(*v * *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> signedPower()
    {
        if (take(QLatin1Char('-'))) {
            const auto v = signedPower();
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        if (take(QChar(0x221A))) {
            const auto v = power();
            return v && *v >= 0 ? std::optional<double>(std::sqrt(*v)) : std::nullopt;
        }
        if (take(QChar(0x03C0))) { // π, read as the constant it is
            std::optional<double> v = std::acos(-1.0);
            while (v && (take(QChar(0x00B2)) || take(QChar(0x00B3))))
                v = s_[i_ - 1] == QChar(0x00B2) ? *v * *v : *v * *v * *v;
            return v;
        }
        if (takeWord(QStringLiteral("tan"))) {
            const auto v = power();
            return v ? std::optional<double>(std::tan(*v * std::acos(-1.0) / 180.0)) : std::nullopt;
        }
        return power();
    }
    std::optional<double> power()
    {
        std::optional<double> v = primary();
        while (v) {
            if (take(QChar(0x00B2)))
                v = *v * *v;
            else if (take(QChar(0x00B3)))
                v = *v * *v * *v;
            else
                break;
        }
        return v;
    }
    std::optional<double> primary()
    {
        if (take(QLatin1Char('('))) {
            const auto v = sum();
            if (!v || !take(QLatin1Char(')')))
                return std::nullopt;
            return v;
        }
        skipBlanks();
        const qsizetype start = i_;
        QString digits;
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            if (c.isDigit() || c == QLatin1Char('.')) {
                digits += c;
                ++i_;
            } else if (c == QLatin1Char(',') && !digits.isEmpty() && i_ + 3 < s_.size() &&
                       s_[i_ + 1].isDigit() && s_[i_ + 2].isDigit() && s_[i_ + 3].isDigit() &&
                       (i_ + 4 == s_.size() || !s_[i_ + 4].isDigit())) {
                ++i_; // a thousands separator: "," and exactly three digits
            } else if (c == QLatin1Char('e') && !digits.isEmpty() && i_ + 1 < s_.size() &&
                       s_[i_ + 1].isDigit()) {
                digits += c;
                ++i_;
            } else {
                break;
            }
        }
        if (i_ == start)
            return std::nullopt;
        bool ok = false;
        double v = digits.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        halfUnits_.push_back(HalfUnitOf(digits, start));
        if (figure_++ == nudgeIndex_)
            v += nudge_;
        return v;
    }

    // Half a unit of the last digit of a figure as printed, or 0 for a figure taken as exact: an
    // exponent ("1e8"), a power of ten ("1000"), a whole number of one or two digits ("2", "15") or a figure
    // of one decimal place and at most two significant digits ("0.6", "1.4", "5.7"); but never the figure
    // that multiplies an exponent ("7 x 1e8": a computed deflection coefficient), nor the second moment
    // of area E multiplies in a deflection ("205,000 x 8": a section's Ix to whole cm4). `start`: where
    // the figure begins.
    double HalfUnitOf(const QString& digits, qsizetype start) const
    {
        if (digits.contains(QLatin1Char('e')))
            return 0;
        static const QRegularExpression timesExponent(QStringLiteral("^\\s*x\\s*\\d+e\\d"));
        static const QRegularExpression afterModulus(QStringLiteral("205,000\\s*x\\s*$"));
        const bool coefficient =
            timesExponent.match(s_.mid(i_)).hasMatch() || afterModulus.match(s_.left(start)).hasMatch();
        const qsizetype dot = digits.indexOf(QLatin1Char('.'));
        QString significant = QString(digits).remove(QLatin1Char('.'));
        while (significant.startsWith(QLatin1Char('0')))
            significant.remove(0, 1);
        if (dot < 0) {
            QString lead = significant;
            while (lead.endsWith(QLatin1Char('0')))
                lead.chop(1);
            if (!coefficient && (lead == QLatin1String("1") || significant.size() <= 2)) {
                if (tensBesideADivision_ && significant.size() > 2 && !BesideADivision(start))
                    return 0.5;
                return 0;
            }
            return 0.5;
        }
        const qsizetype decimals = digits.size() - dot - 1;
        if (!coefficient && decimals == 1 && significant.size() <= 2)
            return 0;
        return 0.5 * std::pow(10.0, -double(decimals));
    }

    // The figure starting at `start` and ending where reading stands divides or is divided.
    bool BesideADivision(qsizetype start) const
    {
        qsizetype before = start - 1, after = i_;
        while (before >= 0 && s_[before] == QLatin1Char(' '))
            --before;
        while (after < s_.size() && s_[after] == QLatin1Char(' '))
            ++after;
        return (before >= 0 && s_[before] == QLatin1Char('/')) ||
               (after < s_.size() && s_[after] == QLatin1Char('/'));
    }

    QString s_;
    bool tensBesideADivision_ = false;
    qsizetype i_ = 0;
    int figure_ = 0;
    int nudgeIndex_ = -1;
    double nudge_ = 0;
    std::vector<double> halfUnits_;
};

inline bool isFigureText(const QString& t)
{
    static const QString allowed = QStringLiteral("0123456789.,x/+-() \u00B2\u00B3\u221A\u00D7\u03C0");
    QString rest = t;
    rest.remove(QStringLiteral("tan"));
    // Exponents of ten: "1e8".
    for (qsizetype i = 1; i + 1 < rest.size(); ++i)
        if (rest[i] == QLatin1Char('e') && rest[i - 1].isDigit() && rest[i + 1].isDigit())
            rest[i] = QLatin1Char(' ');
    for (QChar c : rest)
        if (!allowed.contains(c))
            return false;
    return true;
}

// The stretch without a trailing unit ("7.87/30.4 kNm" -> "7.87/30.4").
inline QString withoutUnit(const QString& t)
{
    static const QStringList units{QStringLiteral("kNm"), QStringLiteral("kN"), QStringLiteral("mm"),
                                   QStringLiteral("m"), QStringLiteral("N/mm\u00B2")};
    const QString trimmed = t.trimmed();
    for (const QString& u : units)
        if (trimmed.endsWith(QLatin1Char(' ') + u))
            return trimmed.left(trimmed.size() - u.size()).trimmed();
    return trimmed;
}

// An operator between two figures (or brackets, or a root).
inline bool hasArithmetic(const QString& t)
{
    static const QRegularExpression op(
        QStringLiteral("[0-9)\u00B2\u00B3]\\s*(x|/|\\+|-|\u00D7)\\s*[0-9(\u221A]|"
                       "\u221A\\(|\\d\\s*\u00B2|\\d\u221A"));
    return op.match(t).hasMatch();
}

} // namespace formula_detail

// Every formula of a plain-text report line, with its printed result.
// `tensBesideADivision`: a power of ten that neither divides nor is divided is a rounded figure
// (Reader), as on a splice's sheet.
inline std::vector<PrintedFormula> PrintedFormulas(const QString& line, bool tensBesideADivision = false)
{
    using namespace formula_detail;
    std::vector<PrintedFormula> out;
    const QStringList parts = line.split(QLatin1Char('='));
    static const QRegularExpression resultRe(
        QStringLiteral("^\\s*(-?\\d{1,3}(,\\d{3})+(\\.\\d+)?|-?\\d+(\\.\\d+)?)"));
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        const QString stretch = withoutUnit(parts[i]);
        const QRegularExpressionMatch m = resultRe.match(parts[i + 1]);
        if (!m.hasMatch() || stretch.isEmpty() || !isFigureText(stretch) || !hasArithmetic(stretch))
            continue;
        PrintedFormula f;
        f.formula = stretch;
        f.result = m.captured(1);
        Reader reader(stretch, tensBesideADivision);
        const std::optional<double> v = reader.read();
        f.readable = v.has_value() && std::isfinite(*v);
        f.value = v.value_or(0.0);
        if (f.readable) {
            const std::vector<double> halves = reader.halfUnits();
            for (int k = 0; k < int(halves.size()); ++k) {
                if (halves[size_t(k)] == 0)
                    continue;
                double move = 0;
                for (double by : {halves[size_t(k)], -halves[size_t(k)]}) {
                    const std::optional<double> w = Reader(stretch, k, by).read();
                    move = std::max(move, w && std::isfinite(*w) ? std::fabs(*w - f.value) : INFINITY);
                }
                f.figuresRounding += move;
            }
        }
        out.push_back(f);
    }
    return out;
}

// ---- relations and verdicts ----------------------------------------------------------------------

// A relation a report line states between two printed figures, and the line's verdict:
// "Check plate height (250 mm) >= section depth (303 mm)  FAIL", "Fv = 12.3 kN < Pv = 45.6 kN OK",
// "top of plate to top bolt (60 mm) >= 39 mm  OK". A relation inside brackets is read within them.
// The figure on the left is the one in brackets
// that ends the left side, else the last figure of the left side; the figure on the right is the
// one that starts the right side, else the first after its last "=" (the result of a
// formula), else the first in brackets, else
// its first figure; the right side ends at a ":" or ";" that starts another clause. A figure is a number
// standing alone or followed by its unit ("215mm"): "2.5" of "2.5D", "1" of "R1" and the footnote marks "[1]"
// are not figures.
struct PrintedRelation {
    QString sign; // "<", "<=", ">" or ">=" ("≤" and "≥" are read as "<=" and ">=")
    double left = 0, right = 0;
    bool readable = false; // both sides hold a figure
    QString verdict;       // "OK", "FAIL" or empty
    // The line with every number as "#" and without its sign and verdict: the same check prints
    // the same pattern on every item.
    QString pattern;
    bool statesLess() const { return sign.startsWith(QLatin1Char('<')); }
    // The relation is true of the figures as printed.
    bool holds() const
    {
        if (sign == QLatin1String("<"))
            return left < right;
        if (sign == QLatin1String("<="))
            return left <= right;
        if (sign == QLatin1String(">"))
            return left > right;
        return left >= right;
    }
};

namespace formula_detail
{

inline double FigureValue(const QString& text)
{
    return QString(text).remove(QLatin1Char(',')).toDouble();
}

// The figures standing alone in a text, in order.
inline QStringList StandingFigures(const QString& text)
{
    static const QRegularExpression figure(
        QStringLiteral("(?<![\\w.,])(-?(?:\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.\\d+)?)(?=mm|kNm|kN|N/"
                       "|m\\b|[^\\w.]|\\.(?!\\d)|$)"));
    QStringList out;
    for (auto it = figure.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

} // namespace formula_detail

// The relation of a plain-text report line; nothing when the line states none (a sign with a
// blank before it, outside brackets that hold no blank, such as "(Fv<=0.75Pv)"), or states more
// than one.
inline std::optional<PrintedRelation> PrintedRelationOf(const QString& line)
{
    using namespace formula_detail;
    QString text = line.trimmed();
    PrintedRelation r;
    static const QRegularExpression verdictRe(QStringLiteral("\\s+(OK|FAIL)$"));
    if (const QRegularExpressionMatch m = verdictRe.match(text); m.hasMatch()) {
        r.verdict = m.captured(1);
        text = text.left(m.capturedStart());
    }
    static const QRegularExpression marks(QStringLiteral("\\[[^\\]]*\\]"));
    text.remove(marks);
    static const QRegularExpression signRe(QStringLiteral("\\s(<=|>=|<|>|\u2264|\u2265)(?=[\\s\\d(-])"));
    const QRegularExpressionMatch s = signRe.match(text);
    if (!s.hasMatch() || signRe.match(text, s.capturedEnd()).hasMatch())
        return std::nullopt;
    r.sign = s.captured(1);
    if (r.sign == QStringLiteral("\u2264"))
        r.sign = QStringLiteral("<=");
    else if (r.sign == QStringLiteral("\u2265"))
        r.sign = QStringLiteral(">=");
    QString left = text.left(s.capturedStart()).trimmed();
    QString right = text.mid(s.capturedEnd()).trimmed();
    // The right side ends where the line goes on to another clause ("ae = 600mm < 0.7d = 607.6mm:
    // K = ... = 0.994").
    static const QRegularExpression clauseEnd(QStringLiteral("[:;]\\s"));
    if (const QRegularExpressionMatch m = clauseEnd.match(right); m.hasMatch())
        right = right.left(m.capturedStart()).trimmed();
    // A span ratio after a deflection ("12.7 mm  (L/470) > L/500 = 12.0 mm") is not the figure
    // compared.
    static const QRegularExpression spanRatio(QStringLiteral("\\s*\\((L/[0-9.,]+|more than 100 L)\\)$"));
    left.remove(spanRatio);
    // A relation inside brackets ("= 213 N/mm²  (λw <= 0.9)") is read within them.
    if (const qsizetype open = left.lastIndexOf(QLatin1Char('('));
        open >= 0 && left.indexOf(QLatin1Char(')'), open) < 0) {
        left = left.mid(open + 1).trimmed();
        if (const qsizetype close = right.indexOf(QLatin1Char(')')); close >= 0)
            right = right.left(close).trimmed();
    }

    static const QRegularExpression bracketed(
        QStringLiteral("\\((-?[0-9][0-9,]*(?:\\.\\d+)?)\\s*(?:mm|kNm|kN|N/mm\u00B2)?\\)"));
    std::optional<double> l, rv;
    static const QRegularExpression endBracket(
        QStringLiteral("\\((-?[0-9][0-9,]*(?:\\.\\d+)?)\\s*(?:mm|kNm|kN|N/mm\u00B2)?\\)$"));
    if (const QRegularExpressionMatch m = endBracket.match(left); m.hasMatch())
        l = FigureValue(m.captured(1));
    else if (const QStringList f = StandingFigures(left); !f.isEmpty())
        l = FigureValue(f.last());
    const QStringList rightFigures = StandingFigures(right);
    // A figure standing alone at the start of the right side ("63" of "63ε = ..." is not one).
    static const QRegularExpression startsFigure(
        QStringLiteral(
            "^-?(?:\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.\\d+)?(?=mm|kNm|kN|N/|m\\b|[^\\w.]|\\.(?!\\d)|$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    if (!rightFigures.isEmpty() && startsFigure.match(right).hasMatch() &&
        right.startsWith(rightFigures.first())) {
        rv = FigureValue(rightFigures.first());
    } else if (const qsizetype eq = right.lastIndexOf(QLatin1Char('='));
               eq >= 0 && !StandingFigures(right.mid(eq + 1)).isEmpty()) {
        rv = FigureValue(StandingFigures(right.mid(eq + 1)).first());
    } else if (const QRegularExpressionMatch m = bracketed.match(right); m.hasMatch()) {
        rv = FigureValue(m.captured(1));
    } else if (!rightFigures.isEmpty()) {
        rv = FigureValue(rightFigures.first());
    }
    r.readable = l.has_value() && rv.has_value();
    r.left = l.value_or(0);
    r.right = rv.value_or(0);
    static const QRegularExpression number(QStringLiteral("-?\\d[\\d,]*(?:\\.\\d+)?"));
    r.pattern = QString(left).replace(number, QStringLiteral("#")) + QStringLiteral(" ? ") +
                QString(right).replace(number, QStringLiteral("#"));
    return r;
}

} // namespace vt::test
