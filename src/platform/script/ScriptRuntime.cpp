#include "platform/script/ScriptRuntime.h"

#include "platform/script/ScriptRuntimeInternal.h"

#include <QRandomGenerator>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vt::script::rt
{

RuntimeError::RuntimeError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString RuntimeError::message() const
{
    return QString::fromStdString(what());
}

namespace detail
{

void Fail(const QString& message)
{
    throw RuntimeError(message);
}

Decimal ToDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0)
        return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr); // "d.ddddddddddddddde[+-]XX"
    const auto ePos = sci.find('e');
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.')
            d.digits += sci[i];
    const char* expBegin = sci.c_str() + ePos + 1;
    if (*expBegin == '+')
        ++expBegin;
    int exp10 = 0;
    std::from_chars(expBegin, sci.c_str() + sci.size(), exp10);
    d.exponent = exp10 + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

void RoundDigits(Decimal& d, int keep)
{
    if (d.isZero() || keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    std::string n = d.digits.substr(0, static_cast<std::size_t>(keep));
    if (up) {
        int i = static_cast<int>(n.size()) - 1;
        while (i >= 0 && n[static_cast<std::size_t>(i)] == '9') {
            n[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            n.insert(n.begin(), '1');
            ++d.exponent;
        } else {
            ++n[static_cast<std::size_t>(i)];
        }
    }
    while (!n.empty() && n.back() == '0')
        n.pop_back();
    d.digits = n;
}

void RoundDecimals(Decimal& d, int decimals)
{
    RoundDigits(d, d.exponent + decimals);
}

char DigitAt(const Decimal& d, int i)
{
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

QString NonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return {};
}

std::string IntegerDigits(const Decimal& d)
{
    std::string s;
    if (d.isZero())
        return s;
    for (int i = 0; i < d.exponent; ++i)
        s += DigitAt(d, i);
    return s;
}

std::string FractionDigits(const Decimal& d, int decimals)
{
    std::string s;
    for (int i = 0; i < decimals; ++i)
        s += d.isZero() ? '0' : DigitAt(d, d.exponent + i);
    return s;
}

std::string GroupThousands(const std::string& digits)
{
    std::string r;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r += ',';
        r += digits[i];
    }
    return r;
}

namespace
{

QString ExponentPart(int exponent, int expDigits, bool plusSign)
{
    QString s = QStringLiteral("E");
    if (exponent < 0)
        s += QLatin1Char('-');
    else if (plusSign)
        s += QLatin1Char('+');
    s += QString::number(std::abs(exponent)).rightJustified(expDigits, QLatin1Char('0'));
    return s;
}

QString Signed(const Decimal& d, const std::string& body)
{
    const QString text = QString::fromLatin1(body.data(), static_cast<qsizetype>(body.size()));
    return d.negative && !d.isZero() ? QLatin1Char('-') + text : text;
}

} // namespace

QString GeneralText(double value, int precision, int expDigits)
{
    if (QString t = NonFiniteText(value); !t.isEmpty())
        return t;
    precision = std::clamp(precision, 1, 15);
    expDigits = std::clamp(expDigits, 0, 4);
    Decimal d = ToDecimal(value);
    RoundDigits(d, precision);
    if (d.isZero())
        return QStringLiteral("0");
    std::string body;
    if (d.exponent > precision || d.exponent < -3) {
        body += d.digits[0];
        if (d.digits.size() > 1)
            body += '.' + d.digits.substr(1);
        return Signed(d, body) + ExponentPart(d.exponent - 1, expDigits, false);
    }
    if (d.exponent <= 0) {
        body = "0." + std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    } else {
        body = IntegerDigits(d);
        if (static_cast<int>(d.digits.size()) > d.exponent)
            body += '.' + d.digits.substr(static_cast<std::size_t>(d.exponent));
    }
    return Signed(d, body);
}

QString ExponentText(double value, int precision, int expDigits)
{
    if (QString t = NonFiniteText(value); !t.isEmpty())
        return t;
    precision = std::clamp(precision, 1, 15);
    expDigits = std::clamp(expDigits, 0, 4);
    Decimal d = ToDecimal(value);
    RoundDigits(d, precision);
    std::string body(1, DigitAt(d, 0));
    if (precision > 1) {
        body += '.';
        for (int i = 1; i < precision; ++i)
            body += DigitAt(d, i);
    }
    return Signed(d, body) + ExponentPart(d.isZero() ? 0 : d.exponent - 1, expDigits, true);
}

QString FixedText(double value, int precision, int decimals, bool thousands)
{
    if (QString t = NonFiniteText(value); !t.isEmpty())
        return t;
    precision = std::clamp(precision, 1, 15);
    decimals = std::clamp(decimals, 0, 18);
    Decimal d = ToDecimal(value);
    if (d.exponent > precision)
        return GeneralText(value, precision, 0);
    RoundDigits(d, std::min(precision, d.exponent + decimals));
    std::string integer = IntegerDigits(d);
    if (integer.empty())
        integer = "0";
    std::string body = thousands ? GroupThousands(integer) : integer;
    if (decimals > 0)
        body += '.' + FractionDigits(d, decimals);
    return Signed(d, body);
}

} // namespace detail

