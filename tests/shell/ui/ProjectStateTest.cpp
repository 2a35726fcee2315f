// The program's main window with the shipped sample: an item keeps one number everywhere whatever
// was cancelled before it was made, its windows follow it when it is renumbered, and the project
// manager, the captions and the status bar follow each change of the item they name and show
// nothing of a closed project.

#include "ProgramStateFixture.h"

#include "SectionsMainWin.h"

#include "connections/BaseConnect.h"
#include "connections/ui/ConnDwgForm.h"
#include "connections/ui/ConnEditDlg.h"
#include "core/MainLink.h"
#include "core/PlainText.h"
#include "core/ui/HintList.h"
#include "loads/Beam.h"
#include "loads/ui/ChartForm.h"
#include "project/ItemList.h"
#include "project/ui/SectionPicker.h"
#include "project/ui/Viewer.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/PrjMgr.h"
#include "splices/ui/SpliceEditDlg.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

using namespace vt;

namespace
{

using test::ProgramState;

QString Lines(const QStringList& lines)
{
    return MarkupLinesToPlainText(lines).join(QLatin1Char('\n'));
}

TViewer* ViewerOf(QMdiArea* area, const TBaseItem& item)
{
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* v = qobject_cast<TViewer*>(w); v && v->Tag() == item.WinNo())
            return v;
    return nullptr;
}

// Ctrl+U, Cancel in the page's file dialog, then Project > ... Conn > Fin plate connection: the
// connection is item 18 in the project manager, its report window, the window list, its editor
// and the file. Its load of 150 kN applied fails it, and every view says so at once.
TEST_F(ProgramState, CancelledTextPageLeavesNoGapInTheNumbers)
{
    ASSERT_TRUE(ok);
    ASSERT_EQ(GetItemList().ItemCount(), 17);
    trigger("acProjectAddUTP"); // no file scripted: the dialog is cancelled
    ASSERT_FALSE(prompts.fileDialogs.empty());
    EXPECT_TRUE(
        prompts.fileDialogs.back().title.startsWith(QStringLiteral("Item 18: Select User Text Page file")))
        << qPrintable(prompts.fileDialogs.back().title);
    ASSERT_EQ(GetItemList().ItemCount(), 17);

    trigger("acProjectAddFinPlateConn");
    ASSERT_EQ(GetItemList().ItemCount(), 18);
    auto* conn = dynamic_cast<TBaseConnect*>(item(18));
    ASSERT_NE(conn, nullptr);
    EXPECT_EQ(conn->Id(), 18);
    EXPECT_EQ(GetProjectManager()->ListBox1()->item(17)->text().toStdString(),
              " 18: Fin plate connection [0-0]");
    TViewer* report = ViewerOf(window().MdiArea(), *conn);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle().toStdString(), "18: FIN PLATE CONNECTION [0-0]");
    TConnEditDlg* editor = CurrentConnEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ItemId(), 18);
    EXPECT_EQ(editor->windowTitle().toStdString(), "ITEM 18: FIN PLATE CONNECTION");
    EXPECT_EQ(test::OpenEditorItemNumber(), 18);
    EXPECT_TRUE(disagreements(conn).isEmpty()) << qPrintable(disagreements(conn).join('\n'));

    // 150 kN on the new connection's two M20 bolts fails it (its capacity is below 100 kN).
    editor->LoadEdit()->setText(QStringLiteral("150"));
    Q_EMIT editor->LoadEdit()->textEdited(QStringLiteral("150"));
    editor->ApplyButton()->click();
    settle();
    EXPECT_FLOAT_EQ(conn->Data.ConnLoad, 150.0f);
    // (Fv in its style, one figure on the sheet.)
    EXPECT_TRUE(Lines(report->Lines()).contains(QStringLiteral("Factored shear at support, Fv = 150 kN")))
        << qPrintable(Lines(report->Lines()).left(400));
    EXPECT_TRUE(Lines(report->Lines()).contains(QStringLiteral("FAIL")));
    EXPECT_EQ(report->windowTitle().toStdString(), "!!! 18: FIN PLATE CONNECTION [0-0]");
    EXPECT_EQ(GetProjectManager()->ListBox1()->item(17)->text().toStdString(),
              "!!!  18: Fin plate connection [0-0]");
    EXPECT_EQ(window().StatusPanel(0)->text().toStdString(), "!!!  18: Fin plate connection [0-0]");
    EXPECT_TRUE(disagreements(conn).isEmpty()) << qPrintable(disagreements(conn).join('\n'));

    // The file knows the connection as item 18.
    editor->close();
    settle();
    trigger("acFileSave");
    QFile saved(copy);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("Item 18=Fin plate connection")) << text.right(1200).constData();
    EXPECT_FALSE(text.contains("Item 19="));
}

