#pragma once

// The texts of the script editor's reference pages, as marked-up lines for a view pane (the
// useful-functions page is plain text).

#include "project/ItemTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace vt
{

// The library page's column count for a form client width: width div 150, at most 7, at least 1.
int ScriptLibraryColumns(int clientWidth);
// The library page: the 16 variable types and the 62 routines in `columns` columns.
QStringList ScriptLibraryPaneLines(int columns);
// The variables page: for a beam (loads only or steel) the beam values read through `value`
// (invalid: shown empty, or 0.00 where two decimals are asked), then the product code line.
QStringList ScriptVariablesPaneLines(TItemTypes what, const std::function<QVariant(const QString&)>& value);
// The useful-functions page.
QStringList ScriptUsefulFunctionsLines();

} // namespace vt
