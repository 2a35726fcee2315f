#include "platform/script/ScriptLexer.h"

#include "platform/script/ScriptEngine.h"

#include <charconv>
#include <string>

namespace vt::script
{

qsizetype ScriptSourceChars(const QStringList& lines)
{
    qsizetype n = lines.isEmpty() ? 0 : lines.size() - 1;
    for (const QString& l : lines)
        n += l.size();
    return n;
}

namespace
{

// A count with "," between groups of three digits ("1,048,576"), whatever the locale.
QString Grouped(qint64 n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

} // namespace

QString ScriptTooLongMessage(qsizetype chars)
{
    return QStringLiteral("Script too long: %1 characters, more than the %2 (1 MB) a script may have")
        .arg(Grouped(chars), Grouped(kMaxScriptSourceChars));
}

class TokenStream::Lexer
{
public:
    explicit Lexer(const QStringList& lines) : src_(lines.join(QLatin1Char('\n'))) {}

    Token next()
    {
        skipBlanks();
        Token t;
        t.row = row_;
        t.col = col_;
        if (pos_ >= src_.size()) {
            t.type = Token::Type::End;
            return t;
        }
        const QChar c = src_[pos_];
        if (c.isLetter() || c == QLatin1Char('_'))
            readName(t);
        else if (c.isDigit() || (c == QLatin1Char('$') && isHex(peek(1))))
            readNumber(t);
        else if (c == QLatin1Char('\'') || c == QLatin1Char('#'))
            readString(t);
        else
            readSymbol(t);
        return t;
    }

private:
    QChar peek(int ahead) const
    {
        const qsizetype p = pos_ + ahead;
        return p < src_.size() ? src_[p] : QChar();
    }
    static bool isHex(QChar c)
    {
        return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    }
    void advance()
    {
        if (src_[pos_] == QLatin1Char('\n')) {
            ++row_;
            col_ = 1;
        } else {
            ++col_;
        }
        ++pos_;
    }
    [[noreturn]] void fail(const QString& message, int row, int col) const
    {
        throw ScriptError(message, row, col);
    }

    void skipBlanks()
    {
        while (pos_ < src_.size()) {
            const QChar c = src_[pos_];
            if (c.isSpace()) {
                advance();
            } else if (c == QLatin1Char('/') && peek(1) == QLatin1Char('/')) {
                while (pos_ < src_.size() && src_[pos_] != QLatin1Char('\n'))
                    advance();
            } else if (c == QLatin1Char('{')) {
                const int row = row_, col = col_;
                checkDirective(pos_ + 1, row, col);
                while (pos_ < src_.size() && src_[pos_] != QLatin1Char('}'))
                    advance();
                if (pos_ >= src_.size())
                    fail(QStringLiteral("Unterminated comment"), row, col);
                advance();
            } else if (c == QLatin1Char('(') && peek(1) == QLatin1Char('*')) {
                const int row = row_, col = col_;
                checkDirective(pos_ + 2, row, col);
                advance();
                advance();
                while (pos_ < src_.size() && !(src_[pos_] == QLatin1Char('*') && peek(1) == QLatin1Char(')')))
                    advance();
                if (pos_ >= src_.size())
                    fail(QStringLiteral("Unterminated comment"), row, col);
                advance();
                advance();
            } else {
                return;
            }
        }
    }

    // Scripts read no files: an include directive ({$I name}, {$INCLUDE name}) is refused.
    void checkDirective(qsizetype p, int row, int col) const
    {
        if (p >= src_.size() || src_[p] != QLatin1Char('$'))
            return;
        QString word;
        for (qsizetype q = p + 1; q < src_.size() && src_[q].isLetter(); ++q)
            word += src_[q].toLower();
        if (word == QLatin1String("i") || word == QLatin1String("include"))
            fail(QStringLiteral("File access is not available to scripts"), row, col);
    }

    void readName(Token& t)
    {
        t.type = Token::Type::Ident;
        while (pos_ < src_.size() && (src_[pos_].isLetterOrNumber() || src_[pos_] == QLatin1Char('_'))) {
            t.text += src_[pos_];
            advance();
        }
        t.lower = t.text.toLower();
    }

