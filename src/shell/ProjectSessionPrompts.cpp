#include "shell/ProjectSessionPrompts.h"

#include "core/UserPrompts.h"

namespace vt
{

namespace
{
ProjectSessionPrompts g_defaultPrompts;
ProjectSessionPrompts* g_prompts = nullptr;
} // namespace

// Without a user nothing is decided for them: the question is cancelled, the dialogs change nothing.
int ProjectSessionPrompts::QuerySaveChanges(const QString&)
{
    return mrCancel;
}

bool ProjectSessionPrompts::EditProjectDetails(TPRJInfo&, QStringList&, QString&)
{
    return false;
}

int ProjectSessionPrompts::ShowPrjFieldNames()
{
    return mrCancel;
}

int ProjectSessionPrompts::ShowStartHereDialog(const QString&)
{
    return shClose;
}

int ProjectSessionPrompts::ConfirmExit(const QString&, bool&)
{
    return mrYes;
}

ProjectSessionPrompts& ProjectPrompts()
{
    return g_prompts ? *g_prompts : g_defaultPrompts;
}

void SetProjectPrompts(ProjectSessionPrompts* prompts)
{
    g_prompts = prompts;
}

} // namespace vt
