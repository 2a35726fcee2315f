// Every beam message asked of a beam, of a text page and of a missing item number, with the
// exact "none" answers; the reactions brought forward between two beams of a project.

#include "BeamTestSupport.h"
#include "loads/BeamData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace vt
{
namespace
{

using test::Rec;

// Held as a message result, so the table compares the exact reply bits as an integer rather than
// as a float.
constexpr MsgResult kMissingReply = static_cast<MsgResult>(kFloatMissingBits);

int MsgName(Msg id)
{
    return static_cast<int>(id);
}

// Packs a float into a message argument with the same packing that replies use, which is why the
// answer to wmSetBeamSpan can be compared with FloatParam(5.0f) directly.
MsgParam FloatParam(float v)
{
    return static_cast<MsgParam>(FloatResult(v));
}

// One row of the table: a message, its expected answer and the argument sent with it. Setters are
// given an argument that would change the beam, such as a span of 7 against the beam's 6, so a
// message that reached the wrong item would show.
struct MissingCase {
    Msg id;
    MsgResult none; // the answer for a text page and for a missing item
    // Stays 0 in the rows that give only two values.
    MsgParam lParam = 0;
};

// The missing answers, message by message.
const MissingCase kMissing[] = {
    {Msg::wmGetBeamData, 0},
    {Msg::wmGetBeamLoadList, 0},
    {Msg::wmGetBeamLoadNotes, 0},
    {Msg::wmGetBeamLoadCount, 0},
    {Msg::wmGetBeamSpan, 0},
    {Msg::wmSetBeamSpan, -1, FloatParam(7.0f)},
    {Msg::wmGetBeamLHCantLen, -1},
    {Msg::wmGetBeamRHCantLen, -1},
    {Msg::wmGetBeamLocation, -1},
    {Msg::wmSetBeamLocation, -1},
    {Msg::wmGetBeamAutoOW, 0},
    {Msg::wmSetBeamAutoOW, 0, 1},
    {Msg::wmGetBeamPrintBMSFDiag, 0},
    {Msg::wmSetPrintBMSFDiagram, 0, 1},
    {Msg::wmGetBeamPrintLoadDiag, 0},
    {Msg::wmSetPrintLoadDiagram, 0, 1},
    {Msg::wmGetLoadPrintWithLoads, 0},
    {Msg::wmGetBMSFPrintWithLoads, 0},
    {Msg::wmInsertBeamDispLines, 0},
    {Msg::wmGetBeamPointLoadCount, 0},
    {Msg::wmGetBeamPointLoadPercent, 0},
    {Msg::wmGetBeamPointLoadPos, 0, 1},
    {Msg::wmGetBMat, 0, FloatParam(2.0f)},
    {Msg::wmGetDesignBMat, 0, FloatParam(2.0f)},
    {Msg::wmGetDesignSFat, 0, FloatParam(2.0f)},
    {Msg::wmGetChartBMat, 0, FloatParam(2.0f)},
    {Msg::wmGetChartSFat, 0, FloatParam(2.0f)},
    {Msg::wmGetItemR1Total, kMissingReply},
    {Msg::wmGetItemR1Dead, kMissingReply},
    {Msg::wmGetItemR1Live, kMissingReply},
    {Msg::wmGetItemR2Total, kMissingReply},
    {Msg::wmGetItemR2Dead, kMissingReply},
    {Msg::wmGetItemR2Live, kMissingReply},
    {Msg::wmGetBeamR1FactMin, kMissingReply},
    {Msg::wmGetBeamR2FactMin, kMissingReply},
    {Msg::wmGetItemR1ByDur, 0},
    {Msg::wmGetItemR2ByDur, 0},
    {Msg::wmGetOpeningCount, 0},
    {Msg::wmGetOpeningList, 0},
    {Msg::wmGetOpeningPosData, 0},
    {Msg::wmGetOpeningFailMsg, 0},
    {Msg::wmGetBeamOpenings, 0},
    {Msg::wmAddBeamOpening, 0},
    {Msg::wmDeleteBeamOpening, 0},
    {Msg::wmMoveBeamOpening, 0, 1},
    {Msg::wmGetOpeningsAddDiag, 0},
    {Msg::wmGetOpeningsAddIntroNotes, 0},
    {Msg::wmSetOpeningPrintDiag, 0, 1},
    {Msg::wmSetOpeningFullNotes, 0, 1},
    {Msg::wmGetBeamSteelData, 0},
    {Msg::wmGetBeamRestCond, 0},
    {Msg::wmGetBeamNoOfSecs, 0},
    {Msg::wmSetNoOfSecs, 0, 2},
    {Msg::wmGetBeamSectionDepth, 0},
    {Msg::wmGetBeamSectionWidth, 0},
    {Msg::wmGetTimberBeamWidth, 0},
    {Msg::wmGetBeamBearings, 0},
    {Msg::wmBeamAutoSelect, 0},
    {Msg::wmSetSpliceType, 0, 1},
    {Msg::wmGetBeamFailMsg, 0},
    {Msg::wmPrintBMSFDiagram, 0},
    {Msg::wmPrintOpeningDiagram, 0},
};

// Sends each row of the table to three item numbers that are not beams, then checks that the one
// real beam in the project is as it was.
TEST(BeamMessages, TextPageAndMissingItemGetTheNoneAnswers)
{
    test::BeamProject p;
    test::TestBeam* beam = p.addBeam(6.0);
    beam->Loads().AddLoad(Rec('U', duDead, "Roof", "2"));
    TBaseItem* page = p.addTextPage();
    // Items are numbered in the order they are added: the beam is 1, the page 2.
    ASSERT_EQ(page->Id(), 2);
    for (const MissingCase& c : kMissing) {
        // An existing item of another kind, a number past the end of the list, and a negative
        // number.
        for (int item : {page->Id(), 99, -3}) {
            const QString text = QStringLiteral("untouched");
            // The shared string is filled before each send, so that a message which empties it can
            // be told from one which leaves it alone.
            SetMsgStr(text);
            const MsgResult r = SendToMain(c.id, item, c.lParam);
            EXPECT_EQ(r, c.none) << MsgName(c.id) << " item " << item;
            // These two messages answer through the shared string as well as the result. For an
            // item without a beam the text must be emptied, or the caller would read a stale one
            // as the failure.
            if (c.id == Msg::wmGetBeamFailMsg || c.id == Msg::wmGetOpeningFailMsg) {
                EXPECT_TRUE(PeekMsgStr().isEmpty()) << MsgName(c.id);
            } else if (c.id == Msg::wmSetBeamLocation) {
                EXPECT_EQ(PeekMsgStr(), text) << "the shared string is not taken";
            }
            ClearMsgStr();
        }
    }
    // Nothing changed on the beam.
    EXPECT_EQ(beam->GetSpan(), 6.0f);
    // The table sent wmSetBeamAutoOW with 1, so a flag still off shows that the setter did not
    // fall through to this beam.
    EXPECT_FALSE(beam->GetAutoOW());
    // Asking for an item that is not there is answered quietly, without a prompt to the user.
    EXPECT_TRUE(p.prompts.shown.empty());
}

// Builds one beam with four loads and reads it back through messages, covering each form of reply:
// plain integers, packed floats, object addresses, the shared string and an array filled for the
// caller.
TEST(BeamMessages, BeamAnswersFromItsLoadList)
{
    test::BeamProject p;
    test::TestBeam* b = p.addBeam(6.0);
    b->Loads().SetLocation(QStringLiteral("Gridline A"));
    b->Loads().AddLoad(Rec('U', duDead, "Roof", "2"));
    b->Loads().AddLoad(Rec('U', duLive, "Snow", "1"));
    b->Loads().AddLoad(Rec('P', duLive, "Plant", "9", "2"));
    // At 7.5 m on a 6 m span this load lies beyond R2, and that alone gives the beam its 1.5 m
    // right cantilever.
    b->Loads().AddLoad(Rec('P', duDead, "Tip", "4", "7.5"));
    const int n = b->Id();
    // For messages whose reply is a packed float; counts, flags and addresses are compared as raw
    // results instead.
    auto f = [&](Msg id, MsgParam l = 0) { return ResultAsFloat(SendToMain(id, n, l)); };

    // Hand calculation: span 6, right cantilever 1.5 m (point load at 7.5).
    // Dead: UDL 2 kN/m on the span: R1 = R2 = 6; tip 4 kN at 7.5: R2 += 4 x 7.5 / 6 = 5, R1 -= 1.
    // Live: UDL 1 on the span: 3 + 3; 9 kN at 2 m: R1 += 6, R2 += 3.
    EXPECT_EQ(SendToMain(Msg::wmGetBeamLoadCount, n), 4);
    EXPECT_FLOAT_EQ(f(Msg::wmGetBeamSpan), 6.0f);
    EXPECT_FLOAT_EQ(f(Msg::wmGetBeamLHCantLen), 0.0f);
    EXPECT_FLOAT_EQ(f(Msg::wmGetBeamRHCantLen), 1.5f);
    EXPECT_NEAR(f(Msg::wmGetItemR1Dead), 5.0f, 1e-5);
    EXPECT_NEAR(f(Msg::wmGetItemR2Dead), 11.0f, 1e-5);
    EXPECT_NEAR(f(Msg::wmGetItemR1Live), 9.0f, 1e-5);
    EXPECT_NEAR(f(Msg::wmGetItemR2Live), 6.0f, 1e-5);
    // The total is factored, 1.4 on dead and 1.6 on live: 15.4 + 9.6 = 25 kN. The dead and live
    // replies above are unfactored.
    EXPECT_NEAR(f(Msg::wmGetItemR2Total), 1.4f * 11.0f + 1.6f * 6.0f, 1e-4);
    EXPECT_EQ(SendToMain(Msg::wmGetBeamPointLoadCount, n), 2);
    // Positions are asked for by a number counted from 1 among the point loads only, so the two
    // uniform loads are skipped. With two point loads, 3 and 0 are both out of range and answer 0.
    EXPECT_FLOAT_EQ(f(Msg::wmGetBeamPointLoadPos, 1), 2.0f);
    EXPECT_FLOAT_EQ(f(Msg::wmGetBeamPointLoadPos, 2), 7.5f);
    EXPECT_EQ(SendToMain(Msg::wmGetBeamPointLoadPos, n, 3), 0);
    EXPECT_EQ(SendToMain(Msg::wmGetBeamPointLoadPos, n, 0), 0);
    // Unfactored moment at the support R2: the tip load's hogging 4 x 1.5 = -6 kNm.
    EXPECT_NEAR(f(Msg::wmGetBMat, FloatParam(6.0f)), -6.0f, 1e-4);
    // Comparing addresses shows that the replies point at the beam's own objects and not at
    // copies, so a caller who changes them changes the beam.
    EXPECT_EQ(reinterpret_cast<TBeamLoadList*>(SendToMain(Msg::wmGetBeamLoadList, n)), &b->Loads());
    EXPECT_EQ(reinterpret_cast<TBeamData*>(SendToMain(Msg::wmGetBeamData, n)), &b->GetBeamData());
    EXPECT_EQ(reinterpret_cast<QStringList*>(SendToMain(Msg::wmGetBeamLoadNotes, n)), &b->Loads().Notes());

    QString loc;
    EXPECT_EQ(SendToMainStr(Msg::wmGetBeamLocation, n, loc), 0);
    EXPECT_EQ(loc, QStringLiteral("Gridline A"));
    EXPECT_EQ(SendStrToMain(Msg::wmSetBeamLocation, n, QStringLiteral("Gridline B")), 0);
    EXPECT_EQ(b->GetLocation(), QStringLiteral("Gridline B"));

    // Setting the span answers the argument.
    EXPECT_EQ(SendToMain(Msg::wmSetBeamSpan, n, FloatParam(5.0f)), FloatParam(5.0f));
    EXPECT_FLOAT_EQ(f(Msg::wmGetBeamSpan), 5.0f);

    // Reactions by duration: the dead, live, total and brought-forward values are zeroed first.
    TDurValueArray byDur;
    // Two marker values tell cleared entries from untouched ones: the 99 must become 0, while the
    // 42 must survive.
    byDur.SetDurVal(duNone, 42.0f);
    byDur.SetDurVal(duTotal, 99.0f);
    // The message writes into the caller's array through its address, so the array has to outlive
    // the send.
    EXPECT_EQ(SendToMain(Msg::wmGetItemR1ByDur, n, reinterpret_cast<MsgParam>(&byDur)), 0);
    // Compared with the beam's own figure because the span is now 5 m, and the hand values above
    // were for 6 m.
    EXPECT_NEAR(byDur.GetDurVal(duDead), b->R1UnfAllDeadLoads(), 1e-5);
    EXPECT_EQ(byDur.GetDurVal(duTotal), 0.0f);
    EXPECT_EQ(byDur.GetDurVal(duNone), 42.0f);
    // Sent with item number 0 instead of the beam's number, and still answers 1.
    EXPECT_EQ(SendToMain(Msg::wmGetBearingDeadLive, 0), 1);
}

// For each setter and getter pair, sends the value the flag already has, then a different one, and
// watches the edited mark.
TEST(BeamMessages, FlagSettersMarkTheItemOnlyWhenTheFlagChanges)
{
    test::BeamProject p;
    test::TestBeam* b = p.addBeam(6.0);
    const struct {
        Msg set, get;
    } flags[] = {{Msg::wmSetBeamAutoOW, Msg::wmGetBeamAutoOW},
                 {Msg::wmSetPrintBMSFDiagram, Msg::wmGetBeamPrintBMSFDiag},
                 {Msg::wmSetPrintLoadDiagram, Msg::wmGetBeamPrintLoadDiag}};
    for (const auto& fl : flags) {
        // Needed on each pass, because the previous flag's change left the beam marked as edited.
        b->RedoAll(); // not edited
        ASSERT_FALSE(b->Edited());
        // Relies on the flags being off in a new beam, so that 0 is no change.
        EXPECT_EQ(SendToMain(fl.set, b->Id(), 0), 0);
        EXPECT_FALSE(b->Edited()) << MsgName(fl.set) << ": unchanged flag";
        // A value other than 1 shows that the argument is taken as true or false: the getter below
        // answers 1, not 5.
        EXPECT_EQ(SendToMain(fl.set, b->Id(), 5), 0);
        EXPECT_TRUE(b->Edited()) << MsgName(fl.set);
        EXPECT_EQ(SendToMain(fl.get, b->Id()), 1) << MsgName(fl.get);
    }
}

// Opening indexes count from 0, unlike the point load numbers, so with two openings only 0 and 1
// are valid.
TEST(BeamMessages, OpeningIndexesAreRangeChecked)
{
    test::BeamProject p;
    test::TestBeam* b = p.addBeam(6.0);
    const int n = b->Id();
    EXPECT_EQ(SendToMain(Msg::wmGetOpeningList, n), 0); // no openings yet
    SendToMain(Msg::wmAddBeamOpening, n);
    SendToMain(Msg::wmAddBeamOpening, n);
    EXPECT_EQ(SendToMain(Msg::wmGetOpeningCount, n), 2);
    EXPECT_NE(SendToMain(Msg::wmGetOpeningList, n), 0);
    // The diagram is on once openings have been added, without being asked for.
    EXPECT_EQ(SendToMain(Msg::wmGetOpeningsAddDiag, n), 1);
    SendToMain(Msg::wmSetOpeningPrintDiag, n, 0);
    EXPECT_EQ(SendToMain(Msg::wmGetOpeningsAddDiag, n), 0);

    // Below the range, one past the last, and a value whose low 32 bits are all zero: cut down to
    // an int before the check, it would pass as index 0.
    for (MsgParam bad : {MsgParam(-1), MsgParam(2), MsgParam(1) << 40}) {
        EXPECT_EQ(SendToMain(Msg::wmGetOpeningPosData, n, bad), 0) << bad;
        QString msg = QStringLiteral("x");
        SendToMainStr(Msg::wmGetOpeningFailMsg, n, msg, bad);
        EXPECT_TRUE(msg.isEmpty()) << bad;
        // Deleting or moving with a bad index must leave the list alone, which the comparison
        // after the loop confirms for all three values.
        SendToMain(Msg::wmDeleteBeamOpening, n, bad);
        SendToMain(Msg::wmMoveBeamOpening, n, bad);
    }
    EXPECT_EQ(b->holes, (std::vector<QString>{QStringLiteral("opening 1"), QStringLiteral("opening 2")}));
    SendToMain(Msg::wmMoveBeamOpening, n, 0); // index 0 changes nothing
    EXPECT_EQ(b->holes[0], QStringLiteral("opening 1"));
    // Moves the opening up one place, so the two change over. This is also why index 0, with
    // nothing before it, has no effect.
    SendToMain(Msg::wmMoveBeamOpening, n, 1);
    EXPECT_EQ(b->holes[0], QStringLiteral("opening 2"));
    QString msg;
    SendToMainStr(Msg::wmGetOpeningFailMsg, n, msg, 1);
    EXPECT_EQ(msg, QStringLiteral("fails opening 1"));
    // The old line must be gone afterwards: the message replaces the caller's list and does not
    // append to it.
    QStringList lines{QStringLiteral("old")};
    SendToMain(Msg::wmGetBeamOpenings, n, reinterpret_cast<MsgParam>(&lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("opening 2"), QStringLiteral("opening 1")}));
    // Deleted from the end, since removing index 0 first would leave index 1 out of range and one
    // opening behind.
    SendToMain(Msg::wmDeleteBeamOpening, n, 1);
    SendToMain(Msg::wmDeleteBeamOpening, n, 0);
    EXPECT_EQ(SendToMain(Msg::wmGetOpeningCount, n), 0);
    EXPECT_FALSE(b->HasOpenings());
}

// A loads-only beam answers the steel messages just as a missing item does, while the steel beam
// answers from its own data.
TEST(BeamMessages, SteelMessagesOnlyForSteelBeams)
{
    test::BeamProject p;
    test::TestBeam* loadsOnly = p.addBeam(6.0);
    test::TestBeam* steel = p.addBeam(6.0, whStlBeam);
    EXPECT_EQ(SendToMain(Msg::wmGetBeamNoOfSecs, loadsOnly->Id()), 0);
    EXPECT_EQ(SendToMain(Msg::wmGetBeamNoOfSecs, steel->Id()), 2);
    SendToMain(Msg::wmSetNoOfSecs, steel->Id(), 4); // ignored: 1 to 3 only
    EXPECT_EQ(steel->steel.noOfSecs, 2);
    SendToMain(Msg::wmSetNoOfSecs, steel->Id(), 3);
    EXPECT_EQ(steel->steel.noOfSecs, 3);
    EXPECT_EQ(SendToMain(Msg::wmGetBeamRestCond, steel->Id()), 4);
    EXPECT_EQ(SendToMain(Msg::wmGetBeamBearings, steel->Id()),
              reinterpret_cast<MsgResult>(&steel->steel.bearings));
    // 0x102 has a bit set above the low byte, so the stored type is right only if the rest of the
    // argument is dropped. The reply is the address of the bearings.
    EXPECT_EQ(SendToMain(Msg::wmSetSpliceType, steel->Id(), 0x102),
              reinterpret_cast<MsgResult>(&steel->steel.bearings));
    EXPECT_EQ(steel->steel.spliceType, sptBeamFlangePlate); // the low byte
    QString fail;
    SendToMainStr(Msg::wmGetBeamFailMsg, steel->Id(), fail);
    EXPECT_EQ(fail, QStringLiteral("Member fails: Bending"));
    // The variable still holds the steel beam's text, so an empty result shows that it was
    // overwritten.
    SendToMainStr(Msg::wmGetBeamFailMsg, loadsOnly->Id(), fail);
    EXPECT_TRUE(fail.isEmpty());
}

// Covers the helper functions that find an item or its beam data by number, and which of them
// tells the user when it fails.
TEST(BeamMessages, LookupsThroughTheMainWindow)
{
    test::BeamProject p;
    test::TestBeam* b = p.addBeam(4.5);
    TBaseItem* page = p.addTextPage();
    EXPECT_EQ(GetItemTypeById(b->Id()), whLdOnlyBeam);
    EXPECT_EQ(GetItemTypeById(77), Nul);
    EXPECT_EQ(GetItemById(page->Id()), page);
    EXPECT_EQ(GetItemById(77), nullptr);
    EXPECT_FLOAT_EQ(GetBeamSpanById(b->Id()), 4.5f);
    EXPECT_FLOAT_EQ(GetBeamSpanById(page->Id()), 0.0f);
    EXPECT_EQ(GetBeamLoadListById(b->Id()), &b->Loads());
    // Checked just before the failing call, so the single prompt counted below can only come from
    // that call. The type, item and span lookups fail silently.
    EXPECT_TRUE(p.prompts.shown.empty());
    EXPECT_EQ(GetBeamLoadListById(page->Id()), nullptr);
    // Stops the test here if there is no prompt, as the next lines read the first entry.
    ASSERT_EQ(p.prompts.shown.size(), 1u);
    EXPECT_EQ(p.prompts.shown[0].title, QStringLiteral("Error"));
    EXPECT_EQ(p.prompts.shown[0].text, QStringLiteral("Could not find beam load list for item 2"));
}

// Works on two beam data objects without a project around them.
TEST(BeamData, AssignCopiesLoadsButKeepsItsId)
{
    TBeamData three(3);
    three.Loads().SetSpan(5.0);
    three.Loads().SetLocation(QStringLiteral("Lintel"));
    three.Loads().AddLoad(Rec('U', duDead, "Roof", "2"));
    three.Loads().AddLoad(Rec('P', duLive, "Plant", "3", "1"));
    three.Loads().Notes() << QStringLiteral("note");
    TBeamData seven(7);
    seven.Assign(three);
    EXPECT_EQ(seven.Id(), 7);
    // The load list carries an owner number of its own, which must stay with the target as well.
    EXPECT_EQ(seven.Loads().OwnerId(), 7);
    EXPECT_EQ(seven.Loads().Count(), 2);
    EXPECT_EQ(seven.Loads().Span(), 5.0);
    EXPECT_EQ(seven.Loads().Location(), QStringLiteral("Lintel"));
    EXPECT_EQ(seven.Loads().Notes(), QStringList{QStringLiteral("note")});
    EXPECT_TRUE(seven.Loads().Edited());
    // The loads are separate objects, so editing a load in one beam cannot alter the other.
    EXPECT_NE(seven.Loads().Load(0), three.Loads().Load(0));
    seven.DeleteNotes();
    EXPECT_TRUE(seven.Loads().Notes().isEmpty());
    EXPECT_EQ(seven.Loads().Count(), 2);
}

// Beam 2 carries beam 1's R2 as two point loads; when beam 1 changes, beam 2 follows.
TEST(BeamProjectReactions, SecondBeamFollowsTheFirst)
{
    test::BeamProject p;
    test::TestBeam* b1 = p.addBeam(6.0);
    b1->Loads().AddLoad(Rec('U', duDead, "Roof", "2"));
    b1->Loads().AddLoad(Rec('U', duLive, "Snow", "1"));
    test::TestBeam* b2 = p.addBeam(8.0);
    // The text names the source: item 1, its reaction R2, the dead part; the L in the next load
    // asks for the live part. Beam 1 has to come first, because a reference to a later item is
    // refused.
    b2->Loads().AddLoad(Rec('P', duDead, "Beam 1", "#1R2D", "2"));
    b2->Loads().AddLoad(Rec('P', duLive, "Beam 1", "#1R2L", "2"));

    // Beam 1: R2 dead = 2 x 6 / 2 = 6 kN, live = 3 kN. Beam 2: load at 2 m of 8: R1 = 3/4 of it.
    EXPECT_NEAR(b2->R1UnfAllDeadLoads(), 0.75f * 6.0f, 1e-5);
    EXPECT_NEAR(b2->R1UnfAllLiveLoads(), 0.75f * 3.0f, 1e-5);
    EXPECT_NEAR(b2->R2UnfAllDeadLoads(), 0.25f * 6.0f, 1e-5);

    // Beam 1 changes: UDL 5 kN/m dead; R2 dead = 15 kN.
    b1->Loads().Load(0)->SetLd1XP(QStringLiteral("5"));
    // The load was edited directly, so the project is told here that item 1 has changed; the new
    // reaction is then expected in beam 2: 0.75 x 15 = 11.25 kN.
    p.items.NoteLoadChange(1);
    EXPECT_NEAR(b2->R1UnfAllDeadLoads(), 0.75f * 15.0f, 1e-5);
    EXPECT_NEAR(b2->R1UnfAllLiveLoads(), 0.75f * 3.0f, 1e-5);
    // Dead and live follow with their own factors: 0.75 x (21 + 4.8) = 19.35 kN.
    EXPECT_NEAR(b2->R1FactMax(), 0.75f * (1.4f * 15.0f + 1.6f * 3.0f), 1e-4);
    // The load keeps the reference as its text instead of the number fetched, so it can follow the
    // next change too.
    EXPECT_EQ(b2->Loads().Load(0)->Ld1XP(), QStringLiteral("#1R2D"));
    for (const auto& s : p.prompts.shown)
        EXPECT_EQ(s.kind, test::RecordingPrompts::Shown::Flash) << s.text.toStdString();
}

// Three references that cannot be used: to the beam itself, to an item that has no reactions, and
// to a beam further down the list.
TEST(BeamProjectReactions, SelfLaterAndMissingReferencesAreInputErrors)
{
    test::BeamProject p;
    test::TestBeam* b1 = p.addBeam(6.0);
    b1->Loads().AddLoad(Rec('P', duDead, "Self", "#1R1D", "2"));
    TBaseItem* page = p.addTextPage();
    test::TestBeam* b3 = p.addBeam(6.0);
    b3->Loads().AddLoad(Rec('P', duDead, "Page", "#2R1D", "2"));
    b3->Loads().AddLoad(Rec('P', duDead, "Later", "#4R1D", "2"));
    // Makes item 4 exist, so that #4R1D is refused for its place in the order and not as an
    // unknown number.
    p.addBeam(6.0);
    ASSERT_EQ(page->Id(), 2);
    for (test::TestBeam* b : {b1, b3}) {
        // A refused reaction must count as no load. Had a not-a-number value got into the sums,
        // every result built on them would be lost.
        EXPECT_TRUE(std::isfinite(b->R1FactMax()));
        EXPECT_TRUE(std::isfinite(b->R1UnfAllDeadLoads()));
        EXPECT_EQ(b->R1UnfAllDeadLoads(), 0.0f);
    }
    // Each load fails naming why; every text stays as entered.
    const struct {
        TCustomBeamLoad* load;
        const char* text;
        const char* reason;
    } rows[] = {
        {b1->Loads().Load(0), "#1R1D", "reaction #1R1D not available: item 1 cannot take its own reaction"},
        {b3->Loads().Load(0), "#2R1D", "reaction #2R1D not available: item 2 is not a beam or column"},
        {b3->Loads().Load(1), "#4R1D", "reaction #4R1D not available: item 4 comes after item 3"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.load->Ld1XP(), QString::fromLatin1(r.text));
        EXPECT_EQ(r.load->InvalidReason(), QString::fromLatin1(r.reason)) << r.text;
    }
}

// Asks the reaction source directly, giving the item number, then 1 or 2 for the support, then the
// kind of reaction.
TEST(BeamProjectReactions, ItemListSourceAnswersWithoutAMainWindow)
{
    test::BeamProject p;
    test::TestBeam* b1 = p.addBeam(6.0);
    b1->Loads().AddLoad(Rec('U', duDead, "Roof", "2"));
    TBaseItem* page = p.addTextPage();
    ItemListReactionSource src(p.items);
    EXPECT_NEAR(src.reaction(1, 2, ReactionKind::Dead), 6.0, 1e-6);
    // Factored, like the total given by the messages: 1.4 x 6 = 8.4 kN.
    EXPECT_NEAR(src.reaction(1, 1, ReactionKind::Total), 8.4, 1e-5);
    // Not-a-number marks a reaction that does not exist, since 0 would be a possible real value.
    // It compares unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(src.reaction(page->Id(), 1, ReactionKind::Dead)));
    EXPECT_TRUE(std::isnan(src.reaction(9, 1, ReactionKind::Live)));
    EXPECT_EQ(src.itemKind(1), ReactionItem::BeamOrColumn);
    // The item kind separates the two failures that reaction() reports alike: an item that is not
    // a beam or column, and no item at all.
    EXPECT_EQ(src.itemKind(page->Id()), ReactionItem::Other);
    EXPECT_EQ(src.itemKind(9), ReactionItem::None);
}

} // namespace
} // namespace vt
