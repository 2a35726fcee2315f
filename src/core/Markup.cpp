#include "core/Markup.h"

#include "core/TextUtils.h"

#include <QList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vt
{

namespace
{

// Reference set: "-neshr!@123456789cOoUuBbIi/\<>¬*]}`#$–'¨g½"
const QString& ViewerCodes()
{
    static const QString s = QStringLiteral("-neshr!@123456789cOoUuBbIi/\\<>") + QChar(0x00AC) +
                             QStringLiteral("*]}`#$") + QChar(0x2013) + QStringLiteral("'") + QChar(0x00A8) +
                             QStringLiteral("g") + QChar(0x00BD);
    return s;
}

// View pane set: "neshr!@23456789cOoUuBbIiP--/\<>¬*]}}`–'"
const QString& PaneCodes()
{
    static const QString s = QStringLiteral("neshr!@23456789cOoUuBbIiP--/\\<>") + QChar(0x00AC) +
                             QStringLiteral("*]}}`") + QChar(0x2013) + QStringLiteral("'");
    return s;
}

bool IsViewerHiddenChar(QChar c)
{
    return c.unicode() >= 0x15 && c.unicode() <= 0x19;
}
bool IsPaneHiddenChar(QChar c)
{
    return c.unicode() >= 0x10 && c.unicode() <= 0x17;
}

constexpr char16_t kEuro = 0x20AC;

} // namespace

QStringView MarkupCodeSet(MarkupDialect dialect)
{
    return dialect == MarkupDialect::Viewer ? QStringView(ViewerCodes()) : QStringView(PaneCodes());
}

bool IsMarkupCodeChar(QChar c, MarkupDialect dialect)
{
    return MarkupCodeSet(dialect).contains(c);
}

int MarkupMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t num = static_cast<std::int64_t>(a) * b;
    std::int64_t q = num / c;
    const std::int64_t r = num % c;
    // Half away from zero: compare twice the remainder with the divisor.
    if (2 * std::llabs(r) >= std::llabs(static_cast<std::int64_t>(c)))
        q += ((num < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(q);
}

int RoundPixel(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// --- Line kinds --------------------------------------------------------------------------------

MarkupLineKind ClassifyMarkupLine(const QString& line, MarkupDialect dialect)
{
    if (line.isEmpty())
        return MarkupLineKind::Empty;
    const QChar first = line.at(0);
    if (dialect == MarkupDialect::Viewer) {
        if (first == QLatin1Char('!') || first.unicode() == kEuro)
            return MarkupLineKind::TabStops;
        if (first == QLatin1Char('#'))
            return MarkupLineKind::Directive;
        if (line == QStringLiteral("<") + QChar(0x00BD) + QStringLiteral(">"))
            return MarkupLineKind::Half;
        if (first.unicode() == 0x1F)
            return line.size() == 2 ? MarkupLineKind::Empty : MarkupLineKind::Prefixed;
        if (IsViewerHiddenChar(first))
            return MarkupLineKind::Hidden;
        for (QChar c : line)
            if (IsViewerHiddenChar(c))
                return MarkupLineKind::Masked;
        return MarkupLineKind::Text;
    }
    // View pane.
    if (first == QLatin1Char('!'))
        return MarkupLineKind::TabStops;
    if (first == QLatin1Char('#'))
        return MarkupLineKind::Directive;
    if (first.unicode() == 0x1F || first.unicode() == 0x0C)
        return line.size() == 2 ? MarkupLineKind::Empty : MarkupLineKind::Prefixed;
    if (IsPaneHiddenChar(first))
        return MarkupLineKind::Hidden;
    return MarkupLineKind::Text;
}

QString StripLinePrefix(const QString& line)
{
    return line.mid(2);
}

bool IsPictureMarkChar(QChar c)
{
    const char16_t u = c.unicode();
    return u == 14 || u == 15 || (u >= 21 && u <= 25);
}

QString MarkupTextLine(const QString& text)
{
    if (text.isEmpty() || (ClassifyMarkupLine(text, MarkupDialect::Viewer) == MarkupLineKind::Text &&
                           !IsPictureMarkChar(text.front())))
        return text;
    return QString(QChar(0x1F)) + QChar(1) + text;
}

// --- Tab stops ---------------------------------------------------------------------------------

TabField TabFieldFromValue(int value)
{
    if (value > 1000)
        return {value - 1000, TTabAlign::TabCenter};
    if (value < 0)
        return {value == INT_MIN ? INT_MAX : -value, TTabAlign::TabRight};
    return {value, TTabAlign::TabLeft};
}

bool IsCodedTabLine(const QString& line)
{
    return !line.isEmpty() && line.at(0).unicode() == kEuro;
}

std::vector<int> DecimalTabValues(const QString& line, MarkupDialect dialect)
{
    std::vector<int> values;
    if (line.isEmpty() || line.at(0) != QLatin1Char('!'))
        return values;
    const QStringView body = QStringView(line).mid(1);
    for (QStringView field : body.split(QLatin1Char(','))) {
        QString f = field.toString();
        if (dialect == MarkupDialect::Viewer)
            f.remove(QLatin1Char(' '));
        else
            while (f.endsWith(QLatin1Char(' ')))
                f.chop(1);
        bool ok = false;
        const int v = f.toInt(&ok);
        values.push_back(ok ? v : 0);
    }
    return values;
}

std::vector<TabField> CodedTabFields(const QString& line)
{
    std::vector<TabField> fields;
    if (!IsCodedTabLine(line))
        return fields;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const int code = line.at(i).unicode();
        if (code >= 0x20 && code <= 0x7F)
            fields.push_back({code - 32, TTabAlign::TabLeft});
        else if (code > 0x80)
            fields.push_back({code - 128, TTabAlign::TabRight});
        else
            fields.push_back({0, TTabAlign::TabLeft});
    }
    return fields;
}

QString CodedTabLineToDecimal(const QString& line)
{
    QString out = QStringLiteral("!");
    bool first = true;
    for (const TabField& f : CodedTabFields(line)) {
        if (!first)
            out += QLatin1Char(',');
        first = false;
        out += QString::number(f.align == TTabAlign::TabRight ? -f.chars : f.chars);
    }
    return out;
}

TabLineResult ApplyTabStopLine(const QString& line, double charWidth, MarkupDialect dialect, TArrayTabs& tabs)
{
    TabLineResult result;
    std::vector<TabField> fields;
    if (IsCodedTabLine(line)) {
        if (dialect == MarkupDialect::ViewPane)
            return result; // the pane does not read the coded form
        fields = CodedTabFields(line);
    } else {
        // The pane counts a tab-stop line only from two characters on.
        if (dialect == MarkupDialect::ViewPane && line.size() < 2)
            return result;
        for (int v : DecimalTabValues(line, dialect))
            fields.push_back(TabFieldFromValue(v));
    }
    for (TTabInfo& t : tabs)
        t.TabX = 0;
    const std::size_t used = std::min<std::size_t>(fields.size(), kTabStopCount);
    for (std::size_t i = 0; i < used; ++i) {
        tabs[i].TabX = RoundPixel(fields[i].chars * charWidth);
        tabs[i].TabAlign = fields[i].align;
    }
    result.fieldsUsed = static_cast<int>(used);
    result.fieldsIgnored = static_cast<int>(fields.size() - used);
    if (used > 0)
        result.lastFieldChars = fields[used - 1].chars;
    return result;
}

void ApplyDirectiveLine(TArrayTabs& tabs)
{
    for (TTabInfo& t : tabs)
        t.TabX = 0;
}

// --- Inline codes ------------------------------------------------------------------------------

std::vector<MarkupToken> TokenizeMarkup(QStringView line, MarkupDialect dialect)
{
    std::vector<MarkupToken> tokens;
    QString run;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (line.at(i) == QLatin1Char('<') && i + 2 < n && line.at(i + 2) == QLatin1Char('>') &&
            IsMarkupCodeChar(line.at(i + 1), dialect)) {
            if (!run.isEmpty()) {
                tokens.push_back({false, QChar(), run});
                run.clear();
            }
            tokens.push_back({true, line.at(i + 1), QString()});
            i += 3;
            continue;
        }
        // A "<" of a text quoted as itself (ReportQuoted) is followed by the markup break, which
        // kept it from reading as a code: the "<" is text, the break is dropped.
        if (line.at(i).unicode() == kMarkupBreak && i > 0 && line.at(i - 1) == QLatin1Char('<')) {
            ++i;
            continue;
        }
        run += line.at(i);
        ++i;
    }
    if (!run.isEmpty())
        tokens.push_back({false, QChar(), run});
    return tokens;
}

bool LineHasCode(QStringView line, QChar code)
{
    const QChar triple[3] = {QLatin1Char('<'), code, QLatin1Char('>')};
    return line.contains(QStringView(triple, 3));
}

QString RemoveCode(const QString& line, QChar code)
{
    QString out = line;
    const QChar triple[3] = {QLatin1Char('<'), code, QLatin1Char('>')};
    out.remove(QString(triple, 3));
    return out;
}

// Adobe Symbol encoding of the printable ASCII range.
QChar SymbolFontToUnicode(QChar c)
{
    const char16_t u = c.unicode();
    switch (u) {
    case '"':
        return QChar(0x2200); // for all
    case '$':
        return QChar(0x2203); // there exists
    case '\'':
        return QChar(0x220B);
    case '*':
        return QChar(0x2217);
    case '-':
        return QChar(0x2212); // minus
    case '@':
        return QChar(0x2245);
    case '\\':
        return QChar(0x2234);
    case '^':
        return QChar(0x22A5);
    case '`':
        return QChar(0xF8E5); // radical extender: no standard code point
    case '~':
        return QChar(0x223C);
    default:
        break;
    }
    // The upper half of the Symbol encoding (arrows, relations, signs): the typeface draws "¬"
    // (0xAC) as a left arrow, the governing-value marker of the reports.
    static const char16_t high[0x60] = {
        0x00A0, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, // A0
        0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193, // A8
        0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, // B0
        0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, // B8
        0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, // C0
        0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, // C8
        0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, // D0
        0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, // D8
        0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x00E6, 0x00E7, // E0
        0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E8
        0x00F0, 0x232A, 0x222B, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0
        0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F8
    };
    if (u >= 0xA0 && u <= 0xFF) {
        // Bracket pieces (E6..EF, F3..FE) have no letter of their own: they stay as they are.
        const char16_t m = high[u - 0xA0];
        return QChar(m);
    }
    static const char16_t upper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
                                       0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,
                                       0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
    static const char16_t lower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
                                       0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
                                       0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
    if (u >= 'A' && u <= 'Z')
        return QChar(upper[u - 'A']);
    if (u >= 'a' && u <= 'z')
        return QChar(lower[u - 'a']);
    return c;
}

QString SymbolTextToUnicode(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const QChar m = SymbolFontToUnicode(c);
        // The radical extender has no character of its own: draw an overline-like macron.
        out += (m.unicode() == 0xF8E5) ? QChar(0x203E) : m;
    }
    return out;
}

