#include "project/FieldDomain.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "core/TypedNumber.h"
#include "project/FileValues.h"
#include "project/ProjectValues.h"

#include <cmath>

namespace vt
{

namespace
{

// A bound with up to three decimals, no trailing zeros ("0.01", "20").
QString Bound(double v)
{
    QString t = QString::number(v, 'f', 3);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

} // namespace

QString FieldRangeText(const FieldDomain& d)
{
    if (d.beyondSupports)
        return QStringLiteral("up to ") + Bound(d.hi) + QLatin1Char(' ') + QString::fromLatin1(d.unit) +
               QStringLiteral(" beyond a support");
    QString r = Bound(d.lo) + QStringLiteral(" to ") + Bound(d.hi);
    if (*d.unit)
        r += QLatin1Char(' ') + QString::fromLatin1(d.unit);
    if (d.bounded)
        r += QStringLiteral(", ") + QString::fromLatin1(d.itemBound);
    return r;
}

FieldDomain ItemBounded(const FieldDomain& d, double hi)
{
    FieldDomain b = d;
    // The bound as the reason names it and a project file writes it (three decimals: a span of
    // 6.1 m held in single precision, 6.0999999, is the 6.1 m the reason names), so that the
    // editor, which holds the span as applied, and the reader, which holds it as written, compare
    // a place with the same bound.
    const double named = std::isfinite(hi) ? std::round(hi * 1000.0) / 1000.0 : hi;
    if (*d.itemBound && std::isfinite(named) && named > d.lo && named <= d.hi) {
        b.hi = named;
        b.bounded = true;
    }
    return b;
}

namespace
{

// The one reason for a number text read in a locale (the editor's, or the file's "."), against
// the domain; empty, with the value stored, when it lies in it.
QString NumberReason(const FieldDomain& d, const QString& text, const NumberLocale& loc, double& value)
{
    const bool whole = d.form == FieldForm::WholeNumber;
    const TypedNumber n = ReadTypedNumber(text, whole, loc);
    // Worked out only for a refusal: the range's text is no cost of a value taken.
    const auto allowed = [&d] {
        return QStringLiteral(" (allowed: ") + FieldRangeText(d) + QLatin1Char(')');
    };
    if (!n.ok) {
        if (text.trimmed().isEmpty())
            return QStringLiteral("is empty") + allowed();
        const TypedNumber any = whole ? ReadTypedNumber(text, false, loc) : n;
        if (any.ok)
            return QStringLiteral("is not a whole number") + allowed();
        // Why it is no number, in the words every number box gives (ReadTypedNumber): a decimal
        // comma, an exponent form, a unit the box does not take, a digit that is not 0 to 9.
        QString why = any.why;
        if (why.startsWith(QLatin1String("not ")))
            why.prepend(QStringLiteral("is "));
        else if (why == DecimalCommaReason())
            why.prepend(QStringLiteral("has "));
        return why + allowed();
    }
    if (QString why = FieldValueProblem(d, n.value); !why.isEmpty())
        return why;
    value = n.value;
    return {};
}

} // namespace

QString FieldValueProblem(const FieldDomain& d, double value)
{
    if (d.form != FieldForm::WholeNumber && d.form != FieldForm::Number && d.form != FieldForm::Expression)
        return {};
    // Worked out only for a refusal: the range's text is no cost of a value taken.
    const auto allowed = [&d] {
        return QStringLiteral(" (allowed: ") + FieldRangeText(d) + QLatin1Char(')');
    };
    if (!std::isfinite(value))
        return QStringLiteral("is not a number") + allowed();
    if (d.form == FieldForm::WholeNumber && value != std::floor(value))
        return QStringLiteral("is not a whole number") + allowed();
    if (value >= d.lo && value <= d.hi)
        return {};
    // A 0 the domain refuses for what it would mean ("an opening needs a size") says so.
    if (value == 0.0 && *d.zero)
        return QStringLiteral("is 0: ") + QString::fromLatin1(d.zero) + allowed();
    return QStringLiteral("is outside ") + FieldRangeText(d);
}

QString FieldFileProblem(const FieldDomain& d, const QString& text, double& value)
{
    switch (d.form) {
    case FieldForm::WholeNumber:
    case FieldForm::Number:
        // The writer's own form (digits, a "-", one "." with digits after it) is read at once: it
        // is one the editor's reading takes with the same value. Any other text is read as the
        // editor reads a typed one, for its reason.
        if (const std::optional<double> v = PrjFileNumber(text);
            v && *v >= d.lo && *v <= d.hi && (d.form == FieldForm::Number || *v == std::floor(*v))) {
            value = *v;
            return {};
        }
        if (DecimalCommaRefusedOnRead(text))
            return kDecimalCommaInFile;
        return NumberReason(d, text, NumberLocale::english(), value);
    case FieldForm::Expression:
        // A file writes an expression with "." for the locale's separator: read back with it.
        if (DecimalCommaRefusedOnRead(text))
            return kDecimalCommaInFile;
        // (A "," is kept as read: its form refuses it as a decimal comma.)
        return FieldExprProblem(d, text.contains(QLatin1Char(',')) ? text : SysSeparatedStr(text));
    case FieldForm::Text:
        return FieldTextProblem(d, text);
    case FieldForm::Codes:
        break;
    }
    return {};
}

QString FieldTypedProblem(const FieldDomain& d, const QString& text)
{
    switch (d.form) {
    case FieldForm::WholeNumber:
    case FieldForm::Number: {
        double v = 0;
        return NumberReason(d, text, CurrentNumberLocale(), v);
    }
    case FieldForm::Text:
        if (const QList<char32_t> chars = CharsFileCannotHold(text, d.textForm); !chars.isEmpty()) {
            QString why = FileCannotHoldReason(chars, d.textForm);
            why[0] = why.at(0).toLower();
            return QStringLiteral("cannot be saved: ") + why;
        }
        return FieldTextProblem(d, text);
    case FieldForm::Expression:
        return FieldExprProblem(d, text);
    case FieldForm::Codes:
        break;
    }
    return {};
}

std::optional<double> FieldTypedValue(const FieldDomain& d, const QString& text)
{
    double v = 0;
    if (d.form != FieldForm::WholeNumber && d.form != FieldForm::Number)
        return std::nullopt;
    if (!NumberReason(d, text, CurrentNumberLocale(), v).isEmpty())
        return std::nullopt;
    return v;
}

QString FieldTextProblem(const FieldDomain& d, const QString& text)
{
    if (d.form == FieldForm::Text && text.size() > static_cast<qsizetype>(d.hi))
        return QStringLiteral("is longer than %1 characters").arg(static_cast<qsizetype>(d.hi));
    return {};
}

NumberForm FieldExprForm(const FieldDomain& d)
{
    NumberForm f;
    if (d.unitTyped)
        f.unit = QString::fromLatin1(d.unit);
    f.symbols = QString::fromLatin1(d.symbols);
    f.references = d.references;
    return f;
}

namespace
{

// The one reason for an expression; its range asked when `range`.
QString ExprReason(const FieldDomain& d, const QString& text, const QString& evaluated, double* value,
                   bool range)
{
    // Worked out only for a refusal: the range's text is no cost of a value taken.
    const auto allowed = [&d] {
        return QStringLiteral(" (allowed: ") + FieldRangeText(d) + QLatin1Char(')');
    };
    if (d.length > 0 && text.size() > d.length)
        return QStringLiteral("is longer than %1 characters").arg(d.length);
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        if (!d.emptyIsZero)
            return QStringLiteral("is empty") +
                   (*d.zero ? QStringLiteral(": ") + QString::fromLatin1(d.zero) : QString()) + allowed();
        if (value)
            *value = 0.0;
        return {};
    }
    // A reaction brought forward is read by the caller, from its source.
    if (d.references && t.startsWith(QLatin1Char('#')))
        return {};
    if (const QString why = NumberFormProblem(t, FieldExprForm(d)); !why.isEmpty())
        return why + allowed();
    const EvalResult e = TryEvaluateExpression(evaluated.trimmed());
    if (!e.ok)
        return EvalRefusalReason(e) + allowed();
    if (!std::isfinite(e.value))
        return QStringLiteral("is not a number") + allowed();
    if (range && !d.beyondSupports)
        if (QString why = FieldValueProblem(d, e.value); !why.isEmpty())
            return why;
    if (value)
        *value = e.value;
    return {};
}

} // namespace

QString FieldExprProblem(const FieldDomain& d, const QString& text, const QString& evaluated, double* value)
{
    return ExprReason(d, text, evaluated, value, true);
}

namespace
{

// The text with each of the field's symbols standing alone put in as 1 ("2L/3" as "2*(1)/3").
QString SymbolsAsOne(const FieldDomain& d, const QString& text, bool& any)
{
    any = false;
    const QString symbols = QString::fromLatin1(d.symbols);
    if (symbols.isEmpty())
        return text;
    const auto word = [](QChar c) {
        return (c.isLetter() && c != QLatin1Char('x') && c != QLatin1Char('X')) || c == QLatin1Char('_');
    };
    const QChar dec = CurrentNumberLocale().decimalSeparator;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool alone = symbols.contains(c.toUpper()) && (i == 0 || !word(text.at(i - 1))) &&
                           (i + 1 >= text.size() || !word(text.at(i + 1)));
        if (!alone) {
            out += c;
            continue;
        }
        any = true;
        qsizetype p = out.size() - 1;
        while (p >= 0 && out.at(p) == QLatin1Char(' '))
            --p;
        if (p >= 0 && (out.at(p).isDigit() || out.at(p) == QLatin1Char(')') || out.at(p) == dec))
            out += QLatin1Char('*');
        out += QStringLiteral("(1)");
        qsizetype n = i + 1;
        while (n < text.size() && text.at(n) == QLatin1Char(' '))
            ++n;
        if (n < text.size() && (text.at(n).isDigit() || text.at(n) == QLatin1Char('(') || text.at(n) == dec))
            out += QLatin1Char('*');
    }
    return out;
}

} // namespace

