// A steel beam's own weight runs over the whole member, whatever form and positions its lines in
// the project file give it, and is counted once; the save writes its lines back as read. Fault
// pinned: a cantilever (span 0.000) whose own weight was read as "ld1UD [ow load]" from 0 to L was
// worked out at its read with the own weight over 0 to L, no length on a cantilever: its sheet gave
// a root shear of 5.60 kN (the 4 kN point load alone at 1.4) where statics gives 6.16 kN with the
// own weight, and the connection taking its reaction took 5.60; the QA file, worked out later, gave
// 6.16.

#include "SampleCopies.h"
#include "core/PlainText.h"
#include "loads/Beam.h"
#include "loads/BeamLoad.h"
#include "loads/BeamLoadList.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace vt::test
{
namespace
{

using namespace sample_copies;

class OwnWeightOverMember : public SampleCopyTest
{
protected:
    // The sample with steel beam 5's span and loads replaced: `loads` stand between its "{*** LOADS
    // ***}" comment and its options line. Empty when the sample does not hold them.
    static QString withLoads(const QString& span, const QStringList& loads)
    {
        QStringList lines = SampleLines();
        const int item = static_cast<int>(lines.indexOf(QStringLiteral("Item 5=Steel beam: Grid E roof")));
        if (item < 0)
            return {};
        const int spanAt = static_cast<int>(lines.indexOf(QStringLiteral("L: [span]=6.000"), item));
        const int first = static_cast<int>(lines.indexOf(QStringLiteral("{*** LOADS ***}"), item)) + 2;
        const int options = static_cast<int>(lines.indexOf(QStringLiteral("lg [options]=OW"), item));
        if (spanAt < 0 || first < 2 || options < first)
            return {};
        lines[spanAt] = QStringLiteral("L: [span]=") + span;
        const int removed = options - first;
        lines.remove(first, removed);
        for (qsizetype i = loads.size() - 1; i >= 0; --i)
            lines.insert(first, loads.at(i));
        return Joined(lines, static_cast<int>(loads.size()) - removed);
    }
    // Beam 5's load lines ("ld...") of a project text, its own weight's value line apart (the
    // program's work, from the section the design takes).
    static QString loadLinesOf(const QString& text)
    {
        QStringList out;
        QString ownWeight;
        bool in = false;
        for (const QString& l : text.split(QStringLiteral("\r\n"))) {
            if (l.startsWith(QStringLiteral("Item ")))
                in = l.startsWith(QStringLiteral("Item 5="));
            if (OwnWeightValueLine(l, ownWeight))
                continue;
            if (in && l.startsWith(QStringLiteral("ld")))
                out << l;
        }
        return out.join(QLatin1Char('\n'));
    }
    static QString fileText(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
    }
    TBeam* beam5() { return dynamic_cast<TBeam*>(items.GetItem(4)); }
};

// Every kind of member (a simple span, a cantilever on its own, a span with a cantilever at each
// end) x every form letter an own-weight header may give x positions given in the placing's own
// forms, short of the member, beyond it and reversed: the own weight is one load, over the member
// from end to end, and the reactions are the loads' by statics (the sum of the unfactored
// reactions is the point loads plus the own weight times the member's length), alike on the sheet,
// in the QA lines and in the reaction the connection of item 8 would take; the save writes the load
// lines back as read, and a save of that save is the same.
TEST_F(OwnWeightOverMember, EveryMemberFormAndPositionCountsTheOwnWeightOnceOverTheMember)
{
    const struct Member {
        const char* what;
        const char* span;
        QStringList points; // dead point loads of 4 kN at these positions
        double from, to;    // the member's ends
    } members[] = {
        {"simple span", "6.000", {QStringLiteral("3")}, 0.0, 6.0},
        {"cantilever on its own", "0.000", {QStringLiteral("2")}, 0.0, 2.0},
        {"span with both cantilevers", "6.000", {QStringLiteral("-1"), QStringLiteral("7.5")}, -1.0, 7.5},
    };
    const char* const forms[] = {"U", "R", "O"};
    const struct {
        const char* x1;
        const char* x2;
    } positions[] = {{"0", "L"}, {"0", "2.000"}, {"0", "9"}, {"1", "1.5"}, {"L", "0"}, {"0", "0"}};
    const bool all = qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all");
    int cases = 0;
    for (const Member& m : members) {
        for (const char* form : forms) {
            for (const auto& at : positions) {
                SCOPED_TRACE(testing::Message() << m.what << ", ld1" << form << "D, x1=" << at.x1
                                                << " x2=" << at.x2);
                QStringList loads = {QStringLiteral("ld1%1D [ow load]").arg(QLatin1String(form)),
                                     QStringLiteral("ld1de [load desc]=o.w."),
                                     QStringLiteral("ld1w1 [load]=0.25"),
                                     QStringLiteral("ld1x1 [start pos]=%1").arg(QLatin1String(at.x1)),
                                     QStringLiteral("ld1x2 [end pos]=%1").arg(QLatin1String(at.x2)),
                                     QString()};
                int n = 2;
                for (const QString& p : m.points) {
                    const QString ld = QStringLiteral("ld%1").arg(n++);
                    loads << ld + QStringLiteral("PD [new load]") << ld + QStringLiteral("de [load desc]=Point")
                          << ld + QStringLiteral("w1 [load]=4") << ld + QStringLiteral("x1 [start pos]=") + p
                          << QString();
                }
                const QString text = withLoads(QString::fromLatin1(m.span), loads);
                ASSERT_FALSE(text.isEmpty());
                ASSERT_FALSE(readText(text).isEmpty());
                ++cases;
                for (const QString& r : LastProjectReadCheck().refused)
                    EXPECT_FALSE(r.startsWith(QStringLiteral("item 5 "))) << qPrintable(r);
                TBeam* b = beam5();
                ASSERT_NE(b, nullptr);
                TBeamLoadList& L = b->Loads();
                // One own weight, over the member from end to end.
                int ownWeights = 0;
                for (int i = 0; i < L.Count(); ++i)
                    ownWeights += L.Load(i)->GetIsOWLoad() ? 1 : 0;
                EXPECT_EQ(ownWeights, 1);
                TCustomBeamLoad* ow = L.OWLoad(false);
                ASSERT_NE(ow, nullptr);
                EXPECT_NEAR(ow->GetFrom(), m.from, 1e-9);
                EXPECT_NEAR(ow->GetThru(), m.to, 1e-9);
                const double w = ow->Ld1Val();
                EXPECT_GT(w, 0.0);
                // Statics: the reactions carry every load, the own weight over the member's length.
                const double total = 4.0 * static_cast<double>(m.points.size()) + w * (m.to - m.from);
                const double r1 = L.ReactR1(eqNoFactorAllLoads);
                const double r2 = L.IsCantOnly() ? 0.0 : L.ReactR2(eqNoFactorAllLoads);
                EXPECT_NEAR(r1 + r2, total, 1e-9);
                // The sheet, worked out as the file was read, says the same.
                const QString sheet = MarkupLinesToPlainText(b->DispLines).join(QLatin1Char('\n'));
                // ("Total load (unfactored): ..." on a cantilever, "(unfactored, all loads applied)" on
                // a span.)
                EXPECT_TRUE(sheet.contains(QRegularExpression(
                    QStringLiteral("Total load \\(unfactored[^)]*\\): +%1 kN").arg(QString::number(total, 'f', 2)))))
                    << qPrintable(sheet.left(900));
                // A cantilever on its own carries it all at its root, factored at 1.4 (all dead).
                if (L.IsCantOnly()) {
                    EXPECT_TRUE(sheet.contains(QStringLiteral("S.F. at cantilever root = %1 kN")
                                                   .arg(QString::number(1.4 * total, 'f', 2))))
                        << qPrintable(sheet.left(900));
                }
                // The QA lines give the same reactions.
                QStringList qa;
                b->AddQALines(qa);
                double qaTotal = 0;
                for (const QString& l : qa)
                    if (l.contains(QStringLiteral(",Beam R1 unf total,")) ||
                        l.contains(QStringLiteral(",Beam R2 unf total,")))
                        qaTotal += l.section(QLatin1Char(','), 2).toDouble();
                EXPECT_NEAR(qaTotal, total, 0.0006);

                // The save writes the load lines back as read, and a save of the save is the same.
                const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
                ASSERT_TRUE(items.SaveFile(saved));
                const QString savedText = fileText(saved);
                EXPECT_EQ(loadLinesOf(savedText).toStdString(), loadLinesOf(text).toStdString());
                // (Read again and saved for every third case by default, for each with
                // VANTROSE_DAMAGED_SWEEP=all.)
                if (all || cases % 3 == 0) {
                    ASSERT_FALSE(readText(savedText).isEmpty());
                    const QString again = dir.filePath(QStringLiteral("again.vt7"));
                    ASSERT_TRUE(items.SaveFile(again));
                    EXPECT_EQ(loadLinesOf(fileText(again)).toStdString(), loadLinesOf(text).toStdString());
                }
            }
        }
    }
    EXPECT_GT(cases, 0);
}

} // namespace
} // namespace vt::test
