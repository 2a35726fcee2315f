#include "project/FileValues.h"

#include "project/CalcItem.h"
#include "project/ProjectValues.h"

#include <array>

namespace vt
{

QString FileWholeNumberProblem(const QString& text, int lo, int hi, int& value)
{
    if (const std::optional<int> v = PrjFileInt(text)) {
        if (*v >= lo && *v <= hi) {
            value = *v;
            return {};
        }
        return QStringLiteral("is outside %1 to %2").arg(lo).arg(hi);
    }
    // Digits alone (with a sign) are a whole number too large for any field.
    const QString t = text.trimmed();
    bool digits = !t.isEmpty() && t != QLatin1String("-");
    for (qsizetype i = 0; i < t.size() && digits; ++i)
        digits = t.at(i).isDigit() || (i == 0 && t.at(i) == QLatin1Char('-'));
    return digits ? QStringLiteral("is outside %1 to %2").arg(lo).arg(hi)
                  : QStringLiteral("is not a whole number");
}

QString FileUniqueIdProblem(const QString& text, int& value)
{
    const QString why = FileWholeNumberProblem(text, 1, kMaxFileUniqueId, value);
    return why.startsWith(QLatin1String("is outside")) ? QStringLiteral("is outside 1 to 1,000,000") : why;
}

QString FileIntProblem(const QString& text, int& value)
{
    const QString why = FileWholeNumberProblem(text, -kMaxFileInt, kMaxFileInt, value);
    return why.startsWith(QLatin1String("is outside")) ? QStringLiteral("is outside -1,000,000 to 1,000,000")
                                                       : why;
}

std::optional<int> FileWholeNumber(TCalcItem& item, const QString& line, const QString& key,
                                   const QString& field, int lo, int hi)
{
    const QString text = PrjValueText(line);
    int v = 0;
    if (const QString why = FileWholeNumberProblem(text, lo, hi, v); !why.isEmpty()) {
        item.RefuseFileValue(key, field, text, why);
        return std::nullopt;
    }
    return v;
}

QString AsReadText(const TCalcItem& item, const QString& key, const QString& value)
{
    const TCalcItem::RefusedValue* r = item.RefusedValueOf(key);
    return r ? r->text : value;
}

void NoteCalculationError(TCalcItem& item, const QString& what)
{
    item.NoteUnreadInput(QStringLiteral("Calculation"),
                         QStringLiteral("stopped with an error (") + what + QStringLiteral(")"));
    item.SetEdited(false);
}

namespace
{

// Long lines are named by their start; each line read with an error is kept apart by its key.
QString LineShownInNotice(const QString& line)
{
    constexpr qsizetype kShown = 60;
    return line.size() > kShown ? line.left(kShown) + QStringLiteral("...") : line;
}

std::array<LineReadErrorHandler, kItemTypeCount>& LineReadErrorHandlers()
{
    static std::array<LineReadErrorHandler, kItemTypeCount> handlers{};
    return handlers;
}

} // namespace

void NoteLineReadError(TCalcItem& item, const QString& line, const QString& what)
{
    // The read's "Project read with errors" notice names the item and the line: no second one.
    item.RefuseFileValue(QStringLiteral("line:") + line, QStringLiteral("line"), LineShownInNotice(line),
                         QStringLiteral("could not be read (") + what + QLatin1Char(')'), false);
}

void SetLineReadErrorHandler(int kind, LineReadErrorHandler handler)
{
    if (kind >= 0 && kind < kItemTypeCount)
        LineReadErrorHandlers()[static_cast<std::size_t>(kind)] = handler;
}

bool NoteItemLineReadError(TBaseItem& item, const QString& line, const QString& what)
{
    if (auto* calc = dynamic_cast<TCalcItem*>(&item)) {
        NoteLineReadError(*calc, line, what);
        return true;
    }
    const int kind = static_cast<int>(item.What());
    if (kind < 0 || kind >= kItemTypeCount)
        return false;
    const LineReadErrorHandler handler = LineReadErrorHandlers()[static_cast<std::size_t>(kind)];
    if (!handler)
        return false;
    handler(item, QStringLiteral("line:") + line, LineShownInNotice(line),
            QStringLiteral("could not be read (") + what + QLatin1Char(')'));
    return true;
}

} // namespace vt
