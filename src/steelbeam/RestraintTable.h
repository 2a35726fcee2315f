#pragma once

// The lateral restraint conditions at the supports of a beam, BS 5950-1:2000 Table 13: the
// condition codes 1 to 7 (A to G) stored for each support, their effective-length factors for
// normal and destabilising loading as expression texts ("L" the length considered, "D" the
// section depth in mm, read as D/1000 m), and their condition sentences.
//
// Code 0 ("?") is the unknown condition. Wherever a code is used for a calculation or a text,
// 0 and anything outside 1 to 7 read as 5 (E: both flanges free to rotate on plan).

#include <QChar>
#include <QString>

namespace vt
{

inline constexpr int kRestraintCodeCount = 8; // 0 "?" and 1..7 "A".."G"
inline constexpr int kDefaultRestraintCode = 5;

// The letters of the codes: "?ABCDEFG".
QChar RestraintCodeLetter(int code);
// The code of a letter: "@" or "?" give 0, "A" to "G" give 1 to 7 (lower case too); any other
// character gives 0.
int RestraintCodeFromLetter(QChar letter);
// The code used by the calculation: 1..7 as they are, anything else 5.
int UsableRestraintCode(int code);

// The Table 13 factor text of a code for normal or destabilising loading ("0.7L", "1.2L+2D",
// ...); code 0 gives "?". UsableRestraintCode is not applied here.
QString RestraintFactorText(int code, bool destabilising);
// The condition sentence of code 1..7 (empty for any other code).
QString RestraintSentence(int code);
// The condition text of a code: its sentence, a blank and its factor in parentheses. A code
// outside 1..7 reads as 5. With withLetter the letter and ": " come first ("E: ...").
QString EndRestraintText(int code, bool withLetter, bool destabilising);

} // namespace vt
