// The section picker and the load bring-forward picker on the shipped sample project, driven
// without their modal loops: list orders shared between pickers, the offered section types, the
// member buttons, the returned names and counts; the sources of a brought-forward load, their
// short descriptions and the position keys. Each picker is also grabbed to a PNG in the build
// folder for inspection.

#include "../SampleEditFixture.h"

#include "core/MsgStringList.h"
#include "core/UserPrompts.h"
#include "loads/ui/BringForwardPicker.h"
#include "project/ui/SectionPicker.h"
#include "shell/ui/WindowHandlers.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

namespace vt
{
namespace
{

void grabTo(QWidget& w, const QString& name)
{
    w.show();
    QCoreApplication::processEvents();
    const QString path = QStringLiteral(VANTROSE_BINARY_DIR "/") + name;
    EXPECT_TRUE(w.grab().save(path)) << qPrintable(path);
}

QStringList captions(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}

class PickersTest : public test::SampleEditProject
{
protected:
    void SetUp() override
    {
        test::SampleEditProject::SetUp();
        SharedStlListOrder() = TStlOrder::soTable;
    }
    void TearDown() override
    {
        SetSectionPickerDriver({});
        SetBringForwardDriver({});
        test::SampleEditProject::TearDown();
    }
};

// Shared list order: table order at start; the order chosen in one picker opens the next.
TEST_F(PickersTest, ListOrderIsSharedFromPickerToPicker)
{
    QStringList tableOrder, depthOrder;
    SetSectionPickerDriver([&](TStlCheckDlg& dlg) {
        EXPECT_TRUE(dlg.TableButton()->isChecked());
        EXPECT_EQ(dlg.SelectedSectionName(), QStringLiteral("457 x 191 x 67 UB"));
        tableOrder = captions(dlg.SectionList());
        dlg.DepthButton()->click();
        // The selected section stays selected in the new order.
        EXPECT_EQ(dlg.SelectedSectionName(), QStringLiteral("457 x 191 x 67 UB"));
        depthOrder = captions(dlg.SectionList());
        dlg.CancelButton()->click();
    });
    QString name = QStringLiteral("457x191x67 UB");
    int count = 1;
    EXPECT_EQ(SelectSectionToCheck(name, count), mrCancel);
    EXPECT_EQ(name, QStringLiteral("457x191x67 UB"));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(SharedStlListOrder(), TStlOrder::soDepth);
    ASSERT_GT(tableOrder.size(), 10);
    EXPECT_EQ(QSet<QString>(tableOrder.begin(), tableOrder.end()),
              QSet<QString>(depthOrder.begin(), depthOrder.end()));
    EXPECT_NE(tableOrder, depthOrder);

    SetSectionPickerDriver([&](TStlCheckDlg& dlg) {
        EXPECT_TRUE(dlg.DepthButton()->isChecked());
        EXPECT_EQ(captions(dlg.SectionList()), depthOrder);
        // Weight then depth keeps the selection too.
        dlg.WeightButton()->click();
        EXPECT_EQ(dlg.SelectedSectionName(), QStringLiteral("457 x 191 x 67 UB"));
        dlg.X1Button()->click();
    });
    EXPECT_EQ(SelectSectionToCheck(name, count), mrOk);
    EXPECT_EQ(name, QStringLiteral("457 x 191 x 67 UB"));
    EXPECT_EQ(SharedStlListOrder(), TStlOrder::soWeight);
}

// A type setting of one letter is replaced by every type of the catalogue and saved; a section
// of a type not offered brings its type into the list.
TEST_F(PickersTest, OfferedTypesFollowTheSettingAndTheInitialSection)
{
    SetSettingStr(cfgSteelSecTypes, QStringLiteral("B"));
    const QString all = SteelCatalogue().Codes();
    SetSectionPickerDriver([&](TStlCheckDlg& dlg) {
        EXPECT_EQ(dlg.SecList(), all);
        EXPECT_EQ(dlg.TypeList()->count(), all.size());
        dlg.CancelButton()->click();
    });
    QString name;
    int count = 1;
    SelectSectionToCheck(name, count);
    EXPECT_EQ(GetSettingStr(cfgSteelSecTypes), all);

    // Only UB offered; a UC opens the picker on the UC list with UC added.
    SetSettingStr(cfgSteelSecTypes, QStringLiteral("BT"));
    const QChar uc = FindSection(QStringLiteral("203x203x46 UC"))->SecCode();
    SetSectionPickerDriver([&](TStlCheckDlg& dlg) {
        EXPECT_EQ(dlg.SecList(), QStringLiteral("BT") + uc);
        EXPECT_EQ(dlg.CurSel(), uc);
        EXPECT_EQ(dlg.TypeList()->currentRow(), 2);
        EXPECT_EQ(dlg.SelectedSectionName(), QStringLiteral("203 x 203 x 46 UC"));
        // "Show all" lists every type, "Show sel" the setting again.
        dlg.ShowButton()->click();
        EXPECT_EQ(dlg.SecList(), all);
        EXPECT_EQ(dlg.ShowButton()->text(), QStringLiteral("Show sel"));
        EXPECT_EQ(dlg.CurSel(), uc);
        dlg.ShowButton()->click();
        EXPECT_EQ(dlg.SecList(), QStringLiteral("BT"));
        EXPECT_EQ(dlg.CurSel(), QLatin1Char('B'));
        // Back on UC through Show all, the section chosen there is remembered.
        dlg.ShowButton()->click();
        dlg.ClickTypeRow(static_cast<int>(all.indexOf(uc)));
        EXPECT_EQ(dlg.SelectedSectionName(), QStringLiteral("203 x 203 x 46 UC"));
        dlg.X1Button()->click();
    });
    name = QStringLiteral("203x203x46 UC");
    EXPECT_EQ(SelectSectionToCheck(name, count), mrOk);
    EXPECT_EQ(name, QStringLiteral("203 x 203 x 46 UC"));
}

// Columns, connections and splices pass -1: OK and Cancel, no F, G, Y, Z, and a count of 1 back.
TEST_F(PickersTest, CountMinusOneShowsOkAndReturnsOne)
{
    SetSettingStr(cfgSteelSecTypes, QStringLiteral("BCFGYZ"));
    SetSectionPickerDriver([&](TStlCheckDlg& dlg) {
        EXPECT_TRUE(dlg.X1Button()->isHidden());
        EXPECT_TRUE(dlg.X2Button()->isHidden());
        EXPECT_TRUE(dlg.X3Button()->isHidden());
        EXPECT_FALSE(dlg.OkButton()->isHidden());
        EXPECT_TRUE(dlg.OkButton()->isEnabled());
        for (QChar c : {u'F', u'G', u'Y', u'Z'})
            EXPECT_FALSE(dlg.SecList().contains(c)) << c.toLatin1();
        EXPECT_TRUE(dlg.SecList().startsWith(QStringLiteral("BC")));
        dlg.OkButton()->click();
    });
    QString name = QStringLiteral("203x203x46 UC");
    int count = -1;
    EXPECT_EQ(SelectSectionToCheck(name, count), mrOk);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(name, QStringLiteral("203 x 203 x 46 UC"));
}

// "x2" returns two members and the section without its Advance marker; the notices follow the
// selected row.
TEST_F(PickersTest, MemberButtonsAndNotices)
{
    // The catalogue's lines as an Advance catalogue lists them.
    link.setHandler(Msg::wmGetSectionsByTable, [](MsgParam, MsgParam l) -> MsgResult {
        auto* list = ResultAsObject<MsgStringList>(l);
        list->Add(QStringLiteral("457 x 191 x 67 UKB #,189.9,453.4,10"));
        list->Add(QStringLiteral("!533 x 210 x 82 UKB,208.8,528.3,11"));
        list->Add(QStringLiteral("610 x 229 x 125 UKB,229.0,612.2,12"));
        return 0;
    });
    SetSectionPickerDriver([&](TStlCheckDlg& dlg) {
        EXPECT_FALSE(dlg.OkButton()->isVisibleTo(&dlg));
        EXPECT_EQ(dlg.SectionList()->topLevelItem(0)->text(3), QStringLiteral("10"));
        EXPECT_TRUE(dlg.SectionList()->isColumnHidden(3));
        dlg.ClickSectionRow(0);
        EXPECT_EQ(dlg.Notice()->text(), QStringLiteral("# Advance section - check availability"));
        dlg.ClickSectionRow(1);
        EXPECT_EQ(dlg.Notice()->text(), QStringLiteral("! Slender section"));
        dlg.ClickSectionRow(2);
        EXPECT_TRUE(dlg.Notice()->text().isEmpty());
        dlg.ClickSectionRow(0);
        grabTo(dlg, QStringLiteral("steelbeam-section-picker.png"));
        dlg.X2Button()->click();
    });
    QString name = QStringLiteral("nothing");
    int count = 1;
    EXPECT_EQ(SelectSectionToCheck(name, count), mrOk);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(name, QStringLiteral("457 x 191 x 67 UKB"));

    // A slender section comes back without its "!".
    SetSectionPickerDriver([&](TStlCheckDlg& dlg) {
        dlg.ClickSectionRow(1);
        dlg.X3Button()->click();
    });
    EXPECT_EQ(SelectSectionToCheck(name, count), mrOk);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(name, QStringLiteral("533 x 210 x 82 UKB"));
}

// The main window finds and closes an open picker; the picker's place and height are kept.
TEST_F(PickersTest, OpenPickerIsFoundClosedAndPlaced)
{
    SetSectionPickerDriver([&](TStlCheckDlg& dlg) {
        EXPECT_EQ(Editors().Find(EditorKind::SteelCheck), &dlg);
        dlg.show();
        dlg.resize(dlg.width(), 480);
        QCoreApplication::processEvents();
        Editors().Close(EditorKind::SteelCheck);
    });
    QString name = QStringLiteral("457x191x67 UB");
    int count = 1;
    EXPECT_EQ(SelectSectionToCheck(name, count), mrCancel);
    EXPECT_EQ(Editors().Find(EditorKind::SteelCheck), nullptr);
    EXPECT_EQ(SettingInt(cfgStlChkHeight), 480);
}

// ---- load bring-forward picker ----

struct DescCase {
    const char* row;
    int react;
    const char* desc;
    const char* source;
};

// A description taken from another item holds the item's location whole, or ends its cut part
// with the sign "\u2026" (at a word's end): never cut inside the location without a word.
TEST(BringForwardDescTest, ShortDescriptions)
{
    const DescCase cases[] = {
        {"  1: Beam: Grid A; first floor [6.0 m.]", 2, "Beam: Grid A; first\u2026: R2",
         "cut at the last blank, marked: 24 characters in all"},
        {"  7: Beam: Roof beam over stair well at level 3 [7.5 m.] 457x191x67 UB", 2,
         "Bm: Roof beam over\u2026: R2", "over 20 characters: Beam becomes Bm, marked"},
        {"  4: Beam: Grid D first floor [7.0 m.] 457x191x67 UB", 1, "Beam: Grid D first\u2026: R1",
         "the location runs past 24 characters: marked where cut"},
        {"  5: Beam: B1x2345678901234567890 [7.0 m.]", 1, "Bm: B1x234567890123\u2026: R1",
         "one long word: cut inside it, marked"},
        {"  3: Beam: Trimmer [4.0 m.]", 1, "Beam: Trimmer : R1", "short text, whole"},
        {"  7: Column: Grid A1 [3.5 m.]", 2, "Column: Grid A1 ", "column: no reaction suffix, whole"},
        {"  8: Column: Stair core at level 3 between grids", 1, "Col: Stair core at level\u2026",
         "long column: Column becomes Col, marked"},
        {"  9: post/stud: wall at grid 4 [2.4 m.]", 1, "Post/stud: wall at grid\u2026",
         "post: capital first letter; cut at 24 characters, marked"},
        {"  9: post/stud: wall A [2.4 m.]", 1, "Post/stud: wall A ", "short post, whole"},
        {"  11: Job specific text", 1, "", "not a load source"},
    };
    for (const DescCase& c : cases) {
        const QString desc = BringForwardDesc(QString::fromLatin1(c.row), c.react);
        EXPECT_EQ(desc, QString::fromUtf8(c.desc)) << c.source;
        EXPECT_LE(desc.size(), 25) << c.source;
    }
}

TEST(BringForwardDescTest, PositionKeysAndArrows)
{
    bool handled = false;
    EXPECT_EQ(StepPositionByKey(QStringLiteral("2.5"), Qt::Key_PageUp, &handled), QStringLiteral("3.50"));
    EXPECT_TRUE(handled);
    EXPECT_EQ(StepPositionByKey(QStringLiteral("2.5"), Qt::Key_PageDown, &handled), QStringLiteral("1.50"));
    EXPECT_EQ(StepPositionByKey(QStringLiteral("2.5"), Qt::Key_Up, &handled), QStringLiteral("2.60"));
    EXPECT_EQ(StepPositionByKey(QStringLiteral("2.5"), Qt::Key_Down, &handled), QStringLiteral("2.40"));
    EXPECT_EQ(StepPositionByKey(QStringLiteral("2.5"), Qt::Key_A, &handled), QStringLiteral("2.5"));
    EXPECT_FALSE(handled);
    EXPECT_EQ(StepPositionByArrow(QStringLiteral("2.5"), true), QStringLiteral("2.6"));
    EXPECT_EQ(StepPositionByArrow(QStringLiteral("2.5"), false), QStringLiteral("2.4"));
}

// Sources before item 4 of the sample: its three loads-only beams.
TEST_F(PickersTest, BringForwardFromABeam)
{
    SetBringForwardDriver([&](TBFBeamDialog& dlg) {
        ASSERT_EQ(dlg.List()->count(), 3);
        EXPECT_EQ(dlg.List()->currentRow(), 0);
        EXPECT_FALSE(dlg.PositionBox()->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg.UpButton()->isVisibleTo(&dlg));
        dlg.ClickRow(1);
        EXPECT_TRUE(dlg.ReactionGroup()->isEnabled());
        dlg.R2Button()->setChecked(true);
        grabTo(dlg, QStringLiteral("steelbeam-bring-forward-picker.png"));
        dlg.OkButton()->click();
    });
    int itemId = -1, react = -1;
    QString desc = QStringLiteral("old"), position = QStringLiteral("N/A");
    BringForwardLoad(4, itemId, react, desc, position);
    EXPECT_EQ(itemId, 2);
    EXPECT_EQ(react, 2);
    EXPECT_EQ(desc, BringForwardDesc(items.ItemId(2)->PrjMgrLine(), 2));
    EXPECT_TRUE(desc.endsWith(QStringLiteral(": R2")));
    EXPECT_EQ(position, QStringLiteral("N/A"));
}

// A column disables the reaction choice and answers reaction 1; the position box steps by keys.
TEST_F(PickersTest, BringForwardFromAColumnWithPosition)
{
    SetBringForwardDriver([&](TBFBeamDialog& dlg) {
        ASSERT_EQ(dlg.List()->count(), 7); // six beams and the column before item 8
        dlg.R2Button()->setChecked(true);
        dlg.ClickRow(6);
        EXPECT_FALSE(dlg.ReactionGroup()->isEnabled());
        EXPECT_TRUE(dlg.R1Button()->isChecked());
        EXPECT_TRUE(dlg.PositionBox()->isVisibleTo(&dlg));
        EXPECT_EQ(dlg.PositionBox()->text(), QStringLiteral("0.00"));
        dlg.PositionBox()->setText(QStringLiteral("2.5"));
        dlg.UpButton()->click();
        EXPECT_EQ(dlg.PositionBox()->text(), QStringLiteral("2.6"));
        dlg.OkButton()->click();
    });
    int itemId = -1, react = -1;
    QString desc, position = QStringLiteral("0");
    BringForwardLoad(8, itemId, react, desc, position);
    EXPECT_EQ(itemId, 7);
    EXPECT_EQ(react, 1);
    EXPECT_FALSE(desc.contains(QStringLiteral(": R")));
    EXPECT_EQ(position, QStringLiteral("2.6"));
}

// OK on an empty list and Cancel answer item 0 and reaction 0 and leave the texts.
TEST_F(PickersTest, BringForwardWithNothingChosen)
{
    for (bool ok : {true, false}) {
        SetBringForwardDriver([&](TBFBeamDialog& dlg) {
            if (ok) {
                EXPECT_EQ(dlg.List()->count(), 0);
            }
            (ok ? dlg.OkButton() : dlg.CancelButton())->click();
        });
        int itemId = -1, react = -1;
        QString desc = QStringLiteral("kept"), position = QStringLiteral("1.5");
        BringForwardLoad(ok ? 1 : 4, itemId, react, desc, position);
        EXPECT_EQ(itemId, 0);
        EXPECT_EQ(react, 0);
        EXPECT_EQ(desc, QStringLiteral("kept"));
        EXPECT_EQ(position, QStringLiteral("1.5"));
    }
}

} // namespace
} // namespace vt
