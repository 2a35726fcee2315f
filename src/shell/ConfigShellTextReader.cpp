// The project model reads its text settings (load descriptions, project field labels) from the
// settings store.
#include "core/Settings.h"
#include "project/ItemTypes.h"
#include "shell/ConfigShellHooks.h"

namespace vt
{

void InstallTextSettingReader()
{
    SetTextSettingReader([](int id) { return GetSettingStr(id); });
}

} // namespace vt
