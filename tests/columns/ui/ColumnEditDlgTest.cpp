// The column editor on the shipped sample (item 7 is its column), offscreen: the cross-section
// control's painting, opening the editor (and its refusal while another editor holds changes),
// the grid's keys, a brought-forward load through the scripted picker, closing with Cancel, Apply
// with the report following, the section and base pages. Each page and the four shapes are
// grabbed to PNGs under the build folder for inspection.

#include "../../steelbeam/SampleEditFixture.h"

#include "columns/BaseColumn.h"
#include "columns/ColumnLoads.h"
#include "columns/ui/ColumnEditDlg.h"
#include "columns/ui/ColumnLoadGrid.h"
#include "columns/ui/SteelCrossSection.h"
#include "core/UserPrompts.h"
#include "fakes/LibraryNotes.h"
#include "loads/ui/BringForwardPicker.h"
#include "notes/ui/TextEditor.h"
#include "project/ProjectValues.h"
#include "shell/ui/WindowHandlers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

void key(QWidget* w, int k, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

QString screenshotPath(const QString& name)
{
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// An editor of another kind whose answer to "may you close" is set by the test.
class FakeBeamEditor : public QWidget, public ItemEditor
{
public:
    bool canClose = false;
    bool keep = false; // Cancel at its question about its changes: it stays open
    int closed = 0;
    EditorKind Kind() const override { return EditorKind::Beam; }
    QWidget* Form() override { return this; }
    void CloseEditor() override
    {
        ++closed;
        if (keep)
            return;
        hide();
        Editors().Closed(this);
    }
    bool CanClose() const override { return canClose; }
};

class ColumnEditDlgTest : public test::SampleEditProject
{
protected:
    void TearDown() override
    {
        if (QPointer<TQXVTStanchEditDlg> dlg = CurrentColumnEditor()) {
            dlg->Model().SetChanged(false);
            dlg->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        SetBringForwardDriver({});
        test::SampleEditProject::TearDown();
    }
    TQXVTStanchEditDlg* open()
    {
        EditColumn(test::kSampleColumnItem);
        TQXVTStanchEditDlg* dlg = CurrentColumnEditor();
        if (dlg) {
            dlg->Model().SetConfirm([this](const QString&, const QString& m, int) {
                questions << m;
                return answers.empty() ? mrNo : answers.takeFirst();
            });
            test::SettleEvents();
        }
        return dlg;
    }
    TBaseStanchion* column() const
    {
        return dynamic_cast<TBaseStanchion*>(items.ItemId(test::kSampleColumnItem));
    }
    bool shown(const QString& text) const
    {
        for (const Shown& s : prompts.shown)
            if (s.text == text || s.title == text)
                return true;
        return false;
    }
    QStringList questions;
    QList<int> answers;
};

TEST(ColumnCrossSectionControl, RepaintsOnlyOnChangeAndDrawsTheFourShapes)
{
    TOVSteelCrossSection x;
    EXPECT_EQ(x.size(), QSize(65, 65));
    EXPECT_EQ(x.SectionColor(), clBlack);
    PaintCounter counter;
    x.installEventFilter(&counter);
    x.show();
    test::SettleEvents();
    const int first = counter.paints;
    x.SetShape(TSteelCrossSectionType::xsIBeam);
    x.SetSectionColor(clBlack);
    x.SetBackground(x.Background());
    test::SettleEvents();
    EXPECT_EQ(counter.paints, first);
    x.SetShape(TSteelCrossSectionType::xsCHS);
    test::SettleEvents();
    EXPECT_GT(counter.paints, first);

    // The four shapes on a light and on a dark ground, navy and yellow as the editor shows them.
    QImage sheet(4 * 75 + 10, 2 * 75 + 10, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    const TSteelCrossSectionType shapes[] = {TSteelCrossSectionType::xsIBeam,
                                             TSteelCrossSectionType::xsChannel, TSteelCrossSectionType::xsRHS,
                                             TSteelCrossSectionType::xsCHS};
    for (int style = 0; style < 2; ++style)
        for (int i = 0; i < 4; ++i) {
            TOVSteelCrossSection w;
            w.SetShape(shapes[i]);
            w.SetBackground(style == 0 ? RGBColour(240, 240, 240) : RGBColour(45, 45, 48));
            w.SetSectionColor(style == 0 ? clNavy : clYellow);
            QPainter p(&sheet);
            w.render(&p, QPoint(10 + 75 * i, 10 + 75 * style));
        }
    EXPECT_TRUE(sheet.save(screenshotPath(QStringLiteral("cross-sections.png"))));
}

TEST_F(ColumnEditDlgTest, OpensOnTheColumnWithItsData)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Editors().Find(EditorKind::Column), dlg);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("ITEM 7: COLUMN LOADING"));
    EXPECT_EQ(dlg->LocationEdit()->text(), column()->Loads->Location);
    EXPECT_EQ(dlg->Grid()->rowCount(), std::max(25, column()->Loads->Count() + 1));
    EXPECT_EQ(dlg->Grid()->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
    EXPECT_EQ(dlg->CheckButton()->text().contains(QStringLiteral(" x ")), false);
    // A second call reuses the editor.
    EXPECT_FALSE(EditColumn(test::kSampleColumnItem));
    EXPECT_EQ(CurrentColumnEditor(), dlg);
}

// "a" in column 1 gives "A", offset "N/A" and the cursor in column 2; "l" there gives "L" and
// column 3; "-" empties the row.
TEST_F(ColumnEditDlgTest, GridKeys)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    QTableWidget* grid = dlg->Grid();
    const int row = dlg->Model().FirstFreeRow();
    ASSERT_GE(row, 0);
    grid->setFocus();
    grid->setCurrentCell(row, 1);
    key(grid, Qt::Key_A, QStringLiteral("a"));
    test::SettleEvents();
    EXPECT_EQ(grid->item(row, 1)->text(), QStringLiteral("A"));
    EXPECT_EQ(grid->item(row, 5)->text(), QStringLiteral("N/A"));
    EXPECT_EQ(grid->currentColumn(), 2);
    key(grid, Qt::Key_L, QStringLiteral("l"));
    test::SettleEvents();
    EXPECT_EQ(grid->item(row, 2)->text(), QStringLiteral("L"));
    EXPECT_EQ(grid->currentColumn(), 3);
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != grid)
        grid->setFocus();
    grid->setCurrentCell(row, 1);
    key(grid, Qt::Key_Minus, QStringLiteral("-"));
    test::SettleEvents();
    EXPECT_EQ(grid->item(row, 1)->text(), QStringLiteral("-"));
    EXPECT_TRUE(grid->item(row, 2)->text().isEmpty());
    EXPECT_TRUE(grid->item(row, 5)->text().isEmpty());
}

