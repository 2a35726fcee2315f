#include "loads/LoadExpr.h"

#include "core/Evaluator.h"
#include "core/NumberForm.h"
#include "core/NumberLocale.h"
#include "loads/LoadMessages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace vt
{
namespace
{

bool IsLetter(QChar c)
{
    return c.isLetter();
}

// "-12.5", "+3", ".5": a plain number needs no evaluator.
bool ParsePlainNumber(const QString& t, double& out)
{
    const QChar dec = CurrentNumberLocale().decimalSeparator;
    int i = 0;
    const int n = t.size();
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    // The number as "-" (when the text begins so), its digits and "." for the separator.
    const int first = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    char buf[64];
    const bool inBuf = first + (n - i) < int(sizeof buf);
    int len = 0;
    if (first && inBuf)
        buf[len++] = '-';
    int digits = 0;
    int seps = 0;
    int point = -1;
    for (int k = i; k < n; ++k) {
        const QChar c = t[k];
        char ch = 0;
        if (c.isDigit() && c.unicode() < 128) {
            ++digits;
            ch = static_cast<char>(c.unicode());
        } else if (c == QLatin1Char('.') || c == dec) {
            if (++seps > 1)
                return false;
            point = first + (k - i);
            ch = '.';
        } else {
            return false;
        }
        if (inBuf)
            buf[len++] = ch;
    }
    if (digits == 0)
        return false;
    // Digits with a digit on both sides of any point ("12", "-0.25") are read correctly rounded,
    // as QString::toDouble reads them; any other form, and a value std::from_chars does not take
    // (one that underflows or overflows), goes the QString way, so every text reads as it always has.
    const int size = first + (n - i);
    const bool simple = point < 0 || (point > first && point + 1 < size);
    if (simple && inBuf) {
        const auto r = std::from_chars(buf, buf + len, out);
        if (r.ec == std::errc() && r.ptr == buf + len)
            return std::isfinite(out);
    }
    QString norm;
    norm.reserve(size);
    if (first)
        norm += QLatin1Char('-');
    for (int k = i; k < n; ++k)
        norm += (t[k] == QLatin1Char('.') || t[k] == dec) ? QLatin1Char('.') : t[k];
    bool ok = false;
    out = norm.toDouble(&ok);
    return ok && std::isfinite(out);
}

// The text the evaluator sees: comment and the trailing "?" mark of a filled-in input removed,
// blanks trimmed. Any other "?" stays, so the evaluator refuses it rather than reading "3?5" as 35.
QString Cleaned(const QString& text)
{
    // Most texts hold no comment, no blank at either end and no "?" mark: they stand as they are.
    if (!text.isEmpty() && !text.front().isSpace() && !text.back().isSpace() &&
        text.back() != QLatin1Char('?') && !text.contains(QLatin1Char('{')))
        return text;
    QString t = text;
    const int brace = t.indexOf(QLatin1Char('{'));
    if (brace >= 0)
        t.truncate(brace);
    t = t.trimmed();
    while (t.endsWith(QLatin1Char('?')))
        t.chop(1);
    return t.trimmed();
}

// A beam load's value or position: no unit, "L" the span, a reaction brought forward taken only
// as a point load's whole value (read before the text comes here).
const NumberForm kLoadTextForm{QString(), QStringLiteral("L"), true};

// Formulas evaluated without error, by text and the decimal separator they were read with:
// evaluation is a function of those two alone, so a load text met again (the same "L/3" on the
// same span in every recalculation, every candidate section of a selection) takes the value it
// had. A formula in error is evaluated every time, with its notice.
struct FormulaMemo {
    QString text;
    QChar separator;
    double value;
};

std::vector<FormulaMemo>& formulaMemo()
{
    thread_local std::vector<FormulaMemo> memo;
    return memo;
}

bool recalledFormula(const QString& text, double& value)
{
    const QChar sep = CurrentNumberLocale().decimalSeparator;
    for (const FormulaMemo& m : formulaMemo())
        if (m.separator == sep && m.text == text) {
            value = m.value;
            return true;
        }
    return false;
}

void rememberFormula(const QString& text, double value)
{
    std::vector<FormulaMemo>& memo = formulaMemo();
    if (memo.size() >= 128)
        memo.clear();
    memo.push_back({text, CurrentNumberLocale().decimalSeparator, value});
}

} // namespace

bool LoadPositionInRange(double x, double span)
{
    const double right = std::isfinite(span) && span > 0.0 ? span : 0.0;
    return std::isfinite(x) && x >= -kMaxLoadReach_m && x <= right + kMaxLoadReach_m;
}

bool LoadValueInRange(double v)
{
    return std::isfinite(v) && std::abs(v) <= kMaxLoadValue;
}

QString LoadValueOutsideReason()
{
    return QStringLiteral("is outside ") + FieldRangeText(kBeamLoadValue);
}

QString LoadPositionOutsideReason()
{
    // "is more than 1000 m beyond a support", from the declaration's range.
    return QStringLiteral("is more than ") + FieldRangeText(kBeamLoadPosition).mid(QStringLiteral("up to ").size());
}

QString LoadPositionRangeReason()
{
    return QStringLiteral("load position ") + LoadPositionOutsideReason();
}

QString LoadValueRangeReason()
{
    return QStringLiteral("load value ") + LoadValueOutsideReason();
}

QString SpanText(double span)
{
    // Every load of a beam is evaluated with the same span: the last text is kept.
    thread_local double lastSpan = std::numeric_limits<double>::quiet_NaN();
    thread_local QString lastText;
    if (span == lastSpan && std::signbit(span) == std::signbit(lastSpan))
        return lastText;
    QString s = QString::number(span, 'f', 6);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    lastSpan = span;
    lastText = s;
    return s;
}

SpanSubstitution SubstituteSpan(const QString& text, double span)
{
    SpanSubstitution r;
    QString s; // the span's text, made at the first "L"
    const int n = text.size();
    if (std::none_of(text.begin(), text.end(), IsLetter)) {
        r.text = text; // nothing to substitute
        return r;
    }
    r.text.reserve(n + 8);
    int i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (!IsLetter(c)) {
            r.text += c;
            ++i;
            continue;
        }
        int j = i;
        while (j < n && IsLetter(text[j]))
            ++j;
        const QString word = text.mid(i, j - i);
        if (word == QLatin1String("L") || word == QLatin1String("l")) {
            // The previous character that is not a blank decides whether a "*" goes in front.
            int k = r.text.size() - 1;
            while (k >= 0 && r.text[k].isSpace())
                --k;
            if (k >= 0 && (r.text[k].isDigit() || r.text[k] == QLatin1Char(')')))
                r.text += QLatin1Char('*');
            if (s.isEmpty())
                s = SpanText(span);
            r.text += s;
            int m = j;
            while (m < n && text[m].isSpace())
                ++m;
            if (m < n && (text[m].isDigit() || text[m] == QLatin1Char('.') || text[m] == QLatin1Char('(')))
                r.text += QLatin1Char('*');
        } else if (word.count(QLatin1Char('x')) + word.count(QLatin1Char('X')) == word.size()) {
            r.text += word; // the evaluator's multiplication sign
        } else {
            r.ok = false;
            r.badWord = word;
            return r;
        }
        i = j;
    }
    return r;
}

