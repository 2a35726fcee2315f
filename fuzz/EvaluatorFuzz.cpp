// Feeds arbitrary text through the expression evaluator under the "no dialog" policy.
// Fails on a crash, a hang (libFuzzer's -timeout), a non-finite value, a text rewritten without
// a corrector, an error without one of the numbered messages, or the two entry points disagreeing.
//
// The first byte chooses the decimal separator ("." or ",") and how the rest is read (Latin-1,
// which reaches every operator code byte by byte, or UTF-8).

#include "core/Evaluator.h"
#include "core/NumberLocale.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;

    vt::NumberLocale locale = vt::NumberLocale::english();
    if (mode & 1) {
        locale.decimalSeparator = QLatin1Char(',');
        locale.thousandSeparator = QLatin1Char('.');
    }
    vt::SetNumberLocale(locale);
    vt::SetExprCorrector(nullptr);

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = (mode & 2) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);

    const vt::EvalResult r = vt::TryEvaluateExpression(text);
    if (r.ok && !std::isfinite(r.value)) std::abort();
    if (!r.ok && (r.errorCode < 0 || r.errorCode > 12 || r.message.isEmpty())) std::abort();

    vt::ClearLastEvalError();
    QString variable = text;
    const double v = vt::EvaluateExpression(variable, static_cast<int>(text.size()) + 4);
    if (!std::isfinite(v)) std::abort();
    if (variable != text) std::abort();
    if (r.ok != vt::LastEvalError().ok) std::abort();
    if (r.ok && v != r.value) std::abort();
    if (!r.ok && (v != 0.0 || vt::LastEvalError().errorCode != r.errorCode)) std::abort();

    // The helpers take any text too.
    QString normalised = text;
    vt::NormaliseExpression(normalised);
    (void)vt::KeepExpressionChars(normalised);
    QString lowered = text;
    vt::LowerExponentE(lowered);
    if (lowered.size() != text.size()) std::abort();
    (void)vt::IsFormulaText(text);
    (void)vt::IsPlainNumber(text);
    (void)vt::ExprEqualsPrefix(text);
    (void)vt::EvalErrorHtml(r.errorCode, r.message, text);
    return 0;
}
