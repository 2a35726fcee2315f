#pragma once

// What the engineer types into a box stays what was typed:
//  - a drop-down of values that also takes a value typed (an effective length, a deflection
//    limit, a unit strength) offers its values in its list only: a value typed is never completed
//    into one of them ("2" typed staying 2, not becoming "2.0L") nor added to the list;
//  - a box held to a length refuses a key or a paste that would make its text longer, whole, and
//    says so, instead of cutting the text pasted or dropping the key without a word. A longer text
//    the box was given (a project file's) is kept, and may be shortened but not lengthened.

#include <QString>

class QComboBox;
class QLineEdit;

namespace vt::ui
{

void KeepTypedChoice(QComboBox* box);

// `field` names the box in the message ("Beam location").
void HoldTypedLength(QLineEdit* edit, int chars, const QString& field);

} // namespace vt::ui
