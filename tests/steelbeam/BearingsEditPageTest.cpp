// The bearings page of the beam editor without widgets: what each bearing type enables and the
// plate box's label and range, the masonry box's green state and its code, the brought-forward
// load references, and the page applied to a steel beam of the shipped sample through the main
// window's messages (reactions and required sizes shown, the masonry made the default).

#include "SampleEditFixture.h"

#include "core/MainLink.h"
#include "loads/CustomBeam.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/BearingData.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/BearingsEditPage.h"
#include "steelbeam/Masonry.h"

namespace vt
{
namespace
{

class BearingsEditPageTest : public test::SampleEditProject
{
protected:
    void SetUp() override
    {
        ResetBearingDefaults();
        test::SampleEditProject::SetUp();
    }
    void TearDown() override
    {
        test::SampleEditProject::TearDown();
        ResetBearingDefaults();
    }
    TBearings* bearings(int id)
    {
        const MsgResult r = SendToMain(Msg::wmGetBeamBearings, id);
        return r == 0 || r == -1 ? nullptr : ResultAsObject<TBearings>(r);
    }
    BeamEditModel model;
};

TEST_F(BearingsEditPageTest, TypesEnableTheirControls)
{
    BearingPageFields f;
    ChooseBearType(f, 1, kBearPadstone);
    ChooseBearType(f, 2, kBearNone);
    const BearingEndFields& r1 = f.End[0];
    const BearingEndFields& r2 = f.End[1];
    EXPECT_TRUE(r1.MasonryEnabled());
    EXPECT_TRUE(r1.UnreinfEnabled());
    EXPECT_TRUE(r1.DetailsEnabled());
    EXPECT_FALSE(r2.MasonryEnabled());
    EXPECT_FALSE(r2.UnreinfEnabled());
    EXPECT_FALSE(r2.DetailsEnabled());
    EXPECT_FALSE(f.CopyToR2Enabled());
    ChooseBearType(f, 2, kBearPlate);
    EXPECT_TRUE(f.CopyToR2Enabled());

    // A padstone 150 high becomes a bearing plate: 150 is above the plate's 50 mm.
    f.End[0].Plate = 150;
    EXPECT_EQ(f.End[0].PlateLabel, QStringLiteral("Padstone height:"));
    EXPECT_EQ(f.End[0].PlateStep, 10);
    ChooseBearType(f, 1, kBearPlate);
    EXPECT_EQ(f.End[0].Plate, 0);
    EXPECT_EQ(f.End[0].PlateStep, 1);
    EXPECT_EQ(f.End[0].PlateLabel, QStringLiteral("Plate thickness:"));
    EXPECT_EQ(f.End[0].MinThkHint, QStringLiteral("Minimum plate thk required"));
    f.End[0].Plate = 40;
    ChooseBearType(f, 1, kBearPadstone);
    EXPECT_EQ(f.End[0].Plate, 40);

    // A library note on an "Omit" end makes it "User defined".
    f.End[1].Type = kBearNone;
    f.End[1].Details = QStringList{QStringLiteral("On existing wall plate")};
    DetailsChanged(f, 2);
    EXPECT_EQ(f.End[1].Type, kBearUser);
}

TEST_F(BearingsEditPageTest, MasonryCodeTurnsGreenUntilMoved)
{
    BearingPageFields f;
    ChooseBearType(f, 1, kBearPadstone);
    const QString code = QStringLiteral("21010_7.30_190");
    MasonryCodeChosen(f, 1, code);
    BearingEndFields& e = f.End[0];
    EXPECT_TRUE(e.MasonryGreen);
    EXPECT_EQ(e.MasRef, code);
    EXPECT_NEAR(e.Masonry, LocalDesignStrength(code), 0.0005);
    EXPECT_FALSE(e.MasonryHint.isEmpty());
    EXPECT_FALSE(e.MasonryHint.contains(QLatin1Char('<'))) << "markup removed";

    MasonryLeft(f, 1, e.Masonry + 0.004); // within 0.005: kept
    EXPECT_TRUE(e.MasonryGreen);
    MasonryLeft(f, 1, 0.9);
    EXPECT_FALSE(e.MasonryGreen);
    EXPECT_TRUE(e.MasRef.isEmpty());
    EXPECT_TRUE(e.MasonryHint.isEmpty());

    // A code is never written with a strength it does not give.
    MasonryCodeChosen(f, 1, code);
    TBearingData d;
    BearScatterFields(f, d);
    EXPECT_EQ(d.MasRef[0], code);
    e.Masonry = 1.2;
    BearScatterFields(f, d);
    EXPECT_TRUE(d.MasRef[0].isEmpty());
    EXPECT_FLOAT_EQ(d.MasonryStress[0], 1.2f);

    // Copy values to R2: masonry, width and code; R2's length and plate reset.
    MasonryCodeChosen(f, 1, code);
    e.Wid = 215;
    ChooseBearType(f, 2, kBearPadstone);
    f.End[0].Unreinf = true;
    f.End[1].Len = 400;
    f.End[1].Plate = 150;
    CopyBearingToR2(f);
    EXPECT_EQ(f.End[1].MasRef, code);
    EXPECT_EQ(f.End[1].Wid, 215);
    EXPECT_TRUE(f.End[1].Unreinf);
    EXPECT_EQ(f.End[1].Len, 0);
    EXPECT_EQ(f.End[1].Plate, 0);
}

// The design holds a code's strength to the float's last digit: 140 mm solid blocks of
// 10.4 N/mm2, mortar (ii), Class 1, special manufacture give 7.0071 x 1.25 / 3.1 = 2.82546 N/mm2.
// Opened again, the box shows it to its three decimals as choosing the code does, and Apply keeps
// the code; a strength without a code is shown as held, every digit.
TEST_F(BearingsEditPageTest, CodeStrengthShownToTheBoxDecimals)
{
    const QString code = QStringLiteral("12101_10.4_140");
    TBearingData d;
    d.BTyp = {kBearPadstone, kBearPadstone};
    d.MasRef[0] = code;
    d.MasonryStress[0] = LocalDesignStrength(code);
    d.MasonryStress[1] = 2.8254f;
    ASSERT_NEAR(d.MasonryStress[0], 2.82546f, 1e-5f);

    BearingPageFields f;
    BearGatherFields(d, f);
    EXPECT_TRUE(f.End[0].MasonryGreen);
    EXPECT_DOUBLE_EQ(f.End[0].Masonry, 2.825);
    EXPECT_DOUBLE_EQ(f.End[0].OldMasonry, 2.825);
    EXPECT_FALSE(f.End[1].MasonryGreen);
    EXPECT_DOUBLE_EQ(f.End[1].Masonry, static_cast<double>(2.8254f));

    TBearingData back = d;
    BearScatterFields(f, back);
    EXPECT_EQ(back.MasRef[0], code);
    EXPECT_FLOAT_EQ(back.MasonryStress[1], 2.8254f);
    MasonryCodeChosen(f, 1, code);
    EXPECT_DOUBLE_EQ(f.End[0].Masonry, 2.825);
}

TEST_F(BearingsEditPageTest, BroughtForwardReferences)
{
    EXPECT_EQ(BroughtForwardRef(4, 2, false), QStringLiteral("#4R2D"));
    EXPECT_EQ(BroughtForwardRef(4, 2, true), QStringLiteral("#4R2L"));
    EXPECT_EQ(LengthResetHint(178), QStringLiteral("Double click to reset to section width (178mm)"));
}

// Beam 4 of the sample (a steel beam): R1 a padstone, R2 a bearing plate, on masonry from the
// calculator; applied, the page shows both factored reactions and the plate's thickness.
TEST_F(BearingsEditPageTest, AppliedToASteelBeam)
{
    ASSERT_TRUE(model.SetItemId(4));
    ASSERT_TRUE(model.ChangePage(bpBearings));
    EXPECT_EQ(model.Page(), bpBearings);
    const QString code = QStringLiteral("21010_7.30_190");
    BearingPageFields& f = model.Bearings();
    ChooseBearType(f, 1, kBearPadstone);
    ChooseBearType(f, 2, kBearPlate);
    MasonryCodeChosen(f, 1, code);
    f.End[1].Masonry = 0.9;
    f.End[0].Wid = f.End[1].Wid = 150;
    model.SetChanged(bpBearings, true);
    EXPECT_FALSE(model.CanClose());
    ASSERT_TRUE(model.Apply());
    EXPECT_FALSE(model.Changed(bpBearings));

    const TBearings* b = bearings(4);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Data.BTyp[0], kBearPadstone);
    EXPECT_EQ(b->Data.BTyp[1], kBearPlate);
    EXPECT_EQ(b->Data.MasRef[0], code);
    EXPECT_TRUE(b->Data.MasRef[1].isEmpty());
    // The bearings take the beam's own factored end reactions.
    EXPECT_NEAR(b->Data.FactReact[0], beam(4)->R1FactMax(), 0.01);
    const QString nb(QChar(0x00A0));
    const QString expected = QStringLiteral("Factored reactions:") + nb + nb + QStringLiteral("R1: ") +
                             QString::number(b->Data.FactReact[0], 'f', 2) + QStringLiteral(" kN") + nb + nb +
                             nb + QStringLiteral("R2: ") + QString::number(b->Data.FactReact[1], 'f', 2) +
                             QStringLiteral(" kN");
    EXPECT_EQ(model.Bearings().Reactions, expected);
    EXPECT_GT(b->Data.FactReact[0], 0.0f);
    // The plate end shows its required thickness in brackets; the padstone end its minimum length.
    ASSERT_GT(b->Data.ReqdThk[1], 0.0f);
    EXPECT_TRUE(model.Bearings().End[1].MinThkText.startsWith(QLatin1Char('(')));
    EXPECT_TRUE(model.Bearings().End[1].MinThkText.endsWith(QLatin1Char(')')));
    EXPECT_EQ(model.Bearings().End[0].MinLenText,
              QStringLiteral("(") + QString::number(b->Data.ReqdLen[0]) + QStringLiteral(")"));
    EXPECT_TRUE(model.Bearings().End[0].MasonryGreen) << "the code's strength is still held";

    // A new steel beam starts on that masonry.
    auto* fresh = dynamic_cast<TBeam*>(items.CreateItem(whStlBeam));
    ASSERT_NE(fresh, nullptr);
    const TBearings* nb2 = bearings(fresh->Id());
    ASSERT_NE(nb2, nullptr);
    EXPECT_EQ(nb2->Data.MasRef[0], code);
    EXPECT_NEAR(nb2->Data.MasonryStress[0], LocalDesignStrength(code), 0.001);
    EXPECT_NEAR(nb2->Data.MasonryStress[1], 0.9, 1e-6);
}

} // namespace
} // namespace vt
