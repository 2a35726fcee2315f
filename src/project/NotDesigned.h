#pragma once

#include <QString>

namespace vt
{

// The project summary's line for an item that is not designed for its input (a value refused in
// its project file, a line missing, an input that cannot be read): "Not designed: " and the reason
// as its sheet gives it. Every kind's summary gives it in place of its design, so that the summary
// window and Print Project's summary page never sum up as designed an item its sheet says is not.
QString NotDesignedSummaryLine(const QString& reason);

} // namespace vt
