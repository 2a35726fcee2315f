#pragma once

// Program-wide flags of the main window, read by several parts of the program.

namespace vt
{

struct MainFlags {
    bool StartingUp = false;    // the program is starting
    bool ClosingNow = false;    // close without any question (a second copy found)
    bool ExitPending = false;   // the main window is closing or a close is being decided
    bool Busy = false;          // windows are being created or closed in bulk
    bool Loading = false;       // a project file is being read
    bool ThemeChanging = false; // a theme is being applied
    bool SplashShowing = false; // the splash window is on the screen
    int ThemeIndex = 24;        // current theme 0..23; 24 = none applied yet
};

// The flags of the running program.
MainFlags& Flags();

} // namespace vt
