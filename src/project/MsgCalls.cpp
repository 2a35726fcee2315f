#include "project/MsgCalls.h"

#include "core/MsgStringList.h"
#include "project/CalcItem.h"

namespace vt
{

namespace
{

QString TextReply(Msg id, MsgParam w = 0, MsgParam l = 0)
{
    QString text;
    SendToMainStr(id, w, text, l);
    return text;
}

} // namespace

TCalcItem* CalcItemByNumber(int itemNo)
{
    return ObjectReply<TCalcItem>(SendToMain(Msg::wmGetCalcItem, itemNo));
}

int ItemWinNo(int itemNo)
{
    return static_cast<int>(SendToMain(Msg::wmGetItemWinNo, itemNo));
}

QString ItemCaption(int itemNo)
{
    return TextReply(Msg::wmGetItemCaption, itemNo);
}

int ItemPrtPrjOps(int itemNo)
{
    return static_cast<int>(SendToMain(Msg::wmGetItemPrtPrjOps, itemNo));
}

bool SetItemPrtPrjOps(int itemNo, int options)
{
    // -1 answers "missing or unchanged"; options of -1 itself can therefore not be told apart.
    return MainLink::current() && SendToMain(Msg::wmSetPrintPrjOps, itemNo, options) == options &&
           options != -1;
}

TItemTypes SetItemKind(int itemNo, TItemTypes kind)
{
    const MsgResult r = SendToMain(Msg::wmSetItemType, itemNo, kind);
    return r > 0 && r < kItemTypeCount ? static_cast<TItemTypes>(r) : Nul;
}

void ItemChanged(int itemNo)
{
    SendToMain(Msg::wmItemChanged, itemNo);
}

void PostItemChanged(int itemNo)
{
    PostToMain(Msg::wmItemChanged, itemNo);
}

void SetScripterVars(int itemNo, ScriptScope& scope)
{
    SendToMain(Msg::wmSetScripterVars, itemNo, ObjectResult(&scope));
}

void FillPrjMgrList(MsgStringList& out)
{
    SendToMain(Msg::wmFillPrjMgrList, 0, ObjectResult(&out));
}

void GetPrjMgrLines(MsgStringList& out)
{
    SendToMain(Msg::wmGetPrjMgrLines, 0, ObjectResult(&out));
}

QString PrjMgrLineAt(int position)
{
    return TextReply(Msg::wmGetPrjMgrLineAt, position);
}

QString ClipboardItemName()
{
    return TextReply(Msg::wmGetClipboardItemName);
}

void CopyItemAt(int position)
{
    SendToMain(Msg::wmCopyItem, position);
}

void CutItemAt(int position)
{
    SendToMain(Msg::wmCutItem, position);
}

void PasteItem()
{
    SendToMain(Msg::wmPasteItem);
}

bool MoveItemDown(int position)
{
    return SendToMain(Msg::wmMoveItemDown, position) == 1;
}

bool MoveItemUp(int position)
{
    return SendToMain(Msg::wmMoveItemUp, position) == 1;
}

void PostProjectChanged(int trackCode)
{
    PostToMain(Msg::wmProjectChanged, trackCode);
}

void ProjectChanged(int trackCode)
{
    SendToMain(Msg::wmProjectChanged, trackCode);
}

QString ProjectFileName()
{
    return TextReply(Msg::wmGetProjectFileName);
}

QString ProjectFilePath()
{
    return TextReply(Msg::wmGetProjectFilePath);
}

QString ProjectFieldValue(int field)
{
    return TextReply(Msg::wmGetProjectFieldValue, field);
}

QString ProjectFieldName(int field)
{
    return TextReply(Msg::wmGetProjectFieldName, field);
}

QString ProgramTitle()
{
    return TextReply(Msg::wmGetProgramTitle);
}

QString ProgramRelease()
{
    return TextReply(Msg::wmGetProgramRelease);
}

QStringList* TextPageLines(int itemNo)
{
    return ObjectReply<QStringList>(SendToMain(Msg::wmGetTextPageLines, itemNo));
}

bool TextPageLinkLines(int itemNo)
{
    return SendToMain(Msg::wmGetTextPageLinkLines, itemNo) == 1;
}

void SetTextPageLinkLines(int itemNo, bool link)
{
    SendToMain(Msg::wmSetTextPageLinkLines, itemNo, link ? 1 : 0);
}

void SaveTextPage(int itemNo)
{
    SendToMain(Msg::wmSaveTextPage, itemNo);
}

} // namespace vt
