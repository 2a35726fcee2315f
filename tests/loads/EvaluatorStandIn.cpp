// Temporary stand-in for the expression evaluator until its implementation is merged: numbers,
// + - * / and brackets only. Removed when the evaluator lands.
#include "core/Evaluator.h"

#include <cmath>

namespace vt
{
namespace
{
ExprCorrector* g_corrector = nullptr;
EvalResult g_last;
struct P {
    QString s;
    int i = 0;
    bool bad = false;
    QChar peek() { return i < s.size() ? s[i] : QChar(); }
    double num()
    {
        int st = i;
        while (i < s.size() && (s[i].isDigit() || s[i] == QLatin1Char('.')))
            ++i;
        bool ok = false;
        double v = s.mid(st, i - st).toDouble(&ok);
        if (!ok)
            bad = true;
        return v;
    }
    double factor()
    {
        if (peek() == QLatin1Char('-')) {
            ++i;
            return -factor();
        }
        if (peek() == QLatin1Char('(')) {
            ++i;
            double v = expr();
            if (peek() != QLatin1Char(')'))
                bad = true;
            ++i;
            return v;
        }
        return num();
    }
    double term()
    {
        double v = factor();
        while (peek() == QLatin1Char('*') || peek() == QLatin1Char('/') || peek() == QLatin1Char('x') ||
               peek() == QLatin1Char('X')) {
            QChar op = s[i++];
            double r = factor();
            v = op == QLatin1Char('/') ? v / r : v * r;
        }
        return v;
    }
    double expr()
    {
        double v = term();
        while (peek() == QLatin1Char('+') || peek() == QLatin1Char('-')) {
            QChar op = s[i++];
            double r = term();
            v = op == QLatin1Char('+') ? v + r : v - r;
        }
        return v;
    }
};
} // namespace

QString EvalErrorMessage(int code, const QString& info)
{
    return QStringLiteral("error %1: %2").arg(code).arg(info);
}
ExprCorrector* CurrentExprCorrector()
{
    return g_corrector;
}
void SetExprCorrector(ExprCorrector* c)
{
    g_corrector = c;
}
EvalResult TryEvaluateExpression(const QString& text)
{
    P p;
    p.s = text;
    p.s.remove(QLatin1Char(' '));
    EvalResult r;
    if (p.s.isEmpty()) {
        r.ok = true;
        return r;
    }
    double v = p.expr();
    if (p.bad || p.i != p.s.size() || !std::isfinite(v)) {
        r.errorCode = 12;
        r.message = EvalErrorMessage(12, text);
        return r;
    }
    r.ok = true;
    r.value = v;
    return r;
}
double EvaluateExpression(QString& text, int)
{
    EvalResult r = TryEvaluateExpression(text);
    if (!r.ok)
        g_last = r;
    return r.ok ? r.value : 0.0;
}
const EvalResult& LastEvalError()
{
    return g_last;
}
void ClearLastEvalError()
{
    g_last = EvalResult{};
}
} // namespace vt
