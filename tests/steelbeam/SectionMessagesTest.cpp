// The section messages answered for a steel beam, a loads-only beam and a text page, an item's
// section set from an editor, and the loaded catalogue's lists and type names, on the shipped
// catalogue with a recording window port.

#include "SteelBeamTestSupport.h"

#include "core/MsgStringList.h"
#include "shell/MainWindowPort.h"
#include "shell/SectionMessages.h"

#include <cstdint>
#include <stdexcept>

namespace vt
{
namespace
{

using test::SteelRec;

class CountingPort : public MainWindowPort
{
public:
    void RepaintMainWindow() override { ++repaints; }
    int repaints = 0;
};

class FakeTextPage : public TBaseItem
{
public:
    using TBaseItem::TBaseItem;
    int DefPrint() const override { return 0; }
    std::unique_ptr<TBaseItem> CreateCopy() const override { return nullptr; }
    void Refresh(int) override {}
    void RetagWin(int) override {}
    void Disp(bool) override {}
    QString PrjMgrLine() const override { return QStringLiteral("text"); }
};

class SectionMessages : public test::SteelBeamProject
{
protected:
    void SetUp() override
    {
        SteelBeamProject::SetUp();
        SteelCatalogue().Clear();
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
        registry.Register(whLdOnlyBeam,
                          [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                              return std::make_unique<TBeam>(kind, id, winNo, wco);
                          });
        registry.Register(UTP,
                          [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                              return std::make_unique<FakeTextPage>(kind, id, winNo, wco);
                          });
        RegisterSectionMessages(link, items, port);
        prompts.shown.clear();
    }
    QString text(Msg id, int item, MsgResult* result = nullptr)
    {
        QString out = QStringLiteral("unchanged");
        const MsgResult r = SendToMainStr(id, item, out);
        if (result)
            *result = r;
        return out;
    }
    int gradeBoxes() const
    {
        int n = 0;
        for (const auto& sh : prompts.shown)
            n += sh.title == QStringLiteral("Steel grade changed") ? 1 : 0;
        return n;
    }
    // The first section of the catalogue in weight order that matches.
    static TStlSection* first(bool (TBaseStlSection::*is)() const)
    {
        for (TBaseStlSection* s = SteelCatalogue().FirstSec(TStlOrder::soWeight); s;
             s = s->Next[std::size_t(TStlOrder::soWeight)])
            if ((s->*is)())
                return SectionAt(s->IdxNo());
        return nullptr;
    }

