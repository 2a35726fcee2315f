#pragma once

// Internals shared by the evaluator's text rules and its engine. Not for other callers.
//
// The normalised text uses one character per operator. In order of priority, lowest first:
//   |  ELSE        :  THEN        i  IF          &  and
//   >  <  =        Ù  >=          Ú  <=          ÷  <>
//   -  +  /  \  *  ^
//   ¬  square root Û  arcsine     Ü  arccosine   Ý  arctangent
//   s  sine        c  cosine      t  tangent
// and Þ stands for pi. Functions and IF carry a dummy left operand ("SIN" becomes "*1s").

#include <QChar>
#include <QString>

#include <vector>

namespace vt::evaldetail
{

inline constexpr char16_t kGreaterEqual = u'\u00D9';
inline constexpr char16_t kLessEqual = u'\u00DA';
inline constexpr char16_t kNotEqual = u'\u00F7';
inline constexpr char16_t kSqrt = u'\u00AC';
inline constexpr char16_t kArcSin = u'\u00DB';
inline constexpr char16_t kArcCos = u'\u00DC';
inline constexpr char16_t kArcTan = u'\u00DD';
inline constexpr char16_t kPi = u'\u00DE';

// 1..23 for an operator code, 0 for any other character.
int OperatorPriority(QChar c);
inline bool IsOperatorChar(QChar c)
{
    return OperatorPriority(c) != 0;
}
inline bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The decimal separator in use.
QChar DecimalSeparator();

// A normalised text and, for each character, whether it is a "+" that the minus rule put in
// front of a minus that follows an operand (so the engine can read the pair as one binary minus).
struct MarkedText {
    QString text;
    std::vector<bool> insertedPlus;
};

// The rewriting rules, in order; the last (the minus rule) records the pluses it inserts.
MarkedText NormaliseMarked(const QString& text);

// KeepExpressionChars over a marked text, keeping the marks in step.
MarkedText KeepMarked(const MarkedText& in);

// The character check: the index of the first digit or decimal separator that follows a number
// and a letter with no operator between (units after a number are allowed, "5k3" is not); -1
// when there is none.
int InvalidCharacterIndex(const QString& normalised);

// The index of the first character the evaluator would drop unread (a letter of no word it
// knows: a unit, an unknown function name); -1 when every character is read.
int UnreadCharacterIndex(const QString& normalised);

// The info text of code 12: the normalised text with the offending character between <B> and </B>.
QString InvalidCharacterInfo(const QString& normalised, int index);

} // namespace vt::evaldetail
