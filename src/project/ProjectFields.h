#pragma once

// The domains of the project's own fields, the ones the project details dialog and the project
// file's reader both take: a text longer than its domain, or holding a character the file cannot
// give back, is refused where it is typed; one longer read from a file is named in the read's
// warning and kept as read (shown, printed and saved back whole), never cut.

#include "project/FieldDomain.h"

namespace vt
{

// The four project fields (site address, job, client, job number, or as the engineer names them;
// the file's "jt1" .. "jt4" lines, written with ";" as the file's stand-in): up to 100 characters,
// as a page heading prints them.
inline constexpr FieldDomain kProjectFieldDomain{
    "project", "jt#", "project field", FieldForm::Text, 0, 100, "", "", "", FileTextForm::Field};

// The name of a project field ("Site address"; settings 4273 to 4276): up to 30 characters, written
// as the label of the field's project line ("jt1 [Site address]=..."), which holds no ";" (it would
// split the line), "=" (it would end the label) nor the file's stand-in "`".
inline constexpr FieldDomain kProjectFieldNameDomain{
    "project", "jt#", "project field name", FieldForm::Text, 0, 30, "", "", "", FileTextForm::Label};

// When and by whom the project was started ("12 Mar 2026 by JB"), written as typed.
inline constexpr FieldDomain kProjectStartedDomain{"project", "\xE0", "started", FieldForm::Text,  0, 100,
                                                   "",        "",     "",        FileTextForm::Raw};

} // namespace vt
