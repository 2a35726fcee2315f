// The library dialog and an embedded-document page window offscreen: the dialog's behaviour, the
// load names written back, and both drawn to PNGs under the build folder
// (screenshots/library-dialog.png, screenshots/ole-page.png) so that they can be looked at.
#include "notes/ui/NoteEditDlg.h"
#include "pages/ui/OleItemForm.h"

#include "core/Config.h"
#include "core/Folders.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourTabBar.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SavedSettings.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

QString ShotDir()
{
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir;
}

class NotesUi : public test::SavedSettingsTest
{
protected:
    void SetUp() override
    {
        test::SavedSettingsTest::SetUp();
        saved_ = Config();
        Config().stdNotesFile = tmp_.filePath("StdNotes.qxvt");
        GetNotesList().Clear();
        SetLibraryNote(-1, "Roof loads", TNoteText({"Imposed 0.75 kN/m2 on plan to BS 6399-3"}));
        SetLibraryNote(-1, "Floor loads", TNoteText({"Offices 2.5 kN/m2 plus partitions 1.0 kN/m2"}));
        SetLibraryNote(-1, "Wind", TNoteText({"Basic wind speed 22 m/s"}));
        SaveNotesLibrary();
    }
    void TearDown() override
    {
        FreeNotesList();
        Config() = saved_;
        test::SavedSettingsTest::TearDown();
    }
    QTemporaryDir tmp_;
    test::RecordingPrompts prompts_;
    ConfigValues saved_;
};

TEST_F(NotesUi, LibraryDialogEditsNotesAndLoadNames)
{
    SetSettingStr(cfgLoadDescBase, "Roof dead|U|L|1.2");
    TNoteEditDlg dlg;
    dlg.SetLoadNameRows(ReadLoadNames());
    dlg.show();
    ASSERT_EQ(dlg.NoteList()->count(), 3);
    EXPECT_EQ(dlg.NoteList()->currentRow(), 0); // the first note the first time
    EXPECT_EQ(dlg.TitleEdit()->text(), "Roof loads");
    EXPECT_FALSE(dlg.Button("Save changes")->isEnabled());
    EXPECT_FALSE(dlg.Button("Move Up")->isEnabled());
    EXPECT_TRUE(dlg.Button("Move Down")->isEnabled());

    // Tidy rules on the grid: "point" in the type column, "q5" in the duration column.
    dlg.Grid()->item(2, 1)->setText("Snow");
    dlg.Grid()->item(2, 2)->setText("point");
    dlg.Grid()->item(2, 3)->setText("q5");
    EXPECT_EQ(dlg.Grid()->item(2, 2)->text(), "P");
    EXPECT_EQ(dlg.Grid()->item(2, 3)->text(), "Q5");
    // What the cell does not hold is said: "oint" of "point" is not taken; a letter only put in
    // upper case ("q5") is not a refusal.
    const auto flashes = [this](const QString& part) {
        return std::count_if(prompts_.shown.begin(), prompts_.shown.end(), [&](const auto& s) {
            return s.kind == test::RecordingPrompts::Shown::Flash && s.text.contains(part);
        });
    };
    EXPECT_EQ(flashes("the type is one letter"), 1);
    EXPECT_EQ(flashes("the duration is"), 0);
    dlg.Grid()->item(4, 2)->setText("x");
    EXPECT_EQ(dlg.Grid()->item(4, 2)->text(), "");
    EXPECT_EQ(flashes("\"x\" - the type is one letter"), 1);

    // Dragging row 3's number to the top moves its four columns there; the rows between shift down
    // and the row numbers stay in order.
    dlg.Grid()->verticalHeader()->moveSection(2, 0);
    EXPECT_EQ(dlg.Grid()->item(0, 1)->text(), "Snow");
    EXPECT_EQ(dlg.Grid()->item(0, 3)->text(), "Q5");
    EXPECT_EQ(dlg.Grid()->item(1, 1)->text(), "Roof dead");
    EXPECT_EQ(dlg.Grid()->item(2, 1)->text(), "");
    EXPECT_EQ(dlg.Grid()->verticalHeader()->visualIndex(2), 2);
    // Downwards: the first row to the third, the two below it shift up; then back to the second.
    dlg.MoveLoadNameRow(0, 2);
    EXPECT_EQ(dlg.Grid()->item(0, 1)->text(), "Roof dead");
    EXPECT_EQ(dlg.Grid()->item(1, 1)->text(), "");
    EXPECT_EQ(dlg.Grid()->item(2, 1)->text(), "Snow");
    dlg.MoveLoadNameRow(2, 1);
    EXPECT_EQ(dlg.Grid()->item(1, 1)->text(), "Snow");
    EXPECT_EQ(dlg.Grid()->item(2, 1)->text(), "");

    // Edit a note and add another.
    dlg.SelectNote(1);
    dlg.Memo()->setPlainText("Offices  3.0 kN/m2\nplus partitions");
    EXPECT_TRUE(dlg.Button("Save changes")->isEnabled());
    dlg.Button("Save changes")->click();
    QStringList lines;
    GetLibraryNote(1, lines);
    EXPECT_EQ(lines, (QStringList{"Offices  3.0 kN/m2", "plus partitions"})); // kept as written
    dlg.TitleEdit()->setText("Steel grade");
    dlg.Memo()->setPlainText("S355 throughout");
    dlg.Button("Add as new note")->click();
    EXPECT_EQ(GetNotesList().Count(), 4);
    EXPECT_EQ(dlg.NoteList()->currentRow(), 3);
    dlg.Button("Move Up")->click();
    EXPECT_EQ(GetNotesList().Title(2), "Steel grade");
    EXPECT_EQ(dlg.NoteList()->currentRow(), 2);

    dlg.Tabs()->setCurrentIndex(1);
    dlg.resize(640, 560);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.grab().save(ShotDir() + "/library-dialog.png"));
    dlg.Tabs()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.grab().save(ShotDir() + "/library-load-names.png"));

    WriteLoadNames(dlg.LoadNameRows());
    EXPECT_EQ(GetSettingStr(4228), "Roof dead|U|L|1.2");
    EXPECT_EQ(GetSettingStr(4229), "Snow|P|Q5");
    dlg.close();
}

