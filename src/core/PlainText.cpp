#include "core/PlainText.h"

#include "core/TextUtils.h"
#include "platform/Cp1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <string>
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

// The superscripts of the digit codes while the codes are taken out: characters no report writes,
// each read as a text run of its own (so that a right-aligned column keeps "N/mm²" together as
// the window draws it) and never read in the Symbol typeface ("<*>p<2>" is π², not π″).
constexpr char16_t kSuperTwo = 0xFDD2;
constexpr char16_t kSuperThree = 0xFDD3;
constexpr char16_t kPowerDigit0 = 0xFDE0; // 0xFDE0 + d: "^d"

bool isSuperscriptMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == kSuperTwo || u == kSuperThree || (u >= kPowerDigit0 && u <= kPowerDigit0 + 9);
}

QString superscriptText(QChar c)
{
    const char16_t u = c.unicode();
    if (u == kSuperTwo)
        return QStringLiteral("\u00B2");
    if (u == kSuperThree)
        return QStringLiteral("\u00B3");
    return QStringLiteral("^") + QChar(u'0' + (u - kPowerDigit0));
}

// The text of a line between its tab stops, placed in the columns the stops give (one character a
// unit: the stops of a tab-stop line are in character widths). At a right-aligned stop every run
// is drawn to the left of the run before it, so the runs are put together last first and the
// field ends at the stop; at a left stop the field starts there, at a centred stop it is centred
// on it. Every stop leaves at least one blank; a field longer than its room pushes the rest right.
class FieldJoiner
{
public:
    FieldJoiner(TArrayTabs& tabs, int indent) : tabs_(tabs), indent_(indent), out_(indent, QLatin1Char(' '))
    {
    }

    void text(QChar c)
    {
        if (isSuperscriptMark(c)) {
            endRun();
            runs_ << superscriptText(c);
            return;
        }
        const QChar shown = symbol_ ? SymbolFontToUnicode(c) : c;
        if (script_ == 1)
            super_ += shown;
        else
            run_ += shown;
    }
    // Characters of the text with no code, tab or power among them, in one piece.
    void text(QStringView chars)
    {
        QString& to = script_ == 1 ? super_ : run_;
        if (!symbol_) {
            to += chars;
            return;
        }
        for (QChar c : chars)
            to += SymbolFontToUnicode(c);
    }
    void code(QChar c)
    {
        endRun();
        if (c == QLatin1Char('*') || c == QLatin1Char('$')) {
            symbol_ = true;
        } else if (c == QLatin1Char('`') || c == QChar(0x00AC)) {
            runs_ << QStringLiteral("\u221A"); // the square-root sign the window draws
        } else if (c == QLatin1Char('#')) {
            // Right-aligned a little (8 character widths) before the stop; the counter stays.
            const TTabInfo& t = tabs_[static_cast<std::size_t>(std::min(counter_, kTabStopCount - 1))];
            nextField(TTabAlign::TabRight, t.TabX - 8);
        } else if (c == QLatin1Char('/')) {
            // Closes a subscript, else opens a superscript ("</>0.25<\\>"): one level only.
            if (script_ == -1) {
                script_ = 0;
            } else if (script_ == 0) {
                script_ = 1;
                super_.clear();
            }
        } else if (c == QLatin1Char('\\')) {
            if (script_ == 1)
                endSuperscript();
            else if (script_ == 0)
                script_ = -1;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
            // A stop defined where the pen stands: the text so far is placed to find that place.
            placeField();
            if (counter_ < kTabStopCount) {
                TTabInfo& t = tabs_[static_cast<std::size_t>(counter_)];
                t.TabX = static_cast<int>(out_.size()) - indent_;
                t.TabAlign = c == QLatin1Char('<') ? TTabAlign::TabRight : TTabAlign::TabLeft;
            }
            ++counter_;
        } else if (resetsSymbol(c)) {
            symbol_ = false;
        }
    }
    void tab()
    {
        const TTabInfo& t = tabs_[static_cast<std::size_t>(std::min(counter_, kTabStopCount - 1))];
        ++counter_;
        nextField(t.TabAlign, t.TabX);
    }
    QString result()
    {
        if (script_ == 1)
            endSuperscript();
        placeField();
        return out_;
    }

private:
    enum class Place { Here, Left, Right, Centre };

