// The shipped sample's pages as they print, under the page heading: each connection's drawing stands
// where its report marks its place, inside the report area and over no line of text or heading;
// the column's cross-section picture follows its calculation, clear of the text;
// the web openings' drawing stands clear of the text; the HTML page prints as a page, not as tags.
// Where every line, drawing and picture went
// comes from the paging code itself (PagePlacement), so the checks need no guessing from pixels.
// The pages are also kept as pictures under the build folder (report-pages/printed-*.png).

#include "columns/BaseColumn.h"
#include "columns/ColumnMessages.h"
#include "connections/BaseConnect.h"
#include "connections/ConnDraw.h"
#include "core/ConnColours.h"
#include "core/DrawPrims.h"
#include "core/MainLink.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "fakes/FakeClock.h"
#include "fakes/SampleDetails.h"
#include "fakes/SavedSettings.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "loads/DiagramOptions.h"
#include "printing/Headings.h"
#include "printing/ProjectPrint.h"
#include "printing/ReportPaging.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceDraw.h"
#include "splices/SpliceMessages.h"

#include <QBuffer>
#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "PdfText.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

using Kind = PagePlacement::Kind;

class PrintedPages : public test::SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        test::SetSampleNames(clock);
        Settings().setLoadTimeStartValues(ScreenSize{});
        SetSettingStr(cfgMultSectDesc, QStringLiteral("No"));
        RegisterProgramKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
            return ObjectResult(items.ItemId(static_cast<int>(w)));
        });
        RegisterSectionMessages(link, items, noWindow);
        RegisterColumnMessages(link, items);
        RegisterSpliceMessages(link, items);
        link.setHandler(Msg::wmGetProjectFilePath, [](MsgParam, MsgParam) -> MsgResult {
            SetMsgStr(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
            return 0;
        });
        // The kind of an item, as the main window answers it: a connection takes its members only
        // from the steel beams and columns before it.
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            const TBaseItem* it = items.ItemId(static_cast<int>(w));
            return it ? it->What() : Nul;
        });
        link.setHandler(Msg::wmGetConnData, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* conn = dynamic_cast<TBaseConnect*>(items.ItemId(static_cast<int>(w)));
            return conn ? ObjectResult(&conn->Data) : 0;
        });
        InitChartOptions(96);
        SteelCatalogue().Clear();
        QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(sections);
        PRJInfo() = TPRJInfo();
        ClearPrjLines();
        items.SetListRefreshSuspended(true);
        ASSERT_TRUE(items.ReadProjectFile(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")));
        ProcessCommandLines(items);
        for (int i = 0; i < items.ItemCount(); ++i)
            items.GetItem(i)->Refresh(0);
        heading.heading = &GetCurrentHeading();
        heading.fields.fileName = QStringLiteral("Sample.vt7");
        QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/report-pages"));
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        SetUserInitialsReader({});
        SetTextSettingReader({});
        MainLink::setCurrent(nullptr);
        SteelCatalogue().Clear();
        SavedSettingsTest::TearDown();
    }

    // Item n's full calculation as Print Project prints it (the steel check for a steel beam).
    ReportBlock printBlock(int n)
    {
        TBaseItem* item = items.ItemId(n);
        EXPECT_NE(item, nullptr) << n;
        if (!item)
            return {};
        QStringList lines = item->PrintLines;
        if (auto* beam = dynamic_cast<TBeam*>(item); beam && beam->HoleCount() > 0)
            lines = beam->GetPrintLines(16);
        if (lines.isEmpty())
            lines = item->ViewText() ? *item->ViewText() : item->DispLines;
        ReportBlock b = ItemReportBlock(n, lines);
        b.newPage = true;
        return b;
    }

    // A4 pages at 100 dots per inch with 15 mm margins: the printable area as a printer gives it.
    std::vector<QImage> pages(const std::vector<ReportBlock>& blocks, std::vector<PagePlacement>& placed,
                              const QString& name)
    {
        const std::vector<QImage> images =
            ReportPageImages(QSize(709, 1051), 100, blocks, PDFChartOps(), &heading, &placed);
        for (std::size_t i = 0; i < images.size(); ++i)
            images[i].save(
                QStringLiteral(VANTROSE_BINARY_DIR "/report-pages/printed-%1-%2.png").arg(name).arg(i + 1));
        return images;
    }

    static std::vector<PagePlacement> ofKind(const std::vector<PagePlacement>& placed, Kind kind)
    {
        std::vector<PagePlacement> out;
        for (const PagePlacement& p : placed)
            if (p.kind == kind)
                out.push_back(p);
        return out;
    }

    // Every drawing or picture: inside the page's report area (right of its left margin, below its
    // heading, within the page) and over no text line or heading of its page.
    static void expectClearOfText(const std::vector<PagePlacement>& placed, Kind kind, QSize page,
                                  const char* what)
    {
        const QRect sheet(QPoint(0, 0), page);
        const std::vector<PagePlacement> headings = ofKind(placed, Kind::Heading);
        ASSERT_FALSE(headings.empty()) << what << ": the heading is printed";
        const int reportLeft = ofKind(placed, Kind::Text).front().rect.left();
        for (const PagePlacement& d : ofKind(placed, kind)) {
            EXPECT_TRUE(sheet.contains(d.rect)) << what << " on the page";
            EXPECT_GE(d.rect.left(), reportLeft) << what << " within the left margin";
            for (const PagePlacement& p : placed) {
                if (p.page != d.page || (p.kind != Kind::Text && p.kind != Kind::Heading))
                    continue;
                EXPECT_FALSE(p.rect.intersects(d.rect))
                    << what << " on page " << d.page << " covers \"" << p.text.toStdString() << "\"";
            }
        }
    }

    test::FakeClock clock;
    MainWindowPort noWindow;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
    PageHeadingJob heading;
};

