/*
 * Puts messages to the user by turning plain arguments into calls on the object that Prompts()
 * returns, so no widget is touched here. The task boxes with a fixed icon meet in TaskMessage,
 * which packs the arguments into one struct, while the confirm, info and warning dialogs meet in
 * ShowMessageDlgCentred, which clears flash messages first. The caption, flash time and splash
 * position are file-level values shared by all callers. A flash has its duration settled from the
 * stored flash time before it is shown, and a web page that does not open is reported through the
 * warning box.
 */
#include "core/MessageBoxes.h"

#include "core/SystemOpener.h"

#include <algorithm>

namespace vt
{

namespace
{
QString g_caption = QStringLiteral("Program");
int g_flashTimeMs = kDefaultFlashTimeMs;
int g_splashTop = 0;

int showTask(const QString& title, const QString& text, const QString& footer, PromptButtons buttons,
             PromptIcon icon, int helpContext, const QString& expandedText, int timeToLiveSec)
{
    return TaskMessage(title, text, footer, buttons, icon, helpContext, expandedText, timeToLiveSec);
}
} // namespace

QString DialogCaption()
{
    return g_caption;
}

void SetDialogCaption(const QString& caption)
{
    g_caption = caption;
}

int TaskMessage(const QString& title, const QString& text, const QString& footer, PromptButtons buttons,
                PromptIcon icon, int helpContext, const QString& expandedText, int timeToLiveSec)
{
    TaskMessageArgs args;
    args.title = title;
    args.text = text;
    args.footer = footer;
    args.buttons = buttons;
    args.icon = icon;
    args.helpContext = helpContext;
    args.expandedText = expandedText;
    // A negative time becomes 0, which means the box does not answer itself.
    args.timeToLiveSec = std::max(0, timeToLiveSec);
    return Prompts().taskMessage(args);
}

int ShowTaskMessage(const QString& title, const QString& text, const QString& footer, PromptButtons buttons,
                    int helpContext, const QString& expandedText, int timeToLiveSec)
{
    return showTask(title, text, footer, buttons, PromptIcon::Warning, helpContext, expandedText,
                    timeToLiveSec);
}

int ShowTaskInfo(const QString& title, const QString& text, const QString& footer, PromptButtons buttons,
                 int helpContext, const QString& expandedText, int timeToLiveSec)
{
    return showTask(title, text, footer, buttons, PromptIcon::Information, helpContext, expandedText,
                    timeToLiveSec);
}

int ShowTaskQuestion(const QString& title, const QString& text, const QString& footer, PromptButtons buttons,
                     int helpContext, const QString& expandedText, int timeToLiveSec)
{
    return showTask(title, text, footer, buttons, PromptIcon::Question, helpContext, expandedText,
                    timeToLiveSec);
}

// A box that could not be shown gives 0, which is not mrOk, so the result is then false.
bool WarnEditDialogOpen()
{
    return ShowTaskMessage(QStringLiteral("An edit dialog is open"),
                           QStringLiteral("Please save or discard your changes before proceeding"), {}, pbOk,
                           0, {}, 2) == mrOk;
}

// Clears only the Help bit and leaves the other buttons as they were: Ok with Help and context 0
// gives Ok alone.
PromptButtons CentredDialogButtons(PromptButtons buttons, int helpContext)
{
    return helpContext != 0 ? buttons : (buttons & ~static_cast<PromptButtons>(pbHelp));
}

int ShowMessageDlgCentred(const QString& text, MsgDlgType type, PromptButtons buttons, int helpContext)
{
    // Must come before the dialog call, which gives back the user's answer; placed after it, a
    // flash would still be up while the question is asked.
    Prompts().killFlashMessages();
    return Prompts().messageDlgCentred(text, type, CentredDialogButtons(buttons, helpContext), helpContext);
}

int ConfirmMsg(const QString& text, PromptButtons buttons, int helpContext)
{
    // With context 0 nothing is added here, and a pbHelp the caller passed itself is still taken
    // out by CentredDialogButtons.
    return ShowMessageDlgCentred(text, MsgDlgType::Confirmation, buttons | (helpContext != 0 ? pbHelp : 0u),
                                 helpContext);
}

int ConfirmChanges(const QString& caption, const QString& message, int helpContext)
{
    return Prompts().confirmChanges(caption, message, helpContext);
}

int InfoMsg(const QString& text, PromptButtons buttons, int helpContext)
{
    return ShowMessageDlgCentred(text, MsgDlgType::Information, buttons | (helpContext != 0 ? pbHelp : 0u),
                                 helpContext);
}

int WarningMsg(const QString& text, PromptButtons buttons, int helpContext)
{
    return ShowMessageDlgCentred(text, MsgDlgType::Warning, buttons | (helpContext != 0 ? pbHelp : 0u),
                                 helpContext);
}

int FlashTimeMs()
{
    return g_flashTimeMs;
}

// Stores the value unchecked; ResolveFlashDurationMs applies the limits, so until it runs
// FlashTimeMs can return more than the maximum.
void SetFlashTimeMs(int ms)
{
    g_flashTimeMs = ms;
}

int SplashTop()
{
    return g_splashTop;
}

void SetSplashTop(int y)
{
    g_splashTop = y;
}

int ResolveFlashDurationMs(int durationMs)
{
    // The cut is written back to the stored time, so 8000 reads as 5000 from then on.
    if (g_flashTimeMs > kMaxFlashTimeMs)
        g_flashTimeMs = kMaxFlashTimeMs;
    // Tested before the caller's duration, so a stored 0 silences even a flash that asks for 3000
    // ms.
    if (g_flashTimeMs <= 0)
        return 0;
    // A caller's own positive duration is returned as given, without the maximum: 7000 stays 7000.
    return durationMs > 0 ? durationMs : g_flashTimeMs;
}

int FlashTicks(int durationMs)
{
    // The countdown runs in tenths of a second and closes the flash on the tick that takes it to
    // zero or below, so even a very short flash counts one tick.
    return std::max(1, durationMs / kFlashTickMs);
}

void ShowFlashMessage(const QString& line1, const QString& line2, int durationMs)
{
    const int ms = ResolveFlashDurationMs(durationMs);
    if (ms <= 0)
        return;
    Prompts().flashMessage(line1.trimmed(), line2.trimmed(), ms);
}

bool KillFlashMessages()
{
    return Prompts().killFlashMessages();
}

bool FlashShowing()
{
    return Prompts().flashShowing();
}

void WaitFlashMessage()
{
    Prompts().waitFlashMessage();
}

WebPageResult OpenWebPage(const QString& address)
{
    const OpenResult r = OpenWebAddress(address);
    if (r.opened())
        return {true, {}};
    // The prefix tells an address that was turned down from one that failed to open; the same
    // reason goes into both the box and the returned error.
    const QString reason =
        r.status == OpenStatus::Refused ? QStringLiteral("refused: ") + r.reason : r.reason;
    ShowTaskMessage(QStringLiteral("Internet access error"),
                    QStringLiteral("Web site ") + address + QStringLiteral(" could not be accessed"),
                    QStringLiteral("Error: ") + reason, pbOk);
    return {false, QStringLiteral("Website access error ") + reason + QStringLiteral(": ") + address};
}

} // namespace vt