    void endRun()
    {
        if (!run_.isEmpty())
            runs_ << run_;
        run_.clear();
    }
    // A raised number reads as a power: "²" and "³" as themselves, another number after "^"; a
    // raised mark such as a footnote's "*" stays as it is.
    void endSuperscript()
    {
        script_ = 0;
        if (super_.isEmpty())
            return;
        endRun();
        static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        runs_ << (super_ == QLatin1String("2")      ? QStringLiteral("\u00B2")
                  : super_ == QLatin1String("3")    ? QStringLiteral("\u00B3")
                  : number.match(super_).hasMatch() ? QStringLiteral("^") + super_
                                                    : super_);
        super_.clear();
    }
    void padTo(qsizetype column)
    {
        if (out_.size() < column)
            out_ += QString(column - out_.size(), QLatin1Char(' '));
    }
    void placeField()
    {
        endRun();
        if (place_ == Place::Right)
            std::reverse(runs_.begin(), runs_.end());
        const QString field = runs_.join(QString());
        runs_.clear();
        const qsizetype stop = indent_ + stopX_;
        // A field with nothing in it draws nothing: it moves no later text.
        switch (field.isEmpty() ? Place::Here : place_) {
        case Place::Here:
            break;
        case Place::Left:
            padTo(stop);
            break;
        case Place::Right:
            padTo(stop - field.size());
            break;
        case Place::Centre:
            padTo(stop - field.size() / 2);
            break;
        }
        out_ += field;
        place_ = Place::Here;
    }
    void nextField(TTabAlign align, int x)
    {
        placeField();
        out_ += QLatin1Char(' '); // every tab stop leaves at least one blank
        place_ = align == TTabAlign::TabRight    ? Place::Right
                 : align == TTabAlign::TabCenter ? Place::Centre
                                                 : Place::Left;
        stopX_ = std::abs(x);
    }

    TArrayTabs& tabs_;
    const int indent_;
    int counter_ = 0;
    bool symbol_ = false;
    Place place_ = Place::Here;
    int stopX_ = 0;
    int script_ = 0; // 1 in a superscript, -1 in a subscript
    QString super_;  // the text of an open superscript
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
    else if (s.front() == kCodedTabChar || IsBangNumber(s) || IsPictureMarkChar(s.front()))
        return {}; // tab-stop lines and a drawing's place show nothing
    if (s.size() <= 2)
        return s;

    // The whole line's indent, as the window takes it out before drawing: "<]>" from stop 0,
    // else "<}>" from stop 1 (the codes themselves go with the others below).
    int indent = 0;
    if (LineHasCode(s, QLatin1Char(']')))
        indent = std::abs(tabs[0].TabX);
    else if (LineHasCode(s, QLatin1Char('}')))
        indent = std::abs(tabs[1].TabX);

