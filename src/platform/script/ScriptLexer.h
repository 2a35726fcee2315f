#pragma once

// Tokens of the script language: names (case ignored), numbers, strings ('' for a quote, #13#10
// and #$0D character codes joined to the text around them), symbols; comments //, { } and (* *).

#include <QString>
#include <QStringList>

#include <memory>

namespace vt::script
{

struct Token {
    enum class Type { Ident, Int, Float, String, Symbol, End };
    Type type = Type::End;
    QString text;  // as written (a string's value for String)
    QString lower; // names and symbols in lower case
    qint64 i = 0;
    double d = 0;
    int row = 1, col = 1; // 1-based
};

// The longest script source read (characters, line breaks included): 1 MB of text. A longer
// source is refused before any of it is read.
inline constexpr qsizetype kMaxScriptSourceChars = 1'048'576;
// The characters of the lines joined by line breaks.
qsizetype ScriptSourceChars(const QStringList& lines);
// The message refusing a source of `chars` characters ("Script too long: ...").
QString ScriptTooLongMessage(qsizetype chars);

// Reads a source one token at a time: it holds the source text and the token being made, never
// the tokens already given, so reading takes memory in proportion to the source alone. next()
// throws ScriptError for a character or literal it cannot read, an unterminated comment or
// string, and an include directive; after the last token it gives End tokens.
class TokenStream
{
public:
    explicit TokenStream(const QStringList& lines);
    ~TokenStream();
    TokenStream(const TokenStream&) = delete;
    TokenStream& operator=(const TokenStream&) = delete;

    Token next();

private:
    class Lexer;
    std::unique_ptr<Lexer> lexer_;
};

} // namespace vt::script