TEST(OLEPageWindow, PictureAndDocumentPagesDraw)
{
    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    RegisterEmbeddedDocKinds(registry);
    TItemList items(registry);
    QMdiArea area;
    area.resize(900, 420);
    OLEPagePort port(&area);
    SetOLEWindowPort(&port);

    auto* pic = dynamic_cast<TOLEItem*>(items.CreateOLEItem());
    ASSERT_NE(pic, nullptr);
    QImage img(300, 160, QImage::Format_RGB32);
    img.fill(QColor(200, 220, 255));
    for (int x = 20; x < 280; ++x)
        for (int y = 70; y < 90; ++y)
            img.setPixel(x, y, qRgb(40, 40, 120)); // a beam in elevation
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    pic->EmbedBytes("Beam elevation.png", png);
    pic->SetDispSzMode(smScale);
    port.show(*pic, true);
    auto* doc = dynamic_cast<TOLEItem*>(items.CreateOLEItem());
    doc->EmbedBytes("Load schedule.xlsx", "PK\x03\x04");
    port.show(*doc, true);
    area.show();
    TOleItemForm* f1 = port.find(*pic);
    TOleItemForm* f2 = port.find(*doc);
    ASSERT_TRUE(f1 && f2);
    f1->setGeometry(0, 0, 440, 400);
    f2->setGeometry(450, 0, 440, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f1->windowTitle().startsWith("ITEM 1: OLE object: "));
    EXPECT_TRUE(f1->Entry("Open")->isEnabled());
    EXPECT_TRUE(f1->Entry("Scale")->isChecked());

    // The page's Object menu holds the object commands, enabled while the page holds an object
    // (Paste and Paste Special while the clipboard holds something to paste); the object's verb
    // closes the menu; Insert Object is the pop-up's.
    QApplication::clipboard()->setImage(img);
    f1->UpdateMenu();
    const QList<QAction*> menu = f1->ObjectMenu()->actions();
    const auto entry = [&](const QString& caption) -> QAction* {
        for (QAction* a : menu)
            if (a->text() == caption)
                return a;
        return nullptr;
    };
    for (const char* caption :
         {"Copy", "Paste", "Paste Special...", "Object Properties", "Replace Contents...", "Open"}) {
        QAction* a = entry(QString::fromLatin1(caption));
        ASSERT_NE(a, nullptr) << caption;
        EXPECT_TRUE(a->isEnabled() && a->isVisible()) << caption;
    }
    EXPECT_EQ(menu.constLast(), entry("Open"));
    EXPECT_TRUE(menu.at(menu.size() - 2)->isSeparator());
    EXPECT_EQ(entry("Insert Object"), nullptr);
    bool insertOnPopup = false;
    for (QAction* a : f1->LocalMenu()->actions())
        insertOnPopup = insertOnPopup || a->text() == QStringLiteral("Insert Object");
    EXPECT_TRUE(insertOnPopup);
    EXPECT_TRUE(area.grab().save(ShotDir() + "/ole-page.png"));

    // A cancelled delete changes nothing.
    prompts.answers.push_back(mrCancel);
    doc->SetObjDesc("Typed by the user");
    f2->DeleteObject();
    EXPECT_TRUE(doc->HasObject());
    EXPECT_EQ(doc->GetObjDesc(), "Typed by the user");
    items.ZapItems();
    SetOLEWindowPort(nullptr);
}

} // namespace
