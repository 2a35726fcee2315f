#include "ProgramStateFixture.h"

#include "columns/BaseColumn.h"
#include "columns/ColumnData.h"
#include "columns/ui/ColumnEditDlg.h"
#include "columns/ui/ColumnViewers.h"
#include "connections/BaseConnect.h"
#include "connections/ui/ConnEditDlg.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/HintList.h"
#include "loads/Beam.h"
#include "notes/ui/TextEditor.h"
#include "pages/TextPage.h"
#include "pages/ui/OleItemForm.h"
#include "pages/ui/TextPageWindows.h"
#include "project/ItemList.h"
#include "project/ui/ChildWindowsView.h"
#include "project/ui/Viewer.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/PrjMgr.h"
#include "splices/BaseSplice.h"
#include "splices/SpliceMessages.h"
#include "splices/ui/SpliceEditDlg.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/BaseStlBeam.h"
#include "steelbeam/ui/BeamEditDlg.h"
#include "steelbeam/ui/SteelViewers.h"

#include "SectionsMainWin.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QRegularExpression>

#include <cstdlib>
#include <optional>

namespace vt::test
{

int ScriptedSaveQuestion::QuerySaveChanges(const QString&)
{
    ++asked;
    if (answers.empty())
        return mrNo;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

ProgramState::ProgramState()
{
    freshSettings(ScreenSize{1400, 1000});
    SetSettingInt(cfgTileCount, 12);
    // Members side by side are named as the program names them when no setting says otherwise
    // ("2No 305 x 165 x 40 UB"), as the report tool does.
    SetSettingStr(cfgMultSectDesc, QStringLiteral("No"));
    makeProgram(ItemWindows::All, QSize(1400, 1000));
    SetProjectPrompts(&saveQuestion);
    prompts.confirmChangesBy = [this](const QString& caption, const QString& message, int help) {
        return shownQuestions.confirmChanges(caption, message, help);
    };
    ok = showAndOpenSample() && ok;
}

ProgramState::~ProgramState()
{
    closeProgram();
    SetProjectPrompts(nullptr);
}

void ProgramState::trigger(const char* action)
{
    win->Actions().Action(QString::fromLatin1(action))->trigger();
    settle();
}

namespace
{

const QRegularExpression& leadingNumber()
{
    static const QRegularExpression re(QStringLiteral("^(?:!!! |\\?\\?\\? |!! |\\? )?\\s*(?:ITEM )?(\\d+):"));
    return re;
}

// What a report window of the item must show after a fresh recalculation: its caption and lines,
// for the report windows whose lines the item keeps (none for the others).
struct ExpectedView {
    QString caption;
    QStringList lines;
};

std::optional<ExpectedView> expectedView(TItemList& items, TBaseItem& item, int content)
{
    switch (content) {
    case vcLoads:
        if (auto* beam = dynamic_cast<TBeam*>(&item))
            return ExpectedView{beam->GetCaption(), beam->DispLines};
        break;
    case vcStlBeam:
    case vcStlABeam:
        if (auto* beam = dynamic_cast<TBeam*>(&item))
            if (auto* calc = dynamic_cast<TBaseStlBeam*>(beam->StlBeam()))
                return ExpectedView{calc->GetCaption(), calc->SteelViewLines()};
        break;
    case vcConnection:
        if (auto* conn = dynamic_cast<TBaseConnect*>(&item))
            return ExpectedView{conn->GetCaption(), *conn->ViewText()};
        break;
    case vcStanchion:
        if (auto* column = dynamic_cast<TBaseStanchion*>(&item))
            return ExpectedView{column->GetCaption(),
                                column->Data->ShowDetails ? column->PrintLines : column->DispLines};
        break;
    case vcEPSplice:
    case vcFPSplice:
    case vcBeamSplice:
        if (TBaseSplice* splice = SpliceOf(items, item.Id()))
            return ExpectedView{splice->ReportContent().caption, splice->PrintLines};
        break;
    case vcPrjText:
    case vcUTP:
        if (auto* page = dynamic_cast<TTextPage*>(&item))
            return ExpectedView{page->GetCaption(), page->ViewLines()};
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The first lines where two line lists differ, for a failure message.
QString firstDifference(const QStringList& shown, const QStringList& fresh)
{
    const qsizetype n = std::max(shown.size(), fresh.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString a = i < shown.size() ? shown.at(i) : QStringLiteral("<no line>");
        const QString b = i < fresh.size() ? fresh.at(i) : QStringLiteral("<no line>");
        if (a != b) {
            return QStringLiteral("line %1 shows \"%2\", a fresh recalculation gives \"%3\"")
                .arg(i + 1)
                .arg(a, b);
        }
    }
    return {};
}

struct ShownWindow {
    QMdiSubWindow* window;
    int tag;
    int content;
    QString caption;
    bool report; // a report window (its lines are the item's)
    QStringList lines;
};

} // namespace

int CaptionItemNumber(const QString& caption)
{
    const QRegularExpressionMatch m = leadingNumber().match(caption);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int PrjMgrLineNumber(const QString& line)
{
    return CaptionItemNumber(line);
}

QString LeadingMark(const QString& text)
{
    for (const char* mark : {"!!! ", "??? ", "!! ", "? "})
        if (text.startsWith(QLatin1String(mark)))
            return QString::fromLatin1(mark).trimmed();
    return {};
}

int EditorCaptionNumber(const QString& caption)
{
    static const QRegularExpression re(QStringLiteral("ITEM (\\d+)\\b"));
    const QRegularExpressionMatch m = re.match(caption);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int OpenEditorItemNumber()
{
    ItemEditor* ed = Editors().Last();
    QWidget* form = ed ? ed->Form() : nullptr;
    if (!form)
        return 0;
    if (auto* d = qobject_cast<TConnEditDlg*>(form))
        return d->ItemId();
    if (auto* d = qobject_cast<TVTBeamEditDlg*>(form))
        return d->ItemId();
    if (auto* d = qobject_cast<TQXVTStanchEditDlg*>(form))
        return d->ItemId();
    if (auto* d = qobject_cast<TSpliceEditDlg*>(form))
        return d->ItemId();
    if (auto* d = qobject_cast<TTextEditor*>(form))
        return d->ItemId();
    return -1;
}

QStringList ProgramState::disagreements(const TBaseItem* editorItem)
{
    settle();
    QStringList out;
    TItemList& items = GetItemList();
    const int n = items.ItemCount();

    // What is on the screen now, before anything is recalculated.
    QStringList pmLines;
    if (TProjectManager* pm = GetProjectManager())
        for (int i = 0; i < pm->ListBox1()->count(); ++i)
            pmLines << pm->ListBox1()->item(i)->text();
    std::vector<ShownWindow> shown;
    for (QMdiSubWindow* w : win->MdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        ShownWindow s{w, ChildTag(w), ChildContent(w), w->windowTitle(), false, {}};
        if (auto* v = qobject_cast<TViewer*>(w)) {
            s.report = true;
            s.lines = v->Lines();
        }
        shown.push_back(s);
    }
    const QString hint = win->StatusPanel(0)->text();
    // The window the status bar speaks of: the active one, else the one last active.
    QMdiArea* area = win->MdiArea();
    QMdiSubWindow* activeWindow =
        area->activeSubWindow() ? area->activeSubWindow() : area->currentSubWindow();
    const int editorNo = OpenEditorItemNumber();
    const QString editorCaption =
        Editors().Last() && Editors().Last()->Form() ? Editors().Last()->Form()->windowTitle() : QString();

    // A fresh recalculation of every item, in list order, as a project read from its file gets.
    for (int i = 0; i < n; ++i)
        items.GetItem(i)->SetEdited(true);
    items.RefreshAll();
    settle();

    // One number everywhere: list position, project manager, windows, editor.
    for (int i = 0; i < n; ++i)
        if (items.GetItem(i)->Id() != i + 1)
            out << QStringLiteral("item at position %1 is numbered %2")
                       .arg(i + 1)
                       .arg(items.GetItem(i)->Id());
    if (pmLines.size() != n)
        out << QStringLiteral("the project manager lists %1 lines for %2 items").arg(pmLines.size()).arg(n);
    for (int i = 0; i < std::min<int>(n, static_cast<int>(pmLines.size())); ++i) {
        TBaseItem* it = items.GetItem(i);
        const QString line = it->PrjMgrLine();
        if (pmLines.at(i) != line)
            out << QStringLiteral("project manager line %1 is \"%2\", the item's line is \"%3\"")
                       .arg(i + 1)
                       .arg(pmLines.at(i), line);
        if (PrjMgrLineNumber(pmLines.at(i)) != i + 1)
            out << QStringLiteral("project manager line %1 is numbered %2")
                       .arg(i + 1)
                       .arg(PrjMgrLineNumber(pmLines.at(i)));
    }

    for (const ShownWindow& s : shown) {
        if (std::abs(s.tag) <= 99)
            continue; // the program's own windows (summary, print-project list)
        TBaseItem* it = items.ItemWithWinNo(s.tag);
        if (!it) {
            out << QStringLiteral("window \"%1\" (number %2) belongs to no item").arg(s.caption).arg(s.tag);
            continue;
        }
        const int named = CaptionItemNumber(s.caption);
        if (named != it->Id())
            out << QStringLiteral("window \"%1\" shows item %2 under number %3")
                       .arg(s.caption)
                       .arg(it->Id())
                       .arg(named);
        if (const std::optional<ExpectedView> fresh = expectedView(items, *it, s.content)) {
            if (s.caption != fresh->caption)
                out << QStringLiteral("window \"%1\" of item %2 should be captioned \"%3\"")
                           .arg(s.caption)
                           .arg(it->Id())
                           .arg(fresh->caption);
            if (s.report && s.lines != fresh->lines)
                out << QStringLiteral("window \"%1\" of item %2: %3")
                           .arg(s.caption)
                           .arg(it->Id())
                           .arg(firstDifference(s.lines, fresh->lines));
        }
        // A failing item is marked alike in its caption and in the project manager.
        const bool failCaption = LeadingMark(s.caption) == QLatin1String("!!!");
        const bool failLine = LeadingMark(it->PrjMgrLine()) == QLatin1String("!!!");
        if (failCaption != failLine && (s.content == vcConnection || s.content == vcStanchion ||
                                        s.content == vcStlBeam || s.content == vcStlABeam))
            out << QStringLiteral("window \"%1\" and project manager line \"%2\" mark the item differently")
                       .arg(s.caption, it->PrjMgrLine());
    }

    // The open editor names the item it was opened on, by that item's number now.
    if (editorItem) {
        if (items.IndexOf(editorItem) < 0)
            out << QStringLiteral("an editor is open on an item that has left the project");
        else if (editorNo != editorItem->Id())
            out << QStringLiteral("the editor works on item %1, opened on the item now numbered %2")
                       .arg(editorNo)
                       .arg(editorItem->Id());
        else if (EditorCaptionNumber(editorCaption) != editorItem->Id())
            out << QStringLiteral("the editor of item %1 is captioned \"%2\"")
                       .arg(editorItem->Id())
                       .arg(editorCaption);
    } else if (editorNo > 0) {
        out << QStringLiteral("an editor (item %1) is open that the user closed").arg(editorNo);
    }

    // The status bar names the active window's item as it is now, and nothing without a window.
    QString expectedHint;
    if (activeWindow && area->subWindowList().contains(activeWindow)) {
        const TBaseItem* it = items.ItemWithWinNo(ChildTag(activeWindow));
        expectedHint = it ? it->PrjMgrLine().trimmed() : activeWindow->windowTitle();
    }
    if (hint != expectedHint)
        out << QStringLiteral("the status bar shows \"%1\", expected \"%2\"").arg(hint, expectedHint);
    return out;
}

} // namespace vt::test
