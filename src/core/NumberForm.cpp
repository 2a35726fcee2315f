#include "core/NumberForm.h"

#include "core/NumberLocale.h"
#include "core/TextUtils.h"

#include <QRegularExpression>

#include <array>

namespace vt
{
namespace
{

bool asciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool xLetter(QChar c)
{
    return c == u'x' || c == u'X';
}

// The characters of a formula that are neither digits nor letters: blanks, the decimal point,
// operators and brackets as typed, the square-root sign and the vulgar fractions.
bool formulaSign(QChar c)
{
    static const QString signs = QStringLiteral(" .+-*/\\^()[]<>=&:|\u00AC\u00BD\u00BC");
    return signs.contains(c) || c == CurrentNumberLocale().decimalSeparator;
}

// The words the evaluator reads, upper case. A run of letters is read when it is made of them.
bool madeOfWords(const QString& run, qsizetype from = 0)
{
    static const std::array<QString, 15> words = {
        QStringLiteral("ARCSIN"), QStringLiteral("ARCCOS"), QStringLiteral("ARCTAN"), QStringLiteral("SQRT"),
        QStringLiteral("SIN"),    QStringLiteral("COS"),    QStringLiteral("TAN"),    QStringLiteral("THEN"),
        QStringLiteral("ELSE"),   QStringLiteral("ITEM"),   QStringLiteral("UNIT"),   QStringLiteral("IF"),
        QStringLiteral("NO"),     QStringLiteral("PI"),     QStringLiteral("X")};
    if (from >= run.size())
        return true;
    for (const QString& w : words)
        if (run.mid(from, w.size()) == w && madeOfWords(run, from + w.size()))
            return true;
    return false;
}

// A number's last character, for a letter that follows it.
bool endsANumber(QChar c)
{
    return asciiDigit(c) || c == u'.' || c == CurrentNumberLocale().decimalSeparator || c == u')' ||
           c == u']' || c == QChar(u'\u00BD') || c == QChar(u'\u00BC');
}

// "1e3", "9e-1", "2.5E+4", "1 e -320": a digit (or a decimal point) and "e", then a digit after
// an optional sign.
bool hasExponentForm(const QString& t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) != u'e' && t.at(i) != u'E')
            continue;
        qsizetype p = i - 1;
        while (p >= 0 && t.at(p) == u' ')
            --p;
        if (p < 0 ||
            !(asciiDigit(t.at(p)) || t.at(p) == u'.' || t.at(p) == CurrentNumberLocale().decimalSeparator))
            continue;
        qsizetype n = i + 1;
        while (n < t.size() && (t.at(n) == u' ' || t.at(n) == u'+' || t.at(n) == u'-'))
            ++n;
        if (n < t.size() && asciiDigit(t.at(n)))
            return true;
    }
    return false;
}

// The text with the field's unit after each number blanked out (same length).
QString withoutUnit(const QString& t, const QString& unit)
{
    if (unit.isEmpty())
        return t;
    QString w = t;
    for (qsizetype i = 0; i + unit.size() <= w.size(); ++i) {
        if (w.mid(i, unit.size()).compare(unit, Qt::CaseInsensitive) != 0)
            continue;
        qsizetype p = i - 1;
        while (p >= 0 && w.at(p) == u' ')
            --p;
        const qsizetype after = i + unit.size();
        // Not part of a longer word ("kNm" is no "kN"), nor of a number ("5m2"); "x" multiplies.
        const bool ends = after >= w.size() || !(w.at(after).isLetterOrNumber()) || xLetter(w.at(after));
        if (p >= 0 && endsANumber(w.at(p)) && ends) {
            for (qsizetype k = i; k < after; ++k)
                w[k] = u' ';
            i = after - 1;
        }
    }
    return w;
}

// A letter of the field's symbols standing alone: no letter on either side but "x", which
// multiplies ("0.9xL").
bool symbolAlone(const QString& w, qsizetype i, const QString& symbols)
{
    if (symbols.isEmpty() || !symbols.contains(w.at(i).toUpper()))
        return false;
    const bool leftFree = i == 0 || !w.at(i - 1).isLetter() || xLetter(w.at(i - 1));
    const bool rightFree = i + 1 >= w.size() || !w.at(i + 1).isLetter() || xLetter(w.at(i + 1));
    return leftFree && rightFree;
}

QString quoted(const QString& s)
{
    return QLatin1Char('"') + ShowControlChars(s) + QLatin1Char('"');
}

} // namespace

QString DecimalCommaReason()
{
    return QStringLiteral("a decimal comma (decimals are written with \".\")");
}

QString ExponentFormReason()
{
    return QStringLiteral("not a number (an exponent form such as 1e3 is not read: write the number out)");
}

