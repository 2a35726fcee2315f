#include "core/ViewerText.h"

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

} // namespace vt
