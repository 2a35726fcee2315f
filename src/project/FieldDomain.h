#pragma once

// The domain of an input: what a value of one field of an item may be, declared once and asked by
// every path a value comes in by (the editor's boxes and Apply, the project-file reader, paste and
// the values brought forward). A value outside it is refused with its reason on every path, never
// replaced by a default.

#include "core/FileTextChars.h"
#include "core/NumberForm.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace vt
{

enum class FieldForm {
    WholeNumber, // digits with an optional sign
    Number,      // a decimal number written with "."
    Expression,  // a formula worked out to a number ("0.85L", "12.5 + 3", "L/360"), see below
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
    // Text: how the file writes it, which decides the characters it can give back as typed.
    FileTextForm textForm = FileTextForm::Free;
    // Expression: what the formula may hold besides numbers and the evaluator's own signs and
    // words: the letters standing for a quantity of the item ("L" the span or the length, "W" the
    // design load; each alone, in either case), whether the whole text may be a reaction brought
    // forward ("#3R2D"), and whether the field's unit may follow a number ("150 kN"). Its value,
    // once worked out, lies in lo to hi (unit). `length`: the most characters the text holds (0:
    // none of its own). `emptyIsZero`: an empty text is the value 0 (say what it means in `zero`);
    // otherwise an empty text is refused ("is empty").
    const char* symbols = "";
    bool references = false;
    bool unitTyped = false;
    int length = 0;
    bool emptyIsZero = false;
    // Expression: a position along a member, lo and hi the reach beyond its first and its last
    // support (-hi to L + hi on a span L): the range is asked with the member's length, by the
    // caller; the declaration alone asks the form and the reading.
    bool beyondSupports = false;
    // WholeNumber, Number, Expression: the item's own bound, where the item at hand allows less
    // than the range above (a position lies on the span): what it is ("the span"). The caller that
    // knows its value asks the field in ItemBounded(d, value), whose range ends there and names it
    // ("is outside 0 to 6 m, the span"), the same on every path; one that does not asks the range
    // above.
    const char* itemBound = "";
    // Set by ItemBounded: hi is the item's own bound.
    bool bounded = false;
    // Number edited in a number box: the decimals the box shows it with (a value holding more is
    // shown with more). A whole number shows none; a number typed as text declares none.
    int decimals = 0;
};

// The domain of a field on the item at hand: its range ending at the item's own bound `hi` (the
// span), which every reason names ("is outside 0 to 6 m, the span"). The domain as declared where
// the field declares no bound of the item's, or where `hi` is not known (not finite, or not above
// the least value), or lies beyond the declared range. The bound is taken to the three decimals the
// reason names it with (a span held in single precision is the span written).
FieldDomain ItemBounded(const FieldDomain& d, double hi);

// The location of an item (a beam, a column, a connection): a text of at most 60 characters, as
// every editor's location box takes it and the project file's reader takes it; a longer one is
// refused by name (kept whole, saved back as read), never cut.
inline constexpr FieldDomain kLocationDomain{"item", "j", "location", FieldForm::Text, 0, 60};

// A line of notes, of every kind of notes: a beam's load notes and steel notes, a bearing's
// details, a column's, a connection's and a splice's notes, and the project's own notes. A line
// holds at most 255 characters (as the older files' note lines were read); the notes hold any
// number of lines. Every notes box holds its lines to it where typed or pasted (a line of a file
// given longer is kept, and may be shortened but not lengthened), and the project file's reader
// names a longer line in its warning, keeps it whole and saves it back as read. Notes do not enter
// the design: the item is designed as ever.
inline constexpr FieldDomain kNoteLineDomain{"item", "/", "note line", FieldForm::Text, 0, 255};

// The first line of `notes` outside kNoteLineDomain, as "line 3 is longer than 255 characters";
// empty when every line lies in it.
QString NoteLinesProblem(const QStringList& notes);

// "1 to 15", "0 to 9999 mm"; a position's "up to 1000 m beyond a support"; on the item at hand
// (ItemBounded), "0 to 6 m, the span".
QString FieldRangeText(const FieldDomain& d);

// ---- expressions ----
// An expression is read the same way on every path (typed in an editor's box or grid, read from a
// project file, brought forward): its text is held to the declared form (NumberFormProblem: no
// exponent form, no letter but the declared symbols, the unit and the evaluator's words, no decimal
// comma, a reaction only where declared), then worked out with the symbols' values put in by the
// caller, and the value is held to the range. The one reason, whatever the path:
//   "is empty (allowed: -1000000 to 1000000 kN)", "is longer than 20 characters",
//   "not a number ('abc' is not read) (allowed: ...)", "a decimal comma (...) (allowed: ...)",
//   "is outside -1000000 to 1000000 kN", "is not a number (allowed: ...)" (a value not finite).

// The form an expression field's text is held to.
NumberForm FieldExprForm(const FieldDomain& d);

// Why an expression's text cannot be taken for the field: `text` as typed or read, `evaluated` the
// same text with the values of its symbols put in (the caller's: "L" the span or length); its
// value stored in `value` when it is taken. A text that is a reaction brought forward (where the
// field takes one) is the caller's to read: empty is returned for it, `value` untouched. An empty
// text is 0 where the field declares so (emptyIsZero), otherwise refused.
QString FieldExprProblem(const FieldDomain& d, const QString& text, const QString& evaluated,
                         double* value = nullptr);

// The same for a text with no symbol in it, or one whose symbols the caller has no value for yet:
// its symbols are worked out as 1 (an "L/360" is held to its form, never to the range).
QString FieldExprProblem(const FieldDomain& d, const QString& text);

// The one reason a value of a field is refused, the same wherever the value comes from (typed in
// an editor, read from a project file, pasted or brought forward), so that the engineer reads the
// same words for the same value on every path. It follows the field's name:
//   WholeNumber, Number: "is empty (allowed: 1 to 990 mm)", "is not a number (allowed: ...)",
//                        "is not a whole number (allowed: ...)", "is outside 1 to 990 mm"; a 0
//                        outside the domain with a meaning declared: "is 0: an opening needs a
//                        size (allowed: 1 to 10000 mm)";
//   Text:                "is longer than 60 characters", or the characters the file cannot hold.
// A project file's numbers are written with "." whatever the locale: a file's "," where the locale
// reads decimals with it is refused as such (kDecimalCommaInFile), never read as decimals.

// Why a project file's text for the field cannot be taken; empty, with the value stored (a number
// field's; -0 is 0), when it lies in the domain. A file's text is read as the editor reads a typed
// one, in the file's "." locale.
QString FieldFileProblem(const FieldDomain& d, const QString& text, double& value);

// Why a text typed in the field's editor box cannot be applied (in the locale's decimals); empty
// when it can. The same reason FieldFileProblem gives for the same value.
QString FieldTypedProblem(const FieldDomain& d, const QString& text);

// Text fields: why a text cannot be kept ("is longer than 60 characters"); empty when it can.
// (The characters of a text read from a file are the file's own: only its length is asked.)
QString FieldTextProblem(const FieldDomain& d, const QString& text);

// Why a value held (not typed: a page's value, one set by the program) lies outside the domain of a
// number field, in the words FieldTypedProblem gives for its text; empty when it lies inside.
QString FieldValueProblem(const FieldDomain& d, double value);

// The value of a number text the field takes, read as FieldTypedProblem reads it; nothing when it
// is refused.
std::optional<double> FieldTypedValue(const FieldDomain& d, const QString& text);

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
