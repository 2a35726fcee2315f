#pragma once

// The values of the user setup dialog, headless: what the dialog shows (FillSetupValues), what OK
// stores and in which order (StoreSetupValues), and the dialog's helpers that need no window: the
// hint of "Register extension(s)", the backup extensions, the registration of the project file
// types for this user, the settings-file check, the names of a copy and the lines of the file views.
//
// "Administrator" means: this user may write the machine-wide locator (IsLocatorAdmin).

#include <QString>
#include <QStringList>

namespace vt
{

inline constexpr int kSetupPrefsHelpContext = 100049;
inline constexpr int kSetupFilesHelpContext = 100050;

// The items of the tile combo ("On reading in project: Tile n items").
QStringList SetupTileCountItems();
// The items of the multiple-section description combo.
QStringList SetupMultSectItems();

struct SetupValues {
    // File names and folders.
    QString steelDataFile;  // 4286
    QString helpFile;       // the help file
    QString masterIniFile;  // the program-wide settings path
    QString userIniFile;    // the per-user settings path
    QString timberDataFile; // 4290
    QString prjExtensions;  // 4272
    QString stdNotesFile;   // the standard-notes library
    QString setupLog;       // shown only: 4279 when it names an existing file, else "None"
    bool setupLogExists = false;
    QString currentHeadingFile; // the current page heading's file

    // Preferences.
    int historyCount = 0;         // 4131, 0..20
    int autoSaveMinutes = 0;      // 4095, 0..20
    int flashTimeMs = 0;          // 0..20000
    QString tileCountText;        // 4183 as text
    QString multSectDesc;         // 4268
    bool showStartupDlg = false;  // 4015
    bool reloadLast = false;      // 4009
    bool fullPathCaption = false; // 4011
    bool enterEsc = false;        // dialogs handle Enter/Esc
    bool invertBMDiag = false;    // 4007
    bool exitPrompt = false;      // 4006
    bool showS235 = false;        // 4014
    bool altEuronormDesc = false; // 4010
    bool advanceNames = false;    // 4022
    bool gradeS355 = false;       // the default steel grade
    QStringList headingNames;     // the heading register's names, sorted, the current one included
    QStringList headingFiles;     // the file of each name (empty for the built-in sample)
    QString headingName;          // the current heading's name
    // Section types: one box per letter of the loaded families (SecCodes), in that order.
    QString sectionLetters;
    QString checkedLetters; // the letters of the checked boxes
};

// The dialog's values from the settings.
SetupValues FillSetupValues();
// OK: stores every value in the order the configuration expects (files first, the settings-file
// moves, then the preferences; the section names are rebuilt last). A settings path without
// extension gets ".ini"; the tile text is read as a lenient integer ("abc" gives 0). With no
// section-type boxes (no steel data loaded) the offered types are left as they were.
void StoreSetupValues(const SetupValues& v);

// The hint of "Register extension(s)": "Associate vt7 extension with Vantrose", or for a list
// "Associate vt7, vt5 and vtw extensions with Vantrose 7".
QString ExtensionHint(const QString& extensions);
// The backup extensions of a list: the first character and the one after every ";" become "~"
// ("vt7;vt5" -> "~t7;~t5"); blanks after a ";" are passed over.
QString BackupExtensionList(const QString& extensions);
// Registers the listed extensions ("Vantrose project file") and their backups ("Vantrose project
// backup") for this user, forced. Empty when every one was registered, else the warning naming
// the failures.
QString RegisterProjectExtensions(const QString& extensions);

// "Check" on a settings file: removes the lines beginning with "=". The text to show and whether
// it is a warning: "n error(s) corrected", "No errors found", or that the file could not be
// written.
struct SettingsCheckResult {
    QString text;
    bool warning = false;
};
SettingsCheckResult CheckSettingsFile(const QString& path);

// "Copy to file ...": the kind of a field's file and its extension.
enum class SetupFileField { MasterIni, UserIni, Timber, SteelData, SetupLog };
struct CopyKind {
    QString kind;      // "program settings", "user settings", "setup log"
    QString extension; // "ini" or "log"
};
CopyKind CopyKindOf(SetupFileField field);
// The name the save dialog proposes: "Orvandell " + kind + " " + date + "." + extension.
QString CopySuggestion(const CopyKind& kind, const QString& dateText);
inline constexpr const char* kCopyFilter = "All files,*.*,INI files,*.ini,Log files,*.log";

// "View" of a settings file: the report lines ([NWQ] and the main section, each sorted).
// dateTime: today's date and the time of day as the program writes them.
QStringList SettingsFileViewLines(const QString& path, const QString& dateTime);
// "View" of another file: the release line, the field's label and the file's lines.
QStringList DataFileViewLines(const QString& label, const QString& path);
// The caption of a settings-file view: "Program" or "Current user" + " INI file " + path.
QString SettingsFileViewCaption(bool master, const QString& path);

} // namespace vt
