#include "shell/ProjectSessionHost.h"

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

} // namespace vt
