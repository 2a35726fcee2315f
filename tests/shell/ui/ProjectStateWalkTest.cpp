// A seeded random walk of what a user does to the shipped sample project in the program's main
// window: add each kind of item (cancelling its first dialog, or applying an edit), edit and
// apply, undo an edit, cut, copy and paste, move, open and close windows, tile, save, close and
// reopen. After every step everything the window shows of the project must agree with the item
// list: the project manager's numbered lines, every item window's number, caption and (for
// report windows) its lines against a fresh recalculation, the open editor's item, the status
// bar; and after every save the report tool, reading the saved file, prints each item as the
// program prints it.
//
// CI walks a fixed seed. VANTROSE_STATE_SEED and VANTROSE_STATE_STEPS choose another walk; the
// seed walked is printed, and a failure names its step and the steps before it.

#include "ProgramStateFixture.h"

#include "SectionsMainWin.h"

#include "columns/ui/ColumnEditDlg.h"
#include "connections/ui/ConnEditDlg.h"
#include "core/MainLink.h"
#include "core/PlainText.h"
#include "core/ui/HintList.h"
#include "printing/ProjectPrint.h"
#include "printing/ReportPaging.h"
#include "project/ItemList.h"
#include "project/ui/ChildWindowsView.h"
#include "project/ui/SectionPicker.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/PrjMgr.h"
#include "splices/ui/SpliceEditDlg.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <random>
#include <utility>

using namespace vt;

namespace
{

using test::ProgramState;

// What the report tool prints for every item of a project: the line "=== Item N: caption" and
// the item's print sheets as plain text, as Print Project prints them.
QString PrintedText(TItemList& list)
{
    QString out;
    for (int i = 0; i < list.ItemCount(); ++i) {
        TBaseItem* item = list.GetItem(i);
        out += QStringLiteral("=== Item %1: ").arg(i + 1) + PrintCaption(*item) + QLatin1Char('\n');
        try {
            const int options = item->PrtPrjOps > 0 ? item->PrtPrjOps : item->DefPrint();
            // An HTML page prints its text, as Print Project renders it.
            for (const PrintSheet& sheet : ItemPrintSheets(*item, options))
                for (const QString& line : IsHtmlSource(sheet.lines) ? HtmlPageText(sheet.lines)
                                                                     : MarkupLinesToPlainText(sheet.lines))
                    out += line + QLatin1Char('\n');
        } catch (const std::exception& e) {
            out += QStringLiteral("Error: ") + QString::fromUtf8(e.what()) + QLatin1Char('\n');
        }
    }
    return out;
}

// The report tool's text of a saved project; empty with the reason in `why` when it fails.
QString ToolText(const QString& project, QString& why)
{
    const QString tool = QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");
    QProcess run;
    run.start(tool, {project});
    if (!run.waitForFinished(120000)) {
        why = QStringLiteral("the report tool did not finish");
        return {};
    }
    if (run.exitCode() != 0)
        why = QString::fromUtf8(run.readAllStandardError());
    return QString::fromUtf8(run.readAllStandardOutput());
}

int EnvInt(const char* name, int fallback)
{
    bool okNumber = false;
    const int v = qEnvironmentVariableIntValue(name, &okNumber);
    return okNumber ? v : fallback;
}

class Walk
{
public:
    Walk(ProgramState& state, unsigned seed) : s_(state), rng_(seed) {}

    // One random step; its description.
    QString step();
    // The item the open editor was opened on (or followed to); null when no editor is open.
    const TBaseItem* EditorItem() const { return editorItem_; }
    // What the last step's own checks found: the report tool's print of a saved file differing
    // from the program's, or something of the project left on the screen after File > Close or
    // File > New.
    QStringList savedDisagreements() { return std::exchange(savedProblems_, {}); }

private:
    QString anyStep();
    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }
    TItemList& items() const { return GetItemList(); }
    TProjectManager* pane() const { return GetProjectManager(); }
    QString name(const TBaseItem* item) const
    {
        return item ? QStringLiteral("item %1 (%2)").arg(item->Id()).arg(item->PrjMgrLine().trimmed())
                    : QStringLiteral("no item");
    }
    // The pane's row selected as a click selects it.
    void selectRow(int row)
    {
        if (TProjectManager* pm = pane())
            pm->ListBox1()->setCurrentRow(row);
    }
    void clickPane(const char* button)
    {
        if (TProjectManager* pm = pane())
            if (QPushButton* b = pm->Button(QString::fromLatin1(button)); b && b->isEnabled())
                b->click();
        ProgramState::settle();
    }
    void closeEditor()
    {
        if (ItemEditor* ed = Editors().Last())
            ed->CloseEditor();
        ProgramState::settle();
        editorItem_ = nullptr;
    }

