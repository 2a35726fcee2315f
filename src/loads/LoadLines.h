#pragma once

// The load block of a beam's project-file lines. Each load n (from 1, list order) is written as
//   (empty line)
//   ld<n><type letter><duration letter> [new load]      own weight: "U" or "R" ... [ow load]
//   ld<n>de [load desc]=<name, ";" written as "`">
//   ld<n>w1 [load]=<value>                            varying load: "w1 [start load]="
//   ld<n>x1 [start pos]=<start>                       own weight, part UDL, varying, point load
//   ld<n>w2 [end load]=<end value>                    varying load
//   ld<n>x2 [end pos]=<end>                           own weight, part UDL, varying load
// and one empty line ends the block. Expressions are kept as typed ("L" is the span) with "." as
// decimal separator whatever the locale. The reader and writer are TBeamLoadList::Process and
// TBeamLoadList::AddSaveLines; these helpers convert the number texts.

#include "project/ItemTypes.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vt
{

// The duration letters of a load: "D" dead, "L" live (read in either case), as the load grid
// takes them.
const QStringList& LoadDurationCodes();
// The duration a text gives: dead or live; nothing when it is none of the codes.
std::optional<TLoadDur> LoadDurationOf(const QString& text);
// The duration letters of a load's header line in a project file: "D", "L", and "T" (total, which
// older files hold) read as live, as every duration but dead is (written back as "L"). Any other
// text (a blank, a guess) is refused: the load is kept with the text as read, counted nowhere
// until a duration is given, and written back as read.
const QStringList& LoadFileDurationCodes();
std::optional<TLoadDur> LoadFileDurationOf(const QString& text);
// The reason a load whose duration was refused is not counted: duration "X" in the project file
// cannot be read: it is none of D, L, T.
QString LoadDurationRefusal(const QString& text);

// The load number of a load line as written after "ld" (its digits; empty when it has none).
QString LoadLineNumber(const QString& line);
// Why a load header line cannot be read ("load kind "Q" is none of U, R, V, P", "has no load
// number"); empty when it can. The own weight is read only from an "[ow load]" header.
QString LoadHeaderRefusal(const QString& line);
// Why a value line of a load cannot be read (a key none of de, w1, w2, x1, x2, or no "="),
// naming the line; empty when it can.
QString LoadLineRefusal(const QString& line);

// An expression text in the user's locale made file-ready (DotSeparatedStr): the decimal
// separator becomes "." and thousands separators are removed. A text held in error (marked with a
// leading "?") keeps its other characters, so that writing it never turns "2,5" into a different
// number.
QString LoadDotText(const QString& text);

// The value of a file line read as an expression: SysSeparatedStr of the text. A text that cannot
// be read, or is longer than maxLength, is refused: `text` is the value as read, every character
// kept (never cut, never marked), and `refusal` says why ("the value is longer than the 24
// characters of its field"); the read's warning names it with the item and load, and the read goes
// on. A position not of a number's form, or empty, is named the same way ("no start position",
// the words of the beam's sheet). A plain number outside the load's physical range (LoadExpr.h: a position
// more than 1000 m beyond a support of `span`, a value over 1,000,000) is refused the same way.
enum class LoadFileField { Value, Position };
struct LoadFileValue {
    QString text;
    QString refusal; // empty when the value is read
};
LoadFileValue LoadValueFromFile(const QString& value, int maxLength, int itemId, int loadNo,
                                LoadFileField field = LoadFileField::Value, double span = 0.0,
                                const QString& position = QStringLiteral("position"));

} // namespace vt