// Project manager > Cut on beam 2 while windows of later items are open (a connection's report and
// drawing, a column's report, a beam's diagram): every window follows its item to its new number,
// shows it as it is now and answers for it (F5, the drawing's item).
TEST_F(ProgramState, WindowsFollowTheirItemsWhenTheyAreRenumbered)
{
    ASSERT_TRUE(ok);
    win->Children().CloseAll();
    settle();
    TBaseItem* conn = item(9); // fin plate connection on beam 5
    TBaseItem* column = item(7);
    auto* beam = dynamic_cast<TBeam*>(item(3));
    ASSERT_TRUE(conn && column && beam);
    conn->Disp(true);
    settle();
    SendToMain(Msg::wmDrawActiveConn);
    settle();
    column->Disp(true);
    beam->Disp(true);
    settle();
    beam->ShowBMSFDiagram();
    settle();
    ASSERT_EQ(window().MdiArea()->subWindowList().size(), 5);

    GetProjectManager()->ListBox1()->setCurrentRow(1);
    GetProjectManager()->Button(QStringLiteral("btCut"))->click();
    settle();
    ASSERT_EQ(GetItemList().ItemCount(), 16);
    EXPECT_EQ(conn->Id(), 8);
    QStringList titles;
    for (QMdiSubWindow* w : window().MdiArea()->subWindowList(QMdiArea::CreationOrder))
        titles << w->windowTitle();
    EXPECT_EQ(titles.join(QStringLiteral(" | ")).toStdString(),
              "8: FIN PLATE CONNECTION [4-0] | 8: FIN PLATE CONNECTION [4-0] | "
              "6: COLUMN DESIGN [152 x 152 x 30 UC S275] | ITEM 2: BEAM LOADS | 2: B.M. AND S.F. DIAGRAM");
    TConnDwgForm* drawing = FindConnDwgForm(window().MdiArea(), conn->WinNo() + 1);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->ConnNo(), 8);
    for (TChartForm* f : ChartForms(window().MdiArea()))
        EXPECT_EQ(f->ChartId(), 2);
    EXPECT_TRUE(disagreements(nullptr).isEmpty()) << qPrintable(disagreements(nullptr).join('\n'));

    // A third bolt on the connection reaches its renumbered report window.
    ViewerOf(window().MdiArea(), *conn)->setFocus();
    window().MdiArea()->setActiveSubWindow(ViewerOf(window().MdiArea(), *conn));
    trigger("acItemEdit");
    TConnEditDlg* editor = CurrentConnEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ItemId(), 8);
    editor->BoltNo()->setValue(3);
    ASSERT_TRUE(editor->Changed());
    editor->ApplyButton()->click();
    settle();
    EXPECT_TRUE(Lines(ViewerOf(window().MdiArea(), *conn)->Lines()).contains(QStringLiteral("with 3No M20")))
        << qPrintable(Lines(ViewerOf(window().MdiArea(), *conn)->Lines()).left(600));
    EXPECT_TRUE(disagreements(conn).isEmpty()) << qPrintable(disagreements(conn).join('\n'));
}