    QString addItem();
    QString editAndApply(bool undoInstead);
    // Changes one value in the open editor of `item`; false when the editor is not of a kind the
    // walk edits.
    bool changeValue(TBaseItem* item, QString& what);
    QString cutCopyPasteOrMove();
    QString openWindow();
    QString closeWindow();
    QString save();
    QString closeAndReopen();

    ProgramState& s_;
    std::mt19937 rng_;
    const TBaseItem* editorItem_ = nullptr;
    QStringList savedProblems_;
    int utpFiles_ = 0;
};

QString Walk::step()
{
    // A user's steps are seconds apart (Tile All waits for a press that follows the last closely).
    s_.clock.advanceMs(1500);
    QString what = anyStep();
    // An open editor follows the item whose window becomes active (the program moves it there);
    // it must then name that item.
    if (editorItem_ && Editors().Last()) {
        QMdiArea* area = s_.window().MdiArea();
        QMdiSubWindow* w = area->activeSubWindow() ? area->activeSubWindow() : area->currentSubWindow();
        const TBaseItem* shown = w ? items().ItemWithWinNo(ChildTag(w)) : nullptr;
        if (shown && shown != editorItem_ && test::OpenEditorItemNumber() == shown->Id())
            editorItem_ = shown;
    }
    if (!Editors().Last())
        editorItem_ = nullptr;
    return what;
}

QString Walk::anyStep()
{
    const int r = pick(100);
    if (r < 18)
        return addItem();
    if (r < 38)
        return editAndApply(false);
    if (r < 44)
        return editAndApply(true);
    if (r < 64)
        return cutCopyPasteOrMove();
    if (r < 80)
        return openWindow();
    if (r < 86)
        return closeWindow();
    if (r < 89) {
        s_.trigger("acProjectTileAll");
        return QStringLiteral("Tile All");
    }
    if (r < 96)
        return save();
    return closeAndReopen();
}

QString Walk::addItem()
{
    struct Kind {
        const char* action;
        const char* name;
    };
    static const Kind kinds[] = {
        {"acProjectAddLoadsOnlyBeam", "loads-only beam"},
        {"acProjectAddSteelBeam", "steel beam"},
        {"acProjectAddStanch", "column"},
        {"acProjectAddAngleCleatConn", "angle cleat connection"},
        {"acProjectAddEndPlateConn", "end plate connection"},
        {"acProjectAddFinPlateConn", "fin plate connection"},
        {"acProjectAddFPSplice", "flange plate splice"},
        {"acProjectAddEPSplice", "end plate splice"},
        {"acProjectAddText", "project text page"},
        {"acProjectAddUTP", "user text page"},
        {"acProjectAddOLEPage", "embedded-document page"},
    };
    const Kind& k = kinds[pick(static_cast<int>(std::size(kinds)))];
    QString what = QStringLiteral("add a %1").arg(QString::fromLatin1(k.name));
    const bool utp = QLatin1String(k.action) == QLatin1String("acProjectAddUTP");
    if (utp && chance(50))
        s_.prompts.files.push_back(s_.dir.filePath(QStringLiteral("page%1.txt").arg(++utpFiles_)));
    else if (utp)
        what += QStringLiteral(", cancelling its file dialog");
    const int before = items().ItemCount();
    s_.trigger(k.action);
    s_.prompts.files.clear();
    TBaseItem* made = items().ItemCount() > before ? items().GetItem(items().ItemCount() - 1) : nullptr;
    // The new item's editor, or the editor that was open (an embedded-document page opens none).
    if (!Editors().Last())
        editorItem_ = nullptr;
    else if (made && test::OpenEditorItemNumber() == made->Id())
        editorItem_ = made;
    if (!made || editorItem_ != made)
        return what + QStringLiteral(": ") + name(made);
    const int choice = pick(3);
    if (choice == 0) {
        // A project text page closed before any text was applied goes again.
        const QString was = name(made);
        closeEditor();
        bool gone = true; // compared as addresses: the page may have been freed
        for (int i = 0; i < items().ItemCount(); ++i)
            gone = gone && items().GetItem(i) != made;
        return what + QStringLiteral(", cancelling its editor: ") + was +
               (gone ? QStringLiteral(" (taken out again, no text)") : QString());
    }
    QString change;
    if (choice == 1 && changeValue(made, change))
        return what + QStringLiteral(", then ") + change + QStringLiteral(": ") + name(made);
    return what + QStringLiteral(", leaving its editor open: ") + name(made);
}