// With position 1 chosen, bringing forward reaction 2 of an earlier beam through the scripted
// picker adds its dead and live pair with the picker's description and offset 100.
TEST_F(ColumnEditDlgTest, BringForwardThroughThePicker)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    int picked = 0;
    QString pickedDesc;
    SetBringForwardDriver([&](TBFBeamDialog& p) {
        ASSERT_GT(p.List()->count(), 0);
        p.ClickRow(0);
        p.R2Button()->setChecked(true);
        picked = p.SelectedItemNo();
        pickedDesc = BringForwardDesc(p.SelectedRowText(), 2);
        p.OkButton()->click();
    });
    dlg->PositionClicked(QStringLiteral("1"));
    EXPECT_EQ(dlg->BFButton()->text(), QStringLiteral("B/F [1]"));
    const int row = dlg->Model().FirstFreeRow();
    dlg->BringForwardClicked();
    test::SettleEvents();
    ASSERT_GT(picked, 0);
    QTableWidget* grid = dlg->Grid();
    const QString ref = QStringLiteral("#%1R2").arg(picked);
    EXPECT_EQ(grid->item(row, 4)->text(), ref + QStringLiteral("D"));
    EXPECT_EQ(grid->item(row + 1, 4)->text(), ref + QStringLiteral("L"));
    for (int r : {row, row + 1}) {
        EXPECT_EQ(grid->item(r, 1)->text(), QStringLiteral("1"));
        EXPECT_EQ(grid->item(r, 3)->text(), pickedDesc);
        EXPECT_EQ(grid->item(r, 5)->text(), QStringLiteral("100"));
    }
    // Applied: the column carries the beam's reaction.
    const float before = column()->TotLoadFact();
    dlg->ApplyClicked();
    EXPECT_GT(column()->TotLoadFact(), before);
}

