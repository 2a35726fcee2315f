// The steel choice data of a beam and the program-wide defaults, and the names, captions and
// counts of the steel beam base.

#include "SteelBeamTestSupport.h"
#include "steelbeam/Bearings.h"

namespace vt
{
namespace
{

using test::SteelRec;

// Adds nothing to the base fixture. Its SetUp frees the shared default record and reloads the
// catalogue before each test, so defaults that one test changes don't reach the next.
class SteelData : public test::SteelBeamProject
{
};

// Checks the start values of the shared default record, then which of them a new TBeamSteelData
// takes over and which it sets for itself.
TEST_F(SteelData, DefaultRecordStartValuesAndNewBeamData)
{
    // This is a reference to the one program-wide record, so the writes through d further down are
    // what later constructors see.
    TBeamSteelData& d = DefaultBeamSteelData();
    EXPECT_TRUE(d.AutoAddMultiSecNote);
    // Effective lengths and deflection limits are held as text in terms of L, not as numbers, so
    // they are compared as strings.
    EXPECT_EQ(d.CantR1EffLXP, QStringLiteral("2.5L"));
    EXPECT_EQ(d.CantR2MaxDefXP, QStringLiteral("L/180"));
    EXPECT_EQ(d.SpanEffLXP, QStringLiteral("1.0L"));
    EXPECT_EQ(d.SpanMaxDefXP, QStringLiteral("L/360"));
    EXPECT_EQ(d.FlagIf, 99);
    EXPECT_EQ(d.MaxW, 500);
    EXPECT_EQ(d.RestCond, srcNone);
    // The two supports are at indices 1 and 2, not 0 and 1.
    EXPECT_EQ(d.RSup[1], 5);
    EXPECT_EQ(d.RSup[2], 5);
    EXPECT_EQ(d.SSort, TStlOrder::soWeight);
    EXPECT_EQ(d.UseWhat, QStringLiteral("BC"));
    EXPECT_EQ(d.NoOfSecs(), 1);

    // The defaults are moved off their start values before the next record is built. A field of
    // the new record that still shows its start value was therefore not copied from here.
    d.RSup[2] = 0;
    d.ShowDetails = false;
    d.Notes = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    d.SetStlSecIdx(-7);
    TBeamSteelData fresh;
    // The section comes from looking up a name in the catalogue, not from the -7 just put in the
    // defaults. The notes, by contrast, do follow the defaults.
    EXPECT_EQ(fresh.StlSecIdx(), SectionIndexOf(QStringLiteral("127x76x13 UB")));
    EXPECT_EQ(fresh.RSup[2], 5);
    EXPECT_TRUE(fresh.ShowDetails);
    EXPECT_EQ(fresh.Notes, d.Notes);
    EXPECT_EQ(fresh.UseWhat, d.UseWhat);

    // A catalogue without the default beam section: no section.
    SteelCatalogue().Clear();
    TBeamSteelData none;
    // A negative index means no section, so code that uses the index has to test for it first.
    EXPECT_LT(none.StlSecIdx(), 0);
}

// Multi holds the count less one: 2 sections give Multi 1. A count outside 1 to 3 is ignored, not
// clamped: after 2, asking for 4 leaves Multi at 1 where clamping would give 2, and asking for 0
// leaves 1 where clamping would give 0.
TEST_F(SteelData, NoOfSecsAcceptsOneToThree)
{
    TBeamSteelData d;
    d.SetNoOfSecs(2);
    EXPECT_EQ(d.Multi, 1);
    d.SetNoOfSecs(4);
    EXPECT_EQ(d.Multi, 1);
    d.SetNoOfSecs(0);
    EXPECT_EQ(d.Multi, 1);
    d.SetNoOfSecs(3);
    EXPECT_EQ(d.NoOfSecs(), 3);
}

// Assign copies the choices but not what belongs to the receiving record: b keeps its own Id 8 and
// its Exposure, although a has 3 and BFExtPlain.
TEST_F(SteelData, AssignKeepsIdAndExposure)
{
    TBeamSteelData a, b;
    a.SetId(3);
    a.Exposure = TBFExposure::BFExtPlain;
    // The empty middle note has to survive the copy, so the list stays three entries long.
    a.Notes = QStringList{QStringLiteral("one"), QString(), QStringLiteral("three")};
    a.RestXP[3] = QStringLiteral("2.5");
    a.StlGrade = TStlGrade::S355;
    a.C1Value[5] = 9;
    b.SetId(8);
    b.Assign(a);
    EXPECT_EQ(b.Id(), 8);
    EXPECT_EQ(b.Exposure, TBFExposure::BFOmit);
    EXPECT_EQ(b.Notes, a.Notes);
    EXPECT_EQ(b.RestXP[3], QStringLiteral("2.5"));
    EXPECT_EQ(b.StlGrade, TStlGrade::S355);
    EXPECT_EQ(b.C1Value[5], 9);
}

// SetDefaultBeamSteelData rewrites the shared record in place, so d stays valid across the call.
// Deflection limits already set are kept, while the section types, sort order, support values,
// details switch and flag percentage return to their start values.
TEST_F(SteelData, ResetOfDefaultsKeepsDeflectionLimits)
{
    TBeamSteelData& d = DefaultBeamSteelData();
    d.SpanMaxDefXP = QStringLiteral("L/500");
    d.CantR1MaxDefXP = QStringLiteral("L/250");
    d.UseWhat = QStringLiteral("B");
    d.SSort = TStlOrder::soDepth;
    d.RSup[1] = 2;
    d.ShowDetails = false;
    d.FlagIf = 90;
    SetDefaultBeamSteelData();
    EXPECT_EQ(d.SpanMaxDefXP, QStringLiteral("L/500"));
    EXPECT_EQ(d.CantR1MaxDefXP, QStringLiteral("L/250"));
    EXPECT_EQ(d.UseWhat, QStringLiteral("BC"));
    EXPECT_EQ(d.SSort, TStlOrder::soWeight);
    EXPECT_EQ(d.RSup[1], 5);
    EXPECT_TRUE(d.ShowDetails);
    EXPECT_EQ(d.FlagIf, 99);
}

// Follows one value through the shared record: MakeDefault writes a's 250 into it and CopyDefaults
// brings it into b.
TEST_F(SteelData, MakeDefaultAndCopyDefaults)
{
    TBeamSteelData a;
    a.MaxW = 250;
    a.MakeDefault();
    EXPECT_EQ(DefaultBeamSteelData().MaxW, 250);
    TBeamSteelData b;
    // Given a different value first, so the 250 below can only have come from CopyDefaults.
    b.MaxW = 10;
    b.CopyDefaults();
    EXPECT_EQ(b.MaxW, 250);
}

TEST_F(SteelData, BaseNamesCountsAndCaptions)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    TStlBeam* s = run(b);
    EXPECT_EQ(s->ShortSectName(), QStringLiteral("457x191x67 UB"));
    EXPECT_EQ(s->GetCaption(), QString::number(b->Id()) + QStringLiteral(": BEAM CHECK [") +
                                   MarkupToPlainText(s->ExtSectName()) + QStringLiteral("]"));
    // A flagged member shows "??? ", a failing one "!!! " even when also flagged.
    s->AddFlagMode(fmShear);
    EXPECT_TRUE(s->GetCaption().startsWith(QStringLiteral("??? ")));
    // The shear flag is still set here, so this shows that a failure takes precedence over a flag
    // in the caption.
    s->AddFailMode(fmBending);
    EXPECT_TRUE(s->GetCaption().startsWith(QStringLiteral("!!! ")));

