// The beam editor on the shipped sample, offscreen: opening it (and its refusal while another
// editor holds changes), typing a load into the grid with keys and applying it, the Loads-only
// tab rule, the steel page's controls, and the main window's steel check. Each page is grabbed to
// a PNG in the build folder for inspection.

#include "../SampleEditFixture.h"

#include "core/UserPrompts.h"
#include "core/ViewerCore.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/ViewPane.h"
#include "fakes/LibraryNotes.h"
#include "loads/CustomBeam.h"
#include "loads/ui/BringForwardPicker.h"
#include "notes/ui/ScriptEditor.h"
#include "notes/ui/ScriptMemo.h"
#include "project/ui/SectionPicker.h"
#include "shell/ui/WindowHandlers.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/ui/BeamEditDlg.h"
#include "steelbeam/ui/SteelCheckAction.h"
#include "steelbeam/ui/SteelViewers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

void key(QWidget* w, int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    ASSERT_NE(w, nullptr);
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

void type(QWidget* w, const QString& text)
{
    for (QChar c : text)
        key(w, c.toUpper().unicode(), QString(c));
}

// An editor of another kind whose answer to "may you close" is set by the test.
class FakeColumnEditor : public QWidget, public ItemEditor
{
public:
    bool canClose = false;
    bool keep = false; // Cancel at its question about its changes: it stays open
    int closed = 0;
    EditorKind Kind() const override { return EditorKind::Column; }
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

class BeamEditDlgTest : public test::SampleEditProject
{
protected:
    void TearDown() override
    {
        if (QPointer<TVTBeamEditDlg> dlg = CurrentBeamEditor()) {
            dlg->Model().SetChanged(bpLoads, false);
            dlg->Model().SetChanged(bpSteel, false);
            dlg->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        SetSectionPickerDriver({});
        test::SampleEditProject::TearDown();
    }
    TVTBeamEditDlg* open(int id, int page)
    {
        TVTBeamEditDlg* dlg = EditBeam(id, page);
        if (dlg) {
            // Questions go to the recording prompts instead of the confirmation window.
            dlg->Model().SetConfirm([](const QString&, const QString& m, int h) {
                return Prompts().messageDlgCentred(m, MsgDlgType::Confirmation, pbYes | pbNo | pbCancel, h);
            });
            test::SettleEvents();
        }
        return dlg;
    }
    void save(QWidget* w, const QString& name)
    {
        test::SettleEvents();
        const QString path = QStringLiteral(VANTROSE_BINARY_DIR "/") + name;
        EXPECT_TRUE(w->grab().save(path)) << qPrintable(path);
    }
    bool shown(Shown::Kind kind, const QString& text) const
    {
        for (const Shown& s : prompts.shown)
            if (s.kind == kind && (s.text == text || s.title == text))
                return true;
        return false;
    }
};

// A dead UDL typed into beam 1's grid with keys and applied: R1 factored 97.50 kN (hand
// calculation: (1.4 x 17.5 + 1.6 x 5) x 6 / 2).
TEST_F(BeamEditDlgTest, LoadTypedWithKeysAndApplied)
{
    TVTBeamEditDlg* dlg = open(1, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Editors().Find(EditorKind::Beam), dlg);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("ITEM 1: BEAM LOADING"));
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
    EXPECT_FALSE(dlg->CanClose() == false);
    QTableWidget* grid = dlg->Grid();
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("Floor dead"));
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("-"));

    grid->setFocus();
    grid->setCurrentCell(2, 1);
    key(grid, Qt::Key_U, QStringLiteral("u"));
    test::SettleEvents();
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("U"));
    EXPECT_EQ(grid->item(2, 5)->text(), QStringLiteral("0"));
    EXPECT_EQ(grid->currentColumn(), 2);
    key(grid, Qt::Key_X, QStringLiteral("x"));
    EXPECT_TRUE(grid->item(2, 2)->text().isEmpty());
    key(grid, Qt::Key_D, QStringLiteral("d"));
    test::SettleEvents();
    EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("D"));
    EXPECT_EQ(grid->currentColumn(), 3);
    type(QApplication::focusWidget(), QStringLiteral("Screed"));
    grid->setCurrentCell(2, 4);
    test::SettleEvents();
    EXPECT_EQ(grid->item(2, 3)->text(), QStringLiteral("Screed"));
    grid->editItem(grid->item(2, 4));
    test::SettleEvents();
    type(QApplication::focusWidget(), QStringLiteral("5+2.5"));
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
    EXPECT_FALSE(dlg->CanClose());
    save(dlg, QStringLiteral("steelbeam-beam-editor-loads.png"));

    // Apply while the W1 cell is still being typed in: the typed value is not lost.
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
    EXPECT_NEAR(beam(1)->R1FactMax(), 97.5, 0.005);
    EXPECT_TRUE(beam(1)->DispLines.join(QLatin1Char('\n')).contains(QStringLiteral("97.50")));
    EXPECT_EQ(grid->item(2, 4)->text(), QStringLiteral("5+2.5"));

    // "Loads only": the Steel tab is refused.
    dlg->ClickTab(bpSteel);
    EXPECT_EQ(dlg->Model().Page(), bpLoads);
    EXPECT_TRUE(shown(Shown::Flash, QStringLiteral("Change 'Loads only' to 'Steel beam'")));
}

