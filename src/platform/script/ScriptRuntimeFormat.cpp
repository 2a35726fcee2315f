// FloatToStrF, FormatFloat and Format of the script library.

#include "platform/script/ScriptRuntime.h"

#include "platform/script/ScriptRuntimeInternal.h"

#include <algorithm>
#include <cmath>

namespace vt::script::rt
{

using namespace detail;

namespace
{

// The currency format of a UK installation: "£" before the number, "-" before that.
QString CurrencyText(double value, int precision, int decimals)
{
    QString n = FixedText(value, precision, decimals, true);
    if (!NonFiniteText(value).isEmpty())
        return n;
    const QString sign = QStringLiteral("\u00A3");
    if (n.startsWith(QLatin1Char('-')))
        return QLatin1Char('-') + sign + n.mid(1);
    return sign + n;
}

// ---- FormatFloat ----

// One ";"-separated section of a FormatFloat mask.
struct MaskItem {
    enum class Kind { IntDigit, FracDigit, Point, Exponent, Literal };
    explicit MaskItem(Kind k, QChar c = QChar(), const QString& t = QString())
        : kind(k), placeholder(c), text(t)
    {
    }
    Kind kind = Kind::Literal;
    QChar placeholder; // '0' or '#'
    QString text;      // a literal's text
    bool expPlus = false;
    int expDigits = 0;
};

struct Mask {
    std::vector<MaskItem> items;
    int intDigits = 0;       // placeholders before the point
    int intRequired = 0;     // of them, from the first "0" on
    int fracDigits = 0;      // placeholders after the point
    int fracRequired = 0;    // up to the last "0" after the point
    bool thousands = false;  // a "," before the point
    bool scientific = false; // "E+" or "E-"
};

QStringList SplitSections(const QString& mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

Mask ParseMask(const QString& section)
{
    Mask m;
    bool afterPoint = false;
    int firstIntZero = -1;
    const auto literal = [&m](const QString& text) {
        if (!m.items.empty() && m.items.back().kind == MaskItem::Kind::Literal)
            m.items.back().text += text;
        else
            m.items.emplace_back(MaskItem::Kind::Literal, QChar(), text);
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            literal(section.mid(i + 1, stop - i - 1));
            i = stop;
        } else if ((c == QLatin1Char('0') || c == QLatin1Char('#')) && !m.scientific) {
            if (afterPoint) {
                ++m.fracDigits;
                if (c == QLatin1Char('0'))
                    m.fracRequired = m.fracDigits;
                m.items.emplace_back(MaskItem::Kind::FracDigit, c);
            } else {
                if (c == QLatin1Char('0') && firstIntZero < 0)
                    firstIntZero = m.intDigits;
                ++m.intDigits;
                m.items.emplace_back(MaskItem::Kind::IntDigit, c);
            }
        } else if (c == QLatin1Char('.') && !afterPoint && !m.scientific) {
            afterPoint = true;
            m.items.emplace_back(MaskItem::Kind::Point);
        } else if (c == QLatin1Char(',') && !afterPoint && !m.scientific) {
            m.thousands = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && !m.scientific &&
                   i + 1 < section.size() &&
                   (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            MaskItem e(MaskItem::Kind::Exponent, c);
            e.expPlus = section[i + 1] == QLatin1Char('+');
            i += 2;
            while (i < section.size() && section[i] == QLatin1Char('0') && e.expDigits < 4) {
                ++e.expDigits;
                ++i;
            }
            --i;
            m.scientific = true;
            m.items.push_back(e);
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            // A second point, or a separator after the point, is no placeholder: dropped.
        } else {
            literal(QString(c));
        }
    }
    m.intRequired = firstIntZero < 0 ? 0 : m.intDigits - firstIntZero;
    return m;
}

// The value's digits as the mask places them (no sign).
QString ApplyMask(const Mask& m, const Decimal& rounded, int exponent)
{
    std::string integer;
    std::string fraction;
    if (m.scientific) {
        const int intCount = std::max(m.intDigits, 1);
        for (int i = 0; i < intCount; ++i)
            integer += DigitAt(rounded, i);
        for (int i = 0; i < m.fracDigits; ++i)
            fraction += DigitAt(rounded, intCount + i);
        integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    } else {
        integer = IntegerDigits(rounded);
        fraction = FractionDigits(rounded, m.fracDigits);
    }
    if (static_cast<int>(integer.size()) < m.intRequired)
        integer.insert(0, static_cast<std::size_t>(m.intRequired) - integer.size(), '0');
    while (static_cast<int>(fraction.size()) > m.fracRequired && fraction.back() == '0')
        fraction.pop_back();

    QString out;
    const int n = static_cast<int>(integer.size());
    const auto emitDigit = [&](int idx) {
        out += QLatin1Char(integer[static_cast<std::size_t>(idx)]);
        const int fromRight = n - 1 - idx;
        if (m.thousands && !m.scientific && fromRight > 0 && fromRight % 3 == 0)
            out += QLatin1Char(',');
    };
    int intSeen = 0;
    int fracSeen = 0;
    for (const MaskItem& item : m.items) {
        switch (item.kind) {
        case MaskItem::Kind::IntDigit: {
            const int fromRight = m.intDigits - 1 - intSeen;
            if (intSeen == 0)
                for (int idx = 0; idx < n - fromRight - 1; ++idx)
                    emitDigit(idx);
            const int idx = n - 1 - fromRight;
            if (idx >= 0)
                emitDigit(idx);
            ++intSeen;
            break;
        }
        case MaskItem::Kind::FracDigit:
            if (fracSeen < static_cast<int>(fraction.size()))
                out += QLatin1Char(fraction[static_cast<std::size_t>(fracSeen)]);
            ++fracSeen;
            break;
        case MaskItem::Kind::Point:
            if (!fraction.empty())
                out += QLatin1Char('.');
            break;
        case MaskItem::Kind::Exponent:
            if (m.intDigits == 0 && intSeen == 0) {
                for (int idx = 0; idx < n; ++idx)
                    emitDigit(idx);
                intSeen = 1;
            }
            out += item.placeholder;
            if (exponent < 0)
                out += QLatin1Char('-');
            else if (item.expPlus)
                out += QLatin1Char('+');
            out += QString::number(std::abs(exponent)).rightJustified(item.expDigits, QLatin1Char('0'));
            break;
        case MaskItem::Kind::Literal:
            out += item.text;
            break;
        }
    }
    return out;
}

// Rounds the value as the mask asks; `exponent` is the scientific exponent.
Decimal RoundForMask(const Mask& m, double value, int& exponent)
{
    Decimal d = ToDecimal(value);
    exponent = 0;
    if (m.scientific) {
        const int intCount = std::max(m.intDigits, 1);
        RoundDigits(d, intCount + m.fracDigits);
        if (!d.isZero())
            exponent = d.exponent - intCount;
    } else {
        RoundDecimals(d, m.fracDigits);
    }
    return d;
}

} // namespace

QString FloatToStrF(double value, FloatFormat format, int precision, int digits)
{
    switch (format) {
    case FloatFormat::General:
        return GeneralText(value, precision, digits);
    case FloatFormat::Exponent:
        return ExponentText(value, precision, digits);
    case FloatFormat::Fixed:
        return FixedText(value, precision, digits, false);
    case FloatFormat::Number:
        return FixedText(value, precision, digits, true);
    case FloatFormat::Currency:
        return CurrencyText(value, precision, digits);
    }
    return {};
}

QString FormatFloat(const QString& mask, double value)
{
    if (QString t = NonFiniteText(value); !t.isEmpty())
        return t;
    const QStringList sections = SplitSections(mask);
    const auto section = [&sections](int i) -> QString {
        return i < sections.size() && !sections[i].isEmpty() ? sections[i] : sections[0];
    };
    QString chosen = section(0);
    bool ownSign = false; // the negative section writes no minus sign
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        chosen = sections[1];
        ownSign = true;
    }
    if (chosen.isEmpty())
        return FloatToStr(value);