// Items 8, 9 and 10: the angle-cleat, fin-plate and end-plate connections. Each drawing stands at
// its mark in the report (after the member lines, before "Check 1"), clear of every line and of
// the heading, inside the margins; the lines before and after it all print.
TEST_F(PrintedPages, ConnectionDrawingsStandWhereTheReportMarksThemAndCoverNoText)
{
    for (int n : {8, 9, 10}) {
        SCOPED_TRACE(n);
        const ReportBlock b = printBlock(n);
        ASSERT_TRUE(std::any_of(b.lines.begin(), b.lines.end(), [](const QString& l) {
            return l.startsWith(QChar(22));
        })) << "the report marks the drawing's place";
        std::vector<PagePlacement> placed;
        const std::vector<QImage> images = pages({b}, placed, QStringLiteral("conn%1").arg(n));
        ASSERT_FALSE(images.empty());
        const std::vector<PagePlacement> drawings = ofKind(placed, Kind::ConnDrawing);
        ASSERT_EQ(drawings.size(), 1u);
        expectClearOfText(placed, Kind::ConnDrawing, images.front().size(), "the connection drawing");
        // Every printed line stands above the drawing before its mark and below it after.
        const PagePlacement& d = drawings.front();
        bool afterMark = false;
        int checked = 0;
        for (const PagePlacement& p : placed) {
            if (p.kind == Kind::ConnDrawing) {
                afterMark = true;
                continue;
            }
            if (p.kind != Kind::Text || p.page != d.page)
                continue;
            if (afterMark)
                EXPECT_GE(p.rect.top(), d.rect.bottom()) << p.text.toStdString();
            else
                EXPECT_LE(p.rect.bottom(), d.rect.top()) << p.text.toStdString();
            ++checked;
        }
        EXPECT_GT(checked, 0);
        const auto printed = [&placed](const QString& start) {
            return std::any_of(placed.begin(), placed.end(), [&start](const PagePlacement& p) {
                return p.kind == Kind::Text && p.text.startsWith(start);
            });
        };
        EXPECT_TRUE(printed(QStringLiteral("Location")));
        EXPECT_TRUE(printed(QStringLiteral("Check 1")));
    }
}

