#include "ProgramWindows.h"

#include "columns/ColumnData.h"
#include "columns/ui/ColumnViewers.h"
#include "connections/BaseConnect.h"
#include "connections/ui/ConnViewerPort.h"
#include "core/MainFlags.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "pages/OLEItem.h"
#include "pages/TextPage.h"
#include "pages/ui/OleItemForm.h"
#include "pages/ui/TextPageWindows.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "shell/ProgramKinds.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/BeamViewerPort.h"
#include "shell/ui/ChildWindows.h"
#include "splices/ui/SpliceViewers.h"
#include "steelbeam/ui/SteelViewers.h"

#include "SectionsMainWin.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPushButton>

namespace vt::test
{

ModalCanceller::ModalCanceller(Print print)
{
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this, print] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        ++seen;
        titles << w->windowTitle();
        QPushButton* chosen = nullptr;
        if (!press.isEmpty())
            for (QPushButton* b : w->findChildren<QPushButton*>())
                // The caption as read: a question's buttons each carry a letter of their own.
                if (QString(b->text()).remove(QLatin1Char('&')) == QString(press).remove(QLatin1Char('&')))
                    chosen = b;
        if (chosen)
            chosen->click();
        else if (auto* p = qobject_cast<QPrintDialog*>(w); p && print == Print::Accept)
            p->accept();
        else if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
    timer_.start();
}

ProgramWindows::ProgramWindows()
{
    ok = dir.isValid();
    copy = dir.filePath(QStringLiteral("Sample.vt7"));
    ok = ok && CopyShippedSample(copy);
}

ProgramWindows::~ProgramWindows()
{
    closeProgram();
}

void ProgramWindows::freshSettings(ScreenSize screen)
{
    Settings() = SettingsStore{};
    Settings().setLoadTimeStartValues(screen);
    Settings().setUnitStartValues(screen);
    Flags() = MainFlags{};
}

void ProgramWindows::makeProgram(ItemWindows windows, QSize windowSize, ScreenSize screen)
{
    kindsBefore_ = std::make_unique<ItemKindRegistry>(ItemKinds());
    RegisterProgramKinds(ItemKinds());
    UseShippedSteelBeams();
    SetDefaultColumnData();
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    env.screen = screen;
    win = std::make_unique<SectionsMainWin>(env);
    windowSize_ = windowSize;

    QMdiArea* area = win->MdiArea();
    beams = std::make_unique<BeamViewerPort>(area);
    SetBeamWindowPort(beams.get());
    RegisterSteelBeamWindows(area);
    if (windows != ItemWindows::BeamsAndColumns) {
        conns = std::make_unique<ConnViewerPort>(area);
        SetConnWindowPort(conns.get());
    }
    RegisterColumnWindows(area);
    if (windows == ItemWindows::BeamsAndColumns)
        return;
    RegisterSpliceWindows(area);
    pages = std::make_unique<TextPageViewerPort>(area);
    SetTextPageWindowPort(pages.get());
    if (windows == ItemWindows::All) {
        olePages = std::make_unique<OLEPagePort>(area);
        SetOLEWindowPort(olePages.get());
    }
}

bool ProgramWindows::showAndOpenSample()
{
    if (windowSize_.isValid())
        win->resize(windowSize_);
    win->show();
    const bool opened = win->ProjectCtl().OpenFile(copy);
    settle();
    return opened;
}

bool ProgramWindows::openProgram(ItemWindows windows, QSize windowSize, ScreenSize screen)
{
    makeProgram(windows, windowSize, screen);
    return showAndOpenSample();
}

void ProgramWindows::closeProgram()
{
    if (!win)
        return;
    win->Children().CloseEditors();
    settle();
    win->Children().CloseAll();
    settle();
    // The ports come off before the items that call them are freed.
    SetOLEWindowPort(nullptr);
    SetTextPageWindowPort(nullptr);
    RegisterSpliceWindows(nullptr);
    RegisterColumnWindows(nullptr);
    SetConnWindowPort(nullptr);
    RegisterSteelBeamWindows(nullptr);
    SetBeamWindowPort(nullptr);
    GetItemList().ZapItems();
    GetItemList().ClearItemClipboard();
    win.reset();
    FreeDefaultColumnData();
    if (kindsBefore_) {
        ItemKinds() = *kindsBefore_;
        kindsBefore_.reset();
    }
}

void ProgramWindows::settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

TBaseItem* ProgramWindows::item(int id)
{
    return GetItemList().GetItem(id - 1);
}

QMdiSubWindow* ProgramWindows::active() const
{
    return win->Children().Active();
}

} // namespace vt::test
