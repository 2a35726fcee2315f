#pragma once

// The two settings files of the program, both named "NWQ_Apps.ini" and shared with the maker's
// sibling programs: the program-wide file for the machine and the per-user file. Their paths are
// found through the locator values "AppsMasterINIFile" and "AppsINIFile" (platform/IniLocator.h),
// with defaults in the maker's all-users and per-user data folders, settled once when the main
// window is created and changed only by the setup dialog. When both paths name the same file the
// installation is single-user.
//
// "Administrator" here means: this user may write the machine-wide locator.

#include <QString>

#include <optional>

namespace vt
{

inline constexpr const char* kSettingsFileName = "NWQ_Apps.ini";
inline constexpr const char* kBrandOrvandell = "Orvandell";
inline constexpr const char* kBrandNWQ = "NWQ";
inline constexpr const char* kMasterLocatorValue = "AppsMasterINIFile";
inline constexpr const char* kUserLocatorValue = "AppsINIFile";

// Sets the program-wide path (FindMasterIniFile), then the per-user path (FindUserIniFile).
void InitIniFileNames();
QString MasterIniFileName();
QString UserIniFileName();
// True when both paths name the same file.
bool SingleUserIniFile();
// The brand under which each locator value was found ("Orvandell", "NWQ"; empty: default path).
QString MasterIniBrand();
QString UserIniBrand();
// Sets both paths directly (tests; a set-up that knows its files).
void SetIniFileNames(const QString& master, const QString& user);

// Locate the files. Never fail: every problem falls back to the default path in the data folder
// (the program folder when no data folder can be made). brand receives the brand found.
QString FindMasterIniFile(QString* brand = nullptr);
QString FindUserIniFile(QString* brand = nullptr);

// The setup dialog's move of a settings file to a new path: the locator value is rewritten, the
// path changes, and every key of the old file that the new one lacks is copied into it. Failures
// are shown in the program's words and leave the path unchanged.
void ChangeMasterIniFile(const QString& newPath);
void ChangeUserIniFile(const QString& newPath);

// True when this user may write the machine-wide locator.
bool IsLocatorAdmin();
// Fixes the answer of IsLocatorAdmin (tests); nullopt restores the check.
void SetLocatorAdminOverride(std::optional<bool> admin);

} // namespace vt