// A splice's new section, applied in its editor, shows in the project manager at once; a beam's
// span of 60 m and back to 6 m shows in the status bar each time; File > Close and File > New
// leave nothing of the project in the project manager or the status bar.
TEST_F(ProgramState, ProjectManagerAndStatusBarFollowEachChange)
{
    ASSERT_TRUE(ok);
    TBaseItem* splice = item(14);
    splice->Disp(true);
    settle();
    trigger("acItemEdit");
    auto* spliceEditor = qobject_cast<TSpliceEditDlg*>(Editors().Last() ? Editors().Last()->Form() : nullptr);
    ASSERT_NE(spliceEditor, nullptr);
    const QString before = GetProjectManager()->ListBox1()->item(13)->text();
    SetSectionPickerDriver([](TStlCheckDlg& dlg) {
        dlg.ClickSectionRow(0);
        dlg.OkButton()->click();
    });
    spliceEditor->SectionButton()->click();
    SetSectionPickerDriver({});
    ASSERT_TRUE(spliceEditor->DataChanged());
    spliceEditor->ApplyButton()->click();
    settle();
    const QString after = GetProjectManager()->ListBox1()->item(13)->text();
    EXPECT_NE(after.toStdString(), before.toStdString());
    EXPECT_EQ(after.toStdString(), splice->PrjMgrLine().toStdString());
    EXPECT_TRUE(disagreements(splice).isEmpty()) << qPrintable(disagreements(splice).join('\n'));
    spliceEditor->close();
    settle();

    TBaseItem* beam = item(4);
    beam->StlDisp(doDefault);
    settle();
    for (const char* span : {"60", "6"}) {
        SCOPED_TRACE(span);
        trigger("acItemEdit");
        auto* beamEditor =
            qobject_cast<TVTBeamEditDlg*>(Editors().Last() ? Editors().Last()->Form() : nullptr);
        ASSERT_NE(beamEditor, nullptr);
        beamEditor->ShowInitialPage(0);
        beamEditor->SpanEdit()->setText(QString::fromLatin1(span));
        Q_EMIT beamEditor->SpanEdit()->textEdited(QString::fromLatin1(span));
        Q_EMIT beamEditor->SpanEdit()->editingFinished();
        beamEditor->ApplyButton()->click();
        settle();
        beamEditor->close();
        settle();
        window().MdiArea()->setActiveSubWindow(
            ViewerOf(window().MdiArea(), *beam) ? ViewerOf(window().MdiArea(), *beam) : active());
        settle();
        const QString hint = window().StatusPanel(0)->text();
        EXPECT_TRUE(hint.contains(QStringLiteral("[%1.0 m.]").arg(QString::fromLatin1(span))))
            << qPrintable(hint);
        EXPECT_EQ(hint.startsWith(QStringLiteral("!!! ")), QLatin1String(span) == QLatin1String("60"))
            << qPrintable(hint);
        EXPECT_TRUE(disagreements(nullptr).isEmpty()) << qPrintable(disagreements(nullptr).join('\n'));
    }

    for (const char* action : {"acFileCloseProject", "acFileNew"}) {
        SCOPED_TRACE(action);
        ASSERT_TRUE(window().ProjectCtl().OpenFile(copy));
        settle();
        item(9)->Disp(true);
        settle();
        ASSERT_FALSE(window().StatusPanel(0)->text().isEmpty());
        saveQuestion.answers = {mrNo};
        trigger(action);
        EXPECT_EQ(GetItemList().ItemCount(), 0);
        EXPECT_TRUE(window().MdiArea()->subWindowList().isEmpty());
        EXPECT_EQ(GetProjectManager()->ListBox1()->count(), 0);
        EXPECT_EQ(window().StatusPanel(0)->text().toStdString(), "");
    }
}

} // namespace

// An editor holding changes that are not applied stays open when the user answers Cancel to its
// question: cutting its item, moving it or closing the project must then wait, or the editor would
// be left writing into an item that has gone or changed its number.
TEST_F(ProgramState, AnEditorKeptOpenWithItsChangesKeepsItsItem)
{
    ASSERT_TRUE(ok);
    auto* conn = dynamic_cast<TBaseConnect*>(item(9));
    ASSERT_NE(conn, nullptr);
    struct Step {
        const char* what;
        std::function<void(ProgramState&)> run;
    };
    const Step steps[] = {
        {"Cut of the edited item",
         [](ProgramState& s) {
             GetProjectManager()->ListBox1()->setCurrentRow(8);
             GetProjectManager()->Button(QStringLiteral("btCut"))->click();
         }},
        {"Cut of an item before it",
         [](ProgramState& s) {
             GetProjectManager()->ListBox1()->setCurrentRow(1);
             GetProjectManager()->Button(QStringLiteral("btCut"))->click();
         }},
        {"Move Up of the edited item",
         [](ProgramState& s) {
             GetProjectManager()->ListBox1()->setCurrentRow(8);
             GetProjectManager()->Button(QStringLiteral("btMoveUp"))->click();
         }},
        {"File > Close", [](ProgramState& s) { s.trigger("acFileCloseProject"); }},
        {"File > New", [](ProgramState& s) { s.trigger("acFileNew"); }},
    };
    conn->Disp(true);
    settle();
    trigger("acItemEdit");
    TConnEditDlg* editor = CurrentConnEditor();
    ASSERT_NE(editor, nullptr);
    editor->BoltNo()->setValue(3);
    ASSERT_TRUE(editor->Changed());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        modals.seen = 0;
        saveQuestion.answers = {mrNo};
        step.run(*this);
        settle();
        EXPECT_GE(modals.seen, 1) << "the editor asks about its changes (answered Cancel)";
        ASSERT_EQ(CurrentConnEditor(), editor);
        EXPECT_EQ(GetItemList().ItemCount(), 17);
        EXPECT_EQ(conn->Id(), 9);
        EXPECT_EQ(editor->ItemId(), 9);
        EXPECT_TRUE(disagreements(conn).isEmpty()) << qPrintable(disagreements(conn).join('\n'));
    }
    // The changes, applied at last, reach their own item.
    editor->ApplyButton()->click();
    settle();
    EXPECT_EQ(conn->Data.Bolt.No, 3);
    EXPECT_TRUE(disagreements(conn).isEmpty()) << qPrintable(disagreements(conn).join('\n'));
}
