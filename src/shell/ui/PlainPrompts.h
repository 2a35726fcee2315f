#pragma once

// Message boxes shown with plain Qt message boxes, until the program's own standard message box
// and flash message are built. Flash messages and file dialogs keep the default answers.

#include "core/UserPrompts.h"

namespace vt
{

class PlainPrompts : public DefaultAnswerPrompts
{
public:
    int taskMessage(const TaskMessageArgs& args) override;
    int messageDlgCentred(const QString& text, MsgDlgType type, PromptButtons buttons,
                          int helpContext) override;
};

} // namespace vt
