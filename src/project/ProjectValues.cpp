#include "project/ProjectValues.h"

#include "core/Clock.h"
#include "core/NumberLocale.h"
#include "project/ItemTypes.h"

#include <array>
#include <cmath>
#include <limits>

namespace vt
{

namespace
{

constexpr std::array<const char*, 12> kEnglishMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

InitialsReader& initialsReader()
{
    static InitialsReader reader;
    return reader;
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString ProgramBuildText()
{
    return QStringLiteral("7.0.0");
}

QString PrjValueText(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    qsizetype k = eq + 1;
    while (k < line.size() && line.at(k) == QLatin1Char(' '))
        ++k;
    return line.mid(k);
}

QChar PrjValueChar(const QString& line)
{
    const QString v = PrjValueText(line);
    if (v.isEmpty())
        return QChar(0);
    const QChar c = v.at(0);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(c.unicode() - 32);
    return c;
}

int PrjValueInt(const QString& line)
{
    const QString t = PrjValueText(line).trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return 0;
    if (!IsDigit(t.at(0)) && t.at(0) != QLatin1Char('-'))
        return 0;
    const QChar thousands = CurrentNumberLocale().thousandSeparator;
    const bool negative = t.at(0) == QLatin1Char('-');
    long long value = 0;
    for (qsizetype k = negative ? 1 : 0; k < t.size(); ++k) {
        const QChar c = t.at(k);
        if (c == thousands && c != QLatin1Char('-'))
            continue;
        if (!IsDigit(c))
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

float PrjValueFloat(const QString& line)
{
    QString t = PrjValueText(line).trimmed();
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    if (t.isEmpty() || t == QLatin1String("-"))
        return 0;
    if (!IsDigit(t.at(0)) && t.at(0) != QLatin1Char('-'))
        return 0;
    const bool negative = t.at(0) == QLatin1Char('-');
    const QChar thousands = CurrentNumberLocale().thousandSeparator;
    double value = 0;
    double scale = 0; // 0 while in the integer part
    for (qsizetype k = negative ? 1 : 0; k < t.size(); ++k) {
        const QChar c = t.at(k);
        if (c == QLatin1Char('.')) {
            if (scale > 0)
                break;
            scale = 1;
            continue;
        }
        if (c == thousands)
            continue;
        if (!IsDigit(c))
            break;
        const int d = c.unicode() - u'0';
        if (scale == 0) {
            value = value * 10 + d;
        } else {
            scale /= 10;
            value += d * scale;
        }
    }
    if (!std::isfinite(value))
        value = 0;
    return static_cast<float>(negative ? -value : value);
}

QString PrjEscapeText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(';'), QLatin1Char('`'));
    return t;
}

QString PrjUnescapeText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('`'), QLatin1Char(';'));
    return t;
}

QString PrjValueFreeText(const QString& line)
{
    return PrjUnescapeText(PrjValueText(line));
}

QString PrjEscapeField(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(';'), QChar(0x00AC));
    return t;
}

QString PrjUnescapeField(const QString& text)
{
    QString t = text;
    t.replace(QChar(0x00AC), QLatin1Char(';'));
    return t;
}

bool IsHeaderCode(char16_t code)
{
    return !FileKindOfHeader(code).isNull();
}

QChar FileKindOfHeader(char16_t code)
{
    switch (code) {
    case 23:
    case 240:
    case 241:
    case 242:
    case 244:
    case 245:
    case 247:
    case 250:
        return QLatin1Char('S');
    case 24:
    case 161:
    case 236:
    case 237:
    case 238:
    case 243:
    case 246:
    case 248:
    case 251:
    case 252:
        return QLatin1Char('P');
    default:
        return QChar(0);
    }
}

QString VersionTagOfHeader(char16_t code)
{
    const char* tag = "[unknown]";
    switch (code) {
    case 23: tag = "[Quorvanex 7]"; break;
    case 24: tag = "[Vantrose 7]"; break;
    case 236: tag = "[VT2]"; break;
    case 237: tag = "[VT4]"; break;
    case 238: tag = "[VT5]"; break;
    case 240: tag = "[QX2]"; break;
    case 241: tag = "[QX3]"; break;
    case 242: tag = "[QX4]"; break;
    case 243: tag = "[VT5.1]"; break;
    case 244: tag = "[QX4.25]"; break;
    case 245: tag = "[QX4.3]"; break;
    case 246: tag = "[VT5.10e]"; break;
    case 247: tag = "[QX4.4]"; break;
    case 248: tag = "[VT5.2]"; break;
    case 249: tag = "[QX6USA]"; break;
    case 250: tag = "[QX4.53]"; break;
    case 251: tag = "[VT5.33]"; break;
    case 252: tag = "[VT5.42]"; break;
    default: break;
    }
    return QString::fromLatin1(tag);
}

QString FileDateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QString::number(date.day()) + QLatin1Char(' ') +
           QLatin1String(kEnglishMonths[static_cast<std::size_t>(date.month() - 1)]) + QLatin1Char(' ') +
           QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
}

QString FileTodayText()
{
    return FileDateText(CurrentClock().now().date());
}

QString FileTimeHMS()
{
    return CurrentClock().now().time().toString(QStringLiteral("HHmmss"));
}

QString TimeTextAmPm(const QTime& time)
{
    const int h = time.hour();
    const QString ms = QStringLiteral(":%1:%2")
                           .arg(time.minute(), 2, 10, QLatin1Char('0'))
                           .arg(time.second(), 2, 10, QLatin1Char('0'));
    if (h <= 12)
        return QString::number(h) + ms + (h == 12 ? QStringLiteral(" p.m.") : QStringLiteral(" a.m."));
    return QString::number(h - 12).rightJustified(2, QLatin1Char(' ')) + ms + QStringLiteral(" p.m.");
}

int MonthFromFileName(const QString& text)
{
    const QString key = text.left(3);
    for (int i = 0; i < 12; ++i)
        if (key == QLatin1String(kEnglishMonths[static_cast<std::size_t>(i)]))
            return i + 1;
    int month = 0;
    const auto& names = CurrentNumberLocale().shortMonthNames;
    for (int i = 0; i < 12; ++i)
        if (!names[static_cast<std::size_t>(i)].isEmpty() && names[static_cast<std::size_t>(i)].left(3) == key)
            month = i + 1;
    return month;
}

void SetUserInitialsReader(InitialsReader reader)
{
    initialsReader() = std::move(reader);
}

QString CurrentUserInitials()
{
    const auto& reader = initialsReader();
    return reader ? reader() : QString();
}

QString ProjectFieldLabel(int n)
{
    if (n < 1 || n > 4)
        return {};
    return TextSetting(4272 + n);
}

} // namespace vt
