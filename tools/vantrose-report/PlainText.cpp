#include "PlainText.h"

namespace vt
{

namespace
{

// The characters of the report markup codes "<c>".
const QString& CodeSet()
{
    static const QString set = QStringLiteral("-neshr!@123456789cOoUuBbIi/\\<>") + QChar(0x00AC) +
                               QStringLiteral("*]}`#$") + QChar(0x2013) + QStringLiteral("'") + QChar(0x00A8) +
                               QStringLiteral("g") + QChar(0x00BD);
    return set;
}

bool IsBangNumber(const QString& s)
{
    if (!s.startsWith(QLatin1Char('!')))
        return false;
    for (qsizetype k = 1; k < s.size(); ++k) {
        const QChar c = s.at(k);
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char(' ') && c != QLatin1Char(',') &&
            c != QLatin1Char('-'))
            return false;
    }
    return true;
}

} // namespace

QString ReportLinePlainText(const QString& line)
{
    if (line.isEmpty())
        return {};
    QString s = line;
    if (s.at(0) == QChar(31))
        s = s.mid(2);
    else if (s.at(0) == QChar(0x20AC) || IsBangNumber(s))
        return {};
    if (s.size() <= 2)
        return s;
    s.replace(QLatin1String("<2>"), QString(QChar(0x00B2)));
    s.replace(QLatin1String("<3>"), QString(QChar(0x00B3)));
    for (char d = '0'; d <= '9'; ++d)
        s.replace(QStringLiteral("<%1>").arg(QLatin1Char(d)), QStringLiteral("^%1").arg(QLatin1Char(d)));
    const qsizetype p = s.indexOf(QLatin1String("<P>"));
    if (p >= 0) {
        const qsizetype next = s.indexOf(QLatin1Char('<'), p + 3);
        if (next >= 0)
            s.remove(p, next - p);
    }
    s.replace(QLatin1String("<!>"), QLatin1String(" "));
    for (qsizetype k = s.size() - 3; k >= 0; --k)
        if (k + 2 < s.size() && s.at(k) == QLatin1Char('<') && s.at(k + 2) == QLatin1Char('>') &&
            CodeSet().contains(s.at(k + 1)))
            s.remove(k, 3);
    return s;
}

} // namespace vt
