// The "Add item(s) from another project" form on the offscreen platform: the file is chosen
// through the scripted prompts, a text file is refused by its first byte, and two ticked beams of
// the shipped sample are added at the end of the project.

#include "project/ui/ImportForm.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/HintList.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class ImportFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Settings() = SettingsStore{};
        SetSettingStr(cfgPrjExtensions, QStringLiteral("VT7;.vtx"));
        SetSettingStr(cfgPrjDir, dir.path());
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        RegisterBeamKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        MainLink::setCurrent(nullptr);
    }

    QStringList texts(QListWidget* l) const
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }

    QTemporaryDir dir;
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items{registry};
};

TEST_F(ImportFormTest, CaptionsAndStartState)
{
    TImportForm form(items);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Add item(s) from another project"));
    EXPECT_EQ(texts(form.ListBox1()), QStringList{QStringLiteral("Press button below to select file")});
    EXPECT_EQ(form.lNowSelect()->text(), QStringLiteral("<-  Now select the required items from this list"));
    EXPECT_EQ(form.lNowSelect()->toolTip(), QStringLiteral("Choose file first"));
    EXPECT_EQ(form.btOpen()->text(), QStringLiteral("Choose project file to import from"));
    EXPECT_EQ(form.btOpen()->toolTip(), QStringLiteral("Choose file to import from"));
    EXPECT_EQ(form.btAdd()->text(), QStringLiteral("Add selected items to current project"));
    EXPECT_EQ(form.btAdd()->toolTip(), QStringLiteral("Select file first"));
    EXPECT_FALSE(form.btAdd()->isEnabled());
    EXPECT_EQ(form.btHelp()->text(), QStringLiteral("Help"));
    EXPECT_EQ(form.btClose()->text(), QStringLiteral("Close"));
    EXPECT_GE(form.lNowSelect()->font().pointSize(), 8);
    EXPECT_GE(form.btAdd()->font().pointSize(), 6);

    int help = 0;
    QObject::connect(&form, &TImportForm::helpRequested, [&help](int c) { help = c; });
    form.btHelp()->click();
    EXPECT_EQ(help, kImportFormHelpContext);
    // Cancelling the open dialog leaves everything as it was.
    form.btOpen()->click();
    ASSERT_EQ(prompts.fileDialogs.size(), 1u);
    const FileDialogArgs& a = prompts.fileDialogs[0];
    EXPECT_EQ(a.title, QStringLiteral("Select file to copy items from"));
    EXPECT_EQ(a.defaultFolder, dir.path());
    EXPECT_EQ(a.defaultExtension, QStringLiteral("vt7"));
    EXPECT_EQ(a.filter, QStringLiteral(
                            "Project files (*.vt7;*.vtx;*.qxw;*.prj),*.vt7;*.vtx;*.qxw;*.prj,All files,*.*"));
    EXPECT_EQ(form.AdvListBox1()->count(), 0);
}

TEST_F(ImportFormTest, TextFileIsRefusedWithItsFirstByte)
{
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Item 1=Loads only beam: not a project\r\n");
    }
    TImportForm form(items);
    form.show();
    prompts.files.push_back(path);
    form.btOpen()->click();
    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Task), 1);
    const auto& box = prompts.shown.back();
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.text, QStringLiteral("Vantrose 7 cannot import items from this file"));
    EXPECT_EQ(box.footer, QStringLiteral("Error code 73")); // "I"
    EXPECT_EQ(form.AdvListBox1()->count(), 0);
    EXPECT_TRUE(form.ImportFileName().isEmpty());
    EXPECT_FALSE(form.btAdd()->isEnabled());
}

TEST_F(ImportFormTest, TwoSampleBeamsTickedAndAdded)
{
    const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"), copy));
    auto* existing = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    ASSERT_NE(existing, nullptr);
    existing->Loads().SetSpan(8);

    TImportForm form(items);
    form.show();
    prompts.files.push_back(copy);
    form.btOpen()->click();
    EXPECT_EQ(form.ImportFileName(), copy);
    EXPECT_EQ(form.windowTitle(), copy);
    EXPECT_TRUE(form.btOpen()->isHidden());
    EXPECT_EQ(form.lNowSelect()->toolTip(), QStringLiteral("Click on checkbox[es] to select"));
    const QStringList info = texts(form.ListBox1());
    ASSERT_FALSE(info.isEmpty());
    EXPECT_EQ(info[0], QStringLiteral("File: ") + copy);
    EXPECT_EQ(info.filter(QStringLiteral("Project started: 13 Dec 2026")).size(), 1);
    EXPECT_TRUE(info.contains(QStringLiteral("Job: Warehouse extension")) ||
                info.contains(QStringLiteral(": Warehouse extension")));
    EXPECT_EQ(
        texts(form.AdvListBox1()),
        (QStringList{QStringLiteral(" 1: Loads only beam: Grid A  first floor"),
                     QStringLiteral(" 2: Loads only beam: Grid B balcony"),
                     QStringLiteral(" 3: Loads only beam: Trimmer"),
                     QStringLiteral(" 4: Beam: Grid D first floor"), QStringLiteral(" 5: Beam: Grid E roof"),
                     QStringLiteral(" 6: Beam: Grid F twin"), QStringLiteral(" 7: A column: Grid A1"),
                     QStringLiteral(" 8: Web cleat connection: Grid D1"),
                     QStringLiteral(" 9: Fin plate connection: Grid E1"),
                     QStringLiteral(" 10: End plate connection: Grid D2  beam G"),
                     QStringLiteral(" 11: Job specific text"), QStringLiteral(" 12: Job specific text"),
                     QStringLiteral(" 13: G. End plate splice"), QStringLiteral(" 14: H. Flange plate splice"),
                     QStringLiteral(" 15: Beam: Grid G spliced")}));
    EXPECT_FALSE(form.btAdd()->isEnabled());

    QListWidget* l = form.AdvListBox1();
    l->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(form.btAdd()->isEnabled());
    EXPECT_EQ(form.btAdd()->toolTip(), QStringLiteral("Press to add items"));
    l->item(1)->setCheckState(Qt::Checked);
    l->item(1)->setCheckState(Qt::Unchecked);
    l->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(l->item(0)->isSelected());
    EXPECT_FALSE(l->item(1)->isSelected());
    EXPECT_TRUE(l->item(2)->isSelected());

    form.btAdd()->click();
    ASSERT_EQ(items.ItemCount(), 3);
    EXPECT_EQ(items.GetItem(1)->Id(), 2);
    EXPECT_EQ(items.GetItem(2)->Id(), 3);
    auto* trimmer = dynamic_cast<TBeam*>(items.GetItem(2));
    ASSERT_NE(trimmer, nullptr);
    EXPECT_EQ(trimmer->Loads().Load(0)->Ld1XP(), QStringLiteral("#2R2D"));
    // Unticked and unselected; nothing more to add until something is ticked again.
    for (int i = 0; i < l->count(); ++i) {
        EXPECT_EQ(l->item(i)->checkState(), Qt::Unchecked) << i;
        EXPECT_FALSE(l->item(i)->isSelected()) << i;
    }
    EXPECT_FALSE(form.btAdd()->isEnabled());
    l->item(0)->setCheckState(Qt::Checked);
    l->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(form.btAdd()->toolTip(), QStringLiteral("Select one or more items first"));
}

} // namespace
