// The evaluator's text rules: normalisation of an input text into the internal operator codes,
// the character check, and the small text helpers that reports and the calculator use.

#include "core/Evaluator.h"
#include "core/EvaluatorInternal.h"
#include "core/NumberLocale.h"
#include "core/TextUtils.h"

#include <cmath>

namespace vt
{

using namespace evaldetail;

namespace evaldetail
{

int OperatorPriority(QChar c)
{
    // Plain ASCII operators first, the rest through the table.
    switch (c.unicode()) {
    case u'|':
        return 1;
    case u':':
        return 2;
    case u'i':
        return 3;
    case u'&':
        return 4;
    case u'>':
        return 5;
    case u'<':
        return 6;
    case u'=':
        return 7;
    case kGreaterEqual:
        return 8;
    case kLessEqual:
        return 9;
    case kNotEqual:
        return 10;
    case u'-':
        return 11;
    case u'+':
        return 12;
    case u'/':
        return 13;
    case u'\\':
        return 14;
    case u'*':
        return 15;
    case u'^':
        return 16;
    case kSqrt:
        return 17;
    case kArcSin:
        return 18;
    case kArcCos:
        return 19;
    case kArcTan:
        return 20;
    case u's':
        return 21;
    case u'c':
        return 22;
    case u't':
        return 23;
    default:
        return 0;
    }
}

QChar DecimalSeparator()
{
    return CurrentNumberLocale().decimalSeparator;
}

namespace
{

// Upper case for a-z only: letters such as "ù" or "þ" must not turn into operator codes.
void AsciiUpper(QString& s)
{
    for (QChar& c : s)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(char16_t(c.unicode() - (u'a' - u'A')));
}

void ReplaceAll(QString& s, const QString& from, const QString& to)
{
    s.replace(from, to);
}

// The minus rule: scanning from the last but one character back to the second, a "-" that is
// not followed by "(", whose nearest operator to the right is not "^", and which follows an
// operand (not an operator or "(") gets a "+" in front, so that "10-2+3" reads "10+-2+3".
MarkedText ApplyMinusRule(const QString& s)
{
    MarkedText out;
    const qsizetype n = s.size();
    if (n < 3) {
        out.text = s;
        out.insertedPlus.assign(static_cast<size_t>(n), false);
        return out;
    }
    // Built backwards, then reversed: linear in the length of the text.
    std::vector<QChar> chars;
    std::vector<bool> marks;
    chars.reserve(static_cast<size_t>(n) * 2);
    marks.reserve(static_cast<size_t>(n) * 2);
    chars.push_back(s.at(n - 1));
    marks.push_back(false);
    QChar nearestOp; // nearest operator to the right seen so far
    for (qsizetype p = n - 2; p >= 1; --p) {
        const QChar c = s.at(p);
        chars.push_back(c);
        marks.push_back(false);
        if (c == u'-' && s.at(p + 1) != u'(' && nearestOp != u'^') {
            const QChar before = s.at(p - 1);
            if (!IsOperatorChar(before) && before != u'(') {
                chars.push_back(QChar(u'+'));
                marks.push_back(true);
            }
        }
        if (IsOperatorChar(c))
            nearestOp = c;
    }
    chars.push_back(s.at(0));
    marks.push_back(false);
    out.text.reserve(static_cast<qsizetype>(chars.size()));
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        out.text.append(*it);
    out.insertedPlus.assign(marks.rbegin(), marks.rend());
    return out;
}

} // namespace

MarkedText NormaliseMarked(const QString& input)
{
    const QChar sep = DecimalSeparator();
    const QString sepStr(sep);
    const QString pi(QChar{kPi});
    QString s = input;

    // "." typed in a locale with another separator is read as that separator.
    if (sep != u'.')
        s.replace(u'.', sep);
    // "x" and "X" multiply ("2x3").
    s.replace(u'x', u'*');
    s.replace(u'X', u'*');
    // Vulgar fractions after a number ("1½").
    s.replace(QChar(u'\u00BD'), sepStr + u'5');
    s.replace(QChar(u'\u00BC'), sepStr + QStringLiteral("25"));
    AsciiUpper(s);
    // Exponent notation is not accepted; "1E5" becomes "1e5", which the character check refuses.
    if (s.indexOf(u'E', 1) >= 0)
        LowerExponentE(s);
    // Words that stand for one, and units that are dropped.
    ReplaceAll(s, QStringLiteral("ITEM"), QStringLiteral("1"));
    ReplaceAll(s, QStringLiteral("UNIT"), QStringLiteral("1"));
    s.remove(QStringLiteral("N/A"));
    s.remove(QStringLiteral("M2"));
    s.remove(QStringLiteral("M3"));
    // Blanks go, then "M." (metres).
    s.remove(u' ');
    s.remove(QStringLiteral("M."));
    // Square brackets are brackets.
    s.replace(u'[', u'(');
    s.replace(u']', u')');
    // Two-character comparisons.
    if (s.contains(u'>')) {
        ReplaceAll(s, QStringLiteral(">="), QString(QChar{kGreaterEqual}));
        ReplaceAll(s, QStringLiteral("<>"), QString(QChar{kNotEqual}));
    }
    ReplaceAll(s, QStringLiteral("<="), QString(QChar{kLessEqual}));
    // Words.
    ReplaceAll(s, QStringLiteral("IF"), QStringLiteral("i"));
    ReplaceAll(s, QStringLiteral("THEN"), QStringLiteral(":"));
    ReplaceAll(s, QStringLiteral("ELSE"), QStringLiteral("|"));
    ReplaceAll(s, QStringLiteral("NO."), QStringLiteral("*"));
    // "3 no. 4" reads the same in a locale whose separator is not "." (turned over above).
    if (sep != u'.')
        ReplaceAll(s, QStringLiteral("NO") + sepStr, QStringLiteral("*"));
    ReplaceAll(s, QStringLiteral("NO"), QStringLiteral("*"));
    ReplaceAll(s, QStringLiteral("--"), QStringLiteral("+"));
    ReplaceAll(s, QStringLiteral("PI"), pi);
    ReplaceAll(s, pi, QStringLiteral("*") + pi);
    // Functions, each with its dummy left operand 1.
    ReplaceAll(s, QStringLiteral("ARCSIN"), QStringLiteral("*1") + QChar(kArcSin));
    ReplaceAll(s, QStringLiteral("ARCCOS"), QStringLiteral("*1") + QChar(kArcCos));
    ReplaceAll(s, QStringLiteral("ARCTAN"), QStringLiteral("*1") + QChar(kArcTan));
    ReplaceAll(s, QStringLiteral("SIN"), QStringLiteral("*1s"));
    ReplaceAll(s, QStringLiteral("COS"), QStringLiteral("*1c"));
    ReplaceAll(s, QStringLiteral("TAN"), QStringLiteral("*1t"));
    ReplaceAll(s, QString(QChar{kSqrt}), QStringLiteral("*1") + QChar(kSqrt));
    ReplaceAll(s, QStringLiteral("SQRT"), QStringLiteral("*1") + QChar(kSqrt));
    // A "*" put in front of a function or pi after an operator or "(" is dropped.
    if (s.contains(u'*')) {
        ReplaceAll(s, QStringLiteral("+*"), QStringLiteral("+"));
        ReplaceAll(s, QStringLiteral("-*"), QStringLiteral("-"));
        ReplaceAll(s, QStringLiteral("**"), QStringLiteral("*"));
        ReplaceAll(s, QStringLiteral("/*"), QStringLiteral("/"));
        ReplaceAll(s, QString(QChar{kSqrt}) + u'*', QString(QChar{kSqrt}));
        ReplaceAll(s, QStringLiteral("^*"), QStringLiteral("^"));
        ReplaceAll(s, QStringLiteral("(*"), QStringLiteral("("));
        ReplaceAll(s, QStringLiteral(":*"), QStringLiteral(":"));
    }
    // The start of the text: a leading "+" or "*" is dropped, "/" reads "0/", IF gets its 1.
    if (!s.isEmpty()) {
        if (s.at(0) == u'+' || s.at(0) == u'*')
            s.remove(0, 1);
        if (!s.isEmpty()) {
            if (s.at(0) == u'/')
                s.prepend(u'0');
            if (s.at(0) == u'i')
                s.prepend(u'1');
        }
    }
    // Last, the minus rule.
    return ApplyMinusRule(s);
}

MarkedText KeepMarked(const MarkedText& in)
{
    const QChar sep = DecimalSeparator();
    MarkedText out;
    out.text.reserve(in.text.size());
    for (qsizetype i = 0; i < in.text.size(); ++i) {
        const QChar c = in.text.at(i);
        if (IsOperatorChar(c) || IsAsciiDigit(c) || c == sep || c == u'(' || c == u')' || c == kPi) {
            out.text.append(c);
            out.insertedPlus.push_back(in.insertedPlus[static_cast<size_t>(i)]);
        }
    }
    return out;
}

int InvalidCharacterIndex(const QString& s)
{
    const QChar sep = DecimalSeparator();
    bool numberMark = false;
    bool letterMark = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // An exponent ("9e-1", "1 E-320", normalised "9e+-1", "1E+-320"): the "e" would end the
        // number as a unit and the sign would make the rest a subtraction. Exponent notation is
        // not read: the exponent's first digit is refused, as the digit after "1e" is.
        if ((c == u'e' || c == u'E') && i > 0 && (IsAsciiDigit(s.at(i - 1)) || s.at(i - 1) == sep)) {
            qsizetype n = i + 1;
            while (n < s.size() && (s.at(n) == u'+' || s.at(n) == u'-'))
                ++n;
            if (n < s.size() && IsAsciiDigit(s.at(n)))
                return static_cast<int>(n);
        }
        if (IsAsciiDigit(c) || c == sep) {
            if (letterMark)
                return static_cast<int>(i);
            numberMark = true;
        } else if (IsOperatorChar(c)) {
            numberMark = false;
            letterMark = false;
        } else if (c == u'(' || c == u')') {
            // brackets change nothing
        } else if (numberMark) {
            letterMark = true;
        }
    }
    return -1;
}

int UnreadCharacterIndex(const QString& s)
{
    const QChar sep = DecimalSeparator();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (!(IsOperatorChar(c) || IsAsciiDigit(c) || c == sep || c == u'(' || c == u')' || c == kPi))
            return static_cast<int>(i);
    }
    return -1;
}