// The same through a PDF at 600 dots per inch, as the report tool writes it: the drawing below the
// heading and within the margins, the text of the lines around it whole in the file.
TEST_F(PrintedPages, ConnectionDrawingInAPdfStaysBelowTheHeading)
{
    const ReportBlock b = printBlock(9);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<PagePlacement> placed;
    QSize pageSize;
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(600);
        pageSize = QSize(writer.width(), writer.height());
        ASSERT_GE(PrintReportPages(writer, {b}, PDFChartOps(), &heading, &placed), 1);
    }
    expectClearOfText(placed, Kind::ConnDrawing, pageSize, "the connection drawing");
    const QString all = test::TextsOfPdf(buffer.data()).join(QLatin1Char('\n'));
    for (const char* t : {"Location", "Check1"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(t))) << t;
}

// Item 7, the column: its calculation sheet (print option 64) ends with its cross-section picture,
// from Print Project and from the column window's Print; a heading-only sheet (option 1) has none.
// The picture stands inside the report area below every line of the sheet, over no text, on a new
// page when the lines leave too little room (with its item named above it, never alone), and the
// section is drawn in it.
TEST_F(PrintedPages, ColumnSectionPrintsBelowItsCalculationClearOfTheText)
{
    auto* column = dynamic_cast<TBaseStanchion*>(items.ItemId(7));
    ASSERT_NE(column, nullptr) << "item 7 of the sample is a column";
    ASSERT_NE(column->GetSection(), nullptr);
    const std::vector<ReportBlock> sheet64 = PrintSheetBlocks(ItemPrintSheets(*column, 64));
    const std::vector<ReportBlock> window = WindowPrintBlocks(column, vcStanchion, column->PrintLines);
    // The calculation pushed down the page by filler lines so that the picture no longer fits
    // below it: the picture goes to the next page whole.
    std::vector<ReportBlock> pushed = sheet64;
    for (int k = 0; k < 40; ++k)
        pushed.front().lines.prepend(QStringLiteral("filler line %1").arg(k));
    const struct {
        const char* name;
        std::vector<ReportBlock> blocks;
        std::size_t pictures;
    } cases[] = {
        {"calculation sheet", sheet64, 1},
        {"heading-only sheet", PrintSheetBlocks(ItemPrintSheets(*column, 1)), 0},
        {"column window", window, 1},
        {"pushed down", pushed, 1},
    };
    int picturesNamed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PagePlacement> placed;
        const std::vector<QImage> images = pages(
            c.blocks, placed, QStringLiteral("column-%1").arg(QString::fromLatin1(c.name).replace(' ', '-')));
        ASSERT_FALSE(images.empty());
        const std::vector<PagePlacement> pictures = ofKind(placed, Kind::ColumnSection);
        ASSERT_EQ(pictures.size(), c.pictures);
        if (pictures.empty())
            continue;
        expectClearOfText(placed, Kind::ColumnSection, images.front().size(), "the column section");
        const PagePlacement& d = pictures.front();
        // Every line of the sheet printed before the picture, above it on its page.
        const auto texts = ofKind(placed, Kind::Text);
        ASSERT_FALSE(texts.empty());
        QString lastLine;
        for (auto it = column->PrintLines.crbegin(); it != column->PrintLines.crend() && lastLine.isEmpty();
             ++it)
            lastLine = MarkupToPlainText(*it).trimmed();
        // The picture never stands alone on a page: where the sheet's lines leave too little room
        // below them, it goes over to a new page with its item named above it (the sheet's caption
        // and "(continued)" where the sheet names its item, else the picture's own line); else it
        // follows the sheet's lines on their page. The sheet's last line prints either way.
        const QString caption =
            QStringLiteral("7: COLUMN DESIGN [152 x 152 x 30 UC S275] (continued): cross-section");
        const QString continued = QStringLiteral("7: COLUMN DESIGN [152 x 152 x 30 UC S275] (continued)");
        bool named = false, withLines = false;
        for (const PagePlacement& p : texts)
            if (p.page == d.page)
                (p.text == caption || p.text == continued ? named : withLines) = true;
        EXPECT_TRUE(named || withLines) << "named " << named << ", with the sheet's lines " << withLines;
        picturesNamed += named ? 1 : 0;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const PagePlacement& p) {
            return p.text == lastLine;
        })) << "the sheet's last line prints";
        for (const PagePlacement& p : texts) {
            if (p.page == d.page) {
                EXPECT_LE(p.rect.bottom(), d.rect.top()) << p.text.toStdString();
            }
        }
        EXPECT_TRUE(std::all_of(texts.begin(), texts.end(),
                                [&d](const PagePlacement& p) { return p.page <= d.page; }));
        // The section's grey fill is in the picture.
        const QImage& page = images.at(static_cast<std::size_t>(d.page - 1));
        int ink = 0;
        for (int y = d.rect.top(); y <= d.rect.bottom(); y += 2)
            for (int x = d.rect.left(); x <= d.rect.right(); x += 2)
                ink += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
        EXPECT_GT(ink, 100) << "the section is drawn";
    }
    EXPECT_GT(picturesNamed, 0) << "a picture went over to a page of its own, named";
}

