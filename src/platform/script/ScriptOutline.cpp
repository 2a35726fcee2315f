// The outline of a script for the editor's tree: const and var sections with their names, the
// routines with their own names, and the main block. It reads tokens only, so a script that does
// not compile still gets the outline of its text up to the first token it cannot read.

#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptLexer.h"

namespace vt::script
{

namespace
{

// The outline reads the tokens one at a time as it goes (the current one held), so a long
// source is outlined in memory for its text alone. A token that cannot be read ends the outline
// there: the text before it is outlined.
class Outliner
{
public:
    explicit Outliner(const QStringList& lines) : src_(lines) { advance(); }

    std::vector<OutlineEntry> run()
    {
        std::vector<OutlineEntry> out;
        while (!atEnd()) {
            if (is("const") || is("var")) {
                out.push_back(section());
            } else if (is("function") || is("procedure")) {
                out.push_back(routine());
            } else if (is("begin")) {
                OutlineEntry e;
                e.kind = OutlineEntry::Kind::MainBlock;
                e.text = QStringLiteral("begin");
                e.row = cur().row;
                out.push_back(e);
                return out;
            } else {
                advance();
            }
        }
        return out;
    }

private:
    const Token& cur() const { return cur_; }
    bool atEnd() const { return cur_.type == Token::Type::End; }
    void advance()
    {
        if (atEnd() && started_)
            return;
        started_ = true;
        try {
            cur_ = src_.next();
        } catch (const ScriptError&) {
            cur_ = Token(); // the end
        }
    }
    bool is(const char* w) const
    {
        return !atEnd() && cur().type == Token::Type::Ident && cur().lower == QLatin1String(w);
    }
    bool isSym(const char* s) const
    {
        return !atEnd() && cur().type == Token::Type::Symbol && cur().text == QLatin1String(s);
    }
    bool startsSomething() const
    {
        return is("const") || is("var") || is("function") || is("procedure") || is("begin") || is("type");
    }

    // Names of a const or var section: each declaration's names before ":" or "=".
    OutlineEntry section()
    {
        OutlineEntry e;
        e.kind = is("const") ? OutlineEntry::Kind::Constants : OutlineEntry::Kind::Variables;
        e.text = cur().lower;
        e.row = cur().row;
        advance();
        while (!atEnd() && !startsSomething()) {
            // One declaration: its names up to ":" or "=", then the rest up to ";".
            while (!atEnd() && cur().type == Token::Type::Ident && !startsSomething()) {
                OutlineEntry n;
                n.kind = e.kind;
                n.text = cur().text;
                n.row = cur().row;
                e.children.push_back(n);
                advance();
                if (!isSym(","))
                    break;
                advance();
            }
            while (!atEnd() && !isSym(";") && !startsSomething())
                advance();
            if (isSym(";"))
                advance();
        }
        return e;
    }

    OutlineEntry routine()
    {
        OutlineEntry e;
        e.kind = is("function") ? OutlineEntry::Kind::Function : OutlineEntry::Kind::Procedure;
        e.row = cur().row;
        // The heading as written, blanks normalised: "function Str2DP(x: single): string".
        QString text;
        int depth = 0;
        while (!atEnd() && !(depth == 0 && isSym(";"))) {
            const Token& t = cur();
            if (t.text == QLatin1String("("))
                ++depth;
            if (t.text == QLatin1String(")"))
                --depth;
            const bool tight = t.text == QLatin1String("(") || t.text == QLatin1String(")") ||
                               t.text == QLatin1String(":") || t.text == QLatin1String(";") ||
                               t.text == QLatin1String(",");
            if (!text.isEmpty() && !tight && !text.endsWith(QLatin1Char('(')))
                text += QLatin1Char(' ');
            text += t.type == Token::Type::String ? QStringLiteral("'%1'").arg(t.text) : t.text;
            if (t.text == QLatin1String(":") || t.text == QLatin1String(";") || t.text == QLatin1String(","))
                text += QLatin1Char(' ');
            advance();
        }
        e.text = text.simplified().replace(QLatin1String(" )"), QLatin1String(")"));
        // The routine's own sections, then skip its body to the matching end.
        while (!atEnd() && !is("begin") && !is("function") && !is("procedure")) {
            if (is("const") || is("var")) {
                OutlineEntry s = section();
                for (auto& child : s.children)
                    e.children.push_back(child);
            } else {
                advance();
            }
        }
        if (is("begin"))
            skipBlock();
        return e;
    }

    void skipBlock()
    {
        int depth = 0;
        while (!atEnd()) {
            if (is("begin") || is("case") || is("try") || is("record"))
                ++depth;
            else if (is("end") && --depth == 0) {
                advance();
                return;
            }
            advance();
        }
    }

    TokenStream src_;
    Token cur_;
    bool started_ = false;
};

} // namespace

std::vector<OutlineEntry> ScriptOutline(const QStringList& lines)
{
    return Outliner(lines).run();
}

} // namespace vt::script
