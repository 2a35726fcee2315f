#pragma once

// A 2,000-line report in the report markup, the same for every benchmark: tab-stop lines,
// headings, sub- and superscripts, over-lines, wrapped notes, symbols, boxes and centred lines.

#include <QString>
#include <QStringList>

namespace vt::bench
{

inline QStringList LongReport()
{
    QStringList lines;
    for (int i = 0; i < 2000; ++i) {
        switch (i % 10) {
        case 0:
            lines << "!20,-40,46";
            break;
        case 1:
            lines << QString("<s>Item %1<n>  (BS 5950-1:2000 4.2.5)").arg(i);
            break;
        case 2:
            lines << QString("<e>Moment capacity<!>M<\\>cx</><!>= %1<!>kNm").arg(100 + i * 0.25);
            break;
        case 3:
            lines << "Design strength<!>p<\\>y</><!>= 275<!>N/mm<2>";
            break;
        case 4:
            lines << "Totals<!><!><O>251.0<o><!>kN";
            break;
        case 5:
            lines << "<@>A note long enough to wrap over two rows of the report window when the window is "
                     "narrow, as the notes of a beam report do.";
            break;
        case 6:
            lines << "";
            break;
        case 7:
            lines << "Slenderness<!><*>l<-><!>= 87<!><B>OK<b>";
            break;
        case 8:
            lines << "<c>Centred line";
            break;
        default:
            lines << "Plain line of the report with some words";
            break;
        }
    }
    return lines;
}

} // namespace vt::bench
