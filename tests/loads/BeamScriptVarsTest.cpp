// The beam's script values: its load analysis registered read-only after the item's own
// constants. Expected values are hand calculations of simply supported spans and a cantilever
// (statics; mid-span deflection 5wL^4/384 as EI x deflection), never the program's output.

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectValues.h"

#include "BeamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace vt
{
namespace
{

using test::Rec;

// Records what an item registers, and how: a constant cannot be assigned by the script.
class RecordingScope : public ScriptScope
{
public:
    std::map<QString, QVariant> constants;
    std::map<QString, QString*> variables;
    void addConstant(const QString& name, const QVariant& value) override { constants[name] = value; }
    void addVariable(const QString& name, QString* bound) override { variables[name] = bound; }
    double value(const char* name) const
    {
        const auto it = constants.find(QString::fromLatin1(name));
        return it == constants.end() ? std::nan("") : it->second.toDouble();
    }
};

const char* const kBeamNames[] = {"Span",  "CantLenR1",  "CantLenR2",  "TotLoadu", "TotLoad", "R1u",
                                  "R1",    "R2u",        "R2",         "MaxBMu",   "MaxBM",   "MaxSFu",
                                  "MaxSF", "MaxDefDead", "MaxDefLive", "MaxDefTot"};

class BeamScriptVars : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        RegisterBeamKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
    }
    void TearDown() override
    {
        items.ZapItems();
        MainLink::setCurrent(nullptr);
    }
    TBeam* addBeam(double span)
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
        EXPECT_NE(b, nullptr);
        b->Loads().SetSpan(span);
        return b;
    }

    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items{registry};
};

