// The Print action's printing through the program's printer: the current heading on every page,
// the print dialog's copies printed as copies of the job, each with its copy allocation, and the
// printer keeping its copy count for the next print.
#include "printing/ui/Printing.h"

#include "core/SettingIds.h"
#include "core/Settings.h"

#include "../HeadingFixture.h"
#include "../PdfText.h"

#include <QPrinter>

namespace vt
{
namespace
{

using PrintingHeading = test::HeadingFixture;

TEST_F(PrintingHeading, CopiesFromTheDialogPrintEachWithItsAllocation)
{
    SetSettingInt(cfgPrinterLineSpacePC, 100);
    SetSettingInt(cfgPrinterBlankLinePC, 30);
    SetSettingStr(CopyAllocId(1), QStringLiteral("Client"));
    SetSettingStr(CopyAllocId(2), QStringLiteral("Checker"));
    SetSettingStr(CopyAllocId(3), QStringLiteral("Site"));
    Config().initials = QStringLiteral("RT");
    QStringList lines{QStringLiteral("<s>BEAM 1"), QStringLiteral("Floor dead 10 kN/m")};

    auto print = [&](int copies, const QString& name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(name));
        printer.setCopyCount(copies);
        const int pages = PrintReportLines(printer, lines, QStringLiteral("BEAM 1"));
        EXPECT_EQ(printer.copyCount(), copies) << "the dialog shows the same count next time";
        return pages;
    };
    EXPECT_EQ(print(1, QStringLiteral("one.pdf")), 1);
    EXPECT_EQ(print(3, QStringLiteral("three.pdf")), 3);
    const QString text =
        test::TextsOfPdf(readBytes(path(QStringLiteral("three.pdf")))).join(QLatin1Char('\n'));
    for (const char* t : {"Client", "Checker", "Site", "Madeby:RT", "Page:1", "BEAM1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(text.contains(QStringLiteral("Page:2"))) << "each copy counts its pages from 1";
}

} // namespace
} // namespace vt
