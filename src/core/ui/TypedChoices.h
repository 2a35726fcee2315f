#pragma once

// What the engineer types into a box stays what was typed:
//  - a drop-down of values that also takes a value typed (an effective length, a deflection
//    limit, a unit strength) offers its values in its list only: a value typed is never completed
//    into one of them ("2" typed staying 2, not becoming "2.0L") nor added to the list;
//  - a box held to a length refuses a key or a paste that would make its text longer, whole, and
//    says so, instead of cutting the text pasted or dropping the key without a word. A longer text
//    the box was given (a project file's) is kept, and may be shortened but not lengthened;
//  - a notes box held to a length of line does the same for each of its lines: a key, a paste, a
//    note put in from the library, or a line break taken out, that would make a line longer than
//    it takes (or a line given longer longer still) is not taken, whole, and it says so;
//  - a box of whole or decimal numbers in a range (a spin box) says why when a key or a paste is not
//    taken (a value past its range, more decimals than it shows), keeps a value typed below its
//    least when Return is pressed and says so, and says so when leaving the box puts such a value
//    back to the last one taken.

#include <QString>

class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace vt::ui
{

void KeepTypedChoice(QComboBox* box);

// `field` names the box in the message ("Beam location").
void HoldTypedLength(QLineEdit* edit, int chars, const QString& field);

// Each line of `memo` at most `chars` characters (see above); `field` names the box in the message
// ("Steel notes"). The text the program puts in the box (setPlainText, as an item's notes are
// shown) is taken as given: a line a project file gave longer is kept.
void HoldTypedLineLength(QPlainTextEdit* memo, int chars, const QString& field);
// The characters of `text` past `chars` in each of its lines, added up (0 when every line lies
// within it): the measure a notes box held to a length of line keeps from growing.
qsizetype CharsPastLineLength(QStringView text, int chars);

// `field` names the box in the messages ("Line spacing (Screen)"). The range is read from the box
// when a message is given, so a range the dialog changes later (another unit) is the one named.
void HoldTypedRange(QAbstractSpinBox* box, const QString& field);

// The field a spin box was given by HoldTypedRange; empty when it has none.
QString TypedRangeField(const QAbstractSpinBox* box);

} // namespace vt::ui
