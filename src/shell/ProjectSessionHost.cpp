#include "shell/ProjectSessionHost.h"

#include "core/MainLink.h"
#include "core/Msg.h"

namespace vt
{

// Without the configuration's recent-files list and user record nothing is kept: the main
// window's host binds these to the configuration.
QString ProjectSessionHost::UserInitials() const
{
    return {};
}

QString ProjectSessionHost::SiblingProjectDir() const
{
    return {};
}

bool ProjectSessionHost::HistoryInsert(const QString&)
{
    return false;
}

bool ProjectSessionHost::HistoryDelete(const QString&)
{
    return false;
}

void PostProjectOpenedMessages()
{
    PostToMain(Msg::wmTileAll);
    PostToMain(Msg::wmSetProgress, 0, 100);
    PostToMain(Msg::wmProjectSaved);
    PostToMain(Msg::wmPrjMgrUpdate);
}

} // namespace vt