// Deleting the own-weight row unticks Auto-OW and says so; B/F adds the source's reaction as two
// point loads (dead and live parts).
TEST_F(BeamEditDlgTest, DeleteOwnWeightAndBringForward)
{
    TVTBeamEditDlg* dlg = open(4, 0);
    ASSERT_NE(dlg, nullptr);
    QTableWidget* grid = dlg->Grid();
    ASSERT_EQ(grid->item(0, 1)->text(), QStringLiteral("O"));
    ASSERT_TRUE(dlg->AutoOWBox()->isChecked());
    grid->setCurrentCell(0, 4);
    dlg->DeleteButton()->click();
    EXPECT_TRUE(shown(Shown::Flash, QStringLiteral("Auto o.w. option cancelled")));
    EXPECT_FALSE(dlg->AutoOWBox()->isChecked());
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("U"));
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());

    SetBringForwardDriver([](TBFBeamDialog& p) {
        p.ClickRow(0); // beam 1
        p.R2Button()->setChecked(true);
        p.OkButton()->click();
    });
    dlg->BFButton()->click();
    SetBringForwardDriver({});
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("P"));
    EXPECT_EQ(grid->item(2, 4)->text(), QStringLiteral("#1R2D"));
    EXPECT_EQ(grid->item(3, 4)->text(), QStringLiteral("#1R2L"));
    EXPECT_TRUE(grid->item(2, 3)->text().endsWith(QStringLiteral(": R2")));
    dlg->UndoButton()->click();
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("O"));
    EXPECT_TRUE(dlg->AutoOWBox()->isChecked());
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
}

// The kind buttons change the item's kind at once; a steel beam's Steel tab opens, and a failing
// check after Apply colours the "Consider" group red with the failure as the section button's hint.
TEST_F(BeamEditDlgTest, KindChangeAndFailingCheck)
{
    TVTBeamEditDlg* dlg = open(1, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->Tabs()->isTabEnabled(bpSteel));
    dlg->SteelBeamButton()->click();
    test::SettleEvents();
    EXPECT_EQ(items.ItemId(1)->What(), whStlBeam);
    EXPECT_TRUE(dlg->Tabs()->isTabEnabled(bpSteel));
    EXPECT_TRUE(dlg->Tabs()->isTabEnabled(bpBearings));
    EXPECT_TRUE(dlg->Tabs()->isTabEnabled(bpOpenings));
    EXPECT_TRUE(dlg->Tabs()->isTabEnabled(bpSplices));
    dlg->ClickTab(bpSteel);
    ASSERT_EQ(dlg->Model().Page(), bpSteel);

    // 127x76x13 UB over 6 m with 10 kN/m dead and 5 kN/m imposed is far too small.
    dlg->Model().Steel().SectionName = QStringLiteral("127x76x13 UB");
    dlg->CheckRadio()->click();
    dlg->RestraintRadio(srcFull)->click();
    dlg->ApplyButton()->click();
    test::SettleEvents();
    const QString fail = dlg->Model().FailMsg();
    EXPECT_FALSE(fail.isEmpty());
    EXPECT_EQ(dlg->SectionButton()->toolTip(), fail);
    EXPECT_EQ(dlg->ConsiderGroup()->palette().color(QPalette::Window), QColor(Qt::red));
    save(dlg, QStringLiteral("steelbeam-beam-editor-steel-failing.png"));

    // Back to loads only: the steel tab closes again.
    dlg->ClickTab(bpLoads);
    dlg->LoadsOnlyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(items.ItemId(1)->What(), whLdOnlyBeam);
    EXPECT_FALSE(dlg->Tabs()->isTabEnabled(bpSteel));
}