    void readNumber(Token& t)
    {
        if (src_[pos_] == QLatin1Char('$')) {
            advance();
            std::string digits;
            while (pos_ < src_.size() && isHex(src_[pos_])) {
                digits += char(src_[pos_].toLatin1());
                advance();
            }
            quint64 v = 0;
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
            if (r.ec != std::errc())
                fail(QStringLiteral("Integer constant too large"), t.row, t.col);
            t.type = Token::Type::Int;
            t.i = qint64(v);
            t.text = QString::fromLatin1(digits);
            return;
        }
        std::string digits;
        bool isFloat = false;
        auto takeDigits = [&] {
            while (pos_ < src_.size() && src_[pos_].isDigit() && src_[pos_].unicode() < 128) {
                digits += char(src_[pos_].unicode());
                advance();
            }
        };
        takeDigits();
        if (pos_ < src_.size() && src_[pos_] == QLatin1Char('.') && peek(1).isDigit()) {
            isFloat = true;
            digits += '.';
            advance();
            takeDigits();
        }
        if (pos_ < src_.size() && src_[pos_].toLower() == QLatin1Char('e')) {
            const QChar n1 = peek(1), n2 = peek(2);
            if (n1.isDigit() || ((n1 == QLatin1Char('+') || n1 == QLatin1Char('-')) && n2.isDigit())) {
                isFloat = true;
                digits += 'e';
                advance();
                if (!src_[pos_].isDigit()) {
                    digits += char(src_[pos_].unicode());
                    advance();
                }
                takeDigits();
            }
        }
        t.text = QString::fromLatin1(digits);
        if (isFloat) {
            t.type = Token::Type::Float;
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), t.d);
            if (r.ec != std::errc())
                fail(QStringLiteral("Invalid number '%1'").arg(t.text), t.row, t.col);
        } else {
            t.type = Token::Type::Int;
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), t.i);
            if (r.ec == std::errc::result_out_of_range) {
                // Beyond 64 bits: a real constant, as Pascal reads it.
                t.type = Token::Type::Float;
                std::from_chars(digits.data(), digits.data() + digits.size(), t.d);
            } else if (r.ec != std::errc()) {
                fail(QStringLiteral("Invalid number '%1'").arg(t.text), t.row, t.col);
            }
        }
    }

    void readString(Token& t)
    {
        t.type = Token::Type::String;
        for (;;) {
            if (pos_ < src_.size() && src_[pos_] == QLatin1Char('\'')) {
                advance();
                for (;;) {
                    if (pos_ >= src_.size() || src_[pos_] == QLatin1Char('\n'))
                        fail(QStringLiteral("Unterminated string"), t.row, t.col);
                    if (src_[pos_] == QLatin1Char('\'')) {
                        if (peek(1) == QLatin1Char('\'')) {
                            t.text += QLatin1Char('\'');
                            advance();
                            advance();
                            continue;
                        }
                        advance();
                        break;
                    }
                    t.text += src_[pos_];
                    advance();
                }
            } else if (pos_ < src_.size() && src_[pos_] == QLatin1Char('#')) {
                const int row = row_, col = col_;
                advance();
                std::string digits;
                int base = 10;
                if (pos_ < src_.size() && src_[pos_] == QLatin1Char('$')) {
                    base = 16;
                    advance();
                }
                while (pos_ < src_.size() && (base == 16 ? isHex(src_[pos_]) : src_[pos_].isDigit()) &&
                       src_[pos_].unicode() < 128) {
                    digits += char(src_[pos_].unicode());
                    advance();
                }
                unsigned code = 0;
                const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
                if (digits.empty() || r.ec != std::errc() || code > 0xFFFF)
                    fail(QStringLiteral("Invalid character code"), row, col);
                t.text += QChar(char16_t(code));
            } else {
                return;
            }
        }
    }

    void readSymbol(Token& t)
    {
        t.type = Token::Type::Symbol;
        static const char* const two[] = {":=", "<=", ">=", "<>", ".."};
        for (const char* s : two) {
            if (src_[pos_] == QLatin1Char(s[0]) && peek(1) == QLatin1Char(s[1])) {
                t.text = QString::fromLatin1(s);
                t.lower = t.text;
                advance();
                advance();
                return;
            }
        }
        const QChar c = src_[pos_];
        if (QStringLiteral("+-*/=<>()[],;:.^@").contains(c)) {
            t.text = c;
            t.lower = t.text;
            advance();
            return;
        }
        fail(QStringLiteral("Unexpected character '%1'").arg(c), t.row, t.col);
    }

    QString src_;
    qsizetype pos_ = 0;
    int row_ = 1, col_ = 1;
};

TokenStream::TokenStream(const QStringList& lines) : lexer_(std::make_unique<Lexer>(lines)) {}

TokenStream::~TokenStream() = default;

Token TokenStream::next()
{
    return lexer_->next();
}

} // namespace vt::script