    // NoOfSecs: 0 and 4 ignored; a real change marks the calculation edited.
    EXPECT_FALSE(s->Edited());
    s->SetNoOfSecs(0);
    s->SetNoOfSecs(4);
    // addBeam already set one section, so this is a valid count but no change, and the calculation
    // stays unedited.
    s->SetNoOfSecs(1);
    EXPECT_FALSE(s->Edited());
    s->SetNoOfSecs(2);
    EXPECT_TRUE(s->Edited());
    EXPECT_EQ(s->Data->Multi, 1);

    // An index beyond the catalogue gives a null section, so callers of ThisStl must check it. The
    // long and short names each fall back to their own text, while the grade still comes from the
    // beam's data.
    s->Data->SetStlSecIdx(9999);
    EXPECT_EQ(s->ThisStl(), nullptr);
    EXPECT_EQ(s->ExtSectName(), QStringLiteral("SECTION NOT FOUND"));
    EXPECT_EQ(s->ShortSectName(), QStringLiteral("No section assigned"));
    EXPECT_EQ(s->GradeName(), QStringLiteral("S275"));
    EXPECT_EQ(s->SpliceType(), sptNone);
    EXPECT_FALSE(s->GetIfSpliced());
}

TEST_F(SteelData, SummaryLinesAndRenumber)
{
    TBeam* b = addBeam(6, QStringLiteral("127x76x13 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    TStlBeam* s = run(b);
    // The exact lines expected below include a failure message, so the small section has to fail
    // under this load first.
    ASSERT_TRUE(s->MemberFails());
    s->Data->Notes = QStringList{QStringLiteral("Check bearing")};
    QStringList ts;
    s->AddSummaryLines(ts);
    // SummaryNotes is still off, so the note set above must not appear in this exact list.
    EXPECT_EQ(ts, (QStringList{QStringLiteral("<!>Use ") + s->ExtSectName(), QString(),
                               QStringLiteral("<!><e>") + s->FailMsg(0)}));
    PRJInfo().SummaryNotes = true;
    ts.clear();
    s->AddSummaryLines(ts);
    EXPECT_TRUE(ts.join(QLatin1Char('\n')).contains(QStringLiteral("Check bearing")));

    const int old = b->Id();
    // The new number has to pass from the beam to its steel calculation and on to the bearings.
    // Renumbering to the number already held returns false.
    EXPECT_TRUE(b->Renumber(old, 12));
    EXPECT_EQ(s->Id(), 12);
    EXPECT_EQ(s->Bearings().Id(), 12);
    EXPECT_FALSE(b->Renumber(12, 12));
}

TEST_F(SteelData, SteelViewSelectsAgainOnlyWhenNeeded)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    // RedoAll is called without the AutoSelect that run adds, so the first Disp meets a
    // calculation not yet shown.
    b->RedoAll();
    TStlBeam* s = steel(b);
    s->Disp(false);
    EXPECT_EQ(s->LastWinId, s->Id());
    EXPECT_FALSE(s->IsNew);
    // Shown before, with a section, not changed: the lines are shown as they are.
    s->PrintLines = QStringList{QStringLiteral("kept")};
    // The single marker line stands in for the report: a new selection would overwrite it, so its
    // survival shows that none took place.
    s->Disp(false);
    EXPECT_EQ(s->PrintLines, QStringList{QStringLiteral("kept")});
    // Edited: the section is checked again.
    s->SetEdited(true);
    s->Disp(false);
    // More than ten lines can't be the one-line marker, so the report was written again.
    EXPECT_GT(s->PrintLines.size(), 10);
    // A beam with neither span nor loads shows the edit message.
    TBeam* empty = addBeam(0, QStringLiteral("457x191x67 UB"));
    steel(empty)->Disp(false);
    EXPECT_EQ(plain(steel(empty)->DispLines).last(),
              QStringLiteral("Beam loads and/or span not yet entered"));
    // The view's lines: the beam's display lines above the calculation's, the flag line first.
    s->AddFlagMode(fmBending);
    // Index 0 is the flag line, index 1 a blank, and the beam's own lines start at index 2.
    const QStringList lines = s->SteelViewLines();
    EXPECT_EQ(lines[0], QStringLiteral("<n>") + s->FlagMsg(99));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines.mid(2, b->DispLines.size()), b->DispLines);
}

// Asking which sections are considered also changes the data: an empty UseWhat is filled in with
// "BC", and the text returned lists those two types.
TEST_F(SteelData, ConsiderSecsWithEmptyTypes)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    TStlBeam* s = steel(b);
    s->Data->UseWhat.clear();
    EXPECT_EQ(s->ConsiderSecs(),
              SectionTypeCode(QLatin1Char('B')) + QStringLiteral(", ") + SectionTypeCode(QLatin1Char('C')));
    EXPECT_EQ(s->Data->UseWhat, QStringLiteral("BC"));
}