    CountingPort port;
};

TEST_F(SectionMessages, ItemFactsByKind)
{
    TBeam* steelBeam = addBeam(6, QStringLiteral("457x191x67 UB"), TStlGrade::S355, 2);
    auto* loadsOnly = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    ASSERT_NE(loadsOnly, nullptr);
    TBaseItem* page = items.CreateItem(UTP);
    ASSERT_NE(page, nullptr);
    const TStlSection* sec = steel(steelBeam)->ThisStl();
    ASSERT_NE(sec, nullptr);

    struct Row {
        const char* what;
        int item;
        MsgResult grade, section, index, nameResult;
        QString name;
    };
    const Row rows[] = {
        {"steel beam, twin S355", steelBeam->Id(), 1, reinterpret_cast<MsgResult>(sec), sec->IdxNo(), 0,
         MultSectPrefix(2) + QStringLiteral("457x191x67 UB")},
        {"loads-only beam", loadsOnly->Id(), 0, 0, -1, 0, QString()},
        // -1: no text is given.
        {"text page", page->Id(), 0, 0, -1, -1, QString()},
        {"missing item", 99, 0, 0, -1, -1, QString()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(SendToMain(Msg::wmGetItemSteelGrade, r.item), r.grade);
        EXPECT_EQ(SendToMain(Msg::wmGetItemSteelSection, r.item), r.section);
        EXPECT_EQ(SendToMain(Msg::wmGetItemSectionIndex, r.item), r.index);
        MsgResult result = 7;
        const QString name = text(Msg::wmGetItemSectionName, r.item, &result);
        EXPECT_EQ(result, r.nameResult);
        if (r.nameResult == 0) {
            EXPECT_EQ(name, r.name);
        }
    }
}

TEST_F(SectionMessages, SetItemSectionChangesTheGradeForColdFormedHollow)
{
    TStlSection* cf = first(&TBaseStlSection::IsCFHollow);
    ASSERT_NE(cf, nullptr);
    TBeam* b = addBeam(4, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("5")));
    TStlBeam* s = steel(b);
    s->Data->SSort = TStlOrder::soWeight;
    const std::int32_t record[2] = {0, cf->IdxNo()};
    EXPECT_EQ(SendToMain(Msg::wmSetItemSection, b->Id(), reinterpret_cast<MsgParam>(record)), 0);
    EXPECT_EQ(gradeBoxes(), 1);
    EXPECT_EQ(s->Data->StlGrade, TStlGrade::S355);
    EXPECT_EQ(s->Data->StlSecIdx(), cf->IdxNo());
    EXPECT_EQ(s->Data->SSort, TStlOrder::soCheck);
    EXPECT_EQ(port.repaints, 1);

    // Already S355: no box.
    SendToMain(Msg::wmSetItemSection, b->Id(), reinterpret_cast<MsgParam>(record));
    EXPECT_EQ(gradeBoxes(), 1);
    EXPECT_EQ(s->Data->StlGrade, TStlGrade::S355);

    // A hot-rolled section leaves the grade; an index beyond the catalogue changes nothing.
    s->Data->StlGrade = TStlGrade::S275;
    const std::int32_t ub[2] = {0, SectionIndexOf(QStringLiteral("305x165x40 UB"))};
    SendToMain(Msg::wmSetItemSection, b->Id(), reinterpret_cast<MsgParam>(ub));
    EXPECT_EQ(gradeBoxes(), 1);
    EXPECT_EQ(s->Data->StlGrade, TStlGrade::S275);
    const std::int32_t bad[2] = {0, SectionCount()};
    SendToMain(Msg::wmSetItemSection, b->Id(), reinterpret_cast<MsgParam>(bad));
    EXPECT_EQ(s->Data->StlSecIdx(), ub[1]);
}

TEST_F(SectionMessages, SectionListsByLetter)
{
    MsgStringList list;
    list.Add(QStringLiteral("kept"));
    // 'A' (BSB) is not in the shipped catalogue: the list stays as it was.
    SendToMain(Msg::wmGetSectionsByDepth, 'A', reinterpret_cast<MsgParam>(&list));
    EXPECT_EQ(list.Strings, QStringList{QStringLiteral("kept")});
    // Every UB, added after what was there, in depth order.
    SendToMain(Msg::wmGetSectionsByDepth, 'B', reinterpret_cast<MsgParam>(&list));
    EXPECT_EQ(list.Count(), 1 + 107);
    EXPECT_EQ(list.Strings.at(0), QStringLiteral("kept"));
    EXPECT_EQ(list.Strings.at(1), SectionAt(SectionIndexOf(QStringLiteral("127x76x13 UB")))->CheckListName());
}

TEST_F(SectionMessages, TypeNamesAndBarData)
{
    const QString codes = SteelCatalogue().Codes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(text(Msg::wmGetLoadedSectionTypeName, 1), SectionTypeName(codes.at(0)));
    EXPECT_EQ(text(Msg::wmGetLoadedSectionTypeCode, 1), SectionTypeCode(codes.at(0)));
    EXPECT_EQ(text(Msg::wmGetLoadedSectionTypeName, 256), QString()); // low byte 0
    EXPECT_EQ(text(Msg::wmGetLoadedSectionTypeName, codes.size() + 1), QString());

    auto* bars = ResultAsObject<QStringList>(SendToMain(Msg::wmGetBarDataByWeight, 1));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(*bars, BarDataHeader(codes.at(0), TStlOrder::soWeight));
    delete bars;
    EXPECT_THROW(SendToMain(Msg::wmGetBarDataByDepth, 0), std::out_of_range);
}

} // namespace
} // namespace vt
