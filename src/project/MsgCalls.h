#pragma once

// Typed calls of the project and item messages for the rest of the program, so that callers never
// cast raw results. Each sends to the main form (core/MainLink.h) and answers the message's "none"
// value when there is no main form or no such item. Object replies are null for "none" (never the
// raw -1) and are owned by the project side: valid during the current step only, never to be kept
// or freed. Use the item number, not the object, to name an item in anything posted.

#include "core/MainLink.h"
#include "project/ItemTypes.h"

#include <QString>
#include <QStringList>

namespace vt
{

class TBaseItem;
class TCalcItem;
class ScriptScope;
struct MsgStringList;

// An object reply: null for 0 and for -1.
template <typename T> T* ObjectReply(MsgResult result)
{
    return result == 0 || result == -1 ? nullptr : ResultAsObject<T>(result);
}

// --- item lookup and item facts ---
// Item lookup and kind: GetItemById and GetItemTypeById (loads/BeamData.h).
TCalcItem* CalcItemByNumber(int itemNo);
// 0 when there is no such item.
int ItemWinNo(int itemNo);
// "UNKNOWN" when there is no such item; empty without a main form.
QString ItemCaption(int itemNo);
int ItemPrtPrjOps(int itemNo);
// True when the options were stored (the item exists and its options differed).
bool SetItemPrtPrjOps(int itemNo, int options);
// The item's kind after the change; Nul when there is no such item.
TItemTypes SetItemKind(int itemNo, TItemTypes kind);
// After an editor's Apply: refreshes the item and every item that takes loads from it. Sent.
void ItemChanged(int itemNo);
// The same, posted (for an editor that is closing).
void PostItemChanged(int itemNo);
// itemNo 0: the project's first beam.
void SetScripterVars(int itemNo, ScriptScope& scope);

// --- project-manager lines ---
// Fills `out` with every item's project-manager line (after renumbering); nothing while closing.
void FillPrjMgrList(MsgStringList& out);
// Every item's line with its item number as the line's object.
void GetPrjMgrLines(MsgStringList& out);
// The line of the item at 1-based position; empty when there is none.
QString PrjMgrLineAt(int position);
// The description of the item in the item clipboard; empty when there is none.
QString ClipboardItemName();

// --- clipboard and order (0-based positions) ---
void CopyItemAt(int position);
void CutItemAt(int position);
void PasteItem();
// True when the items were exchanged or there was nothing to exchange; false when refused
// because the next item uses this one's data.
bool MoveItemDown(int position);
bool MoveItemUp(int position);

// --- project ---
void PostProjectChanged(int trackCode = 0);
void ProjectChanged(int trackCode = 0);
QString ProjectFileName();
// Empty when the project has no file.
QString ProjectFilePath();
// Project field 1..4; empty for any other number.
QString ProjectFieldValue(int field);
QString ProjectFieldName(int field);
QString ProgramTitle();
QString ProgramRelease();

// --- text pages ---
// The page's own lines; null unless item itemNo is a text page.
QStringList* TextPageLines(int itemNo);
bool TextPageLinkLines(int itemNo);
void SetTextPageLinkLines(int itemNo, bool link);
void SaveTextPage(int itemNo);

} // namespace vt
