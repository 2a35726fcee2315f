#include "loads/SpanField.h"

namespace vt
{

QString SpanFileZeroProblem(const QString& text, double value)
{
    if (value != 0.0 || text.trimmed() == SpanZeroAsWritten())
        return {};
    return QStringLiteral(
               "is 0: the beam's span is needed (a cantilever's span, or a new beam's, is written ") +
           SpanZeroAsWritten() + QLatin1Char(')');
}

} // namespace vt
