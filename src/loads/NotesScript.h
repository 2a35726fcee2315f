#pragma once

// Load notes written as a Pascal script. The beam's report prints what the script adds to its
// "Output" list, in place of the script's text; a script that stops prints why it stopped there
// instead. A report run asks nothing of the user (no dialog may open while items recalculate):
// ShowMessage shows nothing, InputQuery and ReadLn answer as cancelled. The script reads the
// beam's values (BeamScriptVars.cpp); "WindowTitle" and "PrjMgrLine" are scratch copies, so a
// report run changes nothing but the report.

#include <QString>
#include <QStringList>

#include <exception>

namespace vt
{

class TCustomBeam;

// A script error in plain words, one line: the engine's message with "Script stopped: " in front
// (unless it begins so already) and its place as " at line R, column C" (left out when the place
// is not known, row below 1): "Script stopped: step limit reached at line 1, column 7".
QString ScriptStopMessage(const QString& message, int row, int col);
// The same for any exception a script run throws (the place only from the engine's errors).
QString ScriptStopMessage(const std::exception& e);

struct NotesScriptResult {
    bool ok = false;
    QStringList output; // the "Output" lines of a run that finished
    QString error;      // ScriptStopMessage of a run that stopped
};

// Runs `source` as the beam's notes script with its values; never throws.
NotesScriptResult RunNotesScript(TCustomBeam& beam, const QStringList& source);

} // namespace vt
