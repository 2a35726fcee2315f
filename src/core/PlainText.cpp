#include "core/PlainText.h"

#include "core/TextUtils.h"

#include <algorithm>
#include <vector>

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

namespace
{

// "<!>" while the codes are taken out: a character no report writes, so that it takes part in
// finding codes as the blank it becomes did.
constexpr QChar kTabMark = QChar(0xFDD0);

// A line that only marks a printout's place for a drawing or picture: an embedded-document
// page's picture (14, 15) or a connection, opening or other drawing (21..25).
bool isPlaceMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0E || u == 0x0F || (u >= 0x15 && u <= 0x19);
}

// Codes after which the window draws in a typeface of the report's font set again (no longer
// Symbol): the font codes, and every code the window reads as "normal font".
bool resetsSymbol(QChar code)
{
    switch (code.unicode()) {
    case u'#':
    case u'<':
    case u'>':
    case u'c':
    case u'@':
    case u']':
    case u'}':
    case u'I':
    case u'i':
    case u'*':
    case u'/':
    case u'\\':
    case u'U':
    case u'u':
    case u'$':
    case u'O':
    case u'o':
    case u'B':
    case u'b':
    case u'`':
    case 0x00AC:
    case u'\'':
    case 0x00A8:
    case 0x00BD:
        return false;
    default:
        return !(code.unicode() >= u'1' && code.unicode() <= u'9');
    }
}

// The text of a line between its tab stops: at a right-aligned stop every run is drawn to the
// left of the run before it, so the runs are put together last first.
class FieldJoiner
{
public:
    explicit FieldJoiner(TArrayTabs& tabs) : tabs_(tabs) {}

    void text(QChar c) { run_ += symbol_ ? SymbolFontToUnicode(c) : c; }
    void code(QChar c)
    {
        endRun();
        if (c == QLatin1Char('*') || c == QLatin1Char('$')) {
            symbol_ = true;
        } else if (c == QLatin1Char('#')) {
            nextField(true); // right-aligned a little before the stop
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
            if (counter_ < kTabStopCount)
                tabs_[static_cast<std::size_t>(counter_)].TabAlign =
                    c == QLatin1Char('<') ? TTabAlign::TabRight : TTabAlign::TabLeft;
            ++counter_;
        } else if (resetsSymbol(c)) {
            symbol_ = false;
        }
    }
    void tab()
    {
        const TTabInfo& t = tabs_[static_cast<std::size_t>(std::min(counter_, kTabStopCount - 1))];
        ++counter_;
        nextField(t.TabAlign == TTabAlign::TabRight);
    }
    QString result()
    {
        endField();
        return out_;
    }

private:
    void endRun()
    {
        if (!run_.isEmpty())
            runs_ << run_;
        run_.clear();
    }
    void endField()
    {
        endRun();
        if (right_)
            std::reverse(runs_.begin(), runs_.end());
        out_ += runs_.join(QString());
        runs_.clear();
    }
    void nextField(bool right)
    {
        endField();
        out_ += QLatin1Char(' '); // every tab stop leaves at least one blank
        right_ = right;
    }

    TArrayTabs& tabs_;
    int counter_ = 0;
    bool symbol_ = false;
    bool right_ = false;
    QString run_;
    QStringList runs_;
    QString out_;
};

} // namespace

QString MarkupToPlainText(const QString& line)
{
    TArrayTabs tabs{};
    return MarkupToPlainTextWithTabs(line, tabs);
}

QString MarkupToPlainTextWithTabs(const QString& line, TArrayTabs& tabs)
{
    if (line.isEmpty())
        return {};
    QString s = line;
    if (s.front() == kPrefixChar)
        s.remove(0, 2);
    else if (s.front() == kCodedTabChar || IsBangNumber(s) || isPlaceMark(s.front()))
        return {}; // tab-stop lines and a drawing's place show nothing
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

    s.replace(QLatin1String("<!>"), QString(kTabMark));

    // Remaining codes go, each start position tested from the end in the text as changed so far;
    // a code taken out is kept, in order, before the character that followed it.
    std::vector<QString> before(static_cast<std::size_t>(s.size()) + 1);
    for (qsizetype i = s.size() - 3; i >= 0; --i) {
        if (!codeAt(s, i))
            continue;
        const auto k = static_cast<std::size_t>(i);
        before[k] += before[k + 1] + before[k + 2] + s[i + 1] + before[k + 3];
        before.erase(before.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                     before.begin() + static_cast<std::ptrdiff_t>(k) + 4);
        s.remove(i, 3);
    }
    FieldJoiner joiner(tabs);
    for (qsizetype i = 0; i <= s.size(); ++i) {
        for (QChar c : before[static_cast<std::size_t>(i)])
            joiner.code(c);
        if (i == s.size())
            break;
        if (s[i] == kTabMark)
            joiner.tab();
        else
            joiner.text(s[i]);
    }
    return joiner.result();
}

QStringList MarkupLinesToPlainText(const QStringList& lines)
{
    QStringList out;
    TArrayTabs tabs{};
    for (const QString& line : lines) {
        switch (ClassifyMarkupLine(line, MarkupDialect::Viewer)) {
        case MarkupLineKind::TabStops:
            ApplyTabStopLine(line, 1.0, MarkupDialect::Viewer, tabs);
            continue;
        case MarkupLineKind::Directive:
        case MarkupLineKind::Hidden:
            continue; // nothing drawn: the stops' places, a drawing's place
        default:
            break;
        }
        if (!line.isEmpty() && isPlaceMark(line.front()))
            continue;
        out << MarkupToPlainTextWithTabs(line, tabs);
    }
    return out;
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
