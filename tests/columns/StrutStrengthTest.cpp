// Compressive strength pc of BS 5950-1:2000 Annex C against the published Table 24 values.

#include "ColumnTestSupport.h"

#include <QFile>

#include <cmath>

namespace vt::test
{
namespace
{

// Every value of the published Table 24(c) extract (strut curve c, lambda 110 to 280, py 235 to
// 460) after rounding to a whole N/mm2.
TEST(StrutStrengthTest, ReproducesTable24cExtract)
{
    QFile f(QStringLiteral(VANTROSE_REFERENCE_DATA_DIR "/tables/bs5950-1_table24c_pc_lambda110-280.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "reference table missing";
    const QStringList rows = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(rows.size(), 1);
    const QStringList head = rows.front().trimmed().split(QLatin1Char(','));
    int compared = 0;
    QStringList misses;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList cells = rows[r].trimmed().split(QLatin1Char(','));
        ASSERT_EQ(cells.size(), head.size());
        const float lambda = cells[0].toFloat();
        for (qsizetype c = 1; c < cells.size(); ++c) {
            const float py = head[c].mid(2).toFloat();
            const long got = std::lround(PerryStrutStrength(lambda, py, RobertsonConstant('c')));
            ++compared;
            if (got != cells[c].toLong())
                misses
                    << QStringLiteral("lambda %1 py %2: %3 vs %4").arg(lambda).arg(py).arg(got).arg(cells[c]);
        }
    }
    EXPECT_EQ(compared, 495);
    EXPECT_TRUE(misses.isEmpty()) << misses.join(QLatin1Char('\n')).toStdString();
}

struct PcRow {
    float lambda;
    char curve;
    float pc;
    const char* source;
};

// py 275 N/mm2; hand calculation by Annex C.2 (and Table 24 (a) to (d) to the printed precision).
const PcRow kPcRows[] = {
    {40, 'a', 260.0f, "Table 24(a), lambda 40"},   {40, 'b', 250.1f, "Table 24(b), lambda 40"},
    {40, 'c', 238.1f, "Table 24(c), lambda 40"},   {40, 'd', 225.0f, "Table 24(d), lambda 40"},
    {100, 'a', 157.4f, "Table 24(a), lambda 100"}, {100, 'b', 140.8f, "Table 24(b), lambda 100"},
    {100, 'c', 125.2f, "Table 24(c), lambda 100"}, {100, 'd', 111.2f, "Table 24(d), lambda 100"},
};

TEST(StrutStrengthTest, CurvesAToDAtPy275)
{
    for (const PcRow& r : kPcRows)
        EXPECT_NEAR(PerryStrutStrength(r.lambda, 275, RobertsonConstant(r.curve)), r.pc, 0.05f) << r.source;
}

TEST(StrutStrengthTest, SlendernessNotAboveZeroIsTakenAsOne)
{
    EXPECT_EQ(PerryStrutStrength(0, 275, 5.5f), PerryStrutStrength(1, 275, 5.5f));
    EXPECT_EQ(PerryStrutStrength(-3, 275, 5.5f), PerryStrutStrength(1, 275, 5.5f));
    EXPECT_NEAR(PerryStrutStrength(1, 275, 5.5f), 275.0f, 0.01f); // below lambda0 pc = py
}

} // namespace
} // namespace vt::test
