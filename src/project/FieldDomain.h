#pragma once

// The domain of an input: what a value of one field of an item may be, declared once and asked by
// every path a value comes in by (the editor's boxes and Apply, the project-file reader, paste and
// the values brought forward). A value outside it is refused with its reason on every path, never
// replaced by a default.

#include <QString>

#include <optional>
#include <span>

namespace vt
{

enum class FieldForm {
    WholeNumber, // digits with an optional sign
    Number,      // a decimal number written with "."
    Codes,       // one of the letters or words the field is coded in
    Text,        // free text, held to the characters a project file can hold back
};

struct FieldDomain {
    const char* kind;  // the item kind ("connection", "beam", "column", ...)
    const char* key;   // the project file's key of the line
    const char* field; // the field as the engineer knows it
    FieldForm form;
    double lo = 0;          // WholeNumber, Number: the least value
    double hi = 0;          // WholeNumber, Number: the greatest value; Text: the most characters
    const char* unit = "";  // "mm", "m", "kN"; empty for a count
    const char* zero = "";  // what 0 (or an empty text) means where it means more than a value
    const char* older = ""; // older forms a file of the current form may not hold
};

// The location of an item (a beam, a column, a connection): a text of at most 60 characters, as
// every editor's location box takes it and the project file's reader takes it; a longer one is
// refused by name (kept whole, saved back as read), never cut.
inline constexpr FieldDomain kLocationDomain{"item", "j", "location", FieldForm::Text, 0, 60};

// "1 to 15", "0 to 9999 mm".
QString FieldRangeText(const FieldDomain& d);

// Why a project file's text for a WholeNumber or Number field cannot be taken ("is not a whole
// number", "is outside 1 to 15"); empty, with the value stored, when it lies in the domain.
QString FieldFileProblem(const FieldDomain& d, const QString& text, double& value);

// Why a text typed in the field's editor box cannot be applied, in the editor's words (ending with
// the range allowed); empty when it can.
QString FieldTypedProblem(const FieldDomain& d, const QString& text);

// Text fields: why a text cannot be kept ("is longer than 200 characters"); empty when it can.
QString FieldTextProblem(const FieldDomain& d, const QString& text);

// The letters of the steel section types a beam or a column may be chosen from (the catalogue's
// type letters).
const QString& SectionTypeLetters();

// The section types to consider as read from a project file ("bu", "au"): the letters of the
// types. A file of the current form writes the letters, so an empty value or an older file's set
// of digits there is refused (an older file's digits are a bit set: 1 "B", 2 "C", 4 "J", 8 "P",
// 16 "N", 32 "R", 64 "S", 128 "T"; empty or a set of none is `emptyMeans`). Any other character
// ("BC,5", "nan") is refused. Nothing, with the reason, when the value is refused.
std::optional<QString> SectionTypesFromFile(const QString& value, bool currentForm, const QString& emptyMeans,
                                            QString& why);

} // namespace vt
