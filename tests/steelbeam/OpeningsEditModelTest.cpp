// The openings page of the beam editor's model on the shipped sample's beam 11 (406x178x60 UB with
// two openings): the limits shown, Add, Delete and the moves acting on the beam at once (seen in
// its saved lines), the selection after each, clicking another opening, and the refusal for a
// section that is not a single symmetric I-section.

#include "SampleEditFixture.h"
#include "SteelTestSupport.h"

#include "core/MainLink.h"
#include "loads/CustomBeam.h"
#include "project/StlSection.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/WebOpeningLimits.h"

#include <algorithm>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

class OpeningsEditModelTest : public test::SampleEditProject
{
protected:
    QStringList oxLines(int id)
    {
        QStringList ts;
        beam(id)->AddSaveLines(ts);
        QStringList out;
        for (const QString& l : ts)
            if (l.startsWith(QStringLiteral("ox")))
                out << l.mid(l.indexOf(QLatin1Char('=')) + 1);
        return out;
    }
    BeamEditModel model;
};

TEST_F(OpeningsEditModelTest, ListLimitsAndEditing)
{
    ASSERT_TRUE(model.SetItemId(11));
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    OpeningPageFields& f = model.Openings();
    ASSERT_EQ(f.List.size(), 2);
    EXPECT_EQ(f.Selected, 0);
    EXPECT_TRUE(f.HasData);
    EXPECT_NEAR(f.X1, 2.5, 1e-6);
    // 406x178x60 UB: D 406.4, d 360.4 (hand calculation in OpeningsEditPageTest).
    EXPECT_EQ(f.UnstiffText, QStringLiteral("609 x 243mm"));
    EXPECT_EQ(f.StiffText, QStringLiteral("812 x 284mm"));
    EXPECT_EQ(f.WidthMax, 812);
    EXPECT_EQ(f.HeightMax, 284);
    EXPECT_EQ(oxLines(11), (QStringList{"2.500", "5.600"}));

    // Add: a third opening, selected, on the beam at once, never 0 x 0: offered as deep as the
    // section and half as high in tens of mm (400 x 200 for D 406.4), centred on the 7 m span
    // ((7000 - 400)/2 = 3300 mm), the beam checked with it; then given a place and applied (the
    // calculation orders the openings by position; the shown one is found again).
    model.HoleAdd();
    ASSERT_EQ(f.List.size(), 3);
    EXPECT_EQ(f.List.at(f.Selected), QStringLiteral("400 x 200 at 3.30"));
    EXPECT_EQ(f.Len, 400);
    EXPECT_EQ(f.Ht, 200);
    EXPECT_EQ(f.VPos, QStringLiteral("="));
    EXPECT_EQ(oxLines(11).size(), 3);
    EXPECT_FALSE(model.Changed(bpOpenings)) << "the opening offered is on the beam, checked";
    EXPECT_TRUE(f.FailMsg.startsWith(QStringLiteral("New opening 400 x 200mm"))) << qPrintable(f.FailMsg);
    f.X1 = 6.5;
    f.Len = 300;
    f.Ht = 150;
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(f.Selected, 2);
    EXPECT_NEAR(f.X1, 6.5, 1e-6);
    EXPECT_EQ(oxLines(11), (QStringList{"2.500", "5.600", "6.500"}));

    // Moving opening 2 up selects it as opening 1.
    model.HoleSelect(1);
    EXPECT_NEAR(f.X1, 5.6, 1e-6);
    model.HoleMove(true);
    EXPECT_EQ(f.Selected, 0);
    EXPECT_NEAR(f.X1, 5.6, 1e-6);
    EXPECT_EQ(oxLines(11), (QStringList{"5.600", "2.500", "6.500"}));

    // Clicking another opening writes the shown one's edits to the beam and recalculates it.
    f.Len = 320;
    model.HoleEdited();
    EXPECT_EQ(f.FailMsg, QStringLiteral("Drawing will be updated when Apply is pressed"));
    EXPECT_TRUE(f.PictureBlank);
    model.HoleSelect(2);
    EXPECT_FALSE(model.Changed(bpOpenings));
    EXPECT_NEAR(f.X1, 6.5, 1e-6) << "the clicked opening, found again after the reordering";
    model.HoleSelect(1);
    EXPECT_NEAR(f.X1, 5.6, 1e-6);
    EXPECT_EQ(f.Len, 320);

    // Deleting the last of three (answered No, then Yes) selects the new last.
    model.HoleSelect(2);
    prompts.answers = {mrNo};
    EXPECT_FALSE(model.HoleDelete());
    EXPECT_EQ(f.List.size(), 3);
    prompts.answers = {mrYes};
    EXPECT_TRUE(model.HoleDelete());
    EXPECT_EQ(f.List.size(), 2);
    EXPECT_EQ(f.Selected, 1);
    EXPECT_NEAR(f.X1, 5.6, 1e-6);
    EXPECT_EQ(oxLines(11), (QStringList{"2.500", "5.600"}));
    bool asked = false;
    for (const Shown& s : prompts.shown)
        asked = asked || s.text.startsWith(QStringLiteral("About to delete web opening\r"));
    EXPECT_TRUE(asked);

    // A centred opening keeps its stored position text unless "=" is changed.
    EXPECT_EQ(f.VPos, QStringLiteral("="));
    f.X1 = 6.0;
    model.SetChanged(bpOpenings, true);
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(oxLines(11).at(1), QStringLiteral("6.000"));
    EXPECT_TRUE(f.PositionHint.startsWith(QStringLiteral("Openings should be positioned\rat least ")));
}