// Item 6's web openings drawing: a picture inside the report area, clear of the text, and tall
// enough for its size labels and its dimension from R1 to each opening.
TEST_F(PrintedPages, OpeningsDrawingPrintsClearOfTheText)
{
    int beamWithOpenings = 0;
    for (int i = 0; i < items.ItemCount() && !beamWithOpenings; ++i)
        if (auto* beam = dynamic_cast<TBeam*>(items.GetItem(i)); beam && beam->HoleCount() > 0)
            beamWithOpenings = beam->Id();
    ASSERT_GT(beamWithOpenings, 0) << "the sample has a beam with web openings";
    std::vector<PagePlacement> placed;
    const std::vector<QImage> images =
        pages({printBlock(beamWithOpenings)}, placed, QStringLiteral("openings"));
    ASSERT_FALSE(images.empty());
    ASSERT_EQ(ofKind(placed, Kind::Picture).size(), 1u);
    expectClearOfText(placed, Kind::Picture, images.front().size(), "the openings drawing");
}

// Item 13, the HTML page: printed as the page a browser shows, its tags nowhere on the paper.
TEST_F(PrintedPages, HtmlPagePrintsAsTheRenderedPage)
{
    const ReportBlock b = printBlock(13);
    ASSERT_TRUE(IsHtmlSource(b.lines));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<PagePlacement> placed;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        ASSERT_GE(PrintReportPages(writer, {b}, PDFChartOps(), &heading, &placed), 1);
    }
    EXPECT_FALSE(ofKind(placed, Kind::Text).empty());
    const QString all = test::TextsOfPdf(buffer.data()).join(QLatin1Char('\n'));
    for (const char* tag : {"<html", "<head", "<title", "<body", "<p>", "</"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(tag), Qt::CaseInsensitive)) << tag;
    // Some words of the page's text are there, as text.
    const QString source = b.lines.join(QLatin1Char(' '));
    QTextDocument doc;
    doc.setHtml(source);
    const QStringList words = doc.toPlainText().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_FALSE(words.isEmpty());
    int found = 0;
    for (const QString& w : words)
        found += w.size() >= 4 && all.contains(w) ? 1 : 0;
    EXPECT_GT(found, 0) << qPrintable(doc.toPlainText());
    pages({b}, placed, QStringLiteral("html"));
}

