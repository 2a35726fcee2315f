// The "Print Project" list of the shipped sample in the main window, on the offscreen platform: its
// Add/remove items entries open the print choices, a choice made there changes the list, the
// project and the saved file; and the drawing colours chosen in the colour dialog redraw the open
// connection drawing at once, in greys after "Mono defaults".

#include "columns/ColumnData.h"
#include "columns/ui/ColumnViewers.h"
#include "connections/ui/ConnDwgForm.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/ConnColours.h"
#include "core/DrawPrims.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ConnColourDlg.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "pages/ui/OleItemForm.h"
#include "pages/ui/TextPageWindows.h"
#include "printing/ProjectPrint.h"
#include "printing/ui/PrintChoicesDlg.h"
#include "project/ItemList.h"
#include "project/ui/ChildWindowsView.h"
#include "project/ui/Viewer.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/BeamSplice.h"
#include "steelbeam/ui/SteelViewers.h"

#include "ProgramWindows.h"
#include "SectionsMainWin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vt;

namespace
{

// Acts on the modal dialog of that class once it is shown; closes whatever is modal otherwise.
template <class Dialog> void WhenShown(std::function<void(Dialog*)> act)
{
    QTimer::singleShot(50, [act] {
        auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            ADD_FAILURE() << "the dialog was not shown";
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        act(dlg);
    });
}

class PrintProjectWindow : public test::ProgramWindows
{
protected:
    PrintProjectWindow()
    {
        saved = Settings();
        freshSettings(ScreenSize{1400, 1000});
        UseDrawingColourSettings(); // as the program starts
        SetSettingInt(cfgTileCount, 12);
        openProgram(ItemWindows::All, QSize(1400, 1000));
    }
    ~PrintProjectWindow() override
    {
        closeProgram();
        SetDrawingColourSource(nullptr);
        Settings() = saved;
        SetBeamSpliceFactory({});
    }
    TBeam* beam(int id) const { return dynamic_cast<TBeam*>(GetItemList().ItemId(id)); }
    TViewer* printList() const { return qobject_cast<TViewer*>(win->Children().FindItemWindow(17)); }

    static QAction* entry(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    SettingsStore saved;
    test::FakeClock clock;
    test::RecordingPrompts prompts;
};

// Beam 11's web openings, marked through the list's Add/remove items (menu and pop-up entries):
// the list shows the new sheet and count, the project is changed, Print Project prints the
// openings sheet, and the saved file keeps the choice.
TEST_F(PrintProjectWindow, AddRemoveItemsMarksTheOpeningsSheet)
{
    ASSERT_TRUE(ok);
    ASSERT_NE(beam(11), nullptr);
    beam(11)->PrtPrjOps = 4;
    GetItemList().ShowPrtPrjList();
    settle();
    TViewer* list = printList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Content, vcPrtPrj);
    QAction* menuEntry = entry(list->ItemMenu(), QStringLiteral("Add/remov&e items"));
    QAction* popupEntry = entry(list->PopupMenu(), QStringLiteral("Add/remove items"));
    ASSERT_NE(menuEntry, nullptr);
    ASSERT_NE(popupEntry, nullptr);
    EXPECT_EQ(menuEntry->shortcut().toString(), QStringLiteral("Alt+E"));
    const QString openings = QStringLiteral("    <e>") + beam(11)->PrintDesc(16);
    EXPECT_FALSE(list->Lines().contains(openings));
    const QString countBefore = list->Lines().first();

    // Cancel changes nothing.
    SendToMain(Msg::wmProjectSaved); // as after a save: not changed
    WhenShown<TPrintChoicesDlg>([](TPrintChoicesDlg* d) {
        ASSERT_NE(d->OptionBox(11, 16), nullptr);
        d->OptionBox(11, 16)->setChecked(true);
        d->reject();
    });
    popupEntry->trigger();
    settle();
    EXPECT_EQ(beam(11)->PrtPrjOps, 4);
    EXPECT_FALSE(win->Modified());

    bool shown = false;
    WhenShown<TPrintChoicesDlg>([&shown](TPrintChoicesDlg* d) {
        shown = true;
        QCheckBox* box = d->OptionBox(11, 16);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    });
    menuEntry->trigger();
    settle();
    ASSERT_TRUE(shown);
    EXPECT_EQ(beam(11)->PrtPrjOps, 4 | 16);
    EXPECT_TRUE(win->Modified()) << "the project is changed";
    list = printList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Lines().contains(openings)) << "the list shows the openings sheet";
    EXPECT_NE(list->Lines().first(), countBefore) << "and counts it";
    bool printsOpenings = false;
    for (const PrintSheet& s : ProjectPrintSheets(GetItemList()))
        printsOpenings = printsOpenings || (s.itemId == 11 && s.option == 16);
    EXPECT_TRUE(printsOpenings);

    // Saved: beam 11's block keeps the choice.
    const QString saved = dir.filePath(QStringLiteral("Saved.vt7"));
    ASSERT_TRUE(GetItemList().SaveFile(saved));
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    const qsizetype block = text.indexOf("Item 11=");
    ASSERT_GT(block, 0);
    EXPECT_EQ(text.indexOf("lp [print ops]=20", block), text.indexOf("lp [print ops]=", block));
}

// "Mono defaults" in the drawing colour dialog: the open connection drawing is drawn again at once,
// in greys.
TEST_F(PrintProjectWindow, MonoColoursRedrawTheOpenConnectionDrawing)
{
    ASSERT_TRUE(ok);
    GetItemList().ItemId(8)->Disp(true);
    settle();
    SendToMain(Msg::wmDrawActiveConn);
    settle();
    TConnDwgForm* dwg = nullptr;
    for (QMdiSubWindow* w : win->MdiArea()->subWindowList())
        if (auto* c = qobject_cast<TConnDwgForm*>(w))
            dwg = c;
    ASSERT_NE(dwg, nullptr);
    dwg->showNormal();
    dwg->resize(900, 640);
    settle();
    QWidget* client = dwg->widget();
    ASSERT_NE(client, nullptr);
    const auto coloured = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                n += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 24;
            }
        return n;
    };
    ASSERT_GT(coloured(client->grab().toImage()), 1000) << "in colour to begin with";

    // Repaints of the drawing after the dialog closes.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    client->installEventFilter(&counter);
    WhenShown<ui::TConnColorDialog>([&counter](ui::TConnColorDialog* d) {
        d->monoDefaultsButton()->click();
        counter.paints = 0;
        d->okButton()->click();
    });
    win->Actions().Action(QStringLiteral("acConfigConnDwgOps"))->trigger();
    settle();
    EXPECT_GT(counter.paints, 0) << "the open drawing is drawn again";
    client->removeEventFilter(&counter);
    EXPECT_EQ(ConnColoursFromSettings(), ConnMonoColours());
    EXPECT_EQ(coloured(client->grab().toImage()), 0) << "in greys";
}

} // namespace
