#pragma once

// Text helpers of the report window: its plain-text reduction of a line, the visible length of a
// line and the lines of a text file.

#include <QString>
#include <QStringList>

namespace vt
{

// A report line reduced to plain text (the clipboard form, and the measure of the longest line).
QString ViewerPlainText(const QString& line);
// Length of a line without its three-character codes "<c>" (report-window code set).
int VisibleLength(const QString& line);

} // namespace vt
