/*
 * Converts between the text of project-file lines and the values behind them, and supplies fixed
 * texts, header tags and dates that the project writer puts in a file. The lenient readers cut the
 * value out of a whole line and fall back to 0, while the strict ones take a value already cut,
 * pass it through one shared syntax check and answer nullopt. Escaping and unescaping come in
 * pairs that must use the same mark. The one piece of state is the initials reader, which has to
 * be installed before a save that is to carry initials.
 */
#include "project/ProjectValues.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/FileTextChars.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "project/ItemTypes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vt
{

namespace
{

// The reader lives inside the function, so it is constructed on first use, even when that comes
// from another file's static initialisation.
InitialsReader& initialsReader()
{
    static InitialsReader reader;
    return reader;
}

} // namespace

QString ProgramBuildText()
{
    return QStringLiteral("7.0.0");
}

QString PrjValueText(const QString& line)
{
    // The first "=" ends the key, so a value may hold more of them: "jl [x]=  a=b" gives "a=b".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    // Only spaces are skipped here; a leading tab and trailing blanks stay in the value.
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
    // Plain ASCII arithmetic, the same under every locale: "n" (110) becomes "N" (78), while an
    // accented letter comes back unchanged.
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(c.unicode() - 32);
    return c;
}

int PrjValueInt(const QString& line)
{
    const int v = ParseIntStr(PrjValueText(line));
    // The limits themselves are accepted: 1000000 is kept, 1000001 becomes 0.
    return v >= -kMaxFileInt && v <= kMaxFileInt ? v : 0;
}

float PrjValueFloat(const QString& line)
{
    // Parsed as a double and narrowed only after the range test. NaN needs the isfinite test,
    // since comparing it with the limit is false and would let it through.
    const double v = ParseDotFloatStr(PrjValueText(line));
    // Beyond the physical range (or the single-precision range) reads as 0, like a non-number.
    if (!std::isfinite(v) || std::fabs(v) > kMaxFileDecimal)
        return 0;
    return static_cast<float>(v);
}

namespace
{

// The ASCII text of a plain decimal number ("-"? digits ("." digits)?), blanks around it removed;
// empty when the text is anything else.
std::string PlainDecimal(const QString& value, bool allowFraction)
{
    const QString t = value.trimmed();
    std::string out;
    out.reserve(static_cast<std::size_t>(t.size()));
    int digits = 0;
    int afterPoint = -1; // digits after the ".", -1 before it
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        // A minus counts only as the first character after trimming, so "5-" and "--5" are
        // refused.
        if (c == u'-' && i == 0) {
            out += '-';
        } else if (c >= u'0' && c <= u'9') {
            out += static_cast<char>(c);
            ++digits;
            if (afterPoint >= 0)
                ++afterPoint;
        } else if (c == u'.' && allowFraction && afterPoint < 0 && digits > 0) {
            // A point needs a digit before it and no earlier point, so ".5" and "1.2.3" end in the
            // refusal below.
            out += '.';
            afterPoint = 0;
        } else {
            return {};
        }
    }
    // Refuses a lone "-" or empty text (no digits) and "5." (a point with nothing after it).
    if (digits == 0 || afterPoint == 0)
        return {};
    return out;
}

} // namespace

std::optional<double> PrjFileNumber(const QString& value)
{
    const std::string s = PlainDecimal(value, true);
    if (s.empty())
        return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // PlainDecimal checks only the form; a long run of digits can still exceed a double, and
    // from_chars reports that through ec.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    // Negative zero equals 0.0, so "-0" comes back as plain 0 and its sign cannot reappear in
    // later output.
    return v == 0.0 ? 0.0 : v;
}

std::optional<int> PrjFileInt(const QString& value)
{
    const std::string s = PlainDecimal(value, false);
    if (s.empty())
        return std::nullopt;
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Digits too many for an int fail through ec, leaving v at 0, so the range test alone would
    // accept them as zero.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < -kMaxFileInt || v > kMaxFileInt)
        return std::nullopt;
    return v;
}

QString PrjEscapeText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(';'), QChar(kFreeTextSemicolon));
    return t;
}

QString PrjUnescapeText(QString text)
{
    // Taken by value: a value just cut from its line is turned in place, with no second copy.
    text.replace(QChar(kFreeTextSemicolon), QLatin1Char(';'));
    return text;
}

QString PrjValueFreeText(const QString& line)
{
    return PrjUnescapeText(PrjValueText(line));
}

QString PrjValueNoteText(const QString& line)
{
    // Cuts the value itself because PrjValueText would drop the indent: "j/=  x" gives "  x".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : PrjUnescapeText(line.mid(eq + 1));
}

// Fields have their own mark, so a "`" typed in a project field survives a save and a read.
QString PrjEscapeField(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(';'), QChar(kFieldSemicolon));
    return t;
}

QString PrjUnescapeField(const QString& text)
{
    QString t = text;
    t.replace(QChar(kFieldSemicolon), QLatin1Char(';'));
    return t;
}

bool IsHeaderCode(char16_t code)
{
    return !FileKindOfHeader(code).isNull();
}

// IsHeaderCode relies on this switch, so adding a case here also makes the reader's header test
// accept that code.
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

QString FileTodayText()
{
    return TodayStr(CurrentClock(), NumberLocale::english());
}

int MonthFromFileName(const QString& text)
{
    const int english = MonthFromName(text, NumberLocale::english());
    // The locale is asked only when English gives 0, so a name known to both takes its English
    // month.
    return english != 0 ? english : MonthFromName(text, CurrentNumberLocale());
}

void SetUserInitialsReader(InitialsReader reader)
{
    initialsReader() = std::move(reader);
}

QString CurrentUserInitials()
{
    const auto& reader = initialsReader();
    // The reader is called afresh each time, so changed initials show at the next call; an empty
    // reader gives an empty text.
    return reader ? reader() : QString();
}

QString ProjectFieldLabel(int n)
{
    // Keeps other numbers from fetching an unrelated text setting; n = 1 maps to 4273.
    if (n < 1 || n > 4)
        return {};
    return TextSetting(4272 + n);
}

} // namespace vt