// Another editor holding changes is asked to close, which asks its own question about them (not a
// passing "An edit dialog is open" message): kept open (Cancel), it keeps the beam editor closed;
// closed (Apply changes or Abandon changes), the beam editor opens. One that may close is closed.
TEST_F(BeamEditDlgTest, AnotherEditorHoldingChanges)
{
    FakeColumnEditor other;
    other.show();
    Editors().Open(&other);
    other.keep = true;
    EXPECT_EQ(open(1, 0), nullptr);
    EXPECT_EQ(other.closed, 1) << "its question, once";
    EXPECT_FALSE(shown(Shown::Task, QStringLiteral("An edit dialog is open")));
    EXPECT_EQ(CurrentBeamEditor(), nullptr);
    other.keep = false;
    EXPECT_NE(open(1, 0), nullptr);
    EXPECT_EQ(other.closed, 2);
    Editors().Closed(&other);
}

// The steel page of beam 4: its controls follow the record, a restraint choice enables what it
// uses, the memos step by keys, and Apply writes the choices.
TEST_F(BeamEditDlgTest, SteelPage)
{
    TVTBeamEditDlg* dlg = open(4, 1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Model().Page(), bpSteel);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("ITEM 4: STEEL DESIGN PARAMETERS"));
    EXPECT_TRUE(dlg->SteelBeamButton()->isChecked());
    save(dlg, QStringLiteral("steelbeam-beam-editor-steel.png"));

    dlg->RestraintRadio(srcFull)->click();
    EXPECT_FALSE(dlg->SupportMemo(1)->isEnabled());
    EXPECT_EQ(dlg->SupportMemo(1)->toPlainText(), QStringLiteral("N/A"));
    EXPECT_EQ(dlg->RestPosEdit(1)->text(), QStringLiteral("N/A"));
    dlg->RestraintRadio(srcNone)->click();
    EXPECT_TRUE(dlg->SupportMemo(1)->isEnabled());
    EXPECT_TRUE(dlg->SupportMemo(1)->toPlainText().startsWith(QStringLiteral("E: ")));
    key(dlg->SupportMemo(1), Qt::Key_G, QStringLiteral("g"));
    key(dlg->SupportMemo(1), Qt::Key_Down);
    EXPECT_TRUE(dlg->SupportMemo(1)->toPlainText().startsWith(QStringLiteral("G: ")));
    // A minimum width above the maximum is refused by name, never raised to it (it was applied as
    // 150 to 150 without a word).
    const TBeamSteelData* d = beam(4)->SteelSide()->SteelData();
    const int maxBefore = d->MaxW;
    dlg->MinWBox()->setValue(150);
    dlg->MaxWBox()->setValue(100);
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
    prompts.shown.clear();
    dlg->ApplyButton()->click();
    test::SettleEvents();
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(
        prompts.shown.back().text,
        QStringLiteral("Invalid value entered. Maximum section width \"100\": less than the minimum width, "
                       "150 mm (allowed: 150 to 10000 mm)"));
    EXPECT_EQ(d->MaxW, maxBefore);
    EXPECT_NE(d->RestCond, srcNone) << "nothing of the page was applied";
    EXPECT_EQ(dlg->MaxWBox()->text(), QStringLiteral("100"));
    EXPECT_TRUE(dlg->focusWidget() == dlg->MaxWBox() || dlg->MaxWBox()->isAncestorOf(dlg->focusWidget()));
    dlg->MaxWBox()->setValue(400);
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(d->RestCond, srcNone);
    EXPECT_EQ(d->RSup[1], 7);
    EXPECT_EQ(d->MinW, 150);
    EXPECT_EQ(d->MaxW, 400);
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());

    // The section button: the picker's twin choice sets "2 Twin" and the button's caption.
    SetSectionPickerDriver([](TStlCheckDlg& p) {
        p.ClickSectionRow(0);
        p.X2Button()->click();
    });
    dlg->SectionButton()->click();
    EXPECT_EQ(dlg->MembersGroup()->checkedId(), 1);
    EXPECT_TRUE(dlg->SectionButton()->text().startsWith(QStringLiteral("2")));
    EXPECT_TRUE(dlg->CheckRadio()->isChecked());
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(beam(4)->SteelSide()->NoOfSecs(), 2);
}

