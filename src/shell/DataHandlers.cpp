#include "shell/DataHandlers.h"

#include "core/Markup.h"
#include "core/MsgStringList.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "loads/DiagramPictures.h"
#include "pages/MsgItemOps.h"
#include "project/BaseItem.h"
#include "project/CalcItem.h"
#include "project/ItemList.h"
#include "project/ItemRefresh.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageHandlers.h"
#include "shell/MsgFinders.h"
#include "shell/MsgGates.h"
#include "shell/ProjectSession.h"

#include <QFileInfo>

namespace vt
{

namespace
{

constexpr MsgResult kNone = 0;

TextPageOps* TextPage(TBaseItem* item)
{
    return dynamic_cast<TextPageOps*>(item);
}

bool IsTextPageKind(const TBaseItem* item)
{
    return item && (item->What() == UTP || item->What() == PTP);
}

// The item-list project-manager lines, with or without the item numbers as objects.
void AddPrjMgrLines(const TItemList& items, MsgStringList& out, bool withNumbers)
{
    for (int i = 0; i < items.ItemCount(); ++i) {
        const TBaseItem* item = items.GetItem(i);
        // Shown in lists: a control character of a typed text by its code, never raw.
        out.AddObject(ShowControlChars(item->PrjMgrLine()), withNumbers ? item->Id() : 0);
    }
}

// The plain text of a line: its markup codes removed.
QString PlainText(const QString& line)
{
    QString out;
    for (const MarkupToken& t : TokenizeMarkup(line, MarkupDialect::Viewer))
        if (!t.isCode)
            out += t.text;
    return out;
}

void ShowCannotMove(const QString& text)
{
    TaskMessageArgs args;
    args.title = QStringLiteral("Cannot move item");
    args.text = text;
    Prompts().taskMessage(args);
}

void MarkChanged(DataContext& ctx)
{
    SetProjectModified(ctx.Session, ctx.Port, true);
}

// Moves the item at position p one place down (down = true) or up. Positions without a neighbour
// on the side of the move change nothing and answer 1 (nothing was refused).
MsgResult MoveItem(DataContext& ctx, MsgParam p, bool down)
{
    TItemList& items = ctx.Items;
    const MsgParam first = down ? p : p - 1;
    TBaseItem* a = ItemAtParam(items, first);
    TBaseItem* b = a ? ItemAtParam(items, first + 1) : nullptr;
    if (!a || !b)
        return 1;

    ctx.Port.CloseEditors();
    // An editor kept open with its changes keeps the items where they are.
    if (ctx.Port.EditorKeptOpen())
        return 0;
    MsgResult reply = 1;
    if (b->UsesId(a->Id())) {
        if (down)
            ShowCannotMove(QStringLiteral("Item %1's data is used by item %2 so it cannot be moved below it")
                               .arg(a->Id())
                               .arg(b->Id()));
        else
            ShowCannotMove(QStringLiteral("Item %1 uses data from item %2 so cannot be moved above it")
                               .arg(b->Id())
                               .arg(a->Id()));
        reply = 0;
    } else {
        if (down) {
            a->SetEdited(true);
            b->SetEdited(true);
        }
        items.Exchange(static_cast<int>(first), static_cast<int>(first + 1));
        items.Renumber();
        MarkChanged(ctx);
    }
    // Moving down shows the lower item first, moving up the upper one.
    if (down) {
        b->Disp(true);
        a->Disp(true);
    } else {
        a->Disp(true);
        b->Disp(true);
    }
    return reply;
}

void RegisterItemFacts(MainLink& link, DataContext& ctx)
{
    RegisterGuarded(link, Msg::wmGetItem, kNone,
                    [&ctx](MsgParam w, MsgParam) { return ObjectResult(ItemByNumberParam(ctx.Items, w)); });
    // Picture 1 of an embedded-document page, owned by the caller; 0 for any other item.
    RegisterGuarded(link, Msg::wmGetOLEItemJPEG, kNone, [&ctx](MsgParam w, MsgParam l) {
        TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        return item && item->What() == OLE ? ObjectResult(item->JPEG(1, PictureSizeOf(l)).release())
                                           : MsgResult{0};
    });
    RegisterGuarded(link, Msg::wmGetCalcItem, kNone, [&ctx](MsgParam w, MsgParam) {
        return ObjectResult(dynamic_cast<TCalcItem*>(ItemByNumberParam(ctx.Items, w)));
    });
    RegisterGuarded(link, Msg::wmGetItemType, Nul, [&ctx](MsgParam w, MsgParam) {
        const TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        return MsgResult{item ? item->What() : Nul};
    });
    RegisterGuarded(link, Msg::wmGetItemWinNo, kNone, [&ctx](MsgParam w, MsgParam) {
        const TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        return MsgResult{item ? item->WinNo() : 0};
    });
    RegisterGuarded(link, Msg::wmGetItemCaption, kNone, [&ctx](MsgParam w, MsgParam) {
        const TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        SetMsgStr(item ? item->GetCaption() : QStringLiteral("UNKNOWN"));
        return kNone;
    });
    RegisterGuarded(link, Msg::wmGetItemPrtPrjOps, kNone, [&ctx](MsgParam w, MsgParam) {
        const TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        return MsgResult{item ? item->PrtPrjOps : 0};
    });
    // Answers the new options when they were stored, -1 when the item is missing or nothing changed.
    RegisterGuarded(link, Msg::wmSetPrintPrjOps, -1, [&ctx](MsgParam w, MsgParam l) {
        TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        if (!item || item->PrtPrjOps == l || l < std::numeric_limits<int>::min() ||
            l > std::numeric_limits<int>::max())
            return MsgResult{-1};
        item->PrtPrjOps = static_cast<int>(l);
        MarkChanged(ctx);
        ctx.Items.RefreshPrtPrjList(); // an open "Print Project" list shows the sheets now marked
        return l;
    });
    // The low byte of LParam is the new kind; a byte that is no kind changes nothing and answers 0.
    RegisterGuarded(link, Msg::wmSetItemType, Nul, [&ctx](MsgParam w, MsgParam l) {
        TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        const int kind = static_cast<int>(l & 0xFF);
        if (!item || kind >= kItemTypeCount)
            return MsgResult{Nul};
        BusyScope busy(ctx.Flags);
        item->SetWhat(static_cast<TItemTypes>(kind));
        item->SetEdited(true);
        return MsgResult{item->What()};
    });
    RegisterGuarded(link, Msg::wmItemChanged, kNone, [&ctx](MsgParam w, MsgParam) {
        ctx.Port.MarkActiveViewerContentChanged();
        TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        if (!item)
            return kNone;
        BusyScope busy(ctx.Flags);
        // Every Apply reaches here, by its button or by an editor's question (closing, another
        // page, another item, Exit, New, Open): the project holds data the file does not, and is
        // marked so here, before Exit, Close, New or Open ask whether to save it.
        MarkChanged(ctx);
        // The item and the items taking from it are worked once each, in list order; an error in
        // one fails that item with the error as its reason (told once for the whole chain) and the
        // items after it are still worked. The others are as they were: nothing of theirs changed.
        ctx.Items.NoteLoadChange(item->Id(), {}, QStringLiteral("Item changed error: "));
        // The project manager's lines (section names, marks) follow the recalculation at once,
        // whichever editor applied the change; so does an open "Print Project" list (left where
        // it is among the windows).
        PostToMain(Msg::wmPrjMgrUpdate);
        ctx.Items.UpdatePrtPrjList();
        return kNone;
    });
    // WParam 0 names the project's first beam; LParam is the script engine's scope.
    RegisterGuarded(link, Msg::wmSetScripterVars, kNone, [&ctx](MsgParam w, MsgParam l) {
        TBaseItem* item = w == 0 ? ctx.Items.FirstBeam() : ItemByNumberParam(ctx.Items, w);
        auto* scope = ResultAsObject<ScriptScope>(l);
        if (item && scope)
            item->SetScripterVars(*scope);
        return kNone;
    });
    RegisterGuarded(link, Msg::wmAssignItemIds, kNone, [&ctx](MsgParam, MsgParam) {
        ctx.Items.AssignItemIds();
        return kNone;
    });
}

void RegisterLines(MainLink& link, DataContext& ctx)
{
    RegisterGuarded(link, Msg::wmFillPrjMgrList, kNone, [&ctx](MsgParam, MsgParam l) {
        auto* list = ResultAsObject<MsgStringList>(l);
        if (!list || ExitPendingBlocks(ctx.Flags))
            return kNone;
        list->Clear();
        if (ctx.Items.ItemCount() > 0) {
            ctx.Items.Renumber();
            AddPrjMgrLines(ctx.Items, *list, false);
        }
        ctx.Port.PrjMgrLinesMade();
        return kNone;
    });
    for (Msg id : {Msg::wmGetPrjMgrLines, Msg::wmListAllItems})
        RegisterGuarded(link, id, kNone, [&ctx](MsgParam, MsgParam l) {
            if (auto* list = ResultAsObject<MsgStringList>(l)) {
                list->Clear();
                AddPrjMgrLines(ctx.Items, *list, true);
            }
            return kNone;
        });
    // WParam counts from 1.
    RegisterGuarded(link, Msg::wmGetPrjMgrLineAt, kNone, [&ctx](MsgParam w, MsgParam) {
        const TBaseItem* item = ItemAtParam(ctx.Items, w - 1);
        SetMsgStr(item ? item->PrjMgrLine() : QString());
        return kNone;
    });
    RegisterGuarded(link, Msg::wmGetClipboardItemName, kNone, [&ctx](MsgParam, MsgParam) {
        SetMsgStr(ctx.Items.HasClipboardItem() ? ctx.Items.ClipboardItemName() : QString());
        return kNone;
    });
}

void RegisterClipboardAndOrder(MainLink& link, DataContext& ctx)
{
    RegisterGuarded(link, Msg::wmCopyItem, kNone, [&ctx](MsgParam w, MsgParam) {
        if (ItemAtParam(ctx.Items, w))
            ctx.Items.CopyItem(static_cast<int>(w));
        return kNone;
    });
    // The project is marked changed also when nothing was cut, except when an editor was kept open
    // with its changes: then nothing is cut.
    RegisterGuarded(link, Msg::wmCutItem, kNone, [&ctx](MsgParam w, MsgParam) {
        ctx.Port.CloseEditors();
        if (ctx.Port.EditorKeptOpen())
            return kNone;
        // A cut the list refuses (an item others take loads from, an embedded document kept)
        // changes nothing and leaves the project as saved.
        const int before = ctx.Items.ItemCount();
        if (ItemAtParam(ctx.Items, w))
            ctx.Items.CutItem(static_cast<int>(w));
        if (ctx.Items.ItemCount() < before)
            MarkChanged(ctx);
        return kNone;
    });
    // The pasted item becomes the one shown and edited: an editor holding changes asks about them
    // first, and one kept open (Cancel) keeps the project as it was.
    RegisterGuarded(link, Msg::wmPasteItem, kNone, [&ctx](MsgParam, MsgParam) {
        ctx.Port.CloseEditors();
        if (ctx.Port.EditorKeptOpen())
            return kNone;
        ctx.Items.PasteItem();
        MarkChanged(ctx);
        return kNone;
    });
    // The copy is pasted only when it was made, so a refused or failed copy never pastes whatever
    // the clipboard held before. The pasted item's position is kept for the project-file reader's
    // user-text-page lines.
    RegisterGuarded(link, Msg::wmDuplicateItem, kNone, [&ctx](MsgParam w, MsgParam) {
        if (!ItemAtParam(ctx.Items, w) || !ctx.Items.CopyItem(static_cast<int>(w)))
            return kNone;
        const int before = ctx.Items.ItemCount();
        ctx.Items.PasteItem();
        if (ctx.Items.ItemCount() > before)
            ctx.Items.CurrentItemIndex = ctx.Items.ItemCount() - 1;
        return kNone;
    });
    RegisterGuarded(link, Msg::wmMoveItemDown, kNone,
                    [&ctx](MsgParam w, MsgParam) { return MoveItem(ctx, w, true); });
    RegisterGuarded(link, Msg::wmMoveItemUp, kNone,
                    [&ctx](MsgParam w, MsgParam) { return MoveItem(ctx, w, false); });
}

void RegisterProject(MainLink& link, DataContext& ctx)
{
    RegisterGuarded(link, Msg::wmProjectChanged, kNone, [&ctx](MsgParam, MsgParam) {
        MarkChanged(ctx);
        return kNone;
    });
    RegisterGuarded(link, Msg::wmProjectSaved, kNone, [&ctx](MsgParam, MsgParam) {
        SetProjectModified(ctx.Session, ctx.Port, false);
        return kNone;
    });
    RegisterGuarded(link, Msg::wmClearProjectName, kNone, [&ctx](MsgParam, MsgParam) {
        SetProjectFileName(ctx.Session, ctx.Port, QString());
        return kNone;
    });
    RegisterGuarded(link, Msg::wmGetProjectFileName, kNone, [&ctx](MsgParam, MsgParam) {
        SetMsgStr(ctx.Session.FileName.isEmpty() ? QString() : QFileInfo(ctx.Session.FileName).fileName());
        return kNone;
    });
    RegisterGuarded(link, Msg::wmGetProjectFilePath, kNone, [&ctx](MsgParam, MsgParam) {
        SetMsgStr(ctx.Session.FileName);
        return kNone;
    });
    // Answers WParam whatever it is; fields are numbered 1..4.
    RegisterGuarded(link, Msg::wmGetProjectFieldValue, kNone, [&ctx](MsgParam w, MsgParam) {
        if (w >= 1 && w <= 4)
            SetMsgStr(ctx.Info.Field[static_cast<std::size_t>(w)]);
        return w;
    });
    RegisterGuarded(link, Msg::wmGetProjectFieldName, kNone, [](MsgParam w, MsgParam) {
        if (w >= 1 && w <= 4)
            SetMsgStr(GetSettingStr(cfgProjectField1 + static_cast<int>(w) - 1));
        return kNone;
    });
    RegisterGuarded(link, Msg::wmShowProjectDetails, kNone, [&ctx](MsgParam, MsgParam) {
        ctx.Port.RunProjectDetails();
        return kNone;
    });
    RegisterGuarded(link, Msg::wmGetProgramTitle, kNone, [](MsgParam, MsgParam) {
        SetMsgStr(QString::fromLatin1(kProgramTitle));
        return kNone;
    });
    RegisterGuarded(link, Msg::wmGetProgramRelease, kNone, [](MsgParam, MsgParam) {
        SetMsgStr(QStringLiteral("Vantrose ") + QString::fromLatin1(kProgramReleaseText));
        return kNone;
    });
    RegisterGuarded(link, Msg::wmSaveProject, kNone, [&ctx](MsgParam, MsgParam) {
        ctx.Port.RunFileSave();
        return kNone;
    });
    RegisterGuarded(link, Msg::wmNewProject, kNone, [&ctx](MsgParam, MsgParam) {
        ctx.Port.RunFileNew();
        return kNone;
    });
    // WParam 0, or a number beyond the recent-files list: the open dialog; n: recent entry n.
    RegisterGuarded(link, Msg::wmOpenProject, kNone, [&ctx](MsgParam w, MsgParam) {
        const QStringList recent = ctx.Port.RecentFiles();
        if (w >= 1 && w <= recent.size())
            ctx.Port.OpenProjectFile(recent.at(static_cast<qsizetype>(w - 1)));
        else
            ctx.Port.OpenProjectFile(QString());
        return kNone;
    });
    // A link of the project file catalogue: "file://" and a project file to open, or the "File mask:"
    // link that runs the catalogue again.
    RegisterGuarded(link, Msg::wmCatalogueLink, kNone, [&ctx](MsgParam, MsgParam) {
        QString text;
        TakeMsgStr(text);
        const QString maskTag = QStringLiteral("File mask:");
        if (!text.contains(maskTag)) {
            const QString path = text.mid(7).trimmed();
            if (!path.isEmpty() && QFileInfo(path).isFile()) {
                ctx.Port.CloseWindowsWithTag(16);
                ctx.Port.OpenProjectFile(path);
            }
        } else {
            const QString mask =
                PlainText(text.mid(text.lastIndexOf(QLatin1Char(':')) + 1).left(255)).trimmed();
            if (!mask.isEmpty())
                ctx.Port.RunProjectFileCatalogue();
        }
        return kNone;
    });
    RegisterGuarded(link, Msg::wmAddEndPlateConn, kNone, [&ctx](MsgParam, MsgParam) {
        ctx.Port.RunAddItemAction(EndPlate);
        return kNone;
    });
    RegisterGuarded(link, Msg::wmAddFinPlateConn, kNone, [&ctx](MsgParam, MsgParam) {
        ctx.Port.RunAddItemAction(FinPlate);
        return kNone;
    });
    RegisterGuarded(link, Msg::wmAddAngleCleatConn, kNone, [&ctx](MsgParam, MsgParam) {
        ctx.Port.RunAddItemAction(WebCleat);
        return kNone;
    });
}

void RegisterTextPages(MainLink& link, DataContext& ctx)
{
    RegisterGuarded(link, Msg::wmGetTextPageLines, kNone, [&ctx](MsgParam w, MsgParam) {
        TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        TextPageOps* page = IsTextPageKind(item) ? TextPage(item) : nullptr;
        return page ? ObjectResult(&page->CoreText()) : kNone;
    });
    RegisterGuarded(link, Msg::wmGetTextPageLinkLines, kNone, [&ctx](MsgParam w, MsgParam) {
        const TextPageOps* page = TextPage(ItemByNumberParam(ctx.Items, w));
        return MsgResult{page && page->LinkLines() ? 1 : 0};
    });
    RegisterGuarded(link, Msg::wmSetTextPageLinkLines, kNone, [&ctx](MsgParam w, MsgParam l) {
        if (TextPageOps* page = TextPage(ItemByNumberParam(ctx.Items, w)))
            page->SetLinkLines(l == 1);
        return kNone;
    });
    // The project is marked changed in every case.
    RegisterGuarded(link, Msg::wmSaveTextPage, kNone, [&ctx](MsgParam w, MsgParam) {
        TBaseItem* item = ItemByNumberParam(ctx.Items, w);
        if (item && item->What() == UTP)
            if (TextPageOps* page = TextPage(item))
                page->SaveText();
        MarkChanged(ctx);
        return kNone;
    });
    RegisterGuarded(link, Msg::wmConvertTextPage, kNone, [&ctx](MsgParam, MsgParam) {
        if (TextPageOps* page = TextPage(ActiveItem(ctx.Items, ctx.Port)))
            page->Convert();
        return kNone;
    });
}

} // namespace

void RegisterProjectItemHandlers(MainLink& link, DataContext& ctx)
{
    RegisterItemFacts(link, ctx);
    RegisterLines(link, ctx);
    RegisterClipboardAndOrder(link, ctx);
    RegisterProject(link, ctx);
    RegisterTextPages(link, ctx);
}

} // namespace vt
