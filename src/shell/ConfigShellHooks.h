#pragma once

// The configuration's partners that live above the core: the diagram options of the screen and
// PDF records, the steel designation switch and the text settings the project model reads.

#include "core/Config.h"

namespace vt
{

class ConfigShellHooks : public ConfigHooks
{
public:
    ChartSettings GetChartSettings() override;
    void SetChartSettings(const ChartSettings& s) override;
    void AdvanceNamesChanged(bool on) override;
};

// Makes the store the project model's text-setting reader.
void InstallTextSettingReader();
// Installs the hooks above and the store as the project model's text-setting reader.
void InstallConfigShellHooks();

} // namespace vt