// 6 m simply supported, dead 10 kN/m and imposed 5 kN/m: w = 15 kN/m unfactored, wu = 1.4 x 10 +
// 1.6 x 5 = 22 kN/m factored. W = wL, R = wL/2, M = wL^2/8, V = wL/2, EI d = 5wL^4/384.
TEST_F(BeamScriptVars, SimplySupportedUdlByHand)
{
    TBeam* b = addBeam(6);
    b->Loads().AddLoad(Rec('U', duDead, "Floor dead", "10"));
    b->Loads().AddLoad(Rec('U', duLive, "Floor live", "5"));
    items.RefreshAll();

    RecordingScope scope;
    b->SetScripterVars(scope);

    struct Case {
        const char* name;
        double value, tolerance;
        const char* source;
    } const cases[] = {
        {"Span", 6.0, 1e-9, "input"},
        {"CantLenR1", 0.0, 1e-9, "no cantilever"},
        {"CantLenR2", 0.0, 1e-9, "no cantilever"},
        {"TotLoad", 90.0, 1e-9, "15 x 6"},
        {"TotLoadu", 132.0, 1e-9, "22 x 6"},
        {"R1", 45.0, 1e-9, "15 x 6 / 2"},
        {"R2", 45.0, 1e-9, "15 x 6 / 2"},
        {"R1u", 66.0, 1e-9, "22 x 6 / 2"},
        {"R2u", 66.0, 1e-9, "22 x 6 / 2"},
        {"MaxBM", 67.5, 1e-6, "15 x 36 / 8"},
        {"MaxBMu", 99.0, 1e-6, "22 x 36 / 8"},
        {"MaxDefDead", 168.75, 0.006, "5 x 10 x 1296 / 384"},
        {"MaxDefLive", 84.375, 0.006, "5 x 5 x 1296 / 384, reported to 0.01"},
        {"MaxDefTot", 253.125, 0.006, "dead + live"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(scope.value(c.name), c.value, c.tolerance) << c.name << ": " << c.source;
    // The end shear, as the report gives it: wL/2 (a hair inside the support).
    EXPECT_NEAR(std::abs(scope.value("MaxSF")), 45.0, 1e-3);
    EXPECT_NEAR(std::abs(scope.value("MaxSFu")), 66.0, 1e-3);

    // Read-only: every beam value is a constant; the only variables are the item's two texts.
    for (const char* name : kBeamNames)
        EXPECT_TRUE(scope.constants.count(QString::fromLatin1(name))) << name;
    EXPECT_EQ(scope.constants.size(), 15u + 16u); // the item's 15 constants and the beam's 16
    EXPECT_EQ(scope.variables.size(), 2u);
    EXPECT_EQ(scope.variables.at("WindowTitle"), &b->ScriptCaption);
    EXPECT_EQ(scope.variables.at("PrjMgrLine"), &b->ScriptPrjMgrLine);
    EXPECT_EQ(scope.constants.at("ProductCode").toString(), "VT");
    EXPECT_EQ(scope.constants.at("mbYesNo").toInt(), 13);
}

// 4 m span with an imposed point load of 3 kN at 5.5 m (a 1.5 m cantilever beyond R2). Moments
// about R1: R2 = 3 x 5.5 / 4 = 4.125, R1 = 3 - 4.125 = -1.125 (uplift). The worst factored R1
// takes imposed load only where it increases R1: none, so R1u = 0; R2u = 1.6 x 4.125 = 6.6.
// The span's maximum moment leaves imposed load on a cantilever out (the report's "Cant LLs
// ignored"), so nothing loads the span: 0. The unfactored shear is the span's own: R1 = -1.125 kN
// all along it (the cantilever's 3 kN at its root is the cantilever's).
TEST_F(BeamScriptVars, CantileverBeyondR2ByHand)
{
    TBeam* b = addBeam(4);
    b->Loads().AddLoad(Rec('P', duLive, "Balustrade", "3", "5.5"));
    items.RefreshAll();

    RecordingScope scope;
    b->SetScripterVars(scope);
    EXPECT_NEAR(scope.value("Span"), 4.0, 1e-9);
    EXPECT_NEAR(scope.value("CantLenR1"), 0.0, 1e-9);
    EXPECT_NEAR(scope.value("CantLenR2"), 1.5, 1e-9);
    EXPECT_NEAR(scope.value("TotLoad"), 3.0, 1e-9);
    EXPECT_NEAR(scope.value("TotLoadu"), 4.8, 1e-9);
    EXPECT_NEAR(scope.value("R2"), 4.125, 1e-9);
    EXPECT_NEAR(scope.value("R1"), -1.125, 1e-9);
    EXPECT_NEAR(scope.value("R2u"), 6.6, 1e-9);
    EXPECT_NEAR(scope.value("R1u"), 0.0, 1e-9);
    EXPECT_NEAR(scope.value("MaxBM"), 0.0, 1e-9);
    EXPECT_NEAR(scope.value("MaxBMu"), 0.0, 1e-9);
    EXPECT_NEAR(scope.value("MaxSF"), -1.125, 1e-6);
}

// A recalculation is pending when the script asks: the values are those of the loads now.
TEST_F(BeamScriptVars, AnEditedBeamIsRecalculatedFirst)
{
    TBeam* b = addBeam(5);
    b->Loads().AddLoad(Rec('U', duDead, "Roof", "2"));
    items.RefreshAll();
    b->Loads().AddLoad(Rec('P', duDead, "Tank", "10", "2.5"));
    b->SetEdited(true);

    RecordingScope scope;
    b->SetScripterVars(scope);
    EXPECT_NEAR(scope.value("TotLoad"), 2 * 5 + 10, 1e-9);
    EXPECT_NEAR(scope.value("MaxBM"), 2 * 25 / 8.0 + 10 * 5 / 4.0, 1e-6); // wL^2/8 + PL/4
}

// A span that could not be read is not a number: no value is registered that a script could
// compare with nothing; the item's own constants still are.
TEST_F(BeamScriptVars, UnknownSpanRegistersNoNumbers)
{
    TBeam* b = addBeam(6);
    b->Loads().AddLoad(Rec('U', duDead, "Floor", "10"));
    b->Loads().SetSpanUnknown();

    RecordingScope scope;
    b->SetScripterVars(scope);
    EXPECT_EQ(scope.constants.count("Span"), 0u);
    for (const auto& [name, value] : scope.constants) {
        if (value.typeId() == QMetaType::Double) {
            EXPECT_TRUE(std::isfinite(value.toDouble())) << name.toStdString();
        }
    }
    EXPECT_EQ(scope.constants.at("ProductCode").toString(), "VT");
}

} // namespace
} // namespace vt