using namespace detail;

// --- numbers ---

namespace
{

constexpr double kTwo63 = 9223372036854775808.0;

qint64 ToInt64(double rounded)
{
    if (!(rounded >= -kTwo63 && rounded < kTwo63))
        Fail(QStringLiteral("Invalid floating point operation"));
    return static_cast<qint64>(rounded);
}

bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

} // namespace

qint64 Round(double value)
{
    // nearbyint under the default rounding mode rounds half-way values to the even neighbour.
    return ToInt64(std::nearbyint(value));
}

qint64 Trunc(double value)
{
    return ToInt64(std::trunc(value));
}

double Int(double value)
{
    return std::trunc(value);
}

double Frac(double value)
{
    return value - std::trunc(value);
}

QString IntToHex(qint64 value, int digits)
{
    const QString hex = QString::number(static_cast<quint64>(value), 16).toUpper();
    return hex.rightJustified(std::clamp(digits, 0, 32), QLatin1Char('0'));
}

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

qint64 StrToInt(const QString& text)
{
    const auto invalid = [&text]() { Fail(QStringLiteral("'%1' is not a valid integer value").arg(text)); };
    const QString t = Trim(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    int base = 10;
    if (i < t.size() && t[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == QLatin1Char('0') &&
               (t[i + 1] == QLatin1Char('x') || t[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i >= t.size())
        invalid();
    const QString digits = t.mid(i);
    for (const QChar c : digits)
        if (!(c.isDigit() && c.unicode() < 128) &&
            !(base == 16 && QStringLiteral("abcdefABCDEF").contains(c)))
            invalid();
    bool ok = false;
    const quint64 magnitude = digits.toULongLong(&ok, base);
    if (!ok)
        invalid();
    if (base == 16 && !negative)
        return static_cast<qint64>(magnitude); // "$FFFFFFFFFFFFFFFF" is -1, as in Pascal
    const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    if (magnitude > limit)
        invalid();
    return negative ? static_cast<qint64>(0 - magnitude) : static_cast<qint64>(magnitude);
}

qint64 StrToIntDef(const QString& text, qint64 fallback)
{
    try {
        return StrToInt(text);
    } catch (const RuntimeError&) {
        return fallback;
    }
}

double StrToFloat(const QString& text)
{
    const auto invalid = [&text]() {
        Fail(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    };
    const QString t = Trim(text);
    // sign, digits with at most one ".", at least one digit, then an optional exponent.
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    int mantissaDigits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++mantissaDigits;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            break;
    }
    if (mantissaDigits == 0)
        invalid();
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            ++i;
        int expDigits = 0;
        for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i)
            ++expDigits;
        if (expDigits == 0)
            invalid();
    }
    if (i != t.size())
        invalid();
    std::string ascii = t.toStdString();
    if (!ascii.empty() && ascii[0] == '+')
        ascii.erase(0, 1);
    double v = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars reports both overflow and underflow; an underflow reads as zero.
        const auto e = ascii.find_first_of("eE");
        const bool tinyExponent = e != std::string::npos && ascii.find('-', e) != std::string::npos;
        if (!tinyExponent)
            invalid();
        return 0.0;
    }
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size())
        invalid();
    return v;
}

QString FloatToStr(double value)
{
    return GeneralText(value, 15, 0);
}

// --- text ---

QString Trim(const QString& s)
{
    return TrimRight(TrimLeft(s));
}

QString TrimLeft(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && IsBlank(s[b]))
        ++b;
    return s.mid(b);
}

QString TrimRight(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && IsBlank(s[e - 1]))
        --e;
    return s.left(e);
}

QString UpperCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

QString LowerCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return r;
}

int Pos(const QString& sub, const QString& s)
{
    if (sub.isEmpty())
        return 0;
    return static_cast<int>(s.indexOf(sub)) + 1;
}

QString Copy(const QString& s, qint64 index, qint64 count)
{
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return {};
    count = std::min<qint64>(count, s.size() - index + 1);
    return s.mid(index - 1, count);
}

void Delete(QString& s, qint64 index, qint64 count)
{
    if (index < 1 || index > s.size() || count <= 0)
        return;
    count = std::min<qint64>(count, s.size() - index + 1);
    s.remove(index - 1, count);
}

void Insert(const QString& source, QString& dest, qint64 index)
{
    index = std::clamp<qint64>(index, 1, dest.size() + 1);
    dest.insert(index - 1, source);
}

// --- random numbers ---

double Random()
{
    return QRandomGenerator::global()->generateDouble();
}

qint64 Random(qint64 range)
{
    if (range <= 0)
        return 0;
    return static_cast<qint64>(QRandomGenerator::global()->bounded(static_cast<quint64>(range)));
}

} // namespace vt::script::rt
