#pragma once

// A marked-up report line reduced to plain text (superscripts as "²", "³" or "^d", tab-stop
// lines dropped, markup codes removed). Stand-in for the shared text utilities' MarkupToPlainText
// until they are part of the build.

#include <QString>

namespace vt
{
QString ReportLinePlainText(const QString& line);
}
