#pragma once

// What a member to be designed from a set of section types (a steel beam's or a column's letters,
// "BC", "UVW") can be given of the loaded section tables, type by type, in its grade: the one place
// a section selection asks before it tries any section, and that names, when none passes, the
// types it tried and why each gives no section. A member is only ever shown a section of its own
// types.
//
// A type gives no section when the tables hold none of it, when none of its sections is checked in
// the grade (cold-formed hollow sections, BS EN 10219, are made in S355 only), when the project
// does not use the Advance sections it has (uAdvIgnore), or when the member's own rule takes none
// of them (a beam's flange widths); otherwise its sections are tried, and where none passes, the
// last in the member's order (the heaviest, the deepest, the last of the tables) is the largest the
// tables reach.

#include "project/ItemTypes.h"
#include "project/StlSection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vt
{

enum class SectionTypeGives {
    Sections,      // its sections are tried
    NotInTables,   // the section tables hold none of the type
    NotInGrade,    // none of its sections is checked in the grade
    AdvanceUnused, // its sections are Advance sections, which the project does not use
    NoneTaken,     // the member's own rule takes none of them (`takenWhy` says which)
};

struct SectionTypeStanding {
    QChar letter;
    SectionTypeGives gives = SectionTypeGives::NotInTables;
    TStlSection* last = nullptr; // the last section of the type in the order that may be tried
};

// Each letter of `letters` (once, in its order). `takes` is the member's own rule for a section of
// the type that is made in the grade and used by the project (its flange widths, the properties a
// column needs); none means every such section.
std::vector<SectionTypeStanding>
SectionTypeStandings(const QString& letters, TStlGrade grade, TStlOrder order, TUseAdvSteel advance,
                     const std::function<bool(const TStlSection&)>& takes = {});
// True when some type gives sections to try.
bool AnySectionsToTry(const std::vector<SectionTypeStanding>& types);

// The reason, one line a type, why it gives the member no section: "CF RHS: not checked in S275
// (cold-formed hollow sections are made in S355 only)", "UC: every section tried, up to 356 x 406
// x 1299 UC (the heaviest), fails". `takenWhy` names the member's rule where it takes none ("no
// section 0-140mm wide"), `tried` what the member's rule keeps of those tried (" 0-140mm wide").
QStringList SectionTypeReasonLines(const std::vector<SectionTypeStanding>& types, TStlGrade grade,
                                   TStlOrder order, const QString& takenWhy = {}, const QString& tried = {});
// The line that says, before any section is tried, that none of the types gives a section: "None
// of the section types allowed (CF RHS, CF SHS) gives a section to try in S275:".
QString NoSectionTypeToTryLine(const std::vector<SectionTypeStanding>& types, TStlGrade grade);

} // namespace vt
