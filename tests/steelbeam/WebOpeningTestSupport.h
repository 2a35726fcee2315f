#pragma once

// A steel beam project for the web opening tests: the sections of tests/data/steelbeam/openings.dta
// (Blue Book dimensions), the beam's section and grade answered through the main link as the main
// window answers them, and an opening list made on a beam.

#include "SteelBeamTestSupport.h"
#include "steelbeam/WebOpening.h"

namespace vt::test
{

class OpeningsProject : public SteelBeamProject
{
protected:
    void SetUp() override
    {
        SteelBeamProject::SetUp();
        SteelCatalogue().Clear();
        QString path = QStringLiteral(VANTROSE_TEST_DATA_DIR "/steelbeam/openings.dta");
        SteelCatalogue().LoadSteelDataFile(path);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
        link.setHandler(Msg::wmGetItemSteelSection, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* b = dynamic_cast<TBeam*>(items.ItemId(static_cast<int>(w)));
            TStlBeam* s = b ? steel(b) : nullptr;
            return ObjectResult(static_cast<TBaseStlSection*>(s ? s->ThisStl() : nullptr));
        });
        link.setHandler(Msg::wmGetItemSteelGrade, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* b = dynamic_cast<TBeam*>(items.ItemId(static_cast<int>(w)));
            TStlBeam* s = b ? steel(b) : nullptr;
            return s && s->Data->StlGrade == TStlGrade::S355 ? 1 : 0;
        });
    }

    // A simply supported beam with a factored-to-be UDL (dead and live, kN/m) and its loads solved.
    TBeam* udlBeam(double span, const QString& section, double dead, double live,
                   TStlGrade grade = TStlGrade::S275)
    {
        TBeam* b = addBeam(span, section, grade);
        b->Loads().AddLoad(SteelRec('U', duDead, QString::number(dead)));
        b->Loads().AddLoad(SteelRec('U', duLive, QString::number(live)));
        b->RedoAll();
        return b;
    }

    // An opening of length x depth at x1 (m), vertical position text as entered.
    static TVTHole* addOpening(TVTHoleList& list, int len, int ht, float x1,
                               const QString& vpos = QStringLiteral("="))
    {
        auto* h = static_cast<TVTHole*>(list.AddHole());
        h->PosData.Len = len;
        h->PosData.Ht = ht;
        h->PosData.x1 = x1;
        h->PosData.VPosXP = vpos;
        return h;
    }
};

} // namespace vt::test