// Item 13 as Print Project prints it: its caption, then the page rendered (before, the caption in
// front of the source made the sheet print its tags).
TEST_F(PrintedPages, HtmlSheetOfPrintProjectPrintsRenderedBelowItsCaption)
{
    TBaseItem* page = items.ItemId(13);
    ASSERT_NE(page, nullptr);
    const std::vector<PrintSheet> sheets = ItemPrintSheets(*page, 256);
    ASSERT_EQ(sheets.size(), 1u);
    const std::vector<ReportBlock> blocks = PrintSheetBlocks(sheets);
    ASSERT_EQ(blocks.size(), 1u);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<PagePlacement> placed;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        ASSERT_GE(PrintReportPages(writer, blocks, PDFChartOps(), &heading, &placed), 1);
    }
    const QString all = test::TextsOfPdf(buffer.data()).join(QLatin1Char('\n'));
    for (const char* tag : {"<html", "<head", "<title", "<body", "<h2", "<p>", "</"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(tag), Qt::CaseInsensitive)) << tag;
    EXPECT_TRUE(all.contains(QString(sheets.front().caption).remove(QLatin1Char(' '))));
    EXPECT_TRUE(all.contains(QStringLiteral("Sitecontacts")));
    // The caption's line stands above the page's first row of text.
    const std::vector<PagePlacement> text = ofKind(placed, Kind::Text);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.front().text, sheets.front().caption);
    EXPECT_LE(text.front().rect.bottom(), text[1].rect.top());
}

// A project text line wider than the page, and an indented one, print whole: broken into rows
// within the report area, the indented one's rows indented alike, every word on the paper.
TEST_F(PrintedPages, LongTextLinesPrintWholeWithinTheMargins)
{
    const QString longLine = QStringLiteral(
        "Site note: all welds to the stiffeners are 8 mm fillet welds both sides, continuous, with "
        "the top flange weld ground flush where the precast units bear on it; the fabricator "
        "submits the welding procedure for approval and records the electrode batch for every "
        "beam of the grid before delivery to Zebrafinch");
    const QString indented = QStringLiteral(
        "        Indented: the padstones under grid D are to be bedded in 1:3 mortar on the inner "
        "leaf and left to cure for seven days before the beam is set on them, packed level "
        "with steel shims no thicker than ten millimetres Kittiwake");
    ReportBlock b;
    b.lines = QStringList{QStringLiteral("<h>12: PROJECT TEXT"), QString(), longLine, indented,
                          QStringLiteral("Last line")};
    b.newPage = true;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<PagePlacement> placed;
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        ASSERT_GE(PrintReportPages(writer, {b}, PDFChartOps(), &heading, &placed), 1);
    }
    const QStringList texts = test::TextsOfPdf(buffer.data());
    const auto printed = [&texts](QString s) {
        s.remove(QLatin1Char(' '));
        return std::any_of(texts.begin(), texts.end(), [&s](const QString& t) { return t.contains(s); });
    };
    EXPECT_TRUE(printed(longLine)) << "the long line, every word in order";
    EXPECT_TRUE(printed(indented)) << "the indented line, every word in order";
    // Rows of text, each inside the page's report area.
    const std::vector<PagePlacement> text = ofKind(placed, Kind::Text);
    int rowsOfLong = 0, rowsOfIndented = 0;
    for (const PagePlacement& p : text) {
        rowsOfLong += longLine.contains(p.text) ? 1 : 0;
        rowsOfIndented += indented.contains(p.text) ? 1 : 0;
    }
    EXPECT_GE(rowsOfLong, 2) << "the long line wraps";
    EXPECT_GE(rowsOfIndented, 2) << "the indented line wraps";
    EXPECT_EQ(text.back().text, QStringLiteral("Last line"));

    // On a picture of the page: every row ends short of the report area's right edge, where a line
    // cut by the margin would run up to it.
    std::vector<PagePlacement> onImage;
    const std::vector<QImage> images =
        ReportPageImages(QSize(709, 1051), 100, {b}, PDFChartOps(), &heading, &onImage);
    ASSERT_FALSE(images.empty());
    images.front().save(QStringLiteral(VANTROSE_BINARY_DIR "/report-pages/printed-long-lines.png"));
    const std::vector<PagePlacement> rows = ofKind(onImage, Kind::Text);
    ASSERT_FALSE(rows.empty());
    const int areaRight = rows.front().rect.right();
    std::vector<int> indentedLefts;
    for (const PagePlacement& row : rows) {
        int inkLeft = row.rect.right(), inkRight = -1;
        for (int y = row.rect.top(); y <= row.rect.bottom(); ++y)
            for (int x = row.rect.left(); x <= row.rect.right(); ++x)
                if (qGray(images.front().pixel(x, y)) < 100) {
                    inkRight = std::max(inkRight, x);
                    inkLeft = std::min(inkLeft, x);
                }
        EXPECT_LT(inkRight, areaRight - 1) << "row \"" << row.text.toStdString() << "\" runs to the edge";
        if (indented.contains(row.text))
            indentedLefts.push_back(inkLeft);
    }
    // Every row of the indented line starts at its indent (letters differ by a pixel or two).
    ASSERT_GE(indentedLefts.size(), 2u);
    for (int left : indentedLefts)
        EXPECT_NEAR(left, indentedLefts.front(), 3);
    EXPECT_GT(indentedLefts.front(), rows.front().rect.left() + 20) << "indented, not at the margin";
}

