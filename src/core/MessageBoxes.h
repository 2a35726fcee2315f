#pragma once

// The standard message box, the message dialogs centred on the main window, the flash message
// and the opener of web pages. Every call goes through the UserPrompts in use, so headless code
// (calculations, file code, configuration) can speak to the user without knowing of widgets.

#include "core/UserPrompts.h"

#include <QString>

namespace vt
{

// The caption every standard message box carries: "Program" until start-up sets the program's
// title ("Vantrose 7").
QString DialogCaption();
void SetDialogCaption(const QString& caption);

// The standard message box; the modal result of the pressed button, 0 when it could not be shown.
// An empty footer or expanded text means none; timeToLiveSec > 0 makes it answer itself with its
// default button after that many seconds.
int TaskMessage(const QString& title, const QString& text, const QString& footer, PromptButtons buttons,
                PromptIcon icon, int helpContext, const QString& expandedText, int timeToLiveSec);
// The same with the warning, information and question icons.
int ShowTaskMessage(const QString& title, const QString& text, const QString& footer = {},
                    PromptButtons buttons = pbOk, int helpContext = 0, const QString& expandedText = {},
                    int timeToLiveSec = 0);
int ShowTaskInfo(const QString& title, const QString& text, const QString& footer = {},
                 PromptButtons buttons = pbOk, int helpContext = 0, const QString& expandedText = {},
                 int timeToLiveSec = 0);
int ShowTaskQuestion(const QString& title, const QString& text, const QString& footer = {},
                     PromptButtons buttons = pbYes | pbNo, int helpContext = 0,
                     const QString& expandedText = {}, int timeToLiveSec = 0);

// "An edit dialog is open": OK only, answers itself after 2 s; true when the answer is OK.
bool WarnEditDialogOpen();

// Message dialogs centred on the main window; flash messages are removed first. The Help button
// is shown only with a help context other than 0.
int ShowMessageDlgCentred(const QString& text, MsgDlgType type, PromptButtons buttons, int helpContext);
// The three wrappers add the Help button when the help context is not 0.
int ConfirmMsg(const QString& text, PromptButtons buttons, int helpContext = 0);
int InfoMsg(const QString& text, PromptButtons buttons = pbOk, int helpContext = 0);
int WarningMsg(const QString& text, PromptButtons buttons = pbOk, int helpContext = 0);
// An item editor's question about the changes it has not applied: "Apply changes" (mrYes),
// "Abandon changes" (mrNo) or "Cancel" (mrCancel: keep editing). Every editor asks it alike.
int ConfirmChanges(const QString& caption, const QString& message, int helpContext);
// The buttons a centred dialog shows: Help only with a help context.
PromptButtons CentredDialogButtons(PromptButtons buttons, int helpContext);

// Flash messages. The flash time is the default duration in milliseconds (1000 at start, kept in
// the settings file as "Flash time"); 0 turns flash messages off; more than 5000 is cut to 5000
// the first time a flash is shown. Every flash stays at least one second on screen.
inline constexpr int kDefaultFlashTimeMs = 1000;
inline constexpr int kMaxFlashTimeMs = 5000;
inline constexpr int kMinFlashShownMs = 1000;
inline constexpr int kFlashTickMs = 100;

int FlashTimeMs();
void SetFlashTimeMs(int ms);
// The screen y of the splash window's top; flash messages are placed above it (0: not known).
int SplashTop();
void SetSplashTop(int y);

// The duration a flash asked for with durationMs (<= 0: the flash time) is given, after the flash
// time was cut to its maximum; 0 when flash messages are off.
int ResolveFlashDurationMs(int durationMs);
// The number of 100 ms ticks a flash of durationMs counts down before it closes.
int FlashTicks(int durationMs);

// Shows the two-line flash over the main window; nothing when flash messages are off.
void ShowFlashMessage(const QString& line1, const QString& line2, int durationMs = 0);
// Removes any flash message on screen; true when one was removed.
bool KillFlashMessages();
// True while a flash message is on screen.
bool FlashShowing();
// Returns when no flash message shows any more (user input waits meanwhile).
void WaitFlashMessage();

// Opens a web address with the desktop. Only http and https are opened; any
// other address is refused. A refusal or failure is shown in the standard message box and comes
// back as the error text "Website access error <reason>: <address>".
struct WebPageResult {
    bool opened = false;
    QString error; // empty when opened
};
WebPageResult OpenWebPage(const QString& address);

} // namespace vt