QString NumberFormProblem(const QString& text, const NumberForm& form)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        return {};
    if (t.contains(u'#')) {
        if (form.references && t.startsWith(u'#'))
            return {};
        if (!form.references)
            return QStringLiteral("not a number (a reaction cannot be brought forward here)");
        static const QRegularExpression ref(QStringLiteral("#\\s*\\d+\\s*R\\s*[12]\\s*[DL]?"),
                                            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = ref.match(t);
        return QStringLiteral("a reaction brought forward cannot be scaled or added to (") +
               (m.hasMatch() ? quoted(m.captured(0)) + QStringLiteral(" is taken alone)")
                             : QStringLiteral("it is taken alone, as #<item>R1D)"));
    }
    if (t.contains(u'?'))
        return QStringLiteral("value marked \"?\" is not read: correct it");
    for (QChar c : t)
        if (c.isDigit() && !asciiDigit(c))
            return QStringLiteral("not a number (digits are written 0 to 9)");
    if (CurrentNumberLocale().decimalSeparator == u'.' && t.contains(u','))
        return DecimalCommaReason();
    if (hasExponentForm(t))
        return ExponentFormReason();
    const QString w = withoutUnit(t, form.unit);
    bool symbol = false; // "L" alone stands for a value
    for (qsizetype i = 0; i < w.size() && !symbol; ++i)
        symbol = w.at(i).isLetter() && symbolAlone(w, i, form.symbols);
    if (!symbol && !HoldsANumber(t))
        return QStringLiteral("not a number");

    for (qsizetype i = 0; i < w.size();) {
        const QChar c = w.at(i);
        if (!c.isLetter()) {
            if (!asciiDigit(c) && !formulaSign(c))
                return QStringLiteral("not a number (") + quoted(QString(c)) +
                       QStringLiteral(" is not read)");
            ++i;
            continue;
        }
        if (symbolAlone(w, i, form.symbols)) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < w.size() && w.at(j).isLetter() && !symbolAlone(w, j, form.symbols))
            ++j;
        const QString run = w.mid(i, j - i);
        bool upperOk = true;
        QString upper;
        for (QChar l : run) {
            if (l.unicode() >= u'a' && l.unicode() <= u'z')
                l = QChar(char16_t(l.unicode() - (u'a' - u'A')));
            else if (!(l.unicode() >= u'A' && l.unicode() <= u'Z'))
                upperOk = false;
            upper += l;
        }
        if (!upperOk || !madeOfWords(upper)) {
            qsizetype p = i - 1;
            while (p >= 0 && w.at(p) == u' ')
                --p;
            const bool afterNumber = p >= 0 && endsANumber(w.at(p));
            QString why = QStringLiteral("not a number (") + quoted(run) + QStringLiteral(" is not read");
            if (afterNumber)
                why += form.unit.isEmpty() ? QStringLiteral(": this field takes no unit")
                                           : QStringLiteral(": the only unit taken here is ") + form.unit;
            return why + QLatin1Char(')');
        }
        i = j;
    }
    return {};
}

QString EvalRefusalReason(const EvalResult& result)
{
    if (result.ok)
        return {};
    switch (static_cast<EvalError>(result.errorCode)) {
    case EvalError::MultipleDecimalPoints:
        return QStringLiteral("not a number (more than one decimal point)");
    case EvalError::ConsecutiveOperators:
        return QStringLiteral("Consecutive operators not permitted");
    case EvalError::Overflow:
        return QStringLiteral("too large");
    case EvalError::InvalidCharacter:
        return QStringLiteral("not a number (a character in it is not read)");
    case EvalError::StartsWithOperator:
    case EvalError::EndsWithOperator:
    case EvalError::DivisionByZero:
    case EvalError::TooComplex:
    case EvalError::MissingOpenBracket:
    case EvalError::MissingCloseBracket:
    case EvalError::NegativeSquareRoot:
    case EvalError::OutOfRange:
    case EvalError::UpperCaseO:
        return EvalErrorPlain(result.message);
    }
    return QStringLiteral("cannot be read");
}

QString PlainNumberProblem(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("a value is needed");
    const QChar sep = CurrentNumberLocale().decimalSeparator;
    const bool negative = t.startsWith(u'-');
    const QString body = negative ? t.mid(1) : t;
    int digits = 0;
    int seps = 0;
    bool other = false;
    bool nonZero = false;
    for (QChar c : body) {
        if (asciiDigit(c)) {
            ++digits;
            nonZero = nonZero || c != u'0';
        } else if (c == sep) {
            ++seps;
        } else {
            other = true;
        }
    }
    if (!other && digits > 0) {
        if (seps > 1)
            return QStringLiteral("not a number (more than one decimal point)");
        return negative && nonZero ? QStringLiteral("negative") : QString();
    }
    for (QChar c : t)
        if (c.isDigit() && !asciiDigit(c))
            return QStringLiteral("not a number (digits are written 0 to 9)");
    if (sep == u'.' && t.contains(u','))
        return DecimalCommaReason();
    if (hasExponentForm(t))
        return ExponentFormReason();
    return QStringLiteral("not a number");
}

} // namespace vt
