#include "printing/ReportFontSets.h"

namespace vt
{

ReportFontSet StartReportFontSet()
{
    ReportFontSet f;
    const struct {
        int size;
        bool bold;
        bool italic;
    } rows[] = {{9, false, false}, {8, false, true},  {9, true, false},
                {10, true, false}, {11, true, false}, {7, false, false}};
    for (std::size_t i = 0; i < f.size(); ++i) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(rows[i].size);
        font.setBold(rows[i].bold);
        font.setItalic(rows[i].italic);
        f[i].font = font;
        f[i].colour = i == 5 ? QColor(Qt::gray) : QColor(Qt::black);
    }
    return f;
}

ReportFontSet& PdfFonts()
{
    static ReportFontSet fonts = StartReportFontSet();
    return fonts;
}

ReportFontSet& RtfFonts()
{
    static ReportFontSet fonts = [] {
        ReportFontSet f = StartReportFontSet();
        for (MarkupFont& m : f)
            m.font.setPointSize(m.font.pointSize() - 1);
        return f;
    }();
    return fonts;
}

RtfExportValues& RtfExport()
{
    static RtfExportValues values;
    return values;
}

} // namespace vt
