/*
 * Installs on the message link the handlers that answer questions about an item's steel section
 * and about the loaded steel catalogue. Item handlers look the item up by number on each message
 * and reach steel beams through one shared helper, which yields null for other kinds. Answers
 * travel three ways: a number or a pointer cast to the result type, a text left through SetMsgStr,
 * or names added to a list the sender passes in. Setting a section is the one handler here that
 * changes an item, and it ends with a repaint of the main window.
 */
#include "shell/SectionMessages.h"

#include "core/MainLink.h"
#include "core/MsgStringList.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "loads/CustomBeam.h"
#include "project/CalcItem.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/MsgFinders.h"

#include <cstdint>
#include <stdexcept>

namespace vt
{

namespace
{

// The cast transfers no ownership by itself. The section handler passes the pointer its beam
// reports, while barData passes a new list that the receiver must delete.
MsgResult Ptr(const void* p)
{
    return reinterpret_cast<MsgResult>(p);
}

bool isSteelBeam(const TBaseItem* item)
{
    return item && (item->What() == whStlBeam || item->What() == whStlTimBeam);
}

// The kind is tested before the cast, so a TCustomBeam of another kind yields null just as a
// missing item does. Callers need only this one null test.
TBeamSteelSide* steelSideOf(TBaseItem* item)
{
    if (!isSteelBeam(item))
        return nullptr;
    auto* beam = dynamic_cast<TCustomBeam*>(item);
    return beam ? beam->SteelSide() : nullptr;
}

// The letter at position pos (from 1) of letters; QChar(0) outside 1..count.
QChar letterAt(const QString& letters, MsgParam pos)
{
    // Positions count from 1: with "ABC", 3 gives C, while 0 and 4 give QChar(0). The bounds are
    // tested on the full parameter before it is narrowed.
    return pos >= 1 && pos <= letters.size() ? letters.at(static_cast<qsizetype>(pos - 1)) : QChar(0);
}

// The check-list names of the loaded sections of one type letter, in one order, added to the list.
void addSectionNames(MsgParam w, MsgParam l, TStlOrder order)
{
    auto* list = ResultAsObject<MsgStringList>(static_cast<MsgResult>(l));
    const QChar letter(static_cast<char16_t>(w & 0xFFFF));
    // A null list, a zero letter or a letter that is not loaded leaves the sender's list
    // untouched.
    if (!list || letter.isNull() || !SteelCatalogue().Codes().contains(letter))
        return;
    // Sections are chained by a separate Next link for each order, so the walk must follow the
    // same order that FirstSec was asked for. Names are appended; earlier entries of the list
    // stay.
    for (TBaseStlSection* s = SteelCatalogue().FirstSec(order); s; s = s->Next[std::size_t(order)])
        if (s->SecCode() == letter)
            list->Add(s->CheckListName());
}

// A new bar-data list (owned by the caller) of the family at position w of the loaded letters.
MsgResult barData(MsgParam w, TStlOrder order)
{
    const QChar letter = letterAt(SteelCatalogue().Codes(), w);
    // A bad position throws instead of answering null, so these messages have no "none" result to
    // test for.
    if (letter.isNull())
        throw std::out_of_range("section family position out of range");
    return Ptr(new QStringList(BarDataHeader(letter, order)));
}

} // namespace

void RegisterSectionMessages(MainLink& link, TItemList& items, MainWindowPort& port)
{

    link.setHandler(Msg::wmGetItemSteelGrade, [&items](MsgParam w, MsgParam) -> MsgResult {
        TBaseItem* item = ItemByNumberParam(items, w);
        if (TBeamSteelSide* s = steelSideOf(item))
            return s->StlGrade();
        // Other calculation items answer here with their own grade; 0 is left for a missing item
        // or one that is not a TCalcItem.
        auto* calc = dynamic_cast<TCalcItem*>(item);
        return calc ? calc->GetStlGrade() : 0;
    });
    link.setHandler(Msg::wmGetItemSteelSection, [&items](MsgParam w, MsgParam) -> MsgResult {
        TBeamSteelSide* s = steelSideOf(ItemByNumberParam(items, w));
        return s ? Ptr(s->ThisStl()) : 0;
    });
    link.setHandler(Msg::wmGetItemSectionIndex, [&items](MsgParam w, MsgParam) -> MsgResult {
        TBeamSteelSide* s = steelSideOf(ItemByNumberParam(items, w));
        const TBaseStlSection* sec = s ? s->ThisStl() : nullptr;
        // The "none" answer is -1 because 0 is a valid section index.
        return sec ? sec->IdxNo() : -1;
    });
    link.setHandler(Msg::wmGetItemSectionName, [&items](MsgParam w, MsgParam) -> MsgResult {
        TBaseItem* item = ItemByNumberParam(items, w);
        if (TBeamSteelSide* s = steelSideOf(item)) {
            SetMsgStr(s->ShortSectName());
            return 0;
        }
        // This test must follow the steel side test, which it would otherwise hide: a beam without
        // a steel side answers 0 with an empty text.
        if (dynamic_cast<TCustomBeam*>(item)) {
            SetMsgStr(QString());
            return 0;
        }
        if (item && item->What() == whStlCol) {
            SetMsgStr(item->GetStlSecName());
            return 0;
        }
        // The message text is not written on this path, so the sender must check for -1 before
        // reading it.
        return -1;
    });
    link.setHandler(Msg::wmSetItemSection, [&items, &port](MsgParam w, MsgParam l) -> MsgResult {
        TBaseItem* item = ItemByNumberParam(items, w);
        if (!item)
            return 0;
        // The sender's section selection record: its second 32-bit field is the section index.
        const auto* record = ResultAsObject<const std::int32_t>(static_cast<MsgResult>(l));
        // A null record becomes index -1, which the range test below refuses.
        const int idx = record ? record[1] : -1;
        TBeamSteelSide* s = steelSideOf(item);
        if (s && idx >= 0 && idx < SectionCount()) {
            s->SetItemSection(idx);
            item->SetEdited(true);
            item->Refresh(9093);
        }
        // Reached for every item found, even when its section was not changed; a missing item
        // returns earlier without a repaint.
        port.RepaintMainWindow();
        return 0;
    });

    link.setHandler(Msg::wmGetSectionsByTable, [](MsgParam w, MsgParam l) -> MsgResult {
        addSectionNames(w, l, TStlOrder::soTable);
        return 0;
    });
    link.setHandler(Msg::wmGetSectionsByDepth, [](MsgParam w, MsgParam l) -> MsgResult {
        addSectionNames(w, l, TStlOrder::soDepth);
        return 0;
    });
    link.setHandler(Msg::wmGetSectionsByWeight, [](MsgParam w, MsgParam l) -> MsgResult {
        addSectionNames(w, l, TStlOrder::soWeight);
        return 0;
    });
    link.setHandler(Msg::wmGetBarDataByDepth,
                    [](MsgParam w, MsgParam) { return barData(w, TStlOrder::soDepth); });
    link.setHandler(Msg::wmGetBarDataByTable,
                    [](MsgParam w, MsgParam) { return barData(w, TStlOrder::soTable); });
    link.setHandler(Msg::wmGetBarDataByWeight,
                    [](MsgParam w, MsgParam) { return barData(w, TStlOrder::soWeight); });

    // Captures nothing, so the handlers keep their own copies after registration returns. The
    // letters are passed in anew at each message, so a changed catalogue or setting is picked up.
    const auto typeText = [](const QString& letters, MsgParam w, bool longName) {
        // The position is the low byte alone: 0x0102 asks for position 2.
        const QChar letter = letterAt(letters, w & 0xFF);
        SetMsgStr(letter.isNull() ? QString() : longName ? SectionTypeName(letter) : SectionTypeCode(letter));
        return MsgResult{0};
    };
    link.setHandler(Msg::wmGetLoadedSectionTypeName,
                    [typeText](MsgParam w, MsgParam) { return typeText(SteelCatalogue().Codes(), w, true); });
    link.setHandler(Msg::wmGetLoadedSectionTypeCode, [typeText](MsgParam w, MsgParam) {
        return typeText(SteelCatalogue().Codes(), w, false);
    });
    link.setHandler(Msg::wmGetSectionTypeName, [typeText](MsgParam w, MsgParam) {
        // Positions here run over the configured letters, so the same number can mean another type
        // than in the loaded-type messages.
        return typeText(GetSettingStr(cfgSteelSecTypes), w, true);
    });
    link.setHandler(Msg::wmGetSectionTypeCode, [typeText](MsgParam w, MsgParam) {
        return typeText(GetSettingStr(cfgSteelSecTypes), w, false);
    });
}

} // namespace vt