// The main window's steel check on a steel beam: x2 sets two members and checks the section.
// "Restrained at ..." applied as the engineer left it: with no position it was turned into
// "Unrestrained" and the beam designed so without a word; a place at a support was dropped. Each is
// refused naming the field, the beam and the project file as they were, the field in focus.
TEST_F(BeamEditDlgTest, RestrainedAtIsAppliedAsTypedOrRefused)
{
    TVTBeamEditDlg* dlg = open(4, bpSteel);
    ASSERT_NE(dlg, nullptr);
    const TBeamSteelData* d = beam(4)->SteelSide()->SteelData();
    ASSERT_EQ(d->RestCond, srcFull);
    const QByteArray before = savedProjectBytes();
    struct Row {
        const char* what;
        const char* positions[5];
        const char* message; // "" when applied
        int focus;           // the position box refused
    };
    const Row rows[] = {
        {"no position",
         {"", "", "", "", ""},
         "Invalid value entered. Restraint positions \"\": none given: \"Restrained at ...\" needs at least "
         "one place between the supports, in m from R1 (or choose \"Unrestrained\")",
         1},
        {"a place at R2 of the 7 m span",
         {"3.5", "7", "", "", ""},
         "Invalid value entered. Restraint position 2 \"7\": at the support R2, not between the supports "
         "(allowed: more than 0 and less than 7 m, the span)",
         2},
        {"a place given twice",
         {"2", "", "2", "", ""},
         "Invalid value entered. Restraint position 3 \"2\": the same place as restraint position 1 (each "
         "place once)",
         3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        dlg->RestraintRadio(srcSome)->click();
        for (int i = 1; i <= 5; ++i) {
            dlg->RestPosEdit(i)->setText(QString::fromLatin1(r.positions[i - 1]));
            Q_EMIT dlg->RestPosEdit(i)->textEdited(dlg->RestPosEdit(i)->text());
        }
        prompts.shown.clear();
        dlg->ApplyButton()->click();
        test::SettleEvents();
        const Shown* m = lastDialog();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->text, QString::fromLatin1(r.message));
        EXPECT_EQ(d->RestCond, srcFull) << "the beam keeps its restraint";
        EXPECT_EQ(savedProjectBytes(), before) << "nothing reached the project";
        EXPECT_TRUE(dlg->RestraintRadio(srcSome)->isChecked()) << "the choice stays as made";
        EXPECT_EQ(dlg->focusWidget(), dlg->RestPosEdit(r.focus));
        EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
    }
    // One place between the supports is applied as typed.
    dlg->RestPosEdit(3)->clear();
    dlg->RestPosEdit(1)->setText(QStringLiteral("3.5"));
    dlg->RestPosEdit(2)->clear();
    Q_EMIT dlg->RestPosEdit(1)->textEdited(QStringLiteral("3.5"));
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(d->RestCond, srcSome);
    EXPECT_EQ(d->RestXP[1], QStringLiteral("3.5"));
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
}