// Where the text rows of `lines` went when printed after n lines of filler, on pictures of the
// page. The row-capacity cases below print the splice's sheet as marked after 0 to 80 lines of
// filler each: the prints of the same lines are made once and shared.
std::vector<PagePlacement> PlacedAfterFiller(const QStringList& lines, int n)
{
    ReportBlock b;
    for (int i = 0; i < n; ++i)
        b.lines << QStringLiteral("Filler line %1").arg(i + 1);
    b.lines << lines;
    std::vector<PagePlacement> placed;
    ReportPageImages(QSize(709, 1051), 100, {b}, PDFChartOps(), nullptr, &placed);
    std::vector<PagePlacement> text;
    std::copy_if(placed.begin(), placed.end(), std::back_inserter(text),
                 [](const PagePlacement& p) { return p.kind == Kind::Text; });
    return text;
}

const std::vector<PagePlacement>& SharedPlacedAfterFiller(const QStringList& lines, int n)
{
    static QStringList printed;
    static std::map<int, std::vector<PagePlacement>> placed;
    if (printed != lines) {
        printed = lines;
        placed.clear();
    }
    const auto it = placed.find(n);
    return it != placed.end() ? it->second : placed.emplace(n, PlacedAfterFiller(lines, n)).first->second;
}

// The end-plate splice's "Row capacity" table: wherever the page breaks, row 2 stays on the page of
// its "[1+2]" group and difference lines. The sheet is printed after 0 to 80 lines of filler, so
// the page's foot passes every line of the table.
TEST_F(PrintedPages, RowCapacityRowsStayTogetherWhereverThePageBreaks)
{
    TBaseItem* splice = items.ItemId(14);
    ASSERT_NE(splice, nullptr);
    const QStringList lines = splice->GetPrintLines(32);
    ASSERT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("[1+2]-1")));
    // Whether row 2 and its group lines printed on one page, for n lines of filler; with the keep
    // marks of the table taken out when `unmarked`.
    QStringList unmarkedLines;
    for (const QString& line : lines)
        unmarkedLines << (line.size() == 2 && line.at(0).unicode() == 31 ? QString() : line);
    const auto together = [&](int n, bool unmarked) {
        const std::vector<PagePlacement> text =
            unmarked ? PlacedAfterFiller(unmarkedLines, n) : SharedPlacedAfterFiller(lines, n);
        for (std::size_t i = 1; i + 1 < text.size(); ++i)
            if (text[i].text.startsWith(QStringLiteral("[1+2]")) &&
                !text[i].text.startsWith(QStringLiteral("[1+2]-")))
                return text[i - 1].page == text[i].page && text[i + 1].page == text[i].page &&
                       text[i + 1].text.startsWith(QStringLiteral("[1+2]-1"));
        ADD_FAILURE() << "no [1+2] group line printed";
        return false;
    };
    int splitUnmarked = 0;
    for (int n = 0; n <= 80; ++n) {
        EXPECT_TRUE(together(n, false)) << n << " filler lines";
        splitUnmarked += together(n, true) ? 0 : 1;
    }
    EXPECT_GT(splitUnmarked, 0) << "without its keep marks the table does break inside a row's block";
}