// A beam's first web opening adds the openings print option, so Print Project prints the opening's
// check; a further opening leaves the options as the engineer set them.
TEST_F(OpeningsEditModelTest, FirstOpeningAddsTheOpeningsPrintOption)
{
    ASSERT_EQ(beam(4)->HoleCount(), 0);
    ASSERT_EQ(beam(4)->PrtPrjOps, 4);
    ASSERT_TRUE(model.SetItemId(4));
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    model.HoleAdd();
    ASSERT_EQ(beam(4)->HoleCount(), 1);
    EXPECT_EQ(beam(4)->PrtPrjOps, 4 | 16);
    EXPECT_TRUE(beam(4)->ValidPrtOps() & 16);

    beam(4)->PrtPrjOps = 4;
    model.HoleAdd();
    ASSERT_EQ(beam(4)->HoleCount(), 2);
    EXPECT_EQ(beam(4)->PrtPrjOps, 4);

    // Beam 11 has its openings already.
    beam(11)->PrtPrjOps = 4;
    BeamEditModel other;
    ASSERT_TRUE(other.SetItemId(11));
    ASSERT_TRUE(other.ChangePage(bpOpenings));
    other.HoleAdd();
    EXPECT_EQ(beam(11)->HoleCount(), 3);
    EXPECT_EQ(beam(11)->PrtPrjOps, 4);
}

// Faults pinned: on a beam that chooses its section (the sample's beam 11 designed by depth) the page
// refused an opening deeper than the section chosen so far takes, and after an Apply that changed
// the section it showed the section before. The page refuses only what no section the beam may be
// given takes; Apply makes the beam choose again, and the page shows the section chosen with its
// limits.
TEST_F(OpeningsEditModelTest, ChoosingBeamTakesALargerOpeningInAnotherSection)
{
    ASSERT_TRUE(model.SetItemId(11));
    ASSERT_TRUE(model.ChangePage(bpSteel));
    model.Steel().Consider = TStlOrder::soDepth;
    model.SetChanged(bpSteel, true);
    ASSERT_TRUE(model.Apply());
    const auto section = [] {
        const MsgResult r = SendToMain(Msg::wmGetItemSteelSection, 11);
        return ResultAsObject<TBaseStlSection>(r);
    };
    TBaseStlSection* first = section();
    ASSERT_NE(first, nullptr);
    // By hand, from the section's D and d: it takes no opening 300 deep (stiffened at most the
    // smaller of d - 50 and 0.7D; unstiffened the smaller of d and 0.6D).
    const OpeningSizeLimits before = OpeningSizeLimitsOf(first->Depth, first->DBF);
    ASSERT_FALSE(before.Takes(500, 300)) << first->Name().toStdString();

    ASSERT_TRUE(model.ChangePage(bpOpenings));
    OpeningPageFields& f = model.Openings();
    EXPECT_EQ(f.SecName, QStringLiteral("Section: ") + first->LongName());
    EXPECT_GE(f.HeightMax, 300);
    EXPECT_TRUE(f.HeightSource.contains(QStringLiteral("the deepest section the beam may be given")))
        << qPrintable(f.HeightSource);
    model.HoleSelect(1);
    ASSERT_EQ(f.Len, 500);
    f.Ht = 300;
    model.HoleEdited();
    prompts.shown.clear();
    ASSERT_TRUE(model.Apply()) << "a deeper section takes it";
    EXPECT_EQ(model.LastRefusal().page, -1);

    TBaseStlSection* now = section();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, first);
    const OpeningSizeLimits after = OpeningSizeLimitsOf(now->Depth, now->DBF);
    EXPECT_TRUE(after.Takes(500, 300)) << now->Name().toStdString();
    // The page shows the beam as it is after Apply: its section and that section's limits.
    EXPECT_EQ(f.SecName, QStringLiteral("Section: ") + now->LongName());
    EXPECT_EQ(f.StiffText, QStringLiteral("%1 x %2mm").arg(after.StiffLen).arg(after.StiffHt));
    EXPECT_EQ(f.Ht, 300);
    QStringList ts;
    beam(11)->AddSaveLines(ts);
    EXPECT_TRUE(ts.contains(QStringLiteral("od [depth]=300")));
}