bool Walk::changeValue(TBaseItem* item, QString& what)
{
    ItemEditor* ed = Editors().Last();
    QWidget* form = ed ? ed->Form() : nullptr;
    if (!form)
        return false;
    if (auto* d = qobject_cast<TConnEditDlg*>(form)) {
        // Loads either side of the capacity: the marks and the verdict change with them.
        static const char* loads[] = {"10", "60", "95", "150", "400"};
        const QString load = QString::fromLatin1(loads[pick(5)]);
        if (!d->LoadEdit()->isEnabled())
            return false;
        d->LoadEdit()->setText(load);
        Q_EMIT d->LoadEdit()->textEdited(load);
        d->ApplyButton()->click();
        what = QStringLiteral("load %1 kN applied").arg(load);
    } else if (auto* d = qobject_cast<TVTBeamEditDlg*>(form)) {
        // Spans from a stub to far beyond any section: short ones leave loads and restraints
        // beyond the span, long ones fail every section of a designed beam and raise the
        // padstones and plates that carry the reactions (here and in the items that take them)
        // past the sizes a project file holds. Each must read back from the saved file as the
        // program shows it.
        static const char* spans[] = {"0.5", "3", "4", "5", "12", "25", "40"};
        const QString span = QString::fromLatin1(spans[pick(static_cast<int>(std::size(spans)))]);
        d->ShowInitialPage(0);
        d->SpanEdit()->setText(span);
        Q_EMIT d->SpanEdit()->textEdited(span);
        Q_EMIT d->SpanEdit()->editingFinished();
        if (!d->ApplyButton()->isEnabled())
            return false;
        d->ApplyButton()->click();
        what = QStringLiteral("span %1 m applied").arg(span);
    } else if (auto* d = qobject_cast<TQXVTStanchEditDlg*>(form)) {
        static const char* lengths[] = {"3", "3.6", "8", "25"};
        const QString length = QString::fromLatin1(lengths[pick(4)]);
        d->LengthEdit()->setText(length);
        Q_EMIT d->LengthEdit()->textEdited(length);
        Q_EMIT d->LengthEdit()->editingFinished();
        d->ApplyClicked();
        what = QStringLiteral("length %1 m applied").arg(length);
    } else if (auto* d = qobject_cast<TSpliceEditDlg*>(form)) {
        // Another section from the picker: the project manager's line names it.
        const int row = pick(6);
        SetSectionPickerDriver([row](TStlCheckDlg& dlg) {
            const int rows = dlg.SectionList()->topLevelItemCount();
            if (rows > 0)
                dlg.ClickSectionRow(row % rows);
            dlg.OkButton()->click();
        });
        d->SectionButton()->click();
        SetSectionPickerDriver({});
        ProgramState::settle();
        if (!d->DataChanged())
            return false;
        d->ApplyButton()->click();
        what = QStringLiteral("section %1 applied").arg(d->SectionEdit()->text());
    } else {
        return false;
    }
    ProgramState::settle();
    return true;
}

