#include "shell/ViewerText.h"

#include "core/Markup.h"

namespace vt
{

QString ViewerPlainText(const QString& line)
{
    // The report reducer (core/PlainText.h, MarkupToPlainText) cannot be linked beside the project
    // library yet: both define HasMarkupCode. Until they agree, the view pane's reduction stands
    // in; it differs only in "<d>" for digits other than 2 and 3 ("d" instead of "^d") and in
    // also dropping the prefix of a line that begins with U+000C.
    return ViewPanePlainText(line);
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
