#include "platform/script/ScriptEngine.h"

namespace vt::script
{

namespace
{
QString WithPosition(const QString& message, int row, int col)
{
    return QStringLiteral("%1 at position %2,%3").arg(message).arg(row).arg(col);
}
} // namespace

ScriptError::ScriptError(const QString& message, int row, int col)
    : std::runtime_error(WithPosition(message, row, col).toStdString()), message_(message), row_(row),
      col_(col)
{
}

QString ScriptError::text() const
{
    return WithPosition(message_, row_, col_);
}

} // namespace vt::script
