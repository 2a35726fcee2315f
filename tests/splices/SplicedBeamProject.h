#pragma once

// Steel beams with splices in a project held in an item list, answered as the program's main
// window answers it, on an empty settings store: the shipped section catalogue, English number
// formats, fresh project details and item numbers; the items dropped after each test.

#include "ProgramMessages.h"
#include "SpliceTestSupport.h"

#include "fakes/SavedSettings.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "shell/MainWindowPort.h"
#include "splices/BaseSplice.h"
#include "steelbeam/StlBeam.h"

namespace vt::test
{

// The splice's layout sizes cleared, so that the splice is laid out from nothing on its next check.
inline void ClearSpliceLayout(TBaseSplice* sp)
{
    if (auto* ep = dynamic_cast<TBaseEPSplice*>(sp))
        for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
            ep->Data().*f = 0;
    if (auto* fp = dynamic_cast<TBaseFPSplice*>(sp))
        for (int TFPSpliceData::*f : TFPSpliceData::LayoutFields())
            fp->Data().*f = 0;
}

class SplicedBeamProject : public SavedSettingsTest
{
protected:
    static void SetUpTestSuite() { LoadShippedSections(); }
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        AnswerAsTheProgram(registry, link, items, noWindow);
    }
    void TearDown() override
    {
        items.ZapItems();
        MainLink::setCurrent(nullptr);
        SavedSettingsTest::TearDown();
    }

    // A new steel beam over `span` m checking `section` (no selection), restrained as given, with
    // no loads; null (and the reason said) where none is made.
    TBeam* newSteelBeam(double span, const char* section, TRestraintConditions rest = srcFull)
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whStlBeam));
        EXPECT_NE(b, nullptr) << qPrintable(items.LastCreateError());
        if (b == nullptr)
            return nullptr;
        b->Loads().SetSpan(span);
        TStlBeam* s = steel(b);
        s->Data->SetStlSecIdx(SectionIndexOf(QString::fromLatin1(section)));
        s->Data->SSort = TStlOrder::soCheck;
        s->Data->RestCond = rest;
        return b;
    }
    // A full-length UDL of `value` kN/m named `name`.
    static void addUdl(TBeam* b, TLoadDur dur, const QString& name, const QString& value)
    {
        TBeamLoadRec r;
        r.TypChr = QLatin1Char('U');
        r.Dur = dur;
        r.LdName = name;
        r.Ld1XP = value;
        b->Loads().AddLoad(r);
    }
    static TStlBeam* steel(TBeam* b) { return dynamic_cast<TStlBeam*>(b->StlBeam()); }

    MainWindowPort noWindow;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
    RecordingPrompts prompts;
};

} // namespace vt::test
