#include "core/RtfText.h"

#include "core/Markup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt
{

namespace
{

constexpr MarkupDialect kViewer = MarkupDialect::Viewer;

int pointSize(const QFont& f)
{
    const double pt = f.pointSizeF();
    return pt > 0 ? static_cast<int>(std::lround(pt)) : 10;
}

// Text with the rich-text specials escaped; beyond ASCII as Unicode escapes (one code unit each,
// with "?" for readers that know no Unicode).
void appendEscaped(QByteArray& out, QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            out += "\\u";
            out += QByteArray::number(static_cast<int>(static_cast<std::int16_t>(u)));
            out += '?';
        }
    }
}

class RtfWriter
{
public:
    explicit RtfWriter(const std::array<MarkupFont, 6>& fonts) : fonts_(fonts)
    {
        for (const MarkupFont& f : fonts_) {
            const QString family = f.font.family().isEmpty() ? QStringLiteral("Arial") : f.font.family();
            if (!families_.contains(family))
                families_.append(family);
        }
        charTwips_ = RtfCharWidthTwips(fonts_[0].font);
    }

    QByteArray Write(const QStringList& lines)
    {
        out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (int i = 0; i < families_.size(); ++i) {
            out_ += "{\\f" + QByteArray::number(i) + "\\fswiss ";
            appendEscaped(out_, families_[i]);
            out_ += ";}";
        }
        out_ += "}\r\n";
        for (const QString& line : lines)
            writeLine(line);
        out_ += "}\r\n";
        return out_;
    }

private:
    QByteArray slotFormat(MarkupFontSlot slot) const
    {
        const QFont& f = fonts_[static_cast<std::size_t>(slot)].font;
        const QString family = f.family().isEmpty() ? QStringLiteral("Arial") : f.family();
        QByteArray s = "\\plain\\f" + QByteArray::number(families_.indexOf(family)) + "\\fs" +
                       QByteArray::number(2 * pointSize(f));
        if (f.bold())
            s += "\\b";
        if (f.italic())
            s += "\\i";
        if (f.underline())
            s += "\\ul";
        return s + ' ';
    }

    void writeLine(const QString& line)
    {
        switch (ClassifyMarkupLine(line, kViewer)) {
        case MarkupLineKind::Empty:
        case MarkupLineKind::Masked:
            out_ += "\\pard" + slotFormat(MarkupFontSlot::Normal) + "\\par\r\n";
            return;
        case MarkupLineKind::TabStops:
            setTabs(IsCodedTabLine(line) ? CodedTabLineToDecimal(line) : line);
            return;
        case MarkupLineKind::Directive:
            tabs_.clear();
            return;
        case MarkupLineKind::Half:
            out_ += "\\pard\\plain\\fs8\\par\r\n";
            return;
        case MarkupLineKind::Hidden:
            return;
        case MarkupLineKind::Prefixed:
            writeText(StripLinePrefix(line));
            return;
        case MarkupLineKind::Text:
            writeText(line);
            return;
        }
    }

    void setTabs(const QString& line)
    {
        std::vector<std::pair<int, TTabAlign>> stops;
        const std::vector<int> values = DecimalTabValues(line, kViewer);
        for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(kTabStopCount); ++i) {
            const TabField f = TabFieldFromValue(values[i]);
            if (f.chars > 0)
                stops.emplace_back(f.chars * charTwips_, f.align);
        }
        std::stable_sort(stops.begin(), stops.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        tabs_.clear();
        for (const auto& [x, align] : stops) {
            if (align == TTabAlign::TabRight)
                tabs_ += "\\tqr";
            else if (align == TTabAlign::TabCenter)
                tabs_ += "\\tqc";
            tabs_ += "\\tx" + QByteArray::number(x);
        }
    }

    void writeText(const QString& line)
    {
        const std::vector<MarkupToken> tokens = TokenizeMarkup(line, kViewer);
        const bool centred = std::any_of(tokens.begin(), tokens.end(),
                                         [](const MarkupToken& t) { return t.isCode && t.code == u'c'; });
        out_ += "\\pard" + tabs_ + (centred ? QByteArray("\\qc") : QByteArray()) +
                slotFormat(MarkupFontSlot::Normal);
        bool symbol = false;
        bool raised = false;
        bool lowered = false;
        auto font = [&](MarkupFontSlot slot) {
            out_ += slotFormat(slot);
            symbol = raised = lowered = false;
        };
        for (const MarkupToken& t : tokens) {
            if (!t.isCode) {
                appendEscaped(out_, symbol ? SymbolTextToUnicode(t.text) : t.text);
                continue;
            }
            const char16_t u = t.code.unicode();
            switch (u) {
            case u'!':
            case u'#':
                out_ += "\\tab ";
                break;
            case u'I':
                out_ += "\\i ";
                break;
            case u'i':
                out_ += "\\i0 ";
                break;
            case u'U':
                out_ += "\\ul ";
                break;
            case u'u':
                out_ += "\\ulnone ";
                break;
            case u'*':
            case u'$':
                symbol = true;
                break;
            case u'n':
                font(MarkupFontSlot::Note);
                break;
            case u'e':
                font(MarkupFontSlot::Emphasis);
                break;
            case u's':
                font(MarkupFontSlot::Section);
                break;
            case u'h':
                font(MarkupFontSlot::Subhead);
                break;
            case u'r':
                font(MarkupFontSlot::Reference);
                break;
            case u'/':
                out_ += lowered ? "\\nosupersub " : "\\super ";
                raised = !lowered;
                lowered = false;
                break;
            case u'\\':
                out_ += raised ? "\\nosupersub " : "\\sub ";
                lowered = !raised;
                raised = false;
                break;
            case u'`':
            case 0x00AC:
                appendEscaped(out_, u"\u221A");
                break;
            // Layout codes with no rich-text form: centring (taken above), tab stops set at the
            // pen, boxes, over-lines, the root's bar, rules, half lines, wrap and panel marks.
            case u'c':
            case u'<':
            case u'>':
            case u'B':
            case u'b':
            case u'O':
            case u'o':
            case u'\'':
            case u'@':
            case u']':
            case u'}':
            case 0x00A8:
            case 0x00BD:
                break;
            default:
                if (u >= u'1' && u <= u'9') {
                    out_ += "{\\super ";
                    out_ += static_cast<char>(u);
                    out_ += '}';
                } else {
                    font(MarkupFontSlot::Normal);
                }
                break;
            }
        }
        out_ += "\\par\r\n";
    }

    const std::array<MarkupFont, 6>& fonts_;
    QStringList families_;
    int charTwips_ = 0;
    QByteArray tabs_;
    QByteArray out_;
};

} // namespace

int RtfCharWidthTwips(const QFont& font)
{
    return static_cast<int>(std::lround(pointSize(font) * 20 * 0.55));
}

QByteArray MarkupLinesToRtf(const QStringList& lines, const std::array<MarkupFont, 6>& fonts)
{
    return RtfWriter(fonts).Write(lines);
}

} // namespace vt