QString FieldExprProblem(const FieldDomain& d, const QString& text)
{
    bool symbol = false;
    const QString evaluated = SymbolsAsOne(d, text, symbol);
    // Worked out with its symbols as 1: its form and the evaluator's reading are asked, not its range
    // (which the caller asks with the symbols' values).
    return ExprReason(d, text, evaluated, nullptr, !symbol);
}

QString NoteLinesProblem(const QStringList& notes)
{
    for (qsizetype i = 0; i < notes.size(); ++i)
        if (const QString why = FieldTextProblem(kNoteLineDomain, notes.at(i)); !why.isEmpty())
            return QStringLiteral("line %1 ").arg(i + 1) + why;
    return {};
}

const QString& SectionTypeLetters()
{
    static const QString letters = QStringLiteral("ABCDEFGHJNPRSTUVWYZ");
    return letters;
}

std::optional<QString> SectionTypesFromFile(const QString& value, bool currentForm, const QString& emptyMeans,
                                            QString& why)
{
    const QString v = value.trimmed();
    if (v.isEmpty()) {
        if (currentForm) {
            why = QStringLiteral("is empty: the letters of the section types are needed");
            return std::nullopt;
        }
        return emptyMeans;
    }
    if (v.at(0).isDigit()) {
        if (currentForm) {
            // The older files' bit set is never read as letters in a file that writes the letters.
            why = QStringLiteral("is an older file's set of section types (digits): this file's form "
                                 "writes the letters of the types (") +
                  SectionTypeLetters() + QLatin1Char(')');
            return std::nullopt;
        }
        bool digits = true;
        for (QChar c : v)
            digits = digits && c.isDigit();
        const std::optional<int> bits = digits ? PrjFileInt(v) : std::nullopt;
        if (!bits || *bits > 255) {
            why = digits ? QStringLiteral("is outside 0 to 255 (an older set of section types)")
                         : QStringLiteral("is not a whole number (an older set of section types is "
                                          "one from 0 to 255)");
            return std::nullopt;
        }
        static const char letters[] = "BCJPNRST";
        QString r;
        for (int i = 0; i < 8; ++i)
            if (*bits & (1 << i))
                r += QLatin1Char(letters[i]);
        return r.isEmpty() ? emptyMeans : r;
    }
    for (QChar c : v)
        if (!SectionTypeLetters().contains(c)) {
            why = QStringLiteral("holds \"") + ShowControlChars(QString(c)) +
                  QStringLiteral("\", which is no section type (the letters ") + SectionTypeLetters() +
                  QStringLiteral(")");
            return std::nullopt;
        }
    return v;
}

} // namespace vt