TEST_F(SteelData, BeamItemSteelRows)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    ASSERT_NE(b->SteelSide(), nullptr);
    EXPECT_TRUE(b->CanShowStl());
    TStlBeam* s = steel(b);
    // The steel window's number is kept one above the beam's, also when the beam's number changes
    // later: 40 gives 41.
    EXPECT_EQ(s->WinNo(), b->WinNo() + 1);
    b->SetWinNo(40);
    EXPECT_EQ(s->WinNo(), 41);
    b->SetId(7);
    EXPECT_EQ(s->Id(), 7);
    EXPECT_EQ(s->OwnerId, 7);
    b->RedoAndNotify();
    EXPECT_TRUE(b->PrjMgrLine().endsWith(QStringLiteral("[6.0 m.] 457x191x67 UB")));
    s->Data->SetNoOfSecs(1);
    s->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("127x76x13 UB")));
    // Marking the beam edited marks its steel calculation too, ahead of the recalculation that has
    // to pick up the smaller section.
    b->SetEdited(true);
    EXPECT_TRUE(s->Edited());
    b->RedoAndNotify();
    EXPECT_TRUE(b->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
    EXPECT_FALSE(b->StlFailMsg().isEmpty());
    s->Data->Notes = QStringList{QStringLiteral("note")};
    b->ClearNotes();
    EXPECT_TRUE(s->Data->Notes.isEmpty());
    // A copy takes the source's steel choices (through the defaults) and its notes.
    s->Data->MaxW = 320;
    s->Data->Notes = QStringList{QStringLiteral("copied note")};
    // The caller owns the copy; copyBeam is only a view of it and lasts as long as copy does.
    std::unique_ptr<TBaseItem> copy = b->CreateCopy();
    auto* copyBeam = dynamic_cast<TBeam*>(copy.get());
    ASSERT_NE(copyBeam, nullptr);
    EXPECT_EQ(steel(copyBeam)->Data->MaxW, 320);
    EXPECT_EQ(steel(copyBeam)->Data->Notes, QStringList{QStringLiteral("copied note")});
    s->Data->Notes.clear();
    // The analysis lines carry the section after the fourth line.
    const QStringList lines = b->StlAnalysisLines();
    // Stops the test before index 4 is read from a list that is too short.
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines[4], QStringLiteral("<e>Section<-> : <s>") + s->ExtSectName());
    // A loads-only beam made a steel beam gets its steel calculation.
    auto* changed = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    ASSERT_EQ(changed->StlBeam(), nullptr);
    // Changing the kind creates the calculation on the existing beam, with the same window
    // numbering as a beam created as steel.
    changed->SetWhat(whStlBeam);
    ASSERT_NE(changed->StlBeam(), nullptr);
    EXPECT_EQ(changed->StlBeam()->What(), whStlBeam);
    EXPECT_EQ(changed->StlBeam()->WinNo(), changed->WinNo() + 1);
    // A loads-only beam has no steel calculation and answers S275.
    auto* plainBeam = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    EXPECT_EQ(plainBeam->StlBeam(), nullptr);
    EXPECT_EQ(plainBeam->GetStlGrade(), 0);
}

} // namespace
} // namespace vt