// A brought-forward load keeps the description the picker gave, in both rows, when the dead row's
// cell editor (which the B/F button opens) closes; in the column's loads, its saved block and its
// printed calculation. The picker's descriptions of beams run past the 20 characters typed.
TEST_F(ColumnEditDlgTest, BroughtForwardDescriptionIsKeptWhole)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    auto* grid = static_cast<ColumnLoadGrid*>(dlg->Grid());
    for (int pickerRow : {0, 2}) {
        QString pickedDesc;
        SetBringForwardDriver([&](TBFBeamDialog& p) {
            p.ClickRow(pickerRow);
            p.R1Button()->setChecked(true);
            pickedDesc = BringForwardDesc(p.SelectedRowText(), 1);
            p.OkButton()->click();
        });
        dlg->PositionClicked(QStringLiteral("1"));
        const int row = dlg->Model().FirstFreeRow();
        dlg->BringForwardClicked();
        test::SettleEvents();
        ASSERT_FALSE(pickedDesc.isEmpty());
        // The dead row's description cell is open; the engineer leaves it as it is.
        ASSERT_TRUE(grid->Editing()) << pickerRow;
        grid->CommitEditor();
        test::SettleEvents();
        for (int r : {row, row + 1}) {
            EXPECT_EQ(grid->item(r, 3)->text(), pickedDesc) << "row " << r;
            EXPECT_EQ(dlg->Model().Row(r).Desc, pickedDesc) << "row " << r;
        }
        dlg->ApplyClicked();
        test::SettleEvents();

        int named = 0;
        for (int i = 0; i < column()->Loads->Count(); ++i)
            named += column()->Loads->At(i)->LdName() == pickedDesc ? 1 : 0;
        EXPECT_EQ(named, 2) << qPrintable(pickedDesc);
        QStringList saved;
        items.ItemId(test::kSampleColumnItem)->AddSaveLines(saved);
        EXPECT_EQ(saved.count(QStringLiteral("aln [load name]=") + PrjEscapeText(pickedDesc)), 2)
            << qPrintable(pickedDesc);
        const QStringList printed = column()->PrintLines;
        EXPECT_GE(printed.filter(pickedDesc).size(), 2) << qPrintable(pickedDesc);
    }
    SetBringForwardDriver({});
}

TEST_F(ColumnEditDlgTest, CloseWithEditsAndCancelKeepsTheForm)
{
    QPointer<TQXVTStanchEditDlg> dlg = open();
    ASSERT_NE(dlg, nullptr);
    dlg->LocationEdit()->setText(QStringLiteral("moved"));
    emit dlg->LocationEdit()->textEdited(QStringLiteral("moved"));
    answers = {mrCancel};
    dlg->CloseButton()->click();
    test::SettleEvents();
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Column data has changed")});
    EXPECT_EQ(dlg->LocationEdit()->text(), QStringLiteral("moved"));
    EXPECT_NE(column()->Loads->Location, QStringLiteral("moved"));
}

