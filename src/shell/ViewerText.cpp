#include "shell/ViewerText.h"

#include "core/Markup.h"
#include "core/PlainText.h"

namespace vt
{

QString ViewerPlainText(const QString& line)
{
    return MarkupToPlainText(line);
}

int VisibleLength(const QString& line)
{
    int n = 0;
    for (const MarkupToken& t : TokenizeMarkup(line, MarkupDialect::Viewer)) {
        if (!t.isCode)
            n += static_cast<int>(t.text.size());
    }
    return n;
}

QStringList SplitFileLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace vt