// A load description is typed to its 25 characters: the hint line counts them as they are typed,
// and a key or a paste that would make it longer is refused whole, saying so; Apply and the report
// take the description as it shows (it was cut while typing without a word, and the report
// printed the cut text). A longer description the project file gave is shown whole in the cell.
TEST_F(BeamEditDlgTest, ALoadDescriptionShowsItsLimitAsItIsTyped)
{
    TVTBeamEditDlg* dlg = open(1, bpLoads);
    ASSERT_NE(dlg, nullptr);
    QTableWidget* grid = dlg->Grid();
    grid->setFocus();
    grid->setCurrentCell(0, 3);
    grid->editItem(grid->item(0, 3));
    test::SettleEvents();
    // The description cell's editor: the drop-down of the standard loads, typed in.
    auto* box = grid->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    QLineEdit* line = box->lineEdit();
    ASSERT_NE(line, nullptr);
    line->selectAll();
    type(line, QStringLiteral("Slab and finishes 4.5 x"));
    // The most its declared domain takes (kBeamLoadName: 25, a reaction brought forward's).
    EXPECT_EQ(dlg->LoadHint()->text(), QStringLiteral("Load description: 23 of 25 characters"));
    type(line, QStringLiteral(" 3.0"));
    EXPECT_EQ(line->text(), QStringLiteral("Slab and finishes 4.5 x 3"));
    EXPECT_TRUE(dlg->LoadHint()->text().startsWith(
        QStringLiteral("Load description: 25 of 25 characters - no more fit")))
        << qPrintable(dlg->LoadHint()->text());
    // A paste that does not fit is not taken at all, never cut to fit.
    line->setText(QStringLiteral("Slab"));
    line->end(false);
    line->insert(QStringLiteral(" and finishes 4.5 x 3.0 m"));
    EXPECT_EQ(line->text(), QStringLiteral("Slab"));
    EXPECT_TRUE(dlg->LoadHint()->text().contains(QStringLiteral("no more fit")));
    line->insert(QStringLiteral(" and finishes 4.5x3"));
    EXPECT_EQ(line->text(), QStringLiteral("Slab and finishes 4.5x3"));
    grid->setCurrentCell(0, 4);
    test::SettleEvents();
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(beam(1)->Loads().Load(0)->LdName(), QStringLiteral("Slab and finishes 4.5x3"));
    EXPECT_TRUE(
        beam(1)->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("Slab and finishes 4.5x3")));

    // A description of 31 characters from the project file: shown whole in the cell editor, and
    // still whole after a character typed at its end is taken back.
    const QString longName = QStringLiteral("Col: Stair core at level 2 R1 x");
    beam(1)->Loads().Load(0)->SetLdName(longName);
    dlg->close();
    test::SettleEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dlg = open(1, bpLoads);
    ASSERT_NE(dlg, nullptr);
    grid = dlg->Grid();
    grid->setFocus();
    grid->setCurrentCell(0, 3);
    grid->editItem(grid->item(0, 3));
    test::SettleEvents();
    box = grid->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    line = box->lineEdit();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), longName);
    line->end(false);
    type(line, QStringLiteral("y"));
    EXPECT_EQ(line->text(), longName) << "no longer than it came";
    key(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), longName.chopped(1));
}

TEST_F(BeamEditDlgTest, SteelCheckAction)
{
    TBeam* b = beam(5);
    ASSERT_NE(b, nullptr);
    TBeamSteelData* d = b->SteelSide()->SteelData();
    d->SSort = TStlOrder::soWeight;
    SetSectionPickerDriver([](TStlCheckDlg& p) { p.X1Button()->click(); });
    ASSERT_EQ(b->SteelSide()->NoOfSecs(), 1);
    EXPECT_FALSE(RunSteelCheck(*b)); // unchanged choice: nothing written
    EXPECT_EQ(d->SSort, TStlOrder::soWeight);
    SetSectionPickerDriver([](TStlCheckDlg& p) { p.X2Button()->click(); });
    EXPECT_TRUE(RunSteelCheck(*b));
    EXPECT_EQ(beam(5)->SteelSide()->NoOfSecs(), 2);
    EXPECT_EQ(beam(5)->SteelSide()->SteelData()->SSort, TStlOrder::soCheck);
}

// The notes drop-downs of the loads and steel pages with an empty library: disabled with their
// buttons.
TEST_F(BeamEditDlgTest, NotesControlsDisabledWithAnEmptyLibrary)
{
    FreeNotesList();
    TVTBeamEditDlg* dlg = open(1, 0);
    ASSERT_NE(dlg, nullptr);
    for (const char* name : {"acoLoadStdNotes", "acoStlStdNotes"}) {
        auto* combo = dlg->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(combo, nullptr) << name;
        EXPECT_EQ(combo->count(), 0) << name;
        EXPECT_FALSE(combo->isEnabled()) << name;
    }
    for (const char* name : {"sbLoadUseNote", "sbLoadAddNote", "sbStlUseNote", "sbStlAddNote"}) {
        auto* button = dlg->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
    }
}