// A cell typed and not yet confirmed is committed by Close: the question comes, and Cancel keeps it.
TEST_F(ColumnEditDlgTest, CloseCommitsAnOpenCell)
{
    QPointer<TQXVTStanchEditDlg> dlg = open();
    ASSERT_NE(dlg, nullptr);
    auto* grid = static_cast<ColumnLoadGrid*>(dlg->Grid());
    grid->setCurrentCell(0, 4);
    grid->editItem(grid->item(0, 4));
    test::SettleEvents();
    auto* editor = qobject_cast<QLineEdit*>(grid->Delegate()->openEditor.data());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("999"));
    answers = {mrCancel};
    dlg->CloseButton()->click();
    test::SettleEvents();
    ASSERT_FALSE(dlg.isNull());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Column data has changed")});
    EXPECT_EQ(dlg->Model().Row(0).Load, QStringLiteral("999"));
    EXPECT_EQ(grid->item(0, 4)->text(), QStringLiteral("999"));
}

// A cell typed and not yet confirmed is committed by Apply.
TEST_F(ColumnEditDlgTest, ApplyCommitsAnOpenCellAndTheItemFollows)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    const float before = column()->TotLoadFact();
    const int count = column()->Loads->Count();
    dlg->PositionClicked(QStringLiteral("A"));
    const int row = dlg->Model().FirstFreeRow();
    dlg->AddLoadClicked(false);
    test::SettleEvents();
    auto* grid = static_cast<ColumnLoadGrid*>(dlg->Grid());
    grid->setCurrentCell(row, 4);
    grid->editItem(grid->item(row, 4));
    test::SettleEvents();
    auto* editor = qobject_cast<QLineEdit*>(grid->Delegate()->openEditor.data());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("50"));
    dlg->ApplyClicked();
    test::SettleEvents();
    ASSERT_EQ(column()->Loads->Count(), count + 1);
    // 50 kN dead more: 1.4 x 50 = 70 kN factored.
    EXPECT_NEAR(column()->TotLoadFact() - before, 70.0f, 0.01f);
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
    EXPECT_TRUE(dlg->StressPanelLabel()->text().startsWith(QStringLiteral("Sum of stress ratios = ")));
}

// Another editor with edits asks its own question first (not a passing "An edit dialog is open"):
// kept open by Cancel, it refuses the column editor; closed by the answer, the column editor opens.
TEST_F(ColumnEditDlgTest, AnotherEditorWithEditsAsksBeforeTheColumnEditor)
{
    FakeBeamEditor other;
    other.show();
    Editors().Open(&other);
    other.keep = true;
    EXPECT_FALSE(EditColumn(test::kSampleColumnItem));
    EXPECT_EQ(CurrentColumnEditor(), nullptr);
    EXPECT_FALSE(shown(QStringLiteral("An edit dialog is open")) ||
                 shown(QStringLiteral("Please save or discard your changes before proceeding")));
    EXPECT_EQ(other.closed, 1) << "its question, once";
    other.keep = false;
    EXPECT_TRUE(EditColumn(test::kSampleColumnItem));
    EXPECT_EQ(other.closed, 2);
    Editors().Closed(&other);
}

TEST_F(ColumnEditDlgTest, PagesAndScreenshots)
{
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    dlg->resize(dlg->width(), 640);
    // Three loads shown, the hint panel open on the grid.
    while (dlg->Model().FirstFreeRow() < 3)
        dlg->AddLoadClicked(false);
    test::SettleEvents();
    dlg->Grid()->setFocus();
    dlg->Grid()->setCurrentCell(1, 1);
    test::SettleEvents();
    dlg->HintPanel()->setVisible(true);
    EXPECT_TRUE(dlg->HintLabel()->text().startsWith(QStringLiteral("Load position: A: Axial")));
    EXPECT_TRUE(dlg->grab().save(screenshotPath(QStringLiteral("column-editor-loads.png"))));

    dlg->ClickTab(cpSection);
    test::SettleEvents();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("ITEM 7: COLUMN DETAILS"));
    EXPECT_TRUE(dlg->grab().save(screenshotPath(QStringLiteral("column-editor-section.png"))));

    dlg->ClickTab(cpBase);
    test::SettleEvents();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("ITEM 7: COLUMN BASEPLATE DETAILS"));
    dlg->BaseplateGroup()->button(0)->click();
    dlg->Model().SetChanged(false);
    dlg->Model().Fields().Base = true;
    dlg->BaseResetButton()->click();
    test::SettleEvents();
    const int minB = column()->Data->GetBaseMinB();
    EXPECT_GT(minB, 0);
    // Plan sizes rounded up to 25 mm steps below 230 mm, to 50 mm steps from there.
    const int plate = minB % 25 == 0 ? minB : minB >= 230 ? (minB / 50 + 1) * 50 : (minB / 25 + 1) * 25;
    EXPECT_EQ(dlg->BaseEdit(0)->text(), QString::number(plate));
    EXPECT_EQ(dlg->BaseMinLabel(0)->text(), QStringLiteral("(%1)").arg(minB));
    EXPECT_TRUE(dlg->grab().save(screenshotPath(QStringLiteral("column-editor-base.png"))));
}