// The page refuses what the beam can never take, naming it: an opening that runs past R2 (any
// beam), and one placed so far off centre that the web depths above and below it differ by more
// than a factor of two (a beam whose section is fixed). Beam 11: 7.0 m span, 406x178x60 UB
// (D 406.4, T 12.8 mm), opening 1 400 x 180 mm at 2.5 m. By hand: from 6.8 m a 400 mm opening ends
// at 7.2 m (at most 7.0 - 0.4 = 6.6 m); a top 50 mm below the top of the beam leaves 50 - 12.8 =
// 37.2 mm above and 406.4 - 2 x 12.8 - 37.2 - 180 = 163.6 mm below; the levels allowed are
// (D + T - h)/3 = 79.7 -> 80 to (2D - T - 2h)/3 = 146.7 -> 146 mm. A beam that chooses its section
// may be given one that takes that level: the page leaves it to the search.
TEST_F(OpeningsEditModelTest, PageRefusesWhatTheBeamCanNeverTake)
{
    ASSERT_TRUE(model.SetItemId(11));
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    OpeningPageFields& f = model.Openings();
    ASSERT_EQ(f.Len, 400);
    const auto refusedWith = [this](const QString& field, const QString& reason) {
        EXPECT_EQ(model.LastRefusal().page, bpOpenings);
        EXPECT_EQ(model.LastRefusal().field, field);
        const auto it = std::find_if(prompts.shown.rbegin(), prompts.shown.rend(),
                                     [&](const Shown& sh) { return sh.text.contains(reason); });
        EXPECT_NE(it, prompts.shown.rend())
            << qPrintable(reason) << "\n"
            << (prompts.shown.empty() ? std::string() : prompts.shown.back().text.toStdString());
    };
    QStringList before;
    beam(11)->AddSaveLines(before);

    f.X1 = 6.8;
    model.HoleEdited();
    prompts.shown.clear();
    EXPECT_FALSE(model.Apply());
    refusedWith(QStringLiteral("Opening position"),
                QStringLiteral("is outside 0 to 6.6 m, the span less the opening's width"));
    f.X1 = 6.6;
    f.VPos = QStringLiteral("50");
    model.HoleEdited();
    prompts.shown.clear();
    EXPECT_FALSE(model.Apply());
    refusedWith(
        QStringLiteral("Opening level from the top of the beam"),
        QStringLiteral("its top 50mm below the top of the beam leaves web depths of 37.2mm above and "
                       "163.6mm below it, which may differ by a factor of two at most in 406x178x60 UB "
                       "(allowed for a 180 mm deep opening: 80 to 146 mm, or \"=\" to centre it)"));
    QStringList after;
    beam(11)->AddSaveLines(after);
    EXPECT_EQ(after, before) << "nothing refused reaches the beam";

    // At the edges of what it takes, the page applies it.
    for (const char* level : {"80", "146"}) {
        f.VPos = QString::fromLatin1(level);
        model.HoleEdited();
        EXPECT_TRUE(model.Apply()) << level << " " << qPrintable(model.LastRefusal().field);
    }
    f.VPos = QStringLiteral("79");
    model.HoleEdited();
    EXPECT_FALSE(model.Apply());

    // A beam that chooses its section: the level is left to the search; past R2 is still refused.
    f.VPos = QStringLiteral("=");
    model.HoleEdited();
    ASSERT_TRUE(model.Apply());
    ASSERT_TRUE(model.ChangePage(bpSteel));
    model.Steel().Consider = TStlOrder::soWeight;
    model.SetChanged(bpSteel, true);
    ASSERT_TRUE(model.Apply());
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    EXPECT_EQ(f.FixedD, 0.0);
    f.VPos = QStringLiteral("50");
    model.HoleEdited();
    EXPECT_TRUE(model.Apply()) << qPrintable(model.LastRefusal().field);
    f.X1 = 6.8;
    model.HoleEdited();
    EXPECT_FALSE(model.Apply());
    EXPECT_EQ(model.LastRefusal().field, QStringLiteral("Opening position"));
}

