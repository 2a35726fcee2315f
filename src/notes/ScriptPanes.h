#pragma once

// The texts of the script editor's reference panes, without the window: the variables pane
// (report markup lines for the item the script runs for), the library-functions pane (the
// script types and routines in columns for the form's width) and the useful-functions page.

#include "project/ItemTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace vt
{

// The 16 type names and the 62 routine names the library pane lists, in its order (High stands
// beside Low, as the engine has both).
const QStringList& ScriptTypeNames();
const QStringList& ScriptRoutineNames();

// Columns of the library pane for a client width: width div 150, at most 7 (at least 1).
int ScriptLibraryColumns(int clientWidth);
// `names` in `columns` columns filled column by column, each entry preceded by "<!>"; with `pad`
// the list is first padded with empty entries to a multiple of the column count.
QStringList ScriptColumnLines(const QStringList& names, int columns, bool pad);
// The library-functions pane for a client width.
QStringList ScriptLibraryPaneLines(int clientWidth);

// The current value of a host name (a script constant or variable); invalid when unknown.
using ScriptValueLookup = std::function<QVariant(const QString& name)>;
// The variables pane for an item kind: for a loads-only or steel beam the heading and the five
// lines of beam values, each "<e>Name<n> value" at its own tab stop, the value at the precision
// the report prints it (lengths in m to 3 decimals, loads, moments and deflections to 2; empty
// when the value is not known); for every kind the product-code line. No line is a bare markup
// code (the pane would show it as text).
QStringList ScriptVariablesPaneLines(TItemTypes kind, const ScriptValueLookup& value);

// The useful-functions page: example functions to copy into scripts. It has no declaration of
// an external routine: scripts cannot call outside the program.
QStringList ScriptUsefulFunctionsLines();

} // namespace vt
