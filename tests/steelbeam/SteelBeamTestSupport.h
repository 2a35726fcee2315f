#pragma once

// A project for the steel beam tests: the beam kinds and the steel beam registered, the beam
// message handlers on a main link, recording prompts, English number formats, and the section
// catalogue loaded from the test sections (Blue Book properties, tests/data/steelbeam/beams.dta).

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "core/PlainText.h"
#include "fakes/ReadProject.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/BearingData.h"
#include "steelbeam/SteelBeamKinds.h"
#include "steelbeam/StlBeam.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vt::test
{

inline TBeamLoadRec SteelRec(char typ, TLoadDur dur, const QString& v1, const QString& from = {},
                             const QString& thru = {}, const QString& v2 = {})
{
    TBeamLoadRec r;
    r.TypChr = QLatin1Char(typ);
    r.Dur = dur;
    r.LdName = QStringLiteral("load");
    r.Ld1XP = v1;
    r.FromXP = from;
    r.ThruXP = thru;
    r.Ld2XP = v2;
    return r;
}

// A load of a table of cases: its type letter, duration, value and positions (m from R1; null
// where none is given).
struct SteelLoad {
    char typ;
    TLoadDur dur;
    const char* value;
    const char* from;
    const char* thru;
};

inline void AddSteelLoads(TBeam* b, const std::vector<SteelLoad>& loads)
{
    for (const SteelLoad& l : loads)
        b->Loads().AddLoad(SteelRec(l.typ, l.dur, QString::fromLatin1(l.value),
                                    l.from ? QString::fromLatin1(l.from) : QString(),
                                    l.thru ? QString::fromLatin1(l.thru) : QString()));
}

class SteelBeamProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        FreeDefaultBeamSteelData();
        SteelCatalogue().Clear();
        SteelCatalogue().SetDefaultDataFile(QStringLiteral("/nonexistent/UKSections.dta"));
        QString path = QStringLiteral(VANTROSE_TEST_DATA_DIR "/steelbeam/beams.dta");
        SteelCatalogue().LoadSteelDataFile(path);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
        prompts.shown.clear();
        RegisterBeamKinds(registry);
        RegisterSteelBeamKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseItem* it = items.ItemId(static_cast<int>(w));
            return it ? it->What() : 0;
        });
        link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
            return ObjectResult(items.ItemId(static_cast<int>(w)));
        });
    }
    void TearDown() override
    {
        items.ZapItems();
        MainLink::setCurrent(nullptr);
        SetSteelCalcFactory({});
        FreeDefaultBeamSteelData();
        SteelCatalogue().Clear();
    }

    // wmGetItemSteelSection answers with a beam's section, as the main window does.
    void answerBeamSections()
    {
        link.setHandler(Msg::wmGetItemSteelSection, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* b = dynamic_cast<TBeam*>(items.ItemId(static_cast<int>(w)));
            TBeamSteelSide* side = b ? b->SteelSide() : nullptr;
            return side ? ObjectResult(const_cast<TBaseStlSection*>(side->ThisStl())) : 0;
        });
    }

    // A steel beam of the span checking the named section (own weight off unless asked).
    TBeam* addBeam(double span, const QString& section, TStlGrade grade = TStlGrade::S275, int members = 1,
                   bool ownWeight = false)
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whStlBeam));
        EXPECT_NE(b, nullptr) << qPrintable(items.LastCreateError());
        b->Loads().SetSpan(span);
        b->SetAutoOW(ownWeight);
        TStlBeam* s = steel(b);
        const int idx = SectionIndexOf(section);
        EXPECT_GE(idx, 0) << qPrintable(section);
        s->Data->SetStlSecIdx(idx);
        s->Data->SSort = TStlOrder::soCheck;
        s->Data->StlGrade = grade;
        s->Data->SetNoOfSecs(members);
        s->Data->RestCond = srcFull;
        return b;
    }
    static TStlBeam* steel(TBeam* b) { return dynamic_cast<TStlBeam*>(b->StlBeam()); }
    // The beam recalculated and its section checked (the report pass).
    static TStlBeam* run(TBeam* b)
    {
        b->RedoAll();
        TStlBeam* s = steel(b);
        s->AutoSelect();
        return s;
    }
    static QStringList plain(const QStringList& lines)
    {
        QStringList out;
        for (const QString& l : lines)
            out << MarkupToPlainText(l);
        return out;
    }
    // The first print line containing `text` (plain), or empty.
    static QString printLine(TStlBeam* s, const QString& text)
    {
        for (const QString& l : plain(s->PrintLines))
            if (l.contains(text))
                return l;
        return {};
    }

    RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items{registry};
};

// A project of steel beams whose bearings start from the program's defaults (and leave them so),
// each beam's section answered from the catalogue.
class BearingBeamProject : public SteelBeamProject
{
protected:
    void SetUp() override
    {
        SteelBeamProject::SetUp();
        ResetBearingDefaults();
        answerBeamSections();
    }
    void TearDown() override
    {
        ResetBearingDefaults();
        SteelBeamProject::TearDown();
    }
};

// A steel beam project written to and read from project files in a temporary folder, beams
// answering with their sections as the main window does.
class SteelBeamFileProject : public SteelBeamProject
{
protected:
    void SetUp() override
    {
        SteelBeamProject::SetUp();
        ASSERT_TRUE(dir.isValid());
        ClearPrjLines();
        answerBeamSections();
    }
    void TearDown() override
    {
        ClearPrjLines();
        SteelBeamProject::TearDown();
    }
    // Reads the project file into the item list as the program opens it (the lines, then the
    // commands they hold); false when the reader refuses it.
    bool readInto(const QString& path) { return vt::test::ReadProjectInto(items, path); }

    QTemporaryDir dir;
};

// Everything the beams of a project show, print and save, item by item: their lines, the steel
// calculation's section and lines, the factored reactions and the saved block.
inline QStringList BeamsShownPrintedSaved(const TItemList& items)
{
    QStringList out;
    for (int i = 0; i < items.ItemCount(); ++i) {
        auto* b = dynamic_cast<TBeam*>(items.GetItem(i));
        if (!b)
            continue;
        out << QStringLiteral("== item %1").arg(b->Id());
        out += b->DispLines;
        out += b->PrintLines;
        if (auto* s = dynamic_cast<TStlBeam*>(b->StlBeam())) {
            out << QStringLiteral("section %1").arg(s->Data->StlSecIdx());
            out += s->DispLines;
            out += s->PrintLines;
        }
        out << QString::number(static_cast<double>(b->R1FactMax()), 'g', 17)
            << QString::number(static_cast<double>(b->R2FactMax()), 'g', 17);
        QStringList saved;
        b->AddSaveLines(saved);
        out += saved;
    }
    return out;
}

} // namespace vt::test