// A library of two notes: both drop-downs list them with the first chosen; "Use" replaces the load
// notes (showing the Source tab), "Add" appends, and the edit reaches the model as a change.
TEST_F(BeamEditDlgTest, NotesFromTheLibrary)
{
    test::LibraryNotes library;
    TVTBeamEditDlg* dlg = open(1, 0);
    ASSERT_NE(dlg, nullptr);
    const QStringList titles{test::LibraryNotes::kFirstTitle, test::LibraryNotes::kSecondTitle};
    for (const char* name : {"acoLoadStdNotes", "acoStlStdNotes"}) {
        auto* combo = dlg->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(combo, nullptr) << name;
        EXPECT_TRUE(combo->isEnabled()) << name;
        ASSERT_EQ(combo->count(), 2) << name;
        EXPECT_EQ(QStringList({combo->itemText(0), combo->itemText(1)}), titles) << name;
        EXPECT_EQ(combo->currentIndex(), 0) << name;
    }
    auto* loadNotes = dlg->findChild<QComboBox*>(QStringLiteral("acoLoadStdNotes"));
    auto* use = dlg->findChild<QPushButton*>(QStringLiteral("sbLoadUseNote"));
    auto* add = dlg->findChild<QPushButton*>(QStringLiteral("sbLoadAddNote"));
    ASSERT_TRUE(use && add);
    EXPECT_TRUE(use->isEnabled());
    EXPECT_TRUE(add->isEnabled());

    dlg->NotesTabs()->setCurrentIndex(1);
    loadNotes->setCurrentIndex(1);
    use->click();
    test::SettleEvents();
    EXPECT_EQ(dlg->NotesTabs()->currentIndex(), 0);
    EXPECT_EQ(dlg->LoadNotes()->toPlainText().split(QLatin1Char('\n')), test::LibraryNotes::kSecondLines);
    EXPECT_EQ(dlg->Model().Loads().Notes, test::LibraryNotes::kSecondLines);
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
    loadNotes->setCurrentIndex(0);
    add->click();
    test::SettleEvents();
    EXPECT_EQ(dlg->Model().Loads().Notes, test::LibraryNotes::kSecondLines + test::LibraryNotes::kFirstLines);
    dlg->ApplyButton()->click();
    test::SettleEvents();
    const MsgResult applied = SendToMain(Msg::wmGetBeamLoadNotes, 1);
    ASSERT_NE(applied, 0);
    EXPECT_EQ(*ResultAsObject<QStringList>(applied),
              test::LibraryNotes::kSecondLines + test::LibraryNotes::kFirstLines);

    // The steel page's "Use" replaces the steel notes.
    auto* steelNotes = dlg->findChild<QComboBox*>(QStringLiteral("acoStlStdNotes"));
    steelNotes->setCurrentIndex(0);
    dlg->findChild<QPushButton*>(QStringLiteral("sbStlUseNote"))->click();
    auto* steelMemo = steelNotes->parentWidget()->findChild<QPlainTextEdit*>();
    ASSERT_NE(steelMemo, nullptr);
    EXPECT_EQ(steelMemo->toPlainText().split(QLatin1Char('\n')), test::LibraryNotes::kFirstLines);
}

// The notes Output tab: a script note runs with the beam's values and shows its Output lines
// (the beam's caption untouched before Apply); plain notes show line by line; a failing script
// shows "Script error" and the re-raised text.
TEST_F(BeamEditDlgTest, NotesOutputTabRunsScriptNotes)
{
    TVTBeamEditDlg* dlg = open(1, 0);
    ASSERT_NE(dlg, nullptr);
    const QString caption = beam(1)->ScriptCaption;
    dlg->LoadNotes()->setPlainText(QStringLiteral("begin\n  WindowTitle := 'Script caption';\n"
                                                  "  Output.Add('<e>Notes for ' + ProductCode);\n"
                                                  "  Output.Add(IntToStr(2 + 3) + ' loads');\nend."));
    dlg->NotesTabs()->setCurrentIndex(1);
    test::SettleEvents();
    EXPECT_EQ(dlg->NotesOutput()->TextLines(),
              (QStringList{QStringLiteral("<e>Notes for VT"), QStringLiteral("5 loads")}));
    EXPECT_EQ(beam(1)->ScriptCaption, caption);
    EXPECT_TRUE(prompts.shown.empty());

    dlg->NotesTabs()->setCurrentIndex(0);
    dlg->LoadNotes()->setPlainText(QStringLiteral("Loads from the slab schedule\nRev A"));
    dlg->NotesTabs()->setCurrentIndex(1);
    test::SettleEvents();
    EXPECT_EQ(dlg->NotesOutput()->TextLines(),
              (QStringList{QStringLiteral("Loads from the slab schedule"), QStringLiteral("Rev A")}));

    dlg->NotesTabs()->setCurrentIndex(0);
    dlg->LoadNotes()->setPlainText(QStringLiteral("// faulty\nbegin\n  Output.Add(Missing);\nend."));
    dlg->NotesTabs()->setCurrentIndex(1);
    test::SettleEvents();
    // One message in plain words, naming the place; the pane says the same.
    const QString why = QStringLiteral("Script stopped: unknown identifier 'Missing' at line 3, column 14");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Script error"));
    EXPECT_EQ(prompts.shown[0].text, why);
    EXPECT_EQ(dlg->NotesOutput()->TextLines(),
              QStringList{QStringLiteral("<e>") + why + QStringLiteral("<->")});
    save(dlg, QStringLiteral("beam-notes-output.png"));
}

