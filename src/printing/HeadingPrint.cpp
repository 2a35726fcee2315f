/*
 * Draws a page heading onto a page and works out the area left below it for the report.
 * PaintPageHeading draws the borders against the whole page, then hands the strip at the top to
 * PaintHeadingElements, which draws the remaining elements in list order. Text elements pass
 * through a placeholder fill, are measured on the painter's device and are shortened to the room
 * on their line. Both entry points depend on HeadingHeightPx, where zero means there is no
 * heading. PageHeadingArea needs no painter, so the report area can be computed without drawing.
 */
#include "printing/HeadingPrint.h"

#include "core/Config.h"
#include "core/DateText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "project/ItemTypes.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vt
{

HeadingFields ProgramHeadingFields(const QString& projectFile)
{
    // The page number and copy allocation are not set here and keep their defaults.
    // PRJInfo().Field counts from 1 and f.fields from 0, so "%1" shows Field[1], held in
    // fields[0].
    HeadingFields f;
    f.initials = Config().initials;
    // The fields as typed: drawn as they are, a control character by its code.
    for (std::size_t i = 0; i < f.fields.size(); ++i)
        f.fields[i] = ShowControlChars(PRJInfo().Field[i + 1]);
    f.date = TodayStr();
    f.time = CurrentClock().now().time().toString(QStringLiteral("HH:mm"));
    f.fileName = projectFile;
    return f;
}

QString CopyAllocation(int copy)
{
    // A copy number outside 1 to 8 gives an empty text, so CopyAllocId is not called with it.
    return copy >= 1 && copy <= 8 ? GetSettingStr(CopyAllocId(copy)) : QString();
}

QString FillHeadingText(const QString& caption, const HeadingFields& fields)
{
    // One pass over the caption: inserted values go straight to the output and are not scanned
    // again, so a project field containing "%N" prints as typed.
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        // A "%" at the very end has no code after it and is kept as text.
        if (c != QLatin1Char('%') || i + 1 >= caption.size()) {
            out += c;
            continue;
        }
        const QChar code = caption.at(i + 1);
        switch (code.unicode()) {
        case 'I':
            out += fields.initials;
            break;
        case 'N':
            out += QString::number(fields.page);
            break;
        case 'A':
            out += fields.allocation;
            break;
        case '1':
        case '2':
        case '3':
        case '4':
            out += fields.fields[static_cast<std::size_t>(code.unicode() - '1')];
            break;
        case 'D':
            out += fields.date;
            break;
        case 'T':
            out += fields.time;
            break;
        case 'F':
            out += fields.fileName;
            break;
        default:
            // For an unknown code only the "%" is written, and the next character may itself start
            // a placeholder: on page 3, "%%N" becomes "%3".
            out += c;
            continue; // the next character is read as it stands
        }
        // Steps over the code letter; the loop's own increment only passes the "%".
        ++i;
    }
    return out;
}

int HeadingHeightPx(const TAdvHeading& heading, int width)
{
    if (heading.Items.empty() || heading.Height1000 <= 0)
        return 0;
    return HeadScale(heading.Height1000, width);
}

