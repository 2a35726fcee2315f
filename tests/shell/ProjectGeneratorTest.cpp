// The test project generator draws only what can be built: every end plate of a generated splice
// (a stand-alone one or a spliced beam's) carries all its bolt rows on the plate, row 2 at least 2.5d
// below row 1 and the rows below it 2.5d apart (BS 5950-1 6.2.1.1), and the last row no nearer the bottom
// edge than row 1 is to the top. Swept over the mixed projects the printed audit makes and the every-section
// beam runs of the beam-sheet audit, on several seeds (the generator only writes text: the sweep takes
// milliseconds).

#include "ProjectGenerator.h"

#include <gtest/gtest.h>

#include <QFile>

namespace vt::test
{
namespace
{

ProjectGenerator GeneratorFromSample()
{
    QFile sampleFile(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    EXPECT_TRUE(sampleFile.open(QIODevice::ReadOnly));
    return ProjectGenerator(QString::fromLatin1(sampleFile.readAll()),
                            CatalogueSections(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta")));
}

// The integer after the "=" of the line keyed `key` within lines [from, to); -1 where none.
int KeyNumber(const QStringList& lines, qsizetype from, qsizetype to, const char* key)
{
    const QString prefix = QString::fromLatin1(key) + QLatin1Char(' ');
    for (qsizetype i = from; i < to; ++i)
        if (lines[i].startsWith(prefix))
            return lines[i].mid(lines[i].indexOf(QLatin1Char('=')) + 1).trimmed().toInt();
    return -1;
}

// What cannot be built of each end plate of a generated project, with its item; empty when all can.
QStringList EndPlateFaults(const GeneratedProject& p)
{
    const QStringList lines = p.text.split(QStringLiteral("\r\n"));
    QStringList faults;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= lines.size(); ++i) {
        if (i < lines.size() && !lines[i].startsWith(QLatin1String("{=====")))
            continue;
        const int h = KeyNumber(lines, start, i, "ceh");
        if (h >= 0) {
            const int n = KeyNumber(lines, start, i, "cne"), d = KeyNumber(lines, start, i, "cde");
            const int p1 = KeyNumber(lines, start, i, "cve"), y1 = KeyNumber(lines, start, i, "co1");
            const int y2 = KeyNumber(lines, start, i, "co2");
            const int last = y2 + (n - 2) * p1;
            const QString what = QStringLiteral("%1: plate %2 mm, %3 pairs of M%4, rows at %5, %6, pitch %7")
                                     .arg(lines[start].trimmed())
                                     .arg(h)
                                     .arg(n)
                                     .arg(d)
                                     .arg(y1)
                                     .arg(y2)
                                     .arg(p1);
            if (n < 2 || y1 <= 0 || (n > 2 && p1 < 2.5 * d))
                faults << what + QStringLiteral(" (no layout)");
            else if (y2 - y1 < 2.5 * d)
                faults << what + QStringLiteral(" (row 2 closer than 2.5d to row 1)");
            else if (last > h - y1)
                faults << what + QStringLiteral(" (last row at %1, nearer the bottom than row 1 the top)")
                                     .arg(last);
        }
        start = i + 1;
    }
    return faults;
}

TEST(ProjectGenerator, EveryGeneratedEndPlateCarriesItsRowsOnThePlate)
{
    ProjectGenerator mixed = GeneratorFromSample();
    ASSERT_TRUE(mixed.Problem().isEmpty()) << qPrintable(mixed.Problem());
    const QString dta = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    ProjectGenerator beams = GeneratorFromSample();
    beams.SetUpwardLoads(true);
    beams.SetBeamsOnly(true, SpreadOverFamilies(CatalogueSections(dta), CatalogueFamilies(dta), 40), true);
    int plates = 0;
    QStringList faults;
    // Seeds 1 to 6 (seeds 4 and 6 of the every-section run drew the -3 mm row).
    for (std::uint32_t seed = 1; seed <= 6; ++seed)
        for (int index = 1; index <= 8; ++index)
            for (ProjectGenerator* g : {&mixed, &beams}) {
                const GeneratedProject p = g->Make(seed, index, 24);
                plates += int(p.text.count(QLatin1String("\r\nceh ")));
                for (const QString& f : EndPlateFaults(p))
                    faults << QStringLiteral("seed %1 project %2: ").arg(seed).arg(index) + f;
            }
    EXPECT_GT(plates, 100) << "the sweep draws end plates";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " end plates:\n"
                                  << qPrintable(faults.mid(0, 20).join(QLatin1Char('\n')));
}

// The reader above finds what it is meant to: a plate laid out as a 127x76x13 UB once drew it
// (row 2 at -3 mm), one with its last row past the bottom edge, and the sample's own.
TEST(ProjectGenerator, EndPlateFaultsNamesRowsOffThePlate)
{
    const auto project = [](int h, int n, int y1, int y2, int pitch) {
        GeneratedProject p;
        p.text = QStringList{QStringLiteral("Item 1=G. End plate splice"),
                             QStringLiteral("ceh [End plate ht]=%1").arg(h),
                             QStringLiteral("cne [Bolt pairs]=%1").arg(n),
                             QStringLiteral("cde [Bolt diam] =20"),
                             QStringLiteral("cve [Bolt Vpitch]=%1").arg(pitch),
                             QStringLiteral("co1 [Bolt 1 down]=%1").arg(y1),
                             QStringLiteral("co2 [Bolt 2 down]=%1").arg(y2),
                             QStringLiteral("{=====")}
                     .join(QStringLiteral("\r\n"));
        return EndPlateFaults(p).size();
    };
    EXPECT_EQ(project(310, 3, 60, 200, 50), 0u); // the sample's
    EXPECT_EQ(project(137, 4, 70, -3, 50), 1u);
    EXPECT_EQ(project(300, 4, 60, 200, 50), 1u); // last row at 300, 0 mm from the bottom
    EXPECT_EQ(project(300, 2, 60, 100, 50), 1u); // 40 mm apart, M20 asks 50
}

} // namespace
} // namespace vt::test