QString InvalidCharacterInfo(const QString& s, int index)
{
    return s.left(index) + QStringLiteral("<B>") + s.at(index) + QStringLiteral("</B>") + s.mid(index + 1);
}

} // namespace evaldetail

void NormaliseExpression(QString& text)
{
    text = NormaliseMarked(text).text;
}

bool IsFormulaText(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar sep = DecimalSeparator();
    const qsizetype start = text.at(0) == u'-' ? 1 : 0;
    int seps = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsAsciiDigit(c) || c == u' ')
            continue;
        if (c == sep) {
            ++seps;
            continue;
        }
        return true;
    }
    return seps > 1;
}

bool IsPlainNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar sep = DecimalSeparator();
    const qsizetype start = text.at(0) == u'-' ? 1 : 0;
    int seps = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsAsciiDigit(c))
            continue;
        if (c == sep) {
            ++seps;
            continue;
        }
        return false;
    }
    return seps <= 1;
}

QString ExprEqualsPrefix(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (IsFormulaText(trimmed) && !trimmed.startsWith(u'#'))
        return trimmed + QStringLiteral(" = ");
    return {};
}

bool IsWholeNumber(float value)
{
    return value == std::trunc(value);
}

QString KeepExpressionChars(const QString& text)
{
    MarkedText in;
    in.text = text;
    in.insertedPlus.assign(static_cast<size_t>(text.size()), false);
    return KeepMarked(in).text;
}

