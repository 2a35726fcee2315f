#pragma once

// Moving the configuration between the settings store (core/Settings.h), the program-wide values
// kept outside it (ConfigValues) and the two settings files (core/IniFileNames.h):
//   InitConfig   start values that depend on the screen and the program folder;
//   ConfigRead   both files, the program-wide file first, the per-user file overriding it;
//   ConfigSave   both files; the program-wide file receives only the shared data unless the
//                installation is single-user.
// Settings shared with the maker's sibling programs are read through the fallback chain
// [Zembrick] -> [Quorvanex 7] -> [Vantrose 7], each read taking the previous result as default.
//
// Every reader and writer reports its own failure as a warning with its prefix and goes on.
// Nothing is saved by a destructor: a pass opens a file object, runs its readers or writers and
// writes it back explicitly (UpdateFile). A program-wide file this user may not write is skipped
// quietly (noted once in the log); the per-user pass still runs.
//
// Parts of the program that are built elsewhere take part through ConfigHooks (chart options,
// default member data, project manager, themes, page headings and printers).

#include "core/Settings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>

namespace vt
{

class TNWQIniFile;

inline constexpr const char* kMainSection = "Vantrose 7";
inline constexpr const char* kZembrickSection = "Zembrick";
inline constexpr const char* kQuorvanexSection = "Quorvanex 7";
inline constexpr const char* kNWQSection = "NWQ";
inline constexpr const char* kUsersSection = "Users";
inline constexpr const char* kCopyAllocSection = "Copy allocations";
inline constexpr const char* kSvgHeadingsSection = "SVG headings";
inline constexpr const char* kHeadingsSection = "Headings";
// The main-section key of the steel section data file (setting 4286).
inline constexpr const char* kSteelDataKey = "Steel Data";
inline constexpr int kMaxHistory = 12;
inline constexpr int kUserDocumentCount = 20;

struct UserDocument {
    QString title;
    QString file; // a file or a web address
};

// Program-wide values held outside the settings store.
struct ConfigValues {
    QString helpFile;
    QString stdNotesFile;
    QString themeName;
    QString scriptDir;
    QString siblingPrjDir; // [Zembrick] "PRJDir"
    QString projectFileMask;
    std::array<UserDocument, kUserDocumentCount> userDocs;
    QString initials;
    bool dialogsUseEnterEsc = false;
    int calcLeft = 0;
    int calcTop = 0;
    int calcHeight = 330;
    int calcDP = 2;
    QString calcVatRate = QStringLiteral("0.20");
    // The remembered login of the sibling web service: only the user name is ever kept.
    bool qnRemember = false;
    QString qnUserName;
    QString reloadFile;
    int timesUsed = 0; // the run counter
    bool updateStdNotes = false;
    QStringList history; // newest first, at most kMaxHistory
    QString currentHeadingFile = QStringLiteral("Default");
    bool showPrjMgrButtons = true;
    bool doNotSave = false; // set when start-up decides that the program must close
};

ConfigValues& Config();

// What the configuration needs to know about the machine.
struct ConfigEnv {
    QString programDir;
    QString documentsDir;     // the user's documents folder
    QString commonAppDataDir; // the all-users application data folder
    ScreenSize screen;
    int mainLeft = 0; // the main window's rectangle (defaults of dependent windows)
    int mainTop = 0;
    int mainHeight = 0;
    bool printerInstalled = false;
};
ConfigEnv& CurrentConfigEnv();

// A recent-files, diagram-options, heading or theme partner. Every method does the least until
// its part installs its own: the values kept here round-trip through the settings files.
struct ChartSettings {
    std::array<int, 7> scnColours{};
    int scnLineWidth = 1;
    QString scnTitleFont, scnLegendFont; // font descriptions
    std::array<int, 5> pdfColours{};
    int pdfLine1 = 3, pdfLine2 = 5;
    QString pdfTitleFont, pdfLegendFont;
    int pdfWidthMm = 80, pdfHeightMm = 60;
    int pdfBorderWidth = 0;
    bool pdfSideBySide = false;
};

class ConfigHooks
{
public:
    virtual ~ConfigHooks() = default;
    // Diagram options of the screen and PDF records.
    virtual ChartSettings GetChartSettings() { return chart_; }
    virtual void SetChartSettings(const ChartSettings& s) { chart_ = s; }
    // The default steel grade of new members (S275 or S355) and the reset of the program-wide
    // default beam and column data after it is read.
    virtual bool DefaultGradeS355() { return gradeS355_; }
    virtual void SetDefaultGradeS355(bool s355) { gradeS355_ = s355; }
    virtual void ResetDefaultMemberData() {}
    // The summary-notes option of the item defaults.
    virtual bool SummaryNotesOption() { return SettingFlag(cfgSummaryNotes); }
    // The project manager's expand lock.
    virtual bool PrjMgrExpandLock() { return SettingFlag(cfgExpandLock); }
    // Themes: the current style's name; a name read is looked up and applied.
    virtual QString CurrentThemeName() { return theme_; }
    virtual void ApplyThemeByName(const QString& name) { theme_ = name; }
    // Page headings: the register (name to file), the heading folder and reading a heading.
    virtual void ClearHeadings() { headings_.clear(); }
    virtual void RegisterHeading(const QString& name, const QString& file) { headings_[name] = file; }
    virtual std::map<QString, QString> Headings() { return headings_; }
    virtual QString HeadingFolder();
    virtual void SetHeadingFolder(const QString& folder) { headingFolder_ = folder; }
    virtual void ReadHeading(const QString& file) {}
    // The one-time import of an older grid heading ([H_<name>]) into an SVG file; true when the
    // file was written.
    virtual bool ImportOldHeading(const TNWQIniFile& ini, const QString& name, const QString& svgFile)
    {
        return false;
    }
    // Printers: a printer name read is made current when installed.
    virtual void SelectPrinter(const QString& name) {}
    // The steel section designations follow setting 4022.
    virtual void AdvanceNamesChanged(bool on) {}

private:
    ChartSettings chart_;
    bool gradeS355_ = false;
    QString theme_ = QStringLiteral("Lavender Classico");
    std::map<QString, QString> headings_;
    QString headingFolder_;
};

ConfigHooks& CurrentConfigHooks();
// Installs the hooks in use; nullptr restores the defaults. Not owned.
void SetConfigHooks(ConfigHooks* hooks);

// The passes.
void InitConfig();
void ConfigRead();
void ConfigSave();
// Writes the user's initials and status at once, where ConfigSave keeps them (the rest is written
// at exit): a print, or the report tool, names the engineer as soon as the initials are typed.
void ConfigSaveInitials();
void ReloadUserHistory();

// The recent-files list.
bool HistoryInsert(const QString& path);
bool HistoryDelete(const QString& path);
QString DefaultProjectExtension();

// The default steel data file (the program folder + the data file name).
QString DefaultSteelDataFile();

// The readers and writers, each on an open settings file.
void ReadChartData(TNWQIniFile& ini);
void ReadColours(TNWQIniFile& ini);
void ReadDataLabels(TNWQIniFile& ini);
void ReadFileData(TNWQIniFile& ini);
void ReadFolderData(TNWQIniFile& ini);
void ReadFontData(TNWQIniFile& ini);
void ReadHeadingAllocs(TNWQIniFile& ini);
void ReadMasterData(TNWQIniFile& ini);
void ReadMiscData(TNWQIniFile& ini);
void ReadPrinterData(TNWQIniFile& ini);
void ReadPrefs(TNWQIniFile& ini);
void ReadWindowSizePos(TNWQIniFile& ini);
void ReadHistory(TNWQIniFile& ini);
void SaveChartData(TNWQIniFile& ini);
void SaveColours(TNWQIniFile& ini);
void SaveDataLabels(TNWQIniFile& ini);
void SaveFileData(TNWQIniFile& ini);
void SaveFolderData(TNWQIniFile& ini);
void SaveFontData(TNWQIniFile& ini);
void SaveHeadingAllocs(TNWQIniFile& ini);
void SaveKeyData(TNWQIniFile& ini);
void SavePrefs(TNWQIniFile& ini);
void SaveWindowSizePos(TNWQIniFile& ini);
void SaveHistory(TNWQIniFile& ini);

// Initials as typed or read: lower-case letters become capitals except a "c" that is first or
// follows "M" ("McD"); then every character other than A-Z, that "c", "-" and "+" is dropped.
QString FilterInitials(const QString& text);

// The status a key typed into the initials selects: "1", "2", "3" give 0, 1, 2; -1 for others.
int InitialsStatusKey(QChar key);
// Initials after the dialog: "ZZZ" is refused (std::invalid_argument "Invalid initials").
void CheckInitials(const QString& initials);
// The user documents kept on OK: the rows with a title, packed to the front in row order.
std::array<UserDocument, kUserDocumentCount> PackUserDocuments(const std::array<UserDocument, kUserDocumentCount>& rows);

} // namespace vt