// The same table's heading: wherever the page breaks, "Row capacity", the table's heading rows and
// its first row print on one page (the heading block is kept with the first row; before, the
// heading and the modes could close one page and the table open the next).
TEST_F(PrintedPages, RowCapacityHeadingStaysWithTheTablesFirstRow)
{
    TBaseItem* splice = items.ItemId(14);
    ASSERT_NE(splice, nullptr);
    const QStringList lines = splice->GetPrintLines(32);
    // The page of the heading, of the table's heading row and of its first row, for n lines of
    // filler; with the heading's keep mark taken out when `unmarked`.
    QStringList unmarkedLines;
    for (const QString& line : lines)
        unmarkedLines << (line.size() > 2 && line.at(0).unicode() == 31 &&
                                  line.contains(QStringLiteral("Row capacity"))
                              ? line.mid(2)
                              : line);
    const auto pages = [&](int n, bool unmarked) {
        std::array<int, 3> at{-1, -1, -1};
        for (const PagePlacement& t :
             unmarked ? PlacedAfterFiller(unmarkedLines, n) : SharedPlacedAfterFiller(lines, n)) {
            if (at[0] < 0 && t.text == QStringLiteral("Row capacity"))
                at[0] = t.page;
            else if (at[0] >= 0 && at[1] < 0 && t.text.startsWith(QStringLiteral("Row")))
                at[1] = t.page;
            else if (at[1] >= 0 && at[2] < 0 && t.text.startsWith(QStringLiteral("1")))
                at[2] = t.page;
        }
        return at;
    };
    int apart = 0;
    for (int n = 0; n <= 80; ++n) {
        const std::array<int, 3> at = pages(n, false);
        ASSERT_GE(at[2], 0) << n << " filler lines: the table's first row not found";
        EXPECT_EQ(at[0], at[1]) << n << " filler lines: heading and table heading";
        EXPECT_EQ(at[1], at[2]) << n << " filler lines: table heading and first row";
        const std::array<int, 3> loose = pages(n, true);
        apart += loose[0] != loose[2] ? 1 : 0;
    }
    EXPECT_GT(apart, 0) << "without its keep mark the heading does close a page apart from its table";
}

// Pixels of a picture with a colour: channels further apart than anti-aliased grey ever is.
int ColouredPixels(const QImage& img, const QRect& within = QRect())
{
    const QRect r = within.isNull() ? img.rect() : within.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            const int spread =
                std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            n += spread > 24 ? 1 : 0;
        }
    return n;
}

// Configuration > Connection Drawing Colours, "Mono defaults": every connection and splice drawing
// is drawn in greys on the screen's pictures and on the printed page (before, the drawings kept
// their colours whatever the settings held).
TEST_F(PrintedPages, MonoDrawingColoursReachEveryConnectionAndSpliceDrawing)
{
    UseDrawingColourSettings();
    struct Restore {
        ~Restore() { SetDrawingColourSource(nullptr); }
    } restore;
    struct Drawing {
        const char* what;
        std::function<QImage()> picture;
    };
    const Drawing drawings[] = {
        {"angle cleats (item 8)", [] { return ConnDrawingImage(8, QSize(800, 520)); }},
        {"fin plate (item 9)", [] { return ConnDrawingImage(9, QSize(800, 520)); }},
        {"end plate (item 10)", [] { return ConnDrawingImage(10, QSize(800, 520)); }},
        {"end-plate splice (item 14)", [] { return SpliceDiagramBitmap(14, 800, 520); }},
        {"flange-plate splice (item 15)", [] { return SpliceDiagramBitmap(15, 800, 520); }},
        {"beam 16's splice", [] { return SpliceDiagramBitmap(16, 800, 520); }},
    };
    StoreConnColours(ConnColourDefaults());
    for (const Drawing& d : drawings)
        EXPECT_GT(ColouredPixels(d.picture()), 1000) << d.what << " in the colour defaults";
    StoreConnColours(ConnMonoColours());
    for (const Drawing& d : drawings) {
        const QImage img = d.picture();
        ASSERT_FALSE(img.isNull()) << d.what;
        EXPECT_EQ(ColouredPixels(img), 0) << d.what << " in the mono set";
    }
    // On the printed page: the connection's drawing where its report marks it.
    std::vector<PagePlacement> placed;
    const std::vector<QImage> images = pages({printBlock(9)}, placed, QStringLiteral("mono"));
    const std::vector<PagePlacement> dwg = ofKind(placed, Kind::ConnDrawing);
    ASSERT_EQ(dwg.size(), 1u);
    ASSERT_LE(static_cast<std::size_t>(dwg.front().page), images.size());
    const QImage& page = images[static_cast<std::size_t>(dwg.front().page - 1)];
    EXPECT_EQ(ColouredPixels(page, dwg.front().rect), 0);
    StoreConnColours(ConnColourDefaults());
    EXPECT_GT(ColouredPixels(pages({printBlock(9)}, placed,
                                   QStringLiteral("colour"))[static_cast<std::size_t>(dwg.front().page - 1)],
                             dwg.front().rect),
              1000);
}