LoadExprResult EvaluateLoadText(QString& text, int maxLength, double span)
{
    LoadExprResult res;
    // The engineer may correct the text any number of times; a corrector that hands back the
    // same text ends the loop (the error is then recorded).
    // (The first character that is not blank, looked at in place: every load text at every analysis.)
    const auto first = std::find_if_not(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
    if (first != text.cend() && *first == QLatin1Char('?')) {
        res.failed = res.notRead = true;
        return res;
    }
    for (int round = 0; round < 50; ++round) {
        const QString t = Cleaned(text);
        if (t.isEmpty() || t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0) {
            res.value = 0.0;
            return res;
        }
        const SpanSubstitution sub = SubstituteSpan(t, span);
        int code = -1;
        QString message;
        QString reason; // the message as a refusal words it, without the evaluator's inner text
        double v = 0.0;
        if (sub.ok && (ParsePlainNumber(sub.text, v) || recalledFormula(sub.text, v))) {
            res.value = v;
            return res;
        }
        // Any other text is held to the form every number field shares (an exponent, a decimal
        // comma, a digit other than 0 to 9, a reaction inside a formula are refused with their
        // reason); only a text that passes is remembered.
        if (const QString why = NumberFormProblem(t, kLoadTextForm); !why.isEmpty()) {
            code = static_cast<int>(EvalError::InvalidCharacter);
            message = reason = why;
        } else if (!sub.ok) {
            code = static_cast<int>(EvalError::InvalidCharacter);
            message = reason =
                QStringLiteral("not a number (\"") + sub.badWord + QStringLiteral("\" is not read)");
        } else {
            const EvalResult e = TryEvaluateExpression(sub.text);
            if (e.ok && std::isfinite(e.value)) {
                rememberFormula(sub.text, e.value);
                res.value = e.value;
                return res;
            }
            code = e.errorCode;
            message = e.message;
            reason = EvalRefusalReason(e);
        }
        ExprCorrector* corrector = CurrentExprCorrector();
        if (LoadMessagesQuiet() || !corrector) {
            LoadExpressionNotice(text, message);
            res.value = 0.0;
            res.failed = true;
            res.reason = reason;
            return res;
        }
        const QString fixed = corrector->correct(code, message, text, maxLength).left(maxLength);
        if (fixed == text) {
            LoadExpressionNotice(text, message);
            res.value = 0.0;
            res.failed = true;
            res.reason = reason;
            return res;
        }
        text = fixed;
        res.corrected = true;
    }
    res.value = 0.0;
    res.failed = true;
    return res;
}

} // namespace vt
