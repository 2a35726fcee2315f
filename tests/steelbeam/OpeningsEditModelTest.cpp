// The openings page of the beam editor's model on the shipped sample's beam 11 (406x178x60 UB with
// two openings): the limits shown, Add, Delete and the moves acting on the beam at once (seen in
// its saved lines), the selection after each, clicking another opening, and the refusal for a
// section that is not a single symmetric I-section.

#include "SampleEditFixture.h"

#include "core/MainLink.h"
#include "loads/CustomBeam.h"
#include "steelbeam/BeamEditModel.h"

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

    // Add: a third opening, selected, on the beam at once; given a place and applied (the
    // calculation orders the openings by position; the shown one is found again).
    model.HoleAdd();
    ASSERT_EQ(f.List.size(), 3);
    EXPECT_EQ(f.Selected, 2);
    EXPECT_EQ(oxLines(11).size(), 3);
    EXPECT_TRUE(model.Changed(bpOpenings));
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