// "Pascal script" chosen for notes the text alone would read as plain text (WriteLn calls only)
// stays chosen while the notes are edited, through Apply and on reopening; the Output tab and the
// beam's report show what the script writes, not its text.
TEST_F(BeamEditDlgTest, ChosenNotesFormatIsKept)
{
    TVTBeamEditDlg* dlg = open(1, 0);
    ASSERT_NE(dlg, nullptr);
    dlg->LoadNotes()->setPlainText(QStringLiteral("WriteLn('Checked by hand');"));
    ASSERT_EQ(dlg->NotesFormatBox()->currentIndex(), 0);
    dlg->NotesFormatBox()->setCurrentIndex(1);
    emit dlg->NotesFormatBox()->activated(1);
    dlg->LoadNotes()->appendPlainText(QStringLiteral("WriteLn('Rev A');"));
    EXPECT_EQ(dlg->NotesFormatBox()->currentIndex(), 1);
    dlg->NotesTabs()->setCurrentIndex(1);
    test::SettleEvents();
    EXPECT_EQ(dlg->NotesOutput()->TextLines(),
              (QStringList{QStringLiteral("Checked by hand"), QStringLiteral("Rev A")}));
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(beam(1)->Loads().NoteFormat(), nfPascal);
    EXPECT_EQ(dlg->NotesFormatBox()->currentIndex(), 1);
    const QString report = beam(1)->PrintLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("Checked by hand"))) << qPrintable(report);
    EXPECT_FALSE(report.contains(QStringLiteral("WriteLn"))) << qPrintable(report);
    dlg->close();
    test::SettleEvents();

    dlg = open(1, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->NotesFormatBox()->currentIndex(), 1);
    // Typing keeps the choice; choosing "Text" shows the notes as they stand.
    dlg->LoadNotes()->appendPlainText(QStringLiteral("WriteLn('Rev B');"));
    EXPECT_EQ(dlg->NotesFormatBox()->currentIndex(), 1);
    dlg->NotesFormatBox()->setCurrentIndex(0);
    emit dlg->NotesFormatBox()->activated(0);
    dlg->NotesTabs()->setCurrentIndex(1);
    test::SettleEvents();
    EXPECT_EQ(dlg->NotesOutput()->TextLines().first(), QStringLiteral("WriteLn('Checked by hand');"));
    for (const Shown& m : prompts.shown) // a flash ("Please wait") is not a message
        if (m.kind != Shown::Flash)
            ADD_FAILURE() << "unexpected message: " << qPrintable(m.title) << ": " << qPrintable(m.text);
}

