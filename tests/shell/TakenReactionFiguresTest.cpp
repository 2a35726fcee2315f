// A reaction taken by a later item: the giving beam prints it with the decimals its own pages ask,
// and a connection taking it as its factored shear prints it in the connection's own style, from the
// value it is given, asking the beam for no digits. The sample's beam 4 (7 m, UDLs) with its dead UDL
// set so that R2 = 3.5 x (1.4 x (0.7 + 12.00081632653) + 1.6 x 8) = 107.034 kN, taken by the end
// plate of item 10: the beam prints 107.03 (its load sheet's two decimals), the end plate Fv = 107 kN
// (the force style, the same figure in its notch moment "107 x (96+10)/1000 = 11.3 kNm"), whatever its
// end clearance. It printed 107.034 on both, the beam raised to the digits the notch moment asked.

#include "SampleReadFixture.h"

#include "connections/BaseConnect.h"
#include "core/PlainText.h"
#include "printing/ProjectPrint.h"
#include "project/ItemRefresh.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

// The sample with beam 4's R2 at 107.034 kN and item 10's end clearance `endClearance` mm.
QString TakenFigureProject(int endClearance)
{
    QString text = ReadShippedSample();
    const qsizetype beam = text.indexOf(QStringLiteral("Item 4=Steel beam"));
    const qsizetype dead = text.indexOf(QStringLiteral("ld2w1 [load]=12\r\n"), beam);
    if (beam < 0 || dead < 0)
        return {};
    text.replace(dead, 17, QStringLiteral("ld2w1 [load]=12.00081632653\r\n"));
    const qsizetype conn = text.indexOf(QStringLiteral("Item 10=End plate"));
    const qsizetype fe = text.indexOf(QStringLiteral("fe [end clearance]=10\r\n"), conn);
    if (conn < 0 || fe < 0)
        return {};
    text.replace(fe, 23, QStringLiteral("fe [end clearance]=%1\r\n").arg(endClearance));
    return text;
}

// The figures of beam 4's R2 on its pages (the load sheet's factored row) and of Fv on item 10's
// (its head line and the notch moment's working), as Print Project prints them.
struct TakenFigures {
    QString beamR2, headFv, notchFv;
};

TakenFigures FiguresIn(const QString& beamText, const QString& connText)
{
    TakenFigures f;
    static const QRegularExpression row(
        QStringLiteral("Total load \\(factored\\):\\s+\\S+ kN\\s+(\\S+)\\s+(\\S+)"));
    static const QRegularExpression head(QStringLiteral("Factored shear at support, Fv = (\\S+) kN"));
    static const QRegularExpression notch(QStringLiteral("Moment at notch = (\\S+) x "));
    if (const QRegularExpressionMatch m = row.match(beamText); m.hasMatch())
        f.beamR2 = m.captured(2);
    if (const QRegularExpressionMatch m = head.match(connText); m.hasMatch())
        f.headFv = m.captured(1);
    if (const QRegularExpressionMatch m = notch.match(connText); m.hasMatch())
        f.notchFv = m.captured(1);
    return f;
}

QString PrintedText(TBaseItem& item)
{
    QStringList lines;
    const int options = item.PrtPrjOps > 0 ? item.PrtPrjOps : item.DefPrint();
    for (const PrintSheet& sheet : ItemPrintSheets(item, options))
        lines << MarkupLinesToPlainText(sheet.lines);
    return lines.join(QLatin1Char('\n'));
}

QString ToolItemText(const QString& out, int item)
{
    const qsizetype from = out.indexOf(QStringLiteral("=== Item %1:").arg(item));
    const qsizetype to = out.indexOf(QStringLiteral("=== Item %1:").arg(item + 1));
    return from < 0 ? QString() : out.mid(from, to < 0 ? -1 : to - from);
}

class TakenReactionFigures : public SampleReadTest
{
};

// Read as the program opens a project, printed as Print Project prints it, and the connection
// edited as its editor's Apply recalculates the project: the beam's R2 and the end plate's Fv each in
// its own format, every time.
TEST_F(TakenReactionFigures, TheGiverAndTheConnectionTakingItEachPrintTheReactionInItsOwnFormat)
{
    ASSERT_FALSE(readText(TakenFigureProject(10)).isEmpty());
    TBaseItem* beam = items.ItemId(4);
    auto* conn = dynamic_cast<TBaseConnect*>(items.ItemId(10));
    ASSERT_TRUE(beam && conn);
    TakenFigures f = FiguresIn(PrintedText(*beam), PrintedText(*conn));
    EXPECT_EQ(f.notchFv, QStringLiteral("107"));
    EXPECT_EQ(f.headFv, QStringLiteral("107"));
    EXPECT_EQ(f.beamR2, QStringLiteral("107.03"));

    // The editor's Apply: the item, then every later one, then the project.
    const auto applyEndClearance = [&](std::int32_t endCl) {
        conn->Data.EndCl = endCl;
        conn->SetEdited(true);
        RefreshItemCatchingErrors(*conn, 0, QStringLiteral("Item changed error: "));
        items.NoteLoadChange(10);
        items.RefreshAll();
    };
    for (const std::int32_t endCl : {15, 10}) {
        applyEndClearance(endCl);
        f = FiguresIn(PrintedText(*beam), PrintedText(*conn));
        EXPECT_EQ(f.notchFv, QStringLiteral("107")) << endCl;
        EXPECT_EQ(f.headFv, QStringLiteral("107")) << endCl;
        EXPECT_EQ(f.beamR2, QStringLiteral("107.03")) << endCl;
    }
}

// The report tool (Print Project's lines, read afresh) prints the same figures.
TEST_F(TakenReactionFigures, TheReportToolPrintsEachInItsOwnFormat)
{
    for (const int clearance : {10, 15}) {
        const QString path = dir.filePath(QStringLiteral("taken-%1.vt7").arg(clearance));
        ASSERT_TRUE(WriteProjectText(path, TakenFigureProject(clearance)));
        const ReportToolRun run = RunReportTool({path});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const TakenFigures f = FiguresIn(ToolItemText(run.out, 4), ToolItemText(run.out, 10));
        EXPECT_EQ(f.beamR2, QStringLiteral("107.03")) << clearance;
        EXPECT_EQ(f.headFv, QStringLiteral("107")) << clearance;
        EXPECT_EQ(f.notchFv, QStringLiteral("107")) << clearance;
    }
}

} // namespace
} // namespace vt::test