namespace
{

// Where a text element stands: its anchor x and its baseline y.
QPoint TextAnchor(const THeadData& d, const QRect& r, const QFontMetrics& fm)
{
    const int w = r.width();
    // Without a matching alignment, y1 is already the baseline. Top alignment moves down by the
    // ascent; middle alignment centres the text's height on y1: with ascent 30 and descent 10 the
    // baseline lies 10 below, and the text spans 20 either way.
    int y = r.top() + HeadScale(d.y1, w);
    if (d.VAlign == kVAlignTop)
        y += fm.ascent();
    else if (d.VAlign == kVAlignMiddle)
        y += (fm.ascent() - fm.descent()) / 2;
    return {r.left() + HeadScale(d.x1, w), y};
}

// The right end of the room a left-aligned text starting at x has on its line (top..bottom): the
// page's edge, short of a box or a left-aligned text that starts to its right, or the end of a box
// it starts in.
int RoomRight(const TAdvHeading& heading, const THeadData& self, const QRect& r, QPaintDevice* device, int x,
              int top, int bottom)
{
    const int w = r.width();
    const int gap = HeadScale(5, w);
    int right = r.right() - gap;
    for (const auto& item : heading.Items) {
        const THeadData& d = item->Data;
        if (&d == &self)
            continue;
        int left = 0, end = 0, itemTop = 0, itemBottom = 0;
        if (item->ItemType() == hiRect && (d.x2 >= 1 || d.y2 >= 1)) {
            left = r.left() + HeadScale(d.x1, w);
            end = r.left() + HeadScale(d.x1 + d.x2, w);
            itemTop = r.top() + HeadScale(d.y1, w);
            itemBottom = r.top() + HeadScale(d.y1 + d.y2, w);
        } else if (item->ItemType() == hiText && d.HAlign == kHAlignLeft && !d.Caption.isEmpty()) {
            const QFontMetrics fm(d.Font, device);
            const QPoint at = TextAnchor(d, r, fm);
            // A text has no width here, so it limits the room only when it starts to the right of
            // x.
            left = end = at.x();
            itemTop = at.y() - fm.ascent();
            itemBottom = at.y() + fm.descent();
        } else {
            continue;
        }
        // Elements that merely touch the line's top or bottom do not limit it.
        if (itemBottom <= top || itemTop >= bottom)
            continue;
        // With a gap of 10 and a box from 300 to 600, a text at 100 must end by 290, while one at
        // 350 may run to 590. The nearest limit wins.
        if (left > x)
            right = std::min(right, left - gap);
        else if (end > x)
            right = std::min(right, end - gap);
    }
    return right;
}

// A heading text holding the project's fields stays one line: one longer than the room it has
// (a long project field) is cut with a mark ("...") where it would run past the page, over a box
// or into the next text on its line.
void drawText(QPainter& painter, const TAdvHeading& heading, const THeadData& d, const QRect& r,
              const HeadingFields& fields)
{
    QString text = FillHeadingText(d.Caption, fields);
    if (text.isEmpty())
        return;
    painter.save();
    painter.setFont(d.Font);
    painter.setPen(ToQColor(d.FontColor));
    // Measured for the painter's device, so that widths agree with the resolution drawn at.
    const QFontMetrics fm(d.Font, painter.device());
    const QPoint anchor = TextAnchor(d, r, fm);
    const int gap = HeadScale(5, r.width());
    int room = 0;
    if (d.HAlign == kHAlignRight)
        room = anchor.x() - (r.left() + gap);
    else if (d.HAlign == kHAlignCentre)
        room = 2 * std::min(anchor.x() - (r.left() + gap), r.right() - gap - anchor.x());
    else
        room = RoomRight(heading, d, r, painter.device(), anchor.x(), anchor.y() - fm.ascent(),
                         anchor.y() + fm.descent()) -
               anchor.x();
    if (fm.horizontalAdvance(text) > room)
        text = fm.elidedText(text, Qt::ElideRight, std::max(0, room));
    // Measured again after any cut, so that a shortened text still ends at, or centres on, its
    // anchor.
    const int advance = fm.horizontalAdvance(text);
    int x = anchor.x();
    if (d.HAlign == kHAlignRight)
        x -= advance;
    else if (d.HAlign == kHAlignCentre)
        x -= advance / 2;
    painter.drawText(QPoint(x, anchor.y()), text);
    painter.restore();
}

} // namespace

void PaintHeadingElements(QPainter& painter, const TAdvHeading& heading, const QRect& r,
                          const HeadingFields& fields)
{
    for (const auto& item : heading.Items) {
        // Borders are placed relative to the whole page, not to the strip passed in as r.
        if (item->ItemType() == hiBorder)
            continue;
        if (item->ItemType() == hiText)
            drawText(painter, heading, item->Data, r, fields);
        else
            item->Render(painter, r);
    }
}

QRect PageHeadingArea(const TAdvHeading& heading, const QRect& page)
{
    const int w = page.width();
    const int h = HeadingHeightPx(heading, w);
    QRect area = page;
    if (h <= 0)
        return area;
    for (const auto& item : heading.Items)
        if (item->ItemType() == hiBorder) {
            // The report lines keep clear of the border line.
            const auto* border = static_cast<const THeadItemBorder*>(item.get());
            // Rounds the pen width up, in 64 bits so the product cannot overflow: width 2000 and
            // thickness 2 give 4 pixels. With the extra gap of 20 the inset is 24.
            const long long pen =
                (static_cast<long long>(w) * std::max(0, item->Data.BorderThk) + 999) / 1000;
            const int inset = static_cast<int>(std::min<long long>(pen + HeadScale(10, w), w));
            // Intersecting keeps the area inside every border when there are several.
            area = area.intersected(border->PageRect(page).adjusted(inset, inset, -inset, -inset));
        }
    // The top only moves down: whichever is lower, the border's inset or the heading's foot plus a
    // small gap, applies.
    area.setTop(std::max(area.top(), page.top() + h + HeadScale(5, w)));
    return area;
}

QRect PaintPageHeading(QPainter& painter, const TAdvHeading& heading, const QRect& page,
                       const HeadingFields& fields)
{
    const int w = page.width();
    const int h = HeadingHeightPx(heading, w);
    if (h <= 0)
        return page;
    painter.save();
    // Borders go first, so the heading's other elements are drawn over them.
    for (const auto& item : heading.Items)
        if (item->ItemType() == hiBorder)
            item->Render(painter, page);
    PaintHeadingElements(painter, heading, QRect(page.left(), page.top(), w, h), fields);
    painter.restore();
    return PageHeadingArea(heading, page);
}

} // namespace vt
