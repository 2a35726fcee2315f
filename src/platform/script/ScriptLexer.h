#pragma once

// Tokens of the script language: names (case ignored), numbers, strings ('' for a quote, #13#10
// and #$0D character codes joined to the text around them), symbols; comments //, { } and (* *).

#include <QString>
#include <QStringList>

#include <vector>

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

// Reads the whole source. Throws ScriptError for a character or literal it cannot read, an
// unterminated comment or string, and an include directive.
std::vector<Token> Tokenize(const QStringList& lines);

} // namespace vt::script