    // One pass over the line with its digit codes read as powers ("<2>" and "<3>" the superscripts,
    // another "<d>" "^d"): no two such codes can overlap, and a mark put in makes no new code.
    std::u16string t;
    t.reserve(static_cast<std::size_t>(s.size()));
    const QChar* const chars = s.constData();
    const qsizetype size = s.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c == u'<' && i + 2 < size && chars[i + 2] == QLatin1Char('>')) {
            const char16_t d = chars[i + 1].unicode();
            if (d >= u'0' && d <= u'9') {
                t += d == u'2' ? kSuperTwo : d == u'3' ? kSuperThree : char16_t(kPowerDigit0 + (d - u'0'));
                i += 2;
                continue;
            }
        }
        t += c;
    }

    // A "<P>" hides the text after it up to the next code-like "<".
    if (const std::size_t p = t.find(u"<P>"); p != std::u16string::npos) {
        if (const std::size_t next = t.find(u'<', p + 3); next != std::u16string::npos)
            t.erase(p, next - p);
    }

    // "<!>" becomes the tab mark (in place: the text only shrinks).
    std::size_t w = 0;
    for (std::size_t r = 0; r < t.size(); ++r) {
        if (t[r] == u'<' && r + 2 < t.size() && t[r + 1] == u'!' && t[r + 2] == u'>') {
            t[w++] = kTabMark.unicode();
            r += 2;
        } else {
            t[w++] = t[r];
        }
    }
    t.resize(w);

    // Remaining codes go, each start position tested from the end in the text as changed so far; a
    // code taken out is kept, in order, before the character that followed it. The text from the
    // position tested to the end is a stack (its first character on top, the line's end at the
    // bottom), so that taking a code out moves nothing else.
    struct Kept {
        char16_t c;
        std::u16string codes; // the codes taken out before this character
    };
    std::vector<Kept> rest;
    rest.reserve(t.size() + 1);
    rest.push_back({0, {}}); // the line's end
    for (std::size_t i = t.size(); i-- > 0;) {
        rest.push_back({t[i], {}});
        const std::size_t top = rest.size() - 1;
        if (top < 3 || rest[top].c != u'<' || rest[top - 2].c != u'>' ||
            !IsMarkupCodeChar(QChar(rest[top - 1].c)))
            continue;
        std::u16string codes = std::move(rest[top].codes);
        codes += rest[top - 1].codes;
        codes += rest[top - 2].codes;
        codes += rest[top - 1].c;
        codes += rest[top - 3].codes;
        rest[top - 3].codes = std::move(codes);
        rest.resize(top - 2);
    }
    // The text goes to the joiner a run at a time, each run ending at a code, a tab or a power.
    FieldJoiner joiner(tabs, indent);
    std::u16string run;
    const auto flush = [&] {
        if (!run.empty())
            joiner.text(QStringView(run.data(), static_cast<qsizetype>(run.size())));
        run.clear();
    };
    char16_t previous = 0;
    for (std::size_t k = rest.size(); k-- > 0;) {
        if (!rest[k].codes.empty()) {
            flush();
            for (const char16_t code : rest[k].codes)
                joiner.code(QChar(code));
        }
        if (k == 0)
            break;
        const char16_t c = rest[k].c;
        if (c == kTabMark.unicode()) {
            flush();
            joiner.tab();
        } else if (isSuperscriptMark(QChar(c))) {
            flush();
            joiner.text(QChar(c));
        } else if (c != kMarkupBreak || k + 1 == rest.size() || previous != u'<') {
            run += c; // a quoted text's "<" drops its markup break (ReportQuoted)
        }
        previous = c;
    }
    flush();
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
        if (!line.isEmpty() && IsPictureMarkChar(line.front()))
            continue;
        out << MarkupToPlainTextWithTabs(line, tabs);
    }
    return out;
}

QString PlainTextForAnsiFile(const QString& text)
{
    static const char* const greekLower[] = {
        "alpha", "beta",   "gamma",   "delta", "epsilon", "zeta",    "eta",  "theta", "iota",
        "kappa", "lambda", "mu",      "nu",    "xi",      "omicron", "pi",   "rho",   "sigma",
        "sigma", "tau",    "upsilon", "phi",   "chi",     "psi",     "omega"};
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (Cp1252ByteFor(u) >= 0) {
            out += c;
            continue;
        }
        if (u >= 0x03B1 && u <= 0x03C9) {
            out += QLatin1String(greekLower[u - 0x03B1]);
        } else if (u >= 0x0391 && u <= 0x03A9 && u != 0x03A2) {
            QString name = QLatin1String(greekLower[u - 0x0391]);
            name[0] = name[0].toUpper();
            out += name;
        } else {
            switch (u) {
            case 0x221A:
                out += QLatin1String("sqrt");
                break;
            case 0x2264:
                out += QLatin1String("<=");
                break;
            case 0x2265:
                out += QLatin1String(">=");
                break;
            case 0x2190:
                out += QLatin1String("<-");
                break;
            case 0x2192:
                out += QLatin1String("->");
                break;
            case 0x2212:
                out += QLatin1Char('-');
                break;
            case 0x2260:
                out += QLatin1String("<>");
                break;
            case 0x2248:
                out += QLatin1Char('~');
                break;
            case 0x03D5: // the other phi
                out += QLatin1String("phi");
                break;
            case 0x03D1: // the other theta
                out += QLatin1String("theta");
                break;
            default:
                out += c; // written as "?" by the encoder
                break;
            }
        }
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