QString Walk::editAndApply(bool undoInstead)
{
    const int n = items().ItemCount();
    if (n == 0)
        return QStringLiteral("edit: no item");
    TBaseItem* item = items().GetItem(pick(n));
    const TItemTypes k = item->What();
    const bool editable = k == whLdOnlyBeam || k == whStlBeam || k == whStlCol || k == WebCleat ||
                          k == EndPlate || k == FinPlate || k == EPSplice || k == FPSplice;
    if (!editable)
        return QStringLiteral("edit: skipped ") + name(item);
    // The toolbar's Edit on the item's report window.
    item->Disp(true);
    ProgramState::settle();
    s_.trigger("acItemEdit");
    editorItem_ = Editors().Last() ? item : nullptr;
    if (!editorItem_)
        return QStringLiteral("edit: no editor opened for ") + name(item);
    if (undoInstead) {
        ItemEditor* ed = Editors().Last();
        QWidget* form = ed->Form();
        if (auto* d = qobject_cast<TConnEditDlg*>(form)) {
            d->LoadEdit()->setText(QStringLiteral("999"));
            Q_EMIT d->LoadEdit()->textEdited(QStringLiteral("999"));
            d->UndoButton()->click();
        } else if (auto* d = qobject_cast<TQXVTStanchEditDlg*>(form)) {
            d->LengthEdit()->setText(QStringLiteral("99"));
            Q_EMIT d->LengthEdit()->textEdited(QStringLiteral("99"));
            d->UndoClicked();
        } else if (auto* d = qobject_cast<TSpliceEditDlg*>(form)) {
            d->LocationEdit()->setText(QStringLiteral("undone"));
            Q_EMIT d->LocationEdit()->textEdited(QStringLiteral("undone"));
            d->UndoButton()->click();
        }
        ProgramState::settle();
        if (chance(50))
            closeEditor();
        return QStringLiteral("edit and undo: ") + name(item);
    }
    QString change;
    if (!changeValue(item, change))
        change = QStringLiteral("nothing changed");
    if (chance(40))
        closeEditor();
    return QStringLiteral("edit, ") + change + QStringLiteral(": ") + name(item);
}

QString Walk::cutCopyPasteOrMove()
{
    const int n = items().ItemCount();
    if (n == 0)
        return QStringLiteral("cut/paste: no item");
    const int row = pick(n);
    const QString what = name(items().GetItem(row));
    selectRow(row);
    switch (pick(5)) {
    case 0:
        clickPane("btCut");
        editorItem_ = Editors().Last() ? editorItem_ : nullptr;
        return QStringLiteral("cut ") + what;
    case 1:
        clickPane("btCut");
        clickPane("btPaste");
        editorItem_ = Editors().Last() ? editorItem_ : nullptr;
        return QStringLiteral("cut and paste ") + what;
    case 2:
        clickPane("btCopy");
        clickPane("btPaste");
        editorItem_ = Editors().Last() ? editorItem_ : nullptr;
        return QStringLiteral("copy and paste ") + what;
    case 3:
        clickPane("btMoveUp");
        editorItem_ = Editors().Last() ? editorItem_ : nullptr;
        return QStringLiteral("move up ") + what;
    default:
        clickPane("btMoveDown");
        editorItem_ = Editors().Last() ? editorItem_ : nullptr;
        return QStringLiteral("move down ") + what;
    }
}

QString Walk::openWindow()
{
    const int n = items().ItemCount();
    if (n == 0)
        return QStringLiteral("open: no item");
    const int row = pick(n);
    TBaseItem* item = items().GetItem(row);
    const QString what = name(item);
    // A click on the project manager's line opens the item's window.
    SendToMain(Msg::wmOpenItemAt, row, 0);
    ProgramState::settle();
    const TItemTypes k = item->What();
    const int extra = pick(3);
    if (extra == 0 && (k == whLdOnlyBeam || k == whStlBeam)) {
        s_.trigger(pick(2) == 0 ? "acItemLoadDiag" : "acItemBMSFDiag");
        return QStringLiteral("open a diagram of ") + what;
    }
    if (extra == 0 && k == whStlBeam) {
        s_.trigger("acItemShowLoads");
        return QStringLiteral("open the loads of ") + what;
    }
    if (extra == 0 && (k == WebCleat || k == EndPlate || k == FinPlate)) {
        s_.trigger("acItemConnToggle");
        return QStringLiteral("open the drawing of ") + what;
    }
    if (extra == 0 && (k == EPSplice || k == FPSplice)) {
        s_.trigger("acItemSplice");
        return QStringLiteral("open the drawing of ") + what;
    }
    if (extra == 1) {
        SendToMain(Msg::wmRefreshActiveItem);
        ProgramState::settle();
        return QStringLiteral("open and refresh ") + what;
    }
    return QStringLiteral("open ") + what;
}

