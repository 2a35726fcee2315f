// The project summary window on a copy of the shipped sample whose steel beam 4 holds a steel grade
// the reader refuses ("bg=nan"): the beam is not designed and the window says so in place of its
// reactions; corrected in its editor, then changed (its location, its span and so its reactions),
// the open window shows each change as the item list gives it, where it stands. A summary wider and
// longer than its window scrolls to show all of it: no column is cut off at the window's edge.

#include "EditorPaths.h"

#include "core/PlainText.h"
#include "project/ui/Viewer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

const QString kNotGiven = QStringLiteral("Reactions: not given (the beam is not designed)");

class SummaryWindow : public test::EditorPathsState
{
protected:
    void TearDown() override { closeEditorWithoutChanges(); }

    // Opens a copy of the sample with the first line `from` replaced by `to`; true when it opened.
    bool openChanged(const QByteArray& from, const QByteArray& to)
    {
        QFile in(copy);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = in.readAll();
        const qsizetype at = bytes.indexOf(from);
        if (at < 0)
            return false;
        bytes.replace(at, from.size(), to);
        const QString path = dir.filePath(QStringLiteral("Refused.vt7"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return false;
        out.close();
        const bool opened = window().ProjectCtl().OpenFile(path);
        settle();
        return opened;
    }
    TViewer* summary() const { return qobject_cast<TViewer*>(window().Children().FindItemWindow(18)); }
    // The summary of item n as the window shows it, one text; empty when it shows none.
    static QString blockOf(const QStringList& lines, int n)
    {
        const QStringList plain = MarkupLinesToPlainText(lines);
        const QRegularExpression head(QStringLiteral("^\\s*(\\d+):"));
        QStringList block;
        bool in = false;
        for (const QString& l : plain) {
            if (const auto m = head.match(l); m.hasMatch())
                in = m.captured(1).toInt() == n;
            if (in)
                block << l;
        }
        return block.join(QLatin1Char('\n'));
    }
    // The window's lines are the project's summary as a fresh pass gives it.
    void expectCurrent(TViewer* v)
    {
        QStringList fresh;
        GetItemList().AddSummaryLines(fresh);
        EXPECT_EQ(v->Lines(), fresh);
    }
    // Applies the open beam editor's page and lets the change reach the windows.
    void apply(TVTBeamEditDlg* dlg)
    {
        test::RunInEventLoop([dlg] { dlg->ApplyButton()->click(); });
        settle();
        settle();
    }
};

TEST_F(SummaryWindow, ARefusedBeamSaysSoAndTheWindowFollowsEveryChange)
{
    ASSERT_TRUE(ok);
    ASSERT_TRUE(openChanged("bg [steel grade]=43\r\n", "bg [steel grade]=nan\r\n"));
    trigger("acProjectSummary");
    TViewer* v = summary();
    ASSERT_NE(v, nullptr);
    QString beam = blockOf(v->Lines(), 4);
    ASSERT_FALSE(beam.isEmpty());
    EXPECT_TRUE(beam.contains(kNotGiven)) << beam.toStdString();
    EXPECT_FALSE(beam.contains(QStringLiteral("R1: "))) << "no figures for a beam not designed";
    expectCurrent(v);

    // Corrected: a grade chosen on the Steel page and applied gives the beam's reactions.
    auto* dlg = qobject_cast<TVTBeamEditDlg*>(edit(4));
    ASSERT_NE(dlg, nullptr);
    dlg->ClickTab(bpSteel);
    settle();
    ASSERT_EQ(dlg->Model().Page(), bpSteel);
    dlg->GradeGroup()->button(0)->click();
    apply(dlg);
    ASSERT_EQ(summary(), v) << "the open window is refreshed, not opened anew";
    beam = blockOf(v->Lines(), 4);
    EXPECT_FALSE(beam.contains(kNotGiven)) << beam.toStdString();
    EXPECT_TRUE(beam.contains(QStringLiteral("Reactions (unfactored/factored):  R1: ")))
        << beam.toStdString();
    expectCurrent(v);

    // Its location, then its span (and so its reactions), changed on the Loads page.
    dlg->ClickTab(bpLoads);
    settle();
    ASSERT_EQ(dlg->Model().Page(), bpLoads);
    const QString reactionsBefore = beam.section(QLatin1Char('\n'), 2, 2);
    test::TypeInto(dlg->LocationEdit(), QStringLiteral("Grid D4 renamed"));
    apply(dlg);
    beam = blockOf(v->Lines(), 4);
    EXPECT_TRUE(beam.contains(QStringLiteral("Beam: Grid D4 renamed"))) << beam.toStdString();
    expectCurrent(v);
    test::TypeInto(dlg->SpanEdit(), QStringLiteral("4.5"));
    apply(dlg);
    beam = blockOf(v->Lines(), 4);
    EXPECT_TRUE(beam.contains(QStringLiteral("Span: 4.5 m."))) << beam.toStdString();
    EXPECT_NE(beam.section(QLatin1Char('\n'), 2, 2), reactionsBefore) << beam.toStdString();
    expectCurrent(v);
}

// The summary in a window far narrower and shorter than its text: both bars show, and scrolled to
// their ends the last column and the last line lie inside the client area, clear of the bars.
TEST_F(SummaryWindow, AWideLongSummaryScrollsToShowAllOfIt)
{
    ASSERT_TRUE(ok);
    trigger("acProjectSummary");
    TViewer* v = summary();
    ASSERT_NE(v, nullptr);
    v->resize(260, 180);
    settle();
    ASSERT_TRUE(v->CalcLayout());
    EXPECT_TRUE(v->HorzPanelVisible());
    EXPECT_TRUE(v->VertBarVisible());
    v->SetHorzPosition(v->HorzBar().lastPosition());
    QWidget* client = v->ClientArea();
    const QWidget* vbar = client->findChild<QWidget*>(QStringLiteral("scrbVert"));
    ASSERT_NE(vbar, nullptr);
    const int shown = vbar->x(); // the text's columns end where the bar stands
    // Scrolled to its right end, the text painted a window-height at a time down to its last line:
    // its ink stops short of the vertical bar, which stands over the client area's right edge (a
    // column cut off there would run up to it). A rule between items runs across the whole text
    // area: its rows are left out.
    const QRgb unpainted = qRgb(255, 0, 255); // where the bar stands, the window leaves unpainted
    int right = -1;
    for (int pos = 0;;
         pos = std::min(pos + std::max(1, v->VertBar().pageSize), v->VertBar().lastPosition())) {
        v->SetVertPosition(pos);
        QImage img(client->size(), QImage::Format_RGB32);
        img.fill(unpainted);
        {
            QPainter p(&img);
            v->FormPaint(p);
        }
        const QRgb ground = img.pixel(0, 0);
        for (int y = 0; y < img.height(); ++y) {
            const auto ink = [&](int x) { return img.pixel(x, y) != ground && img.pixel(x, y) != unpainted; };
            bool left = false, edge = false;
            for (int x = 0; x < 8; ++x) {
                left = left || ink(x);
                edge = edge || ink(shown - 1 - x);
            }
            if (left && edge)
                continue;
            for (int x = 0; x < img.width(); ++x)
                if (ink(x))
                    right = std::max(right, x);
        }
        if (pos >= v->VertBar().lastPosition())
            break;
    }
    ASSERT_GE(right, 0) << "nothing painted";
    EXPECT_LT(right, shown - 2) << "the widest line runs up to the bar";
    EXPECT_EQ(v->VertBar().position, v->VertBar().lastPosition());
}

} // namespace
} // namespace vt
