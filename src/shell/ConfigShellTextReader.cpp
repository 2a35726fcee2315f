// The project model reads its text settings (load descriptions, project field labels) from the
// settings store, and the user's initials (who saved a project file) from the configuration.
#include "core/Settings.h"
#include "project/ItemTypes.h"
#include "project/ProjectValues.h"
#include "shell/ConfigShellHooks.h"

namespace vt
{

void InstallTextSettingReader()
{
    SetTextSettingReader([](int id) { return GetSettingStr(id); });
}

void InstallUserInitialsReader()
{
    // Read at each save, so initials entered after start-up are the ones written.
    SetUserInitialsReader([] { return Config().initials; });
}

} // namespace vt