QString Walk::closeWindow()
{
    const QList<QMdiSubWindow*> windows = s_.window().MdiArea()->subWindowList();
    if (windows.isEmpty())
        return QStringLiteral("close window: none open");
    QMdiSubWindow* w = windows.at(pick(static_cast<int>(windows.size())));
    const QString title = w->windowTitle();
    w->close();
    ProgramState::settle();
    return QStringLiteral("close window \"%1\"").arg(title);
}

QString Walk::save()
{
    s_.trigger("acFileSave");
    const QString file = s_.window().FileName();
    QString why;
    const QString tool = ToolText(file, why);
    const QString program = PrintedText(items());
    if (!why.isEmpty())
        savedProblems_ << QStringLiteral("the report tool refused the saved file: ") + why;
    if (tool != program) {
        const QStringList a = tool.split(QLatin1Char('\n'));
        const QStringList b = program.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QString x = i < a.size() ? a.at(i) : QString();
            const QString y = i < b.size() ? b.at(i) : QString();
            if (x != y) {
                savedProblems_ << QStringLiteral(
                                      "saved file, printed line %1: the report tool prints \"%2\", "
                                      "the program \"%3\"")
                                      .arg(i + 1)
                                      .arg(x, y);
                break;
            }
        }
    }
    return QStringLiteral("save (%1 items)").arg(items().ItemCount());
}

QString Walk::closeAndReopen()
{
    // File > Close, saving a changed project when asked, or File > New, dropping the changes
    // (New saves under a new name, which the walk does not give); the new project is left
    // unnamed.
    const bool startNew = chance(50);
    s_.saveQuestion.answers = {startNew ? mrNo : mrYes};
    s_.trigger(startNew ? "acFileNew" : "acFileCloseProject");
    editorItem_ = nullptr;
    QStringList left;
    if (items().ItemCount() != 0)
        left << QStringLiteral("%1 items").arg(items().ItemCount());
    if (!s_.window().MdiArea()->subWindowList().isEmpty())
        left << QStringLiteral("%1 windows").arg(s_.window().MdiArea()->subWindowList().size());
    if (TProjectManager* pm = pane(); pm && pm->ListBox1()->count() != 0)
        left << QStringLiteral("%1 project manager lines").arg(pm->ListBox1()->count());
    if (!s_.window().StatusPanel(0)->text().isEmpty())
        left << QStringLiteral("the status bar's \"%1\"").arg(s_.window().StatusPanel(0)->text());
    if (!left.isEmpty())
        savedProblems_
            << QStringLiteral("after File > %1 the window still shows ").arg(startNew ? "New" : "Close") +
                   left.join(QStringLiteral(", "));
    s_.window().ProjectCtl().OpenFile(s_.copy);
    ProgramState::settle();
    return QStringLiteral("%1 and reopen (%2 items)")
        .arg(startNew ? "new" : "close")
        .arg(items().ItemCount());
}

class ProjectStateWalk : public ProgramState
{
};

TEST_F(ProjectStateWalk, EveryViewAgreesWithTheItemListAfterEveryStep)
{
    ASSERT_TRUE(ok);
    const unsigned seed = static_cast<unsigned>(EnvInt("VANTROSE_STATE_SEED", 62));
    const int steps = EnvInt("VANTROSE_STATE_STEPS", 200);
    std::printf("project state walk: seed %u, %d steps\n", seed, steps);
    RecordProperty("seed", static_cast<int>(seed));
    ASSERT_TRUE(disagreements(nullptr).isEmpty()) << qPrintable(disagreements(nullptr).join('\n'));

    Walk walk(*this, seed);
    QStringList done;
    for (int i = 1; i <= steps; ++i) {
        const QString what = walk.step();
        done << QStringLiteral("%1: %2").arg(i).arg(what);
        QStringList problems = walk.savedDisagreements();
        problems += disagreements(walk.EditorItem());
        ASSERT_TRUE(problems.isEmpty())
            << "seed " << seed << ", step " << i << " (" << qPrintable(what) << "):\n  "
            << qPrintable(problems.join(QStringLiteral("\n  "))) << "\nsteps:\n"
            << qPrintable(done.mid(std::max<qsizetype>(0, done.size() - 25)).join('\n'));
    }
}

} // namespace