// "Editor" opens the script editor on script notes with the caption "Item <id>"; OK hands the
// edited script back to the memo and marks the page changed.
TEST_F(BeamEditDlgTest, EditorButtonOpensTheScriptEditorForScriptNotes)
{
    TVTBeamEditDlg* dlg = open(1, 0);
    ASSERT_NE(dlg, nullptr);
    dlg->LoadNotes()->setPlainText(QStringLiteral("Output.Add('a');"));
    dlg->Model().SetChanged(bpLoads, false);
    // The format follows the text as it is typed: "Output.Add" makes it a script.
    ASSERT_EQ(dlg->NotesFormatBox()->currentIndex(), 1);
    QString title;
    int item = -1;
    QTimer::singleShot(0, [&title, &item] {
        TScriptEditor* ed = CurrentScriptEditor();
        ASSERT_NE(ed, nullptr);
        title = ed->windowTitle();
        item = ed->ItemId();
        // The variables page shows beam 1's analysis: 10 kN/m dead and 5 kN/m imposed over 6 m, so
        // TotLoadu = (1.4 x 10 + 1.6 x 5) x 6 = 132 kN, R1 = 15 x 6 / 2 = 45 kN and
        // MaxBMu = 22 x 6^2 / 8 = 99 kNm (hand calculation).
        const QStringList vars = ed->VariablesPane()->TextLines();
        ASSERT_GE(vars.size(), 8);
        EXPECT_TRUE(vars.at(4).startsWith(QStringLiteral("<!><e>Span<n> 6.000<!>")))
            << qPrintable(vars.at(4));
        EXPECT_TRUE(vars.at(5).startsWith(QStringLiteral("<!><e>TotLoadu<n> 132.00<!>")))
            << qPrintable(vars.at(5));
        EXPECT_TRUE(vars.at(6).contains(QStringLiteral("<!><e>R1<n> 45.00<!>"))) << qPrintable(vars.at(6));
        EXPECT_TRUE(vars.at(7).startsWith(QStringLiteral("<!><e>MaxBMu<n> 99.00<!>")))
            << qPrintable(vars.at(7));
        ed->Pages()->setCurrentIndex(TScriptEditor::pgVariables);
        ed->resize(900, 600);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ed->grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/script-editor-beam-variables.png")));
        ed->Memo()->moveCursor(QTextCursor::End);
        ed->Memo()->insertPlainText(QStringLiteral("\nOutput.Add('b');"));
        ed->OKButton()->click();
    });
    dlg->NotesEditorButton()->click();
    test::SettleEvents();
    EXPECT_EQ(title, QStringLiteral("Editing Item 1"));
    EXPECT_EQ(item, 1);
    EXPECT_EQ(dlg->Model().Loads().Notes,
              (QStringList{QStringLiteral("Output.Add('a');"), QStringLiteral("Output.Add('b');")}));
    EXPECT_EQ(dlg->LoadNotes()->toPlainText(), QStringLiteral("Output.Add('a');\nOutput.Add('b');"));
    EXPECT_EQ(dlg->NotesFormatBox()->currentIndex(), 1);
    EXPECT_TRUE(dlg->Model().Changed(bpLoads));
}

// "Pascal script" chosen for empty notes stays chosen through the script editor's OK for a script
// that stops on its budget ("while true do;", which nothing in its text marks as a script), through
// Apply, and the editor whose script stopped in the Output tab closes at the first Close (the
// error is shown once, already).
TEST_F(BeamEditDlgTest, ChosenScriptKindSurvivesAStoppedScriptAndCloseClosesAtOnce)
{
    TVTBeamEditDlg* dlg = open(1, 0);
    ASSERT_NE(dlg, nullptr);
    dlg->LoadNotes()->clear();
    dlg->NotesFormatBox()->setCurrentIndex(1);
    emit dlg->NotesFormatBox()->activated(1);
    bool stopped = false;
    QTimer::singleShot(0, [&stopped] {
        TScriptEditor* ed = CurrentScriptEditor();
        ASSERT_NE(ed, nullptr);
        ed->Memo()->insertPlainText(QStringLiteral("while true do;"));
        stopped = !ed->TestScript();
        ed->OKButton()->click();
    });
    dlg->NotesEditorButton()->click();
    test::SettleEvents();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(dlg->LoadNotes()->toPlainText(), QStringLiteral("while true do;"));
    EXPECT_EQ(dlg->NotesFormatBox()->currentIndex(), 1);
    EXPECT_EQ(dlg->Model().Loads().NoteFormat, nfPascal);
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(beam(1)->Loads().NoteFormat(), nfPascal);
    EXPECT_EQ(dlg->NotesFormatBox()->currentIndex(), 1);
    const std::size_t before = prompts.shown.size();
    dlg->NotesTabs()->setCurrentIndex(1);
    test::SettleEvents();
    ASSERT_EQ(prompts.shown.size(), before + 1);
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Script error"));
    QPointer<TVTBeamEditDlg> guard(dlg);
    dlg->close();
    test::SettleEvents();
    EXPECT_EQ(CurrentBeamEditor(), nullptr);
    EXPECT_EQ(prompts.shown.size(), before + 1) << "nothing more is asked or shown on closing";
    EXPECT_TRUE(!guard || !guard->isVisible());
}

// Edit from a beam's window opens the editor at the page of that window.
TEST(BeamEditPageForWindow, FollowsTheActiveWindow)
{
    const struct {
        int content;
        int page;
    } cases[] = {{vcWebHoles, bpOpenings}, {vcBeamSplice, bpSplices}, {vcSpliceDwg, bpSplices},
                 {vcLoads, bpLoads},       {vcStlBeam, bpLoads},      {vcUnknown, bpLoads}};
    for (const auto& c : cases)
        EXPECT_EQ(BeamEditPageForWindow(c.content), c.page) << c.content;
}

} // namespace
} // namespace vt
