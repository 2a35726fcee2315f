#include "shell/CalculatorCore.h"

#include "core/Evaluator.h"
#include "core/NumberForm.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"

#include <algorithm>

namespace vt
{

namespace
{

// A value of the interpolation lines: 3 fixed decimals, trailing zeros and separator dropped.
QString Trim3(double v)
{
    return FloatToStrTrim(3, false, v);
}

// "left: right" with the left part padded on the left with blanks to 6 characters.
QString PairLine(const QString& left, const QString& right)
{
    return left.rightJustified(6, QLatin1Char(' ')) + QStringLiteral(": ") + right;
}

// The code given with a refusal of the text's form (no evaluator message has it): the correction
// dialog shows the message as it is.
constexpr int kCalcFormRefusal = -1;

// "\"2,5\": a decimal comma (decimals are written with \".\")": what was typed and the field's reason.
QString CalcRefusalText(const QString& typed, const QString& why)
{
    return QLatin1Char('"') + ShowControlChars(typed.trimmed()) + QStringLiteral("\": ") + why;
}

void ChopTrailing(QString& s, QChar c)
{
    while (s.endsWith(c))
        s.chop(1);
}

} // namespace

void CalculatorCore::typeText(const QString& text)
{
    expr_ += text;
    arcDown_ = false;
}

void CalculatorCore::typeDigit(int digit)
{
    typeText(QString::number(std::clamp(digit, 0, 9)));
}

void CalculatorCore::typeOperator(const QString& caption)
{
    QString t = caption;
    t.remove(QLatin1Char('&'));
    typeText(t.toLower());
}

void CalculatorCore::typeTrig(const QString& name)
{
    typeText(arcDown_ ? QStringLiteral("Arc") + name : name);
}

void CalculatorCore::setDecPl(int decimals)
{
    decPl_ = decimals >= 0 && decimals <= 5 ? decimals : kCalcFreeDecPl;
}

void CalculatorCore::refreshVatHint()
{
    vatHint_ = FloatToStrTrim(2, false, ParseFloatStr(vatRate_) * 100.0) + QLatin1Char('%');
}

void CalculatorCore::select(int row)
{
    selected_ = row >= 0 && row < lines_.size() ? row : -1;
}

void CalculatorCore::moveSelection(int delta)
{
    if (lines_.isEmpty())
        return;
    selected_ = std::clamp(selected_ + delta, 0, static_cast<int>(lines_.size()) - 1);
}

void CalculatorCore::clearRegister()
{
    lines_.clear();
    selected_ = -1;
}

void CalculatorCore::addLine(const QString& line)
{
    lines_.append(line);
    selected_ = static_cast<int>(lines_.size()) - 1;
}

void CalculatorCore::interpolate()
{
    // "~x1,y1,x2,y2,x": each number read leniently (a missing one reads 0).
    const QStringList parts = expr_.mid(1).split(QLatin1Char(','));
    auto at = [&parts](int i) { return i < parts.size() ? ParseFloatStr(parts.at(i)) : 0.0; };
    const double x1 = at(0), y1 = at(1), x2 = at(2), y2 = at(3), x = at(4);
    const double y = InterpolateDouble(x1, y1, x2, y2, x);
    const int first = static_cast<int>(lines_.size());
    lines_.append(expr_);
    lines_.append(PairLine(Trim3(x1), Trim3(y1)));
    QString middle = PairLine(Trim3(x), FloatToStrTrim(decPl_, false, y));
    if (x1 < x && x < x2)
        middle += QStringLiteral(" <<");
    lines_.append(middle);
    lines_.append(PairLine(Trim3(x2), Trim3(y2)));
    selected_ = first;
}

void CalculatorCore::takeVatRate()
{
    // "++r": the characters 3 to 12 are the rate, taken only when 0.01 < r < 0.501.
    QString text = expr_.mid(2, 10);
    const double r = ParseFloatStr(text);
    if (!(r > 0.01 && r < 0.501))
        return;
    while (text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    vatRate_ = text;
    vatHint_ = Trim3(r * 100.0) + QLatin1Char('%');
    addLine(QStringLiteral("VAT rate is now ") + vatHint_);
}

void CalculatorCore::enterPlainNumber()
{
    const QChar sep = CurrentNumberLocale().decimalSeparator;
    QString t = expr_;
    if (t.startsWith(sep))
        t.prepend(QLatin1Char('0')); // ".5" -> "0.5"
    if (t.size() > 2 && t.at(0) == QLatin1Char('-') && t.at(1) == sep)
        t = QStringLiteral("-0") + sep + t.mid(2); // "-.5" -> "-0.5"
    ChopTrailing(t, sep);
    addLine(t);
}

CalculatorCore::Outcome CalculatorCore::evaluate(bool everyCharacter)
{
    const NumberLocale& loc = CurrentNumberLocale();
    // Read as every number field reads a number: no thousands separator is dropped, so "2,5" is
    // never 25 but refused as a decimal comma, and "9e-1" as an exponent form, each quoting what
    // was typed. What the engineer typed is read whole or refused; the VAT lines carry their words.
    QString text = expr_;
    const auto tryText = [everyCharacter](const QString& t) {
        if (everyCharacter)
            if (const QString why = NumberFormProblem(t, NumberForm{}); !why.isEmpty())
                return EvalResult{false, 0.0, kCalcFormRefusal, CalcRefusalText(t, why)};
        return everyCharacter ? TryEvaluateEveryCharacter(t) : TryEvaluateExpression(t);
    };
    EvalResult r = tryText(text);
    // The correction loop of the evaluator: the engineer corrects the text until it is valid.
    // A correction that changes nothing ends it, and the expression stays for correcting here.
    while (!r.ok && corrector_ != nullptr) {
        const QString fixed = corrector_->correct(r.errorCode, r.message, text, 0);
        if (fixed == text)
            break;
        text = fixed;
        if (text.trimmed().isEmpty()) {
            expr_.clear();
            return {};
        }
        r = tryText(text);
    }
    if (!r.ok) {
        expr_ = text;
        return {false, r.message};
    }
    const QString value = FloatToStrDP(decPl_, false, r.value, loc);
    QString line = value != text ? text + QStringLiteral(" = ") + value : text;
    if (decPl_ > 5)
        ChopTrailing(line, QLatin1Char('0'));
    ChopTrailing(line, loc.decimalSeparator);
    addLine(line);
    return {};
}

CalculatorCore::Outcome CalculatorCore::pressEquals()
{
    return equals(true);
}

CalculatorCore::Outcome CalculatorCore::equals(bool everyCharacter)
{
    expr_ = expr_.trimmed();
    if (expr_.isEmpty())
        return {};
    Outcome outcome;
    if (expr_.startsWith(QLatin1Char('~')))
        interpolate();
    else if (expr_.startsWith(QStringLiteral("++")))
        takeVatRate();
    else if (IsPlainNumber(expr_))
        enterPlainNumber();
    else
        outcome = evaluate(everyCharacter);
    if (outcome.ok)
        expr_.clear();
    return outcome;
}

void CalculatorCore::recallResult()
{
    if (selected_ < 0 || selected_ >= lines_.size())
        return;
    const QString& line = lines_.at(selected_);
    const qsizetype eq = line.lastIndexOf(QLatin1Char('='));
    QString part = eq >= 0 ? line.mid(eq + 1) : line;
    while (!part.isEmpty() && part.at(0).isSpace())
        part.remove(0, 1);
    expr_ += part;
}

void CalculatorCore::recallExpression()
{
    if (lines_.isEmpty())
        return;
    const QString& line = lines_.at(selected_ >= 0 && selected_ < lines_.size() ? selected_ : 0);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) {
        expr_ = line;
        return;
    }
    QString part = line.left(eq);
    while (!part.isEmpty() && part.back().isSpace())
        part.chop(1);
    expr_ = part;
}

CalculatorCore::Outcome CalculatorCore::pressVat()
{
    if (expr_.trimmed().isEmpty())
        return {};
    // The net amount: the expression evaluated and recalled.
    Outcome o = pressEquals();
    if (!o.ok)
        return o;
    recallResult();
    const QString net = expr_;
    // The VAT on it, "x 0" in front of the rate as the configuration keeps it (".175" or "0.20").
    expr_ = QStringLiteral("VAT ") + net + QStringLiteral(" x 0") + vatRate_;
    o = equals(false);
    if (!o.ok)
        return o;
    recallResult();
    const QString vat = expr_;
    // The total; the evaluator reads past the words.
    expr_ = QStringLiteral("Total ") + net + QLatin1Char('+') + vat;
    return equals(false);
}

} // namespace vt
