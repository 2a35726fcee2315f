// A base plate the column lays out is saved with the project, so every size it lays out lies within
// the sizes the project file's reader takes (0 to 10,000 mm in plan, 0 to 200 mm thick): a save
// read back is the same project. Fault pinned: at 40,000 kN a plate was laid out 376 mm thick and
// saved "at [plate thick]=376", which reading the save refused ("outside 0 to 200 mm"), so the
// column was not designed from its own save. A load that needs a plate larger than the reader
// takes now leaves the base not designed, its sizes as they were, saying what it needs.
// The sweep: every kind of section (I, H, channel, circular, square and rectangular hollow), every
// concrete grade, and axial loads from 1 kN to the top of a load's domain (1,000,000 kN, and ten
// such loads), laid out, saved in one project and read back.

#include "ColumnProjectSupport.h"

#include "columns/ColumnData.h"
#include "columns/ColumnFields.h"
#include "project/StlSection.h"

#include <algorithm>

namespace vt::test
{
namespace
{

class BaseplateSave : public ColumnProject
{
};

TEST_F(BaseplateSave, EveryPlateLaidOutReadsBackAsSaved)
{
    const char* const sections[] = {"152x152x30 UC", "914x419x388 UB", "430x100x64 PFC",
                                    "273x6.3 CHS",   "100x5 SHS",      "200x100x6.3 RHS"};
    const char* const loads[] = {"1", "100", "1000", "10000", "25000", "40000", "100000", "1000000"};
    const TConcGrade grades[] = {C1620, C2025, C2530, C2835, C3037, C3240, C3545, C4050};
    int laidOut = 0, refused = 0;
    for (const char* section : sections) {
        const int idx = SectionIndexOf(QString::fromLatin1(section));
        ASSERT_GE(idx, 0) << section;
        for (const TConcGrade grade : grades)
            for (const char* load : loads)
                for (const int count : {1, 10}) {
                    TVTStanchion* c =
                        addColumn(QStringLiteral("%1 %2 x%3").arg(section, load).arg(count), 3.0f, "1.0L");
                    ASSERT_NE(c, nullptr);
                    c->Data->SetStlSort(TStlOrder::soCheck);
                    c->Data->SetStlSecIdx(idx);
                    c->Data->SetBase(true);
                    c->Data->Basefcu = grade;
                    for (int k = 0; k < count; ++k)
                        addLoad(*c, "Axial", 'A', duLive, load);
                    c->Calc(true);
                    const TColumnData& d = *c->Data;
                    const bool inDomain = d.GetBaseB() <= kColumnBaseB.hi &&
                                          d.GetBaseD() <= kColumnBaseD.hi && d.GetBaseT() <= kColumnBaseT.hi;
                    EXPECT_TRUE(inDomain) << section << " " << load << " x" << count << ": laid out "
                                          << d.GetBaseD() << " x " << d.GetBaseB() << " x " << d.GetBaseT();
                    if (c->FailModes.contains(fmBasePlateNotDesigned)) {
                        ++refused;
                        // Not laid out: the sizes as they were (0, the least needed), and said.
                        EXPECT_EQ(d.GetBaseT(), 0);
                        EXPECT_TRUE(
                            std::any_of(c->PrintLines.begin(), c->PrintLines.end(), [](const QString& l) {
                                return l.contains(QStringLiteral("Base plate not designed:"));
                            }));
                        EXPECT_FALSE(c->MemberOK());
                    } else {
                        ++laidOut;
                        EXPECT_GT(d.GetBaseT(), 0) << section << " " << load;
                    }
                }
    }
    EXPECT_GT(laidOut, 300);
    EXPECT_GT(refused, 50);
    // A column loaded beyond the plates laid out: 40,000 kN on a 152x152x30 UC over C25/30 needs
    // a plate 376 mm thick.
    TVTStanchion* issue = addColumn(QStringLiteral("Issue"), 3.0f, "1.0L");
    issue->Data->SetStlSort(TStlOrder::soCheck);
    issue->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("152x152x30 UC")));
    issue->Data->SetBase(true);
    issue->Data->Basefcu = C2530;
    addLoad(*issue, "Axial", 'A', duDead, "40000");
    issue->Calc(true);
    EXPECT_TRUE(issue->FailModes.contains(fmBasePlateNotDesigned));
    EXPECT_EQ(issue->Data->GetBaseT(), 0);

    const QString first = dir.filePath(QStringLiteral("plates.vt7"));
    const QString second = dir.filePath(QStringLiteral("again.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    ASSERT_TRUE(readInto(first));
    EXPECT_TRUE(LastProjectReadCheck().Problem().isEmpty()) << qPrintable(LastProjectReadCheck().Problem());
    items.RefreshAll();
    ASSERT_TRUE(items.SaveFile(second));
    // The same project: every line but the save's own (its header and the date saved).
    const auto lines = [](const QByteArray& b) {
        QList<QByteArray> out;
        for (const QByteArray& l : b.split('\n'))
            if (!l.startsWith("\xA1") && !l.startsWith("\xE1"))
                out << l;
        return out;
    };
    EXPECT_EQ(lines(bytes(second)), lines(bytes(first)));
}

} // namespace
} // namespace vt::test
