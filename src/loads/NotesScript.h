#pragma once

// Load notes written as a Pascal script. The beam's report prints what the script adds to its
// "Output" list, in place of the script's text; a script that stops prints why it stopped there
// instead. A report run asks nothing of the user (no dialog may open while items recalculate):
// ShowMessage shows nothing, InputQuery and ReadLn answer as cancelled. The script reads the
// beam's values (BeamScriptVars.cpp); "WindowTitle" and "PrjMgrLine" are scratch copies, so a
// report run changes nothing but the report.
//
// A report run is made once per change: its result is kept on the beam with the source and the
// values the script was given, and used again while both stay the same (a read recalculates a beam
// on its "lv" line and again in the refresh after the read; printing recalculates it too). Report
// runs during a read, a chain recalculation or a print share that operation's script time
// (platform/script/ScriptBudget.h); once it is used up, a script is not run and its report prints
// kNotesScriptNotRun in place of its output.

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

// The report lines of a script's "Output" list: each line the script wrote is one line of the
// report, as the notes' Output tab shows it. When the script wrote markup codes its lines stand as
// written; otherwise each non-empty line is in the note font, wrapped within the window when it is
// wider. Blank lines at the end are dropped; nothing for an empty list.
QStringList ScriptOutputLines(const QStringList& output);

// The last report run of a beam's notes script, kept while its source and values stay the same.
struct NotesScriptCache {
    bool valid = false;
    QString key; // a digest of the source and every name and value given to the script
    NotesScriptResult result;
};

// The line printed where a script's output would be when the shared script time of a read,
// recalculation or print was used up before (or while) it ran.
extern const QString kNotesScriptNotRun;
extern const QString kNotesScriptCutShort;

// Runs `source` as the beam's notes script with its values; never throws. With `cache`, a result
// kept for the same source and values is returned without running the script, and a new result is
// kept (unless it was cut short by the shared script time). Within an open shared budget the run's
// time limit is what is left of the budget (at most the script's own), and its time is spent from it.
NotesScriptResult RunNotesScript(TCustomBeam& beam, const QStringList& source,
                                 NotesScriptCache* cache = nullptr);

// Report runs of notes scripts made so far in this process (a script run, not a result reused).
qint64 NotesScriptRunCount();

} // namespace vt
