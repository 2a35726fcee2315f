// A beam of two or three members with a splice or web openings cannot be designed: the splice and
// opening checks take one I-section. The shipped sample's beam 11 (two web openings) and beam 16
// (an end-plate splice) made twin or triple say why, once, above their "Member fails" line; no
// section is chosen for them (no "No suitable section found", no heaviest section), no bearing is
// sized and they give no reaction to the items that take one. The editor opens the Splices and
// Openings pages of such a beam so that the splice or the openings can be removed, and nothing
// else; once removed the beam is designed again.

#include "SampleEditFixture.h"

#include "core/MainLink.h"
#include "core/PlainText.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/StlBeam.h"

#include <cmath>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

const QString kSpliceReason = QStringLiteral("Vantrose does not handle splice design in multi section beams");
const QString kOpeningReason = QStringLiteral("Vantrose does not handle openings in multi-section beams");

class MultiMemberLimits : public test::SampleEditProject
{
protected:
    TStlBeam* steel(int id) { return dynamic_cast<TStlBeam*>(beam(id)->StlBeam()); }
    // The members changed as the steel page's Apply changes them: the beam and every later item
    // recalculated.
    void setMembers(int id, int members)
    {
        steel(id)->Data->Multi = members - 1;
        beam(id)->SetEdited(true);
        items.NoteLoadChange(id);
    }
    bool sawPrompt(const QString& title) const
    {
        for (const Shown& s : prompts.shown)
            if (s.title == title)
                return true;
        return false;
    }
    static int count(const QStringList& lines, const QString& text)
    {
        int n = 0;
        for (const QString& l : lines)
            n += MarkupToPlainText(l).contains(text) ? 1 : 0;
        return n;
    }
};

TEST_F(MultiMemberLimits, TwinOrTripleWithSpliceOrOpeningsIsNotDesigned)
{
    struct Case {
        int id;
        int members;
        QString reason;
        const char* source;
    } cases[] = {
        {16, 2, kSpliceReason, "beam 16 (end-plate splice) as twin"},
        {16, 3, kSpliceReason, "beam 16 (end-plate splice) as triple"},
        {11, 2, kOpeningReason, "beam 11 (two web openings) as twin"},
        {11, 3, kOpeningReason, "beam 11 (two web openings) as triple"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")));
        prompts.shown.clear();
        const float r1Single = SendToMainFloat(Msg::wmGetItemR1Total, c.id);
        ASSERT_TRUE(std::isfinite(r1Single)) << c.source;

        setMembers(c.id, c.members);
        TStlBeam* s = steel(c.id);
        EXPECT_TRUE(s->DesignRefused()) << c.source;
        EXPECT_EQ(s->MultiMemberRefusals(), QStringList{c.reason}) << c.source;
        EXPECT_FALSE(sawPrompt(QStringLiteral("No suitable section found"))) << c.source;
        // The reason once, then the verdict under it.
        const QStringList& lines = s->PrintLines;
        EXPECT_EQ(count(lines, c.reason), 1) << c.source;
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(MarkupToPlainText(lines.last()), QStringLiteral("Member fails: Outside program limits"))
            << c.source;
        qsizetype reasonAt = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (MarkupToPlainText(lines.at(i)).contains(c.reason))
                reasonAt = i;
        EXPECT_GE(reasonAt, 0);
        EXPECT_LT(reasonAt, lines.size() - 1);
        EXPECT_EQ(count(lines, QStringLiteral("Moment capacity")), 0) << c.source << ": nothing designed";
        EXPECT_EQ(count(lines, QStringLiteral("Bearings")), 0) << c.source << ": no bearing sized";
        EXPECT_TRUE(s->MemberFails());
        // No section made up: not the heaviest of the catalogue.
        EXPECT_FALSE(s->ExtSectName().contains(QStringLiteral("457x191x161"))) << c.source;
        // No reaction carried forward.
        EXPECT_TRUE(std::isnan(SendToMainFloat(Msg::wmGetItemR1Total, c.id))) << c.source;
        EXPECT_TRUE(std::isnan(SendToMainFloat(Msg::wmGetItemR2Dead, c.id))) << c.source;

        // One member again: designed, with its reactions.
        setMembers(c.id, 1);
        EXPECT_FALSE(steel(c.id)->DesignRefused()) << c.source;
        EXPECT_FLOAT_EQ(SendToMainFloat(Msg::wmGetItemR1Total, c.id), r1Single) << c.source;
    }
}

// A twin beam with a splice: the Splices page opens showing the splice, offers only "None", and
// Apply removes the splice; the beam is then designed as a twin.
TEST_F(MultiMemberLimits, SplicesPageRemovesTheSpliceOfATwinBeam)
{
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(16));
    ASSERT_TRUE(model.ChangePage(bpSteel));
    model.Steel().Members = 2;
    model.SetChanged(bpSteel, true);
    ASSERT_TRUE(model.Apply());
    ASSERT_TRUE(steel(16)->DesignRefused());
    prompts.shown.clear();

    ASSERT_TRUE(model.ChangePage(bpSplices));
    EXPECT_EQ(model.Page(), bpSplices);
    EXPECT_FALSE(sawPrompt(QStringLiteral("Splice design not possible")));
    SplicePageFields& f = model.Splices();
    EXPECT_TRUE(f.RemovalOnly);
    EXPECT_FALSE(f.Offered);
    EXPECT_EQ(f.Type, spEndPlate) << "the splice held is shown";
    model.SpliceTypeChosen(spFlangePlate);
    EXPECT_EQ(f.Type, spEndPlate) << "no other type can be chosen";
    model.SpliceTypeChosen(spNone);
    EXPECT_EQ(f.Type, spNone);
    ASSERT_TRUE(model.Apply());
    EXPECT_FALSE(beam(16)->GetIfSpliced());
    EXPECT_FALSE(steel(16)->DesignRefused());
    EXPECT_TRUE(std::isfinite(SendToMainFloat(Msg::wmGetItemR1Total, 16)));

    // A twin beam without a splice: the page is refused as before.
    EXPECT_TRUE(model.ChangePage(bpSteel));
    EXPECT_FALSE(model.ChangePage(bpSplices));
    EXPECT_TRUE(sawPrompt(QStringLiteral("Splice design not possible")));
}

// A twin beam with openings: the Openings page opens, openings can be deleted but not added; with
// the last one gone the beam is designed as a twin.
TEST_F(MultiMemberLimits, OpeningsPageDeletesTheOpeningsOfATwinBeam)
{
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(11));
    ASSERT_TRUE(model.ChangePage(bpSteel));
    model.Steel().Members = 2;
    model.SetChanged(bpSteel, true);
    ASSERT_TRUE(model.Apply());
    ASSERT_TRUE(steel(11)->DesignRefused());

    ASSERT_TRUE(model.ChangePage(bpOpenings));
    EXPECT_EQ(model.Page(), bpOpenings);
    EXPECT_TRUE(model.Openings().RemovalOnly);
    model.HoleAdd();
    EXPECT_EQ(beam(11)->HoleCount(), 2) << "no opening is added";
    prompts.answers = {mrYes, mrYes};
    EXPECT_TRUE(model.HoleDelete());
    EXPECT_TRUE(model.HoleDelete());
    EXPECT_EQ(beam(11)->HoleCount(), 0);
    beam(11)->SetEdited(true);
    items.NoteLoadChange(11);
    EXPECT_FALSE(steel(11)->DesignRefused());
    EXPECT_TRUE(std::isfinite(SendToMainFloat(Msg::wmGetItemR1Total, 11)));
}

} // namespace
} // namespace vt
