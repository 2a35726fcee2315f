#pragma once

// Small helpers shared by the project-file writer, the reader and every item kind's line reader:
// the value of a key line "<key> [<description>]=<value>", the escape of ";" in free text, the
// file header codes with their file kinds and version tags, and the dates, times and names that
// project files, the XML export and the QA file carry.
//
// Project files use "." as decimal separator and English month names whatever the locale, so a
// project saved under one locale opens under another.

#include <QChar>
#include <QDate>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>

namespace vt
{

// The text that identifies this build ("{Version ...}" line, XML "Producer", QA file name).
QString ProgramBuildText();

// --- values of key lines ---
// The text after the first "=", leading blanks removed; empty when the line holds no "=".
QString PrjValueText(const QString& line);
// The first character of that text, upper-cased when it is a letter a-z; character 0 when empty.
QChar PrjValueChar(const QString& line);
// The physical range of every whole-number field of an item read from a file: no dimension in mm,
// count, pitch, code, item number or id of a real member comes near a million, so a value beyond
// it is a damaged or hostile file. Such a value is refused like a text that is not a number, and
// sums and products of fields in range stay far inside 64-bit (and most inside 32-bit) integers.
inline constexpr int kMaxFileInt = 1'000'000;
// The same for a decimal field (mm, kN, kNm, N/mm2): beyond ten million it is refused.
inline constexpr double kMaxFileDecimal = 1.0e7;
// That text read leniently as an integer (blanks and thousands separators skipped; 0 when it does
// not start with a digit or "-", and 0 beyond +-kMaxFileInt, like a non-number).
int PrjValueInt(const QString& line);
// That text read as a number with "." as decimal separator, as single precision (0 when none, and
// 0 beyond +-kMaxFileDecimal).
float PrjValueFloat(const QString& line);
// A number value as the writers store it, read strictly: blanks around it, an optional "-", digits,
// and at most one "." followed by digits. Anything else ("1e3", "6,5", "6.0.0", "12abc", an empty
// value, a value beyond double range) gives nullopt, never a different number.
std::optional<double> PrjFileNumber(const QString& value);
// An integer value as the writers store it: an optional "-" then digits within +-kMaxFileInt.
std::optional<int> PrjFileInt(const QString& value);

// --- free text in key lines ---
// A ";" would split a line when it is read back, so free text (locations, notes, text-page lines)
// is written with every ";" as "`" and read back with every "`" as ";".
QString PrjEscapeText(const QString& text);
QString PrjUnescapeText(QString text);
// PrjValueText with every "`" turned back into ";".
QString PrjValueFreeText(const QString& line);
// The text after the first "=" as written, leading blanks kept (a note line whose indent is part
// of it, such as a script's), with every "`" turned back into ";"; empty without "=".
QString PrjValueNoteText(const QString& line);
// The project fields ("jt" lines) write ";" as "¬" (U+00AC), and read it back.
QString PrjEscapeField(const QString& text);
QString PrjUnescapeField(const QString& text);

// --- file header codes ---
// The first-character codes of a project file header line (161 current; 23, 24 and 236..252
// older files of this program and of the sibling program).
inline constexpr char16_t kHeaderCodeCurrent = 161;
// True for the codes the reader treats as a header: 23, 24, 161, 236-238, 240-248, 250-252.
bool IsHeaderCode(char16_t code);
// "S" for the sibling program's files, "P" for this program's, character 0 for any other code.
QChar FileKindOfHeader(char16_t code);
// The version tag written at the end of a header line ("[Vantrose 7]", "[VT5.42]", "[unknown]").
QString VersionTagOfHeader(char16_t code);

// --- dates and times in files ---
// Today by the current clock with the English short month name ("5 Mar 2021"), whatever the
// locale: the form every date in a project file, XML export or QA file takes.
QString FileTodayText();
// Month 1..12 of a short month name (first three characters): English names, then the locale's
// (so a file saved under one locale opens under another); 0 when neither matches.
int MonthFromFileName(const QString& text);

// --- who saves ---
// The user's initials as the configuration holds them; empty until it installs its reader.
using InitialsReader = std::function<QString()>;
void SetUserInitialsReader(InitialsReader reader);
QString CurrentUserInitials();

// The label of project field n (1..4): text settings 4273..4276.
QString ProjectFieldLabel(int n);

} // namespace vt