// With an empty library the notes list and its Use and Add buttons are disabled; the large
// editor is always there.
TEST_F(ColumnEditDlgTest, NotesControlsDisabledWithAnEmptyLibrary)
{
    FreeNotesList();
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("coStdNotes"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 0);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(dlg->findChild<QToolButton*>(QStringLiteral("sbUseNote"))->isEnabled());
    EXPECT_FALSE(dlg->findChild<QToolButton*>(QStringLiteral("sbAddNote"))->isEnabled());
    EXPECT_TRUE(dlg->findChild<QToolButton*>(QStringLiteral("sbNotesEditor"))->isEnabled());
}

// A library of two notes: listed with the first chosen; "Use" replaces the notes, "Add" appends,
// "Editor" edits them in the large editor, and Apply takes them to the column.
TEST_F(ColumnEditDlgTest, NotesFromTheLibraryAndTheLargeEditor)
{
    test::LibraryNotes library;
    TQXVTStanchEditDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("coStdNotes"));
    auto* use = dlg->findChild<QToolButton*>(QStringLiteral("sbUseNote"));
    auto* add = dlg->findChild<QToolButton*>(QStringLiteral("sbAddNote"));
    auto* editor = dlg->findChild<QToolButton*>(QStringLiteral("sbNotesEditor"));
    ASSERT_TRUE(combo && use && add && editor);
    EXPECT_TRUE(combo->isEnabled());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), test::LibraryNotes::kFirstTitle);
    EXPECT_EQ(combo->itemText(1), test::LibraryNotes::kSecondTitle);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(use->isEnabled());
    EXPECT_TRUE(add->isEnabled());

    combo->setCurrentIndex(1);
    use->click();
    EXPECT_EQ(dlg->NotesMemo()->toPlainText().split(QLatin1Char('\n')), test::LibraryNotes::kSecondLines);
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
    combo->setCurrentIndex(0);
    add->click();
    const QStringList both = test::LibraryNotes::kSecondLines + test::LibraryNotes::kFirstLines;
    EXPECT_EQ(dlg->NotesMemo()->toPlainText().split(QLatin1Char('\n')), both);

    QString seen;
    QTimer::singleShot(0, [&seen] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* ed = qobject_cast<TTextEditor*>(w);
            if (!ed || !ed->isVisible())
                continue;
            seen = ed->windowTitle();
            ed->Memo()->setPlainText(ed->Memo()->toPlainText() + QStringLiteral("\nChecked on site."));
            ed->ApplyButton()->click();
        }
    });
    editor->click();
    EXPECT_EQ(seen, QStringLiteral("Editing ITEM 7: COLUMN LOADING notes"));
    EXPECT_EQ(dlg->NotesMemo()->toPlainText().split(QLatin1Char('\n')),
              both + QStringList{QStringLiteral("Checked on site.")});

    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(column()->Data->Notes, both + QStringList{QStringLiteral("Checked on site.")});
}

} // namespace
} // namespace vt