void LowerExponentE(QString& text)
{
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text.at(i) == u'E' && IsAsciiDigit(text.at(i - 1)))
            text[i] = QChar(u'e');
}

QString EvalErrorMessage(int code, const QString& info)
{
    switch (code) {
    case 0:
        return QStringLiteral("Expression cannot start with an operator");
    case 1:
        return QStringLiteral("Expression cannot end with an operator");
    case 2:
        return QStringLiteral("Division by zero");
    case 3:
        return QStringLiteral("Multiple decimal points found (") + info + u')';
    case 4:
        return QStringLiteral("Consecutive operators not permitted (") + info + u')';
    case 5:
        return QStringLiteral("Expression too complex");
    case 6:
        return QStringLiteral("Missing '(' in expression");
    case 7:
        return QStringLiteral("Missing ')' in expression");
    case 8:
        return QStringLiteral("Overflow");
    case 9:
        return QStringLiteral("Square root of negative number not valid");
    case 10:
        return QStringLiteral("Out of range error");
    case 11:
        return QStringLiteral("Expression cannot contain upper case 'O'");
    case 12:
        return QStringLiteral("Invalid character found (") + info + u')';
    default:
        return QStringLiteral("Unknown error ");
    }
}

QString EvalErrorPlain(const QString& message)
{
    return ShowControlChars(QString(message).remove(QStringLiteral("<B>")).remove(QStringLiteral("</B>")));
}

QString EvalErrorHtml(int code, const QString& message, const QString& text)
{
    if (code == static_cast<int>(EvalError::InvalidCharacter)) {
        const QString normalised = NormaliseMarked(text).text;
        int index = InvalidCharacterIndex(normalised);
        if (index < 0 || EvalErrorMessage(code, InvalidCharacterInfo(normalised, index)) != message)
            index = UnreadCharacterIndex(normalised);
        if (index >= 0 && EvalErrorMessage(code, InvalidCharacterInfo(normalised, index)) == message) {
            return QStringLiteral("Invalid character found (") + normalised.left(index).toHtmlEscaped() +
                   QStringLiteral("<b>") + QString(normalised.at(index)).toHtmlEscaped() +
                   QStringLiteral("</b>") + normalised.mid(index + 1).toHtmlEscaped() + u')';
        }
    }
    return message.toHtmlEscaped();
}

} // namespace vt