    Mask m = ParseMask(chosen);
    int exponent = 0;
    Decimal d = RoundForMask(m, value, exponent);
    if (d.isZero() && sections.size() > 2 && !sections[2].isEmpty()) {
        m = ParseMask(sections[2]);
        d = RoundForMask(m, 0.0, exponent);
        return ApplyMask(m, d, exponent);
    }
    QString out = ApplyMask(m, d, exponent);
    if (value < 0 && !ownSign && !d.isZero())
        out.prepend(QLatin1Char('-'));
    return out;
}

// ---- Format ----

namespace
{

[[noreturn]] void BadFormat(const QString& fmt)
{
    Fail(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
}

bool IsNumber(const FormatArg& a)
{
    return a.kind == FormatArg::Kind::Integer || a.kind == FormatArg::Kind::Float;
}

} // namespace

QString Format(const QString& fmt, const std::vector<FormatArg>& args)
{
    QString out;
    std::size_t next = 0;
    const auto take = [&]() -> const FormatArg& {
        if (next >= args.size())
            Fail(QStringLiteral("No argument for format '%1'").arg(fmt));
        return args[next++];
    };
    const qsizetype n = fmt.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = fmt[i];
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i < n && fmt[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // A number or "*" (from the arguments); -1 when absent.
        const auto number = [&]() -> qint64 {
            if (i < n && fmt[i] == QLatin1Char('*')) {
                ++i;
                const FormatArg& a = take();
                if (a.kind != FormatArg::Kind::Integer)
                    BadFormat(fmt);
                return a.i;
            }
            qint64 v = -1;
            while (i < n && fmt[i] >= QLatin1Char('0') && fmt[i] <= QLatin1Char('9')) {
                v = std::max<qint64>(v, 0) * 10 + (fmt[i].unicode() - '0');
                if (v > 1'000'000)
                    BadFormat(fmt);
                ++i;
            }
            return v;
        };
        qint64 first = number();
        if (i < n && fmt[i] == QLatin1Char(':')) {
            ++i;
            next = static_cast<std::size_t>(std::max<qint64>(first, 0));
            first = -1;
        }
        bool left = false;
        if (first < 0 && i < n && fmt[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        qint64 width = first >= 0 ? first : number();
        qint64 precision = -1;
        if (i < n && fmt[i] == QLatin1Char('.')) {
            ++i;
            precision = number();
            if (precision < 0)
                precision = 0;
        }
        if (i >= n)
            BadFormat(fmt);
        const QChar type = QChar(fmt[i].toLower());
        ++i;
        const FormatArg& a = take();
        QString text;
        switch (type.unicode()) {
        case 'd':
        case 'u':
        case 'x': {
            if (a.kind != FormatArg::Kind::Integer)
                BadFormat(fmt);
            QString digits;
            if (type == QLatin1Char('x'))
                digits = QString::number(static_cast<quint64>(a.i), 16).toUpper();
            else if (type == QLatin1Char('u'))
                digits = QString::number(static_cast<quint64>(a.i));
            else
                digits = QString::number(a.i < 0 ? 0 - static_cast<quint64>(a.i) : static_cast<quint64>(a.i));
            if (precision > digits.size())
                digits = digits.rightJustified(precision, QLatin1Char('0'));
            text = (type == QLatin1Char('d') && a.i < 0) ? QLatin1Char('-') + digits : digits;
            break;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            if (!IsNumber(a))
                BadFormat(fmt);
            const double v = a.kind == FormatArg::Kind::Float ? a.d : static_cast<double>(a.i);
            const int p = static_cast<int>(std::min<qint64>(precision, 18));
            if (type == QLatin1Char('e'))
                text = ExponentText(v, p < 0 ? 15 : p, 3);
            else if (type == QLatin1Char('g'))
                text = GeneralText(v, p < 0 ? 15 : p, 3);
            else if (type == QLatin1Char('f'))
                text = FixedText(v, 15, p < 0 ? 2 : p, false);
            else if (type == QLatin1Char('n'))
                text = FixedText(v, 15, p < 0 ? 2 : p, true);
            else
                text = CurrencyText(v, 15, p < 0 ? 2 : p);
            break;
        }
        case 'p':
            if (a.kind != FormatArg::Kind::Integer)
                BadFormat(fmt);
            text = IntToHex(a.i, 16);
            break;
        case 's':
            if (a.kind == FormatArg::Kind::String || a.kind == FormatArg::Kind::Char)
                text = a.s;
            else
                BadFormat(fmt);
            if (precision >= 0 && precision < text.size())
                text.truncate(precision);
            break;
        default:
            BadFormat(fmt);
        }
        if (width > text.size())
            text = left ? text.leftJustified(width) : text.rightJustified(width);
        out += text;
    }
    return out;
}

} // namespace vt::script::rt
