#pragma once

// The quality-assurance file left beside a saved project (TItemList::MakeQAFile): comma-separated
// records of each item's key results, written once per project file name and program build, so
// the first results stay on record. Windows-1252, CR LF, written atomically.
//
//   0001,Filename,<project file name without folder>
//   0001,Prog,VT
//   0001,ProjectId,<project id>
//   0001,Build,<build text>
//   (empty line)
//   the QA lines of every item in list order

#include <QString>
#include <QStringList>

namespace vt
{

// The QA file name of a project file: fn + "." + the build text without its dots + ".ovqa".
QString QAFileNameFor(const QString& fn);

class TItemList;
// The QA lines of the project saved as projectFn (renumbers first).
QStringList QALines(TItemList& list, const QString& projectFn);
// Writes the QA lines of projectFn to qaFn (replacing it); false after the warning
// "QA file not written: ..." when that fails.
bool WriteQAFileTo(TItemList& list, const QString& projectFn, const QString& qaFn);

} // namespace vt
