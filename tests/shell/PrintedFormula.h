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
};

namespace formula_detail
{

class Reader
{
public:
    explicit Reader(const QString& text) : s_(text) {}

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
        const double v = digits.toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }

    QString s_;
    qsizetype i_ = 0;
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
inline std::vector<PrintedFormula> PrintedFormulas(const QString& line)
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
        const std::optional<double> v = Reader(stretch).read();
        f.readable = v.has_value() && std::isfinite(*v);
        f.value = v.value_or(0.0);
        out.push_back(f);
    }
    return out;
}

} // namespace vt::test