// On a fixed section whose unstiffened limit reaches past d - r, the page refuses a level that puts
// the opening into a root radius, naming the levels that keep it within the web between the roots.
// 356x406x634 UC: D 474.6, T 77, r 15.2, 0.6D = 284.76 -> 284 mm; a 284 mm opening lies between
// T + r = 92.2 mm and D - T - r = 382.4 mm below the top for a top from 92.2 to 98.4 mm (the
// factor of two alone allowed 90 to 101 mm).
TEST_F(OpeningsEditModelTest, PageRefusesALevelIntoTheRootRadius)
{
    ASSERT_TRUE(model.SetItemId(11));
    ASSERT_TRUE(model.ChangePage(bpSteel));
    model.Steel().Consider = TStlOrder::soCheck;
    model.Steel().SectionName = QStringLiteral("356x406x634 UC");
    model.SetChanged(bpSteel, true);
    ASSERT_TRUE(model.Apply());
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    OpeningPageFields& f = model.Openings();
    ASSERT_EQ(f.FixedR, 15.2f);
    f.Ht = 284;
    struct Case {
        const char* level;
        bool taken;
    };
    for (const Case& c : {Case{"92.2", true}, Case{"98.4", true}, Case{"95", true}, Case{"91.2", false},
                          Case{"99.4", false}}) {
        SCOPED_TRACE(c.level);
        f.VPos = QString::fromLatin1(c.level);
        model.HoleEdited();
        prompts.shown.clear();
        EXPECT_EQ(model.Apply(), c.taken) << qPrintable(model.LastRefusal().field);
        if (c.taken)
            continue;
        EXPECT_EQ(model.LastRefusal().field, QStringLiteral("Opening level from the top of the beam"));
        ASSERT_FALSE(prompts.shown.empty());
        EXPECT_TRUE(
            prompts.shown.back().text.contains(QStringLiteral("mm deep opening 1.0mm into the root radius")))
            << prompts.shown.back().text.toStdString();
        EXPECT_TRUE(prompts.shown.back().text.contains(
            QStringLiteral("in 356x406x634 UC (allowed for a 284 mm deep opening: 93 to 98 mm, or \"=\" to "
                           "centre it)")))
            << prompts.shown.back().text.toStdString();
    }
}

// The openings page's failure line names what the opening's sheet names: an opening outside the
// section's limits with its size and the limits (500 x 300 mm in the 406x178x60 UB, stiffened at most
// 284 mm deep).
TEST_F(OpeningsEditModelTest, FailureLineNamesTheSheetsReason)
{
    // As a file may hold it (the page takes no opening this deep for this fixed section).
    auto* p = ResultAsObject<THolePosData>(SendToMain(Msg::wmGetOpeningPosData, 11, 1));
    ASSERT_NE(p, nullptr);
    p->Ht = 300;
    SendToMain(Msg::wmItemChanged, 11);
    ASSERT_TRUE(model.SetItemId(11));
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    model.HoleSelect(1);
    OpeningPageFields& f = model.Openings();
    EXPECT_TRUE(
        f.FailMsg.startsWith(QStringLiteral("Member fails: opening outside the section's limits (500 x "
                                            "300mm is larger than 406x178x60 UB takes")))
        << qPrintable(f.FailMsg);
}

// The page's failure line names every failure of the member's sheet, whichever opening it shows:
// a beam whose openings pass but which fails buckling and bending under a heavy load never reads
// on this page as if only its openings mattered.
TEST_F(OpeningsEditModelTest, FailureLineNamesTheMembersOwnFailuresToo)
{
    beam(11)->Loads().AddLoad(test::LoadRec('U', duLive, QStringLiteral("400")));
    SendToMain(Msg::wmItemChanged, 11);
    QString member;
    SendToMainStr(Msg::wmGetBeamFailMsg, 11, member);
    ASSERT_TRUE(member.startsWith(QStringLiteral("Member fails: "))) << qPrintable(member);
    const QString own = member.section(QStringLiteral("; "), 0, 0);
    ASSERT_FALSE(own.startsWith(QStringLiteral("Opening"))) << qPrintable(member);
    ASSERT_TRUE(model.SetItemId(11));
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    OpeningPageFields& f = model.Openings();
    for (const int i : {0, 1}) {
        model.HoleSelect(i);
        EXPECT_TRUE(f.FailMsg.contains(own)) << i << ": " << qPrintable(f.FailMsg);
        // And every opening's failure the sheet names.
        for (const QString& part : member.split(QStringLiteral("; ")))
            EXPECT_TRUE(f.FailMsg.contains(part.section(QStringLiteral(": "), 1))) << qPrintable(part);
    }
}

TEST_F(OpeningsEditModelTest, TwinMembersAreRefused)
{
    ASSERT_TRUE(model.SetItemId(4));
    ASSERT_TRUE(model.ChangePage(bpSteel));
    model.Steel().Members = 2;
    EXPECT_FALSE(model.ChangePage(bpOpenings));
    EXPECT_EQ(model.Page(), bpSteel);
    bool refused = false;
    for (const Shown& s : prompts.shown)
        refused = refused || (s.title == QStringLiteral("Opening design not possible") &&
                              s.text.contains(QStringLiteral("multi")) && s.timeToLiveSec == 8);
    EXPECT_TRUE(refused);
}

} // namespace
} // namespace vt
