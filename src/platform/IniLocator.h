#pragma once

// Where the settings files are: the two values "AppsMasterINIFile" (the program-wide file) and
// "AppsINIFile" (the per-user file) kept, per maker's brand ("Orvandell" or the older "NWQ"), in
// small locator files of the ini kind:
//   machine-wide:  <first folder of $XDG_CONFIG_DIRS, /etc/xdg by default>/<brand>/Locations.ini
//   per-user:      <$XDG_CONFIG_HOME, ~/.config by default>/<brand>/Locations.ini
// each holding the section [<brand>] with the value names above. VANTROSE_LOCATOR_DIR names
// another folder instead (tests, portable set-ups): its sub-folders "machine" and "user" then
// take the place of the two XDG folders.

#include <QString>

namespace vt
{

enum class LocatorScope { Machine, User };

inline constexpr const char* kLocatorDirEnv = "VANTROSE_LOCATOR_DIR";
inline constexpr const char* kLocatorFileName = "Locations.ini";

// The root folder of a scope's locator files (no brand folder).
QString LocatorRoot(LocatorScope scope);
// The locator file of a brand in a scope.
QString LocatorFilePath(LocatorScope scope, const QString& brand);

// The value of a brand's locator; empty when the file or value is missing.
QString ReadLocatorValue(LocatorScope scope, const QString& brand, const QString& name);
// True when the brand's locator file exists.
bool LocatorExists(LocatorScope scope, const QString& brand);
// Writes the value (creating the brand folder and file); false when it cannot be written.
bool WriteLocatorValue(LocatorScope scope, const QString& brand, const QString& name, const QString& value);
// True when the brand's locator may be written: the file is writable, or it does not exist and
// its folder (or the nearest existing parent folder) is writable.
bool LocatorWritable(LocatorScope scope, const QString& brand);

} // namespace vt
