#pragma once

// The page heading on a printed page: every element drawn across the printable width, the heading
// Height1000 x width / 1000 high, its texts in their fonts and alignments with their placeholders
// filled in, and the page border around the page.
//
// Placeholders: "%I" the user's initials, "%N" the page number, "%A" the copy allocation of the
// copy being printed, "%1" .. "%4" the project fields, "%D" today's date, "%T" the time, "%F" the
// project file's full name. Any other "%" stays as written.

#include "printing/AdvHeading.h"

#include <QRect>

#include <array>

class QPainter;

namespace vt
{

struct HeadingFields {
    QString initials;
    int page = 1;
    QString allocation;
    std::array<QString, 4> fields; // project fields 1..4
    QString date;
    QString time;
    QString fileName;
};

// The fields of the program's run: the configuration's initials, the project details' fields,
// today's date and time (the clock), and the given project file.
HeadingFields ProgramHeadingFields(const QString& projectFile);
// The copy allocation of copy k (1..8: the allocation settings; others: none).
QString CopyAllocation(int copy);

// A caption with its placeholders filled in.
QString FillHeadingText(const QString& caption, const HeadingFields& fields);

// The heading's height on a page of the given printable width; 0 for a heading without elements.
int HeadingHeightPx(const TAdvHeading& heading, int width);

// The area a heading leaves for the report lines on the printable area `page`: below the heading
// and inside its page border.
QRect PageHeadingArea(const TAdvHeading& heading, const QRect& page);

// Draws the heading at the top of the printable area `page` (the border around it) and returns the
// area left for the report lines: below the heading and inside the border.
QRect PaintPageHeading(QPainter& painter, const TAdvHeading& heading, const QRect& page,
                       const HeadingFields& fields);

// Draws only the heading's elements (no border) into the rectangle r, r.width() wide.
void PaintHeadingElements(QPainter& painter, const TAdvHeading& heading, const QRect& r,
                          const HeadingFields& fields);

} // namespace vt
