#pragma once

// The main window as the program builds it, for the tests of the whole program on the offscreen
// platform: every item kind registered, the shipped steel sections loaded, the default column
// data made, the main window with its item-window ports on the document area, shown, with a copy
// of the shipped sample project open. Closing takes all of it down again in the reverse order and
// puts back the item kinds registered before.
//
// A fixture derives from it and builds the program in its constructor:
//   freshSettings(ScreenSize{1400, 1000});   // then its own settings and seams
//   openProgram(ItemWindows::All, QSize(1400, 1000));
// and calls closeProgram() first in its destructor, while its own prompts, clock and modal
// answerer still live (the destructor here closes whatever is still open, as a safety net).

#include "core/Settings.h"

#include <QMdiSubWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace vt
{
class BeamViewerPort;
class ConnViewerPort;
class ItemKindRegistry;
class OLEPagePort;
class TBaseItem;
class TextPageViewerPort;
namespace test
{
class SectionsMainWin;
}
} // namespace vt

namespace vt::test
{

// Answers every modal window that opens while it lives, counting them and noting their titles: a
// print dialog is accepted when asked (the printer writes a PDF file), a dialog with a button
// captioned `press` has that button clicked, any other dialog is cancelled and any other modal
// window closed.
class ModalCanceller : public QObject
{
public:
    enum class Print { Cancel, Accept };
    explicit ModalCanceller(Print print = Print::Cancel);
    int seen = 0;
    QStringList titles;
    QString press; // e.g. "&Apply changes": the editors' question about unapplied changes

private:
    QTimer timer_;
};

class ProgramWindows : public ::testing::Test
{
public:
    // The item windows registered on the document area.
    enum class ItemWindows {
        All,             // beam, connection, column, splice, text-page and embedded-document windows
        AllButEmbedded,  // all but the embedded-document page windows
        BeamsAndColumns, // the beam windows (loads and steel) and the column windows only
    };

    ProgramWindows();
    ~ProgramWindows() override;

    // A new user's settings store for a screen of that size (its load-time and unit start values)
    // and the main flags as constructed.
    static void freshSettings(ScreenSize screen);
    // Every item kind, the shipped steel sections, the default column data, the main window and
    // the item-window ports of `windows`. The window is told of `screen` (MainWinEnv::screen) and is
    // not shown yet; it shows at `windowSize` (empty: the size it gives itself).
    void makeProgram(ItemWindows windows, QSize windowSize = {}, ScreenSize screen = {});
    // Shows the main window and opens the copy of the sample; true when it opened.
    bool showAndOpenSample();
    // makeProgram, then showAndOpenSample.
    bool openProgram(ItemWindows windows, QSize windowSize = {}, ScreenSize screen = {});
    // Closes the editors and the item windows, takes the ports off the document area, empties the
    // project, frees the window and puts back the item kinds registered before. Once only.
    void closeProgram();

    // Lets the posted messages run (project-manager updates, tiling, queued selections).
    static void settle();
    // The item of that number (1-based), null when none.
    static TBaseItem* item(int id);
    // The active item window.
    QMdiSubWindow* active() const;

    QTemporaryDir dir;
    QString copy; // the sample project's copy
    bool ok = false;
    std::unique_ptr<SectionsMainWin> win;
    std::unique_ptr<BeamViewerPort> beams;
    std::unique_ptr<ConnViewerPort> conns;
    std::unique_ptr<TextPageViewerPort> pages;
    std::unique_ptr<OLEPagePort> olePages;

private:
    QSize windowSize_;
    // The item kinds registered before the program was made; null once put back.
    std::unique_ptr<ItemKindRegistry> kindsBefore_;
};

} // namespace vt::test
