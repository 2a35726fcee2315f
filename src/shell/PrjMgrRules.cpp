#include "shell/PrjMgrRules.h"

#include "core/TextUtils.h"

#include <QStringList>

namespace vt
{

PrjMgrButtonState PrjMgrButtons(int lineCount, int selection)
{
    PrjMgrButtonState s;
    s.copy = s.cut = lineCount > 0;
    const bool valid = PrjMgrValidRow(selection, lineCount);
    s.moveUp = lineCount >= 2 && valid && selection > 0;
    s.moveDown = lineCount >= 2 && valid && selection < lineCount - 1;
    return s;
}

int PrjMgrRowAfterRebuild(int wanted, int current, int lineCount)
{
    if (lineCount <= 0)
        return -1;
    int next = wanted;
    while (next >= lineCount)
        --next;
    if (next >= 0)
        return next;
    return PrjMgrValidRow(current, lineCount) ? current : 0;
}

QString PrjMgrPasteHint(const QString& clipboardName)
{
    const QString name = clipboardName.trimmed();
    if (name.isEmpty())
        return {};
    return QStringLiteral("Adds a copy of '") + ShowControlChars(name) + QStringLiteral("' to project");
}

QString PrjInfoHint(const std::array<PrjField, 4>& fields)
{
    QStringList lines;
    for (const PrjField& f : fields) {
        if (!f.value.isEmpty())
            lines << ShowControlChars(f.name) + QStringLiteral(": ") + ShowControlChars(f.value);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('|') + lines.join(QStringLiteral("; "));
}

QString PrjMgrButtonPanelHint(bool collapsed)
{
    return collapsed ? QStringLiteral("Show buttons") : QStringLiteral("Hide buttons");
}

QString PrjMgrButtonPanelCaption(bool collapsed)
{
    return QStringLiteral("<span style=\"font-family:'Tahoma'; font-size:8pt; color:%1\">%2</span>")
        .arg(collapsed ? QStringLiteral("#ff0000") : QStringLiteral("#000080"),
             PrjMgrButtonPanelHint(collapsed));
}

} // namespace vt
