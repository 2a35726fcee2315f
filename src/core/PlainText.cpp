#include "core/PlainText.h"

#include "core/TextUtils.h"

namespace vt
{

namespace
{

const QString& codeSet()
{
    static const QString set =
        QStringLiteral("-neshr!@123456789cOoUuBbIi/\\<>\u00AC*]}`#$\u2013'\u00A8g\u00BD");
    return set;
}

// True when a code starts at index i (0-based) of s.
bool codeAt(const QString& s, qsizetype i)
{
    return i >= 0 && i + 2 < s.size() && s[i] == QLatin1Char('<') && s[i + 2] == QLatin1Char('>') &&
           IsMarkupCodeChar(s[i + 1]);
}

qsizetype firstCodeIndex(const QString& s)
{
    for (qsizetype i = 0; i + 2 < s.size(); ++i)
        if (codeAt(s, i))
            return i;
    return -1;
}

constexpr QChar kPrefixChar = QChar(0x1F);
constexpr QChar kCodedTabChar = QChar(0x20AC);

} // namespace

bool IsMarkupCodeChar(QChar c)
{
    return codeSet().contains(c);
}

QString MarkupToPlainText(const QString& line)
{
    if (line.isEmpty())
        return {};
    QString s = line;
    if (s.front() == kPrefixChar)
        s.remove(0, 2);
    else if (s.front() == kCodedTabChar || IsBangNumber(s))
        return {}; // tab-stop lines show nothing
    if (s.size() <= 2)
        return s;

    s.replace(QLatin1String("<2>"), QStringLiteral("\u00B2"));
    s.replace(QLatin1String("<3>"), QStringLiteral("\u00B3"));
    for (char d = '0'; d <= '9'; ++d) {
        const QString code = QStringLiteral("<") + QLatin1Char(d) + QLatin1Char('>');
        if (s.contains(code))
            s.replace(code, QStringLiteral("^") + QLatin1Char(d));
    }

    // A "<P>" hides the text after it up to the next code-like "<".
    const qsizetype p = s.indexOf(QLatin1String("<P>"));
    if (p >= 0) {
        const qsizetype next = s.indexOf(QLatin1Char('<'), p + 3);
        if (next >= 0)
            s.remove(p, next - p);
    }

    s.replace(QLatin1String("<!>"), QStringLiteral(" "));

    // Remaining codes go, each start position tested from the end in the text as changed so far.
    for (qsizetype i = s.size() - 3; i >= 0; --i) {
        if (codeAt(s, i))
            s.remove(i, 3);
    }
    return s;
}

bool HasMarkupCode(const QString& s)
{
    return firstCodeIndex(s) >= 0;
}

bool LinesHaveMarkupCode(const QStringList& lines)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (HasMarkupCode(lines[i]))
            return true;
    return false;
}

int MarkupCodePos(const QString& s)
{
    return static_cast<int>(firstCodeIndex(s)) + 1;
}

QChar MarkupCodeChar(const QString& s)
{
    const qsizetype i = firstCodeIndex(s);
    return i < 0 ? QChar(0) : s[i + 1];
}

} // namespace vt
