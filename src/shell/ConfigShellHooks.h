#pragma once

// The configuration's partners that live above the core: the diagram options of the screen and
// PDF records, the steel designation switch, the colour theme, the page headings and the text
// settings the project model reads.

#include "core/Config.h"

namespace vt
{

class ConfigShellHooks : public ConfigHooks
{
public:
    ChartSettings GetChartSettings() override;
    void SetChartSettings(const ChartSettings& s) override;
    void AdvanceNamesChanged(bool on) override;
    // The theme by its table name: reading one sets the theme to apply (the last equal table
    // entry, Lavender when none is equal); the current one is named by its table name, or, before
    // any theme is applied, by the start-up style's name (a missing key then gives Lavender).
    QString CurrentThemeName() override;
    void ApplyThemeByName(const QString& name) override;
    // The program-wide default beam steel data back to its start values (after the preferences
    // are read, on a new project and on closing a project).
    void ResetDefaultMemberData() override;
    // Page headings: the program's register, heading folder and current heading (printing/Headings.h).
    void ClearHeadings() override;
    void RegisterHeading(const QString& name, const QString& file) override;
    std::map<QString, QString> Headings() override;
    QString HeadingFolder() override;
    void SetHeadingFolder(const QString& folder) override;
    // Reads the current heading from its file.
    void ReadHeading(const QString& file) override;
    // Builds the heading from [H_<name>] and saves it as the SVG file; true when it was written.
    bool ImportOldHeading(const TNWQIniFile& ini, const QString& name, const QString& svgFile) override;
};

// Makes the store the project model's text-setting reader.
void InstallTextSettingReader();
// Makes the configuration's initials the ones project files, the XML export and the QA file name
// as their author ("... by <initials>").
void InstallUserInitialsReader();
// Installs the hooks above, the store as the project model's text-setting reader and the
// configuration's initials as the project model's initials reader.
void InstallConfigShellHooks();

} // namespace vt
