#pragma once

// How the loads speak to the engineer during a recalculation. Normally every message goes to
// the standard message box, the centred warning dialog or the flash message (Prompts()), and an
// invalid expression goes to the evaluator's correction dialog. While a QuietLoadMessages scope
// is alive (an automatic section selection's trial passes, painting) nothing is shown and no
// dialog opens: the messages are collected and the caller shows them once afterwards.

#include "core/UserPrompts.h"

#include <QString>

#include <vector>

namespace vt
{

struct LoadNotice {
    enum Kind { Task, Warning, Flash, Expression } kind = Task;
    QString title;
    QString text;
    QString footer;
};

// The standard message box (warning icon, OK).
void LoadTaskMessage(const QString& title, const QString& text, const QString& footer);
// The centred warning dialog with an OK button.
void LoadWarning(const QString& text);
// The two-line flash message (default duration).
void LoadFlash(const QString& line1, const QString& line2 = {});
// An invalid expression that could not be corrected by the engineer (quiet scope or no
// corrector): recorded, never shown as a dialog.
void LoadExpressionNotice(const QString& text, const QString& message);

// True while a QuietLoadMessages scope is alive.
bool LoadMessagesQuiet();

// Collects instead of showing for its lifetime (scopes nest; the outermost one owns the notices).
class QuietLoadMessages
{
public:
    QuietLoadMessages();
    ~QuietLoadMessages();
    QuietLoadMessages(const QuietLoadMessages&) = delete;
    QuietLoadMessages& operator=(const QuietLoadMessages&) = delete;

    // The notices collected so far by this scope (and inner ones).
    const std::vector<LoadNotice>& notices() const;
    // Moves the collected notices out.
    std::vector<LoadNotice> take();

private:
    std::vector<LoadNotice>* previous_;
    std::vector<LoadNotice> own_;
};

// Notices recorded outside any quiet scope that were not shown (expression errors without a
// corrector). Cleared by TakeUnshownLoadNotices.
std::vector<LoadNotice> TakeUnshownLoadNotices();

} // namespace vt