// The sample as Print Project prints it, page after page: no page ends with a heading (a sub-heading,
// a check title such as the angle cleat's "Check 3: Shear capacity of cleat legs at bolt line",
// once the last line of its page with its body on the next, or the end-plate splice's "Check
// moment and shear capacity of splice") unless its sheet ends there, and no page holds a single
// line of a sheet on its own (a note or a verdict alone).
TEST_F(PrintedPages, NoPageOfTheSampleEndsWithAHeadingOrHoldsALoneLine)
{
    const std::vector<ReportBlock> blocks = PrintSheetBlocks(ProjectPrintSheets(items));
    // The headings' texts, and each sheet's first line of text.
    static const QRegularExpression verdict(QStringLiteral("(\\bOK|\\bFAIL)\\W*$|^\\W*Member fails"));
    std::set<QString> headings, firsts, whole; // whole: the line of a sheet of one line
    for (const ReportBlock& b : blocks) {
        bool first = true;
        QStringList sheet;
        for (const QString& raw : b.lines) {
            const QString line = raw.startsWith(QChar(31)) ? raw.mid(2) : raw;
            const QString plain = MarkupToPlainText(line).trimmed();
            if (plain.isEmpty() || line.startsWith(QLatin1Char('!')))
                continue;
            if (first)
                firsts.insert(plain);
            first = false;
            sheet << plain;
            if ((line.startsWith(QLatin1String("<h>")) || line.startsWith(QLatin1String("<e>"))) &&
                !verdict.match(plain).hasMatch())
                headings.insert(plain);
        }
        if (sheet.size() == 1)
            whole.insert(sheet.front());
    }
    ASSERT_TRUE(headings.count(QStringLiteral("Check 3: Shear capacity of cleat legs at bolt line")));
    ASSERT_TRUE(headings.count(QStringLiteral("Check moment and shear capacity of splice")));
    std::vector<PagePlacement> placed;
    const std::vector<QImage> images = pages(blocks, placed, QStringLiteral("sample"));
    std::map<int, QStringList> texts;
    std::map<int, int> pictures;
    for (const PagePlacement& p : placed) {
        if (p.kind == Kind::Text)
            texts[p.page] << p.text;
        else if (p.kind != Kind::Heading)
            ++pictures[p.page];
    }
    const int count = static_cast<int>(images.size());
    for (int page = 1; page < count; ++page) {
        if (texts[page].isEmpty() || texts[page + 1].isEmpty())
            continue;
        EXPECT_FALSE(headings.count(texts[page].last()) && !firsts.count(texts[page + 1].first()))
            << "page " << page << " ends with \"" << qPrintable(texts[page].last())
            << "\", its body on the next";
    }
    for (const auto& [page, lines] : texts)
        EXPECT_TRUE(lines.size() >= 2 || pictures[page] > 0 || whole.count(lines.front()))
            << "page " << page << " holds \"" << qPrintable(lines.join(QStringLiteral(" | "))) << "\" alone";
}

} // namespace
} // namespace vt