QString ViewPanePlainText(const QString& line)
{
    if (line.isEmpty())
        return QString();
    QString s = line;
    const char16_t first = s.at(0).unicode();
    if (first == 0x1F || first == 0x0C) {
        s = s.mid(2);
    } else if (first == kEuro) {
        return QString();
    } else if (first == u'!') {
        bool bangNumber = true;
        for (qsizetype i = 1; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (!(c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('-')))
                bangNumber = false;
        }
        if (bangNumber)
            return QString();
    }
    if (s.size() <= 2)
        return s;
    s.replace(QStringLiteral("<2>"), QString(QChar(0x00B2)));
    s.replace(QStringLiteral("<3>"), QString(QChar(0x00B3)));
    for (char d = '0'; d <= '9'; ++d)
        s.replace(QStringLiteral("<") + QLatin1Char(d) + QStringLiteral(">"), QString(QLatin1Char(d)));
    const qsizetype p = s.indexOf(QStringLiteral("<P>"));
    if (p >= 0) {
        const qsizetype next = s.indexOf(QLatin1Char('<'), p + 3);
        if (next >= 0)
            s.remove(p, next - p);
    }
    s.replace(QStringLiteral("<!>"), QStringLiteral(" "));
    for (qsizetype i = s.size() - 3; i >= 0; --i) {
        if (s.at(i) == QLatin1Char('<') && s.at(i + 2) == QLatin1Char('>') &&
            IsMarkupCodeChar(s.at(i + 1), MarkupDialect::ViewPane)) {
            s.remove(i, 3);
            if (i > s.size() - 3)
                i = s.size() - 2;
        }
    }
    // A quoted text's "<" keeps its markup break until no code can be read any more.
    return s.replace(QStringLiteral("<") + QChar(kMarkupBreak), QStringLiteral("<"));
}

} // namespace vt
