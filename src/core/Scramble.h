#pragma once

// The program's reversible text scrambler. It hides the contents of the XML export and a login
// value kept in the settings file from a casual reader; it is no security measure.
//
// ScrambleText turns any text (every UTF-16 code unit, line breaks included) into one line of
// the characters A-Z a-z 0-9 "-" "_" between "(((" and ")))". UnscrambleText removes leading "("
// and trailing ")" characters and returns the text that was scrambled.

#include <QString>

namespace vt
{

QString ScrambleText(const QString& text);
// A text that is not the output of ScrambleText gives an empty text, with *ok set to false when
// ok is given.
QString UnscrambleText(const QString& scrambled, bool* ok = nullptr);

} // namespace vt
