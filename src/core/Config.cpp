#include "core/Config.h"
#include "core/ConfigInternal.h"

#include "core/Colours.h"
#include "core/FileOps.h"
#include "core/Folders.h"
#include "core/IniFileNames.h"
#include "core/MessageBoxes.h"
#include "core/Scramble.h"
#include "platform/NWQIniFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>

namespace vt
{

namespace
{

ConfigHooks*& installedHooks()
{
    static ConfigHooks* hooks = nullptr;
    return hooks;
}

using config_detail::guarded;
using config_detail::L;
using config_detail::mainSection;

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString inProgramDir(const QString& name)
{
    return QDir(CurrentConfigEnv().programDir).filePath(name);
}

QString userSection()
{
    return QStringLiteral("User_") + Config().initials;
}

} // namespace

const QString& config_detail::mainSection()
{
    static const QString s = L(kMainSection);
    return s;
}

void config_detail::guarded(const char* prefix, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        WarningMsg(QString::fromLatin1(prefix) + QString::fromUtf8(e.what()));
    }
}

ConfigValues& Config()
{
    static ConfigValues values;
    return values;
}

ConfigEnv& CurrentConfigEnv()
{
    static ConfigEnv env;
    return env;
}

QString ConfigHooks::HeadingFolder()
{
    if (headingFolder_.isEmpty())
        headingFolder_ = HeadingsFolder();
    return headingFolder_;
}

ConfigHooks& CurrentConfigHooks()
{
    static ConfigHooks defaults;
    return installedHooks() ? *installedHooks() : defaults;
}

void SetConfigHooks(ConfigHooks* hooks)
{
    installedHooks() = hooks;
}

QString DefaultSteelDataFile()
{
    return inProgramDir(L(kDefaultSteelDataFileName));
}

QString FilterInitials(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar ch = text[i];
        const bool keepSmallC = ch == QLatin1Char('c') && (i == 0 || text[i - 1] == QLatin1Char('M'));
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z') && !keepSmallC)
            ch = ch.toUpper();
        if ((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || ch == QLatin1Char('c') ||
            ch == QLatin1Char('-') || ch == QLatin1Char('+'))
            out += ch;
    }
    return out;
}

int InitialsStatusKey(QChar key)
{
    if (key >= QLatin1Char('1') && key <= QLatin1Char('3'))
        return key.unicode() - '1';
    return -1;
}

void CheckInitials(const QString& initials)
{
    if (initials == QLatin1String("ZZZ"))
        throw std::invalid_argument("Invalid initials");
}

std::array<UserDocument, kUserDocumentCount>
PackUserDocuments(const std::array<UserDocument, kUserDocumentCount>& rows)
{
    std::array<UserDocument, kUserDocumentCount> out{};
    std::size_t j = 0;
    for (const UserDocument& d : rows)
        if (!d.title.trimmed().isEmpty())
            out[j++] = d;
    return out;
}

// ---- start values ----------------------------------------------------------------------------

void InitConfig()
{
    try {
        const ConfigEnv& env = CurrentConfigEnv();
        Settings().setInitConfigStartValues(env.screen, env.programDir);
        ConfigValues& c = Config();
        c.stdNotesFile.clear();
        c.helpFile = inProgramDir(QStringLiteral("vt7.chm"));
        c.calcLeft = env.mainLeft + 25;
        c.calcTop = env.mainTop + 25;
    } catch (const std::exception& e) {
        WarningMsg(QStringLiteral("InitConfig error: ") + QString::fromUtf8(e.what()));
    }
}

QString DefaultProjectExtension()
{
    if (GetSettingStr(cfgPrjExtensions).isEmpty())
        SetSettingStr(cfgPrjExtensions, QStringLiteral("vt7;vt5;vtw"));
    return GetSettingStr(cfgPrjExtensions).section(QLatin1Char(';'), 0, 0);
}

// ---- the recent-files list -------------------------------------------------------------------

namespace
{

// One spelling per file: a path of this machine is made absolute and cleaned ("./", "../" and
// doubled separators gone), so that a file opened by two spellings is listed once. A path of
// another system (a network or drive path with backslashes) is kept as it is.
QString HistoryPath(const QString& path)
{
    const QString p = path.trimmed();
    if (p.isEmpty() || p.contains(QLatin1Char('\\')) || (p.size() > 1 && p.at(1) == QLatin1Char(':')))
        return p;
    return QDir::cleanPath(QFileInfo(p).absoluteFilePath());
}

} // namespace

bool HistoryDelete(const QString& given)
{
    if (given.isEmpty())
        return false;
    const QString path = HistoryPath(given);
    QStringList& list = Config().history;
    bool removed = false;
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list[i].compare(path, Qt::CaseInsensitive) == 0) {
            list.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

bool HistoryInsert(const QString& path)
{
    const QString p = path.trimmed();
    // A backup file ("~" in its extension) and a path on the current drive's root are refused;
    // a network path ("//server/...") is taken.
    if (p.isEmpty() || p.contains(QLatin1Char('~')) ||
        (p.startsWith(QLatin1Char('\\')) && !p.startsWith(QLatin1String("\\\\"))))
        return false;
    QStringList& list = Config().history;
    HistoryDelete(p);
    list.insert(0, HistoryPath(p));
    while (list.size() > kMaxHistory)
        list.removeLast();
    return true;
}

// ---- readers ---------------------------------------------------------------------------------

namespace
{

QString chainString(const TNWQIniFile& ini, const QString& key, const QString& current)
{
    QString v = ini.ReadString(L(kZembrickSection), key, current);
    v = ini.ReadString(L(kQuorvanexSection), key, v);
    return ini.ReadString(mainSection(), key, v);
}

int chainInt(const TNWQIniFile& ini, const QString& key, int current)
{
    int v = ini.ReadInteger(L(kZembrickSection), key, current);
    v = ini.ReadInteger(L(kQuorvanexSection), key, v);
    return ini.ReadInteger(mainSection(), key, v);
}

int readInt(const TNWQIniFile& ini, const QString& key, int def)
{
    return ini.ReadInteger(mainSection(), key, def);
}

QString readStr(const TNWQIniFile& ini, const QString& key, const QString& def)
{
    return ini.ReadString(mainSection(), key, def);
}

bool readBool(const TNWQIniFile& ini, const QString& key, bool def)
{
    return ini.ReadBool(mainSection(), key, def);
}

void readIntSetting(const TNWQIniFile& ini, const char* key, int id)
{
    SetSettingInt(id, readInt(ini, L(key), SettingInt(id)));
}

void readFlagSetting(const TNWQIniFile& ini, const char* key, int id)
{
    SetSettingFlag(id, readBool(ini, L(key), SettingFlag(id)));
}

void readFlagDefault(const TNWQIniFile& ini, const char* key, int id, bool whenAbsent)
{
    SetSettingFlag(id, readBool(ini, L(key), whenAbsent));
}

int mulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(p >= 0 ? (p + half) / c : (p - half) / c);
}

} // namespace

void ReadChartData(TNWQIniFile& ini)
{
    guarded("Config ReadChartData error: ", [&] {
        ConfigHooks& hooks = CurrentConfigHooks();
        ChartSettings s = hooks.GetChartSettings();
        for (int i = 0; i < 7; ++i)
            s.scnColours[i] = readInt(ini, QStringLiteral("Chart colour %1").arg(i + 1), s.scnColours[i]);
        s.scnLineWidth = std::clamp(readInt(ini, QStringLiteral("Chart line width"), s.scnLineWidth), 1, 9);
        const auto font = [&](const char* key, QString& target) {
            const QString d = readStr(ini, L(key), QString());
            if (!d.isEmpty())
                target = d;
        };
        font("Chart heading", s.scnTitleFont);
        font("Chart legend", s.scnLegendFont);
        for (int i = 0; i < 5; ++i)
            s.pdfColours[i] = readInt(ini, QStringLiteral("Chart PDF colour %1").arg(i + 1), s.pdfColours[i]);
        s.pdfLine1 = readInt(ini, QStringLiteral("Chart PDF line 1"), s.pdfLine1);
        s.pdfLine2 = readInt(ini, QStringLiteral("Chart PDF line 2"), s.pdfLine1);
        font("Chart PDF heading", s.pdfTitleFont);
        font("Chart PDF legend", s.pdfLegendFont);
        s.pdfWidthMm = std::clamp(readInt(ini, QStringLiteral("Chart PDF width mm"), s.pdfWidthMm), 40, 150);
        s.pdfHeightMm =
            std::clamp(readInt(ini, QStringLiteral("Chart PDF height mm"), s.pdfHeightMm), 30, 120);
        // The older border key: "true" or "false", read once and removed.
        const QString border = readStr(ini, QStringLiteral("Chart border"), QString());
        if (border.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            s.pdfBorderWidth = 3;
            ini.DeleteKey(mainSection(), QStringLiteral("Chart border"));
        } else if (border.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            s.pdfBorderWidth = 0;
            ini.DeleteKey(mainSection(), QStringLiteral("Chart border"));
        }
        s.pdfBorderWidth = readInt(ini, QStringLiteral("Chart border width"), s.pdfBorderWidth);
        s.pdfSideBySide = readBool(ini, QStringLiteral("Chart tile"), s.pdfSideBySide);
        hooks.SetChartSettings(s);
        readFlagSetting(ini, "InvertBMDiag", cfgInvertBMDiag);
        readIntSetting(ini, "Conn dwg border", cfgConnDwgBorder);
    });
}

void ReadColours(TNWQIniFile& ini)
{
    guarded("Config ReadColours error: ", [&] {
        // Older keys "Colour 1".."Colour 14" and the report-window colour numbers they held.
        static const int older[][2] = {{1, 21}, {2, 22}, {3, 23}, {4, 27},  {5, 30},  {6, 26},
                                       {7, 28}, {8, 31}, {9, 32}, {10, 33}, {13, 37}, {14, 38}};
        for (const auto& o : older) {
            const int id = ViewerColourId(o[1]);
            SetSettingColor(id, readInt(ini, QStringLiteral("Colour %1").arg(o[0]), SettingColor(id)));
        }
        for (int n = 21; n <= 39; ++n) {
            const int id = ViewerColourId(n);
            SetSettingColor(id, chainInt(ini, QStringLiteral("Colour %1").arg(n), SettingColor(id)));
        }
        for (int k = 1; k <= 14; ++k) {
            const int id = DrawingColourId(k);
            SetSettingColor(id, readInt(ini, QStringLiteral("ConnColour %1").arg(k), SettingColor(id)));
        }
        for (int t = 0; t <= 7; ++t) {
            const int id = TabColourId(t);
            SetSettingColor(id, readInt(ini, QStringLiteral("Tab colour %1").arg(t), SettingColor(id)));
        }
        readFlagDefault(ini, "Tabs use theme", cfgTabsUseTheme, false);
        SetSettingColor(cfgFlashColour,
                        readInt(ini, QStringLiteral("Flash colour"), SettingColor(cfgFlashColour)));
        SetSettingColor(cfgFlashColourTo,
                        readInt(ini, QStringLiteral("Flash colour to"), SettingColor(cfgFlashColourTo)));
        SetFlashTimeMs(readInt(ini, QStringLiteral("Flash time"), kDefaultFlashTimeMs));
        SetSettingInt(cfgColourPicker, readInt(ini, QStringLiteral("ColourPicker"), 0));
        ConfigHooks& hooks = CurrentConfigHooks();
        const QString theme = readStr(ini, QStringLiteral("Theme"), hooks.CurrentThemeName());
        hooks.ApplyThemeByName(theme);
        Config().themeName = hooks.CurrentThemeName();
    });
}

void ReadDataLabels(TNWQIniFile& ini)
{
    guarded("Config ReadDataLabels error: ", [&] {
        for (int i = 0; i <= 39; ++i)
            SetSettingStr(LoadDescId(i),
                          readStr(ini, QStringLiteral("LoadDesc%1").arg(i), GetSettingStr(LoadDescId(i))));
        for (int f = 0; f < 4; ++f) {
            const int id = cfgProjectField1 + f;
            SetSettingStr(id,
                          chainString(ini, QStringLiteral("Project Field %1").arg(f + 1), GetSettingStr(id)));
        }
        auto& docs = Config().userDocs;
        for (int n = 1; n <= kUserDocumentCount; ++n) {
            UserDocument& d = docs[static_cast<std::size_t>(n - 1)];
            d.title = readStr(ini, QStringLiteral("Doc%1 title").arg(n), d.title);
            d.file = readStr(ini, QStringLiteral("Doc%1 file").arg(n), d.file);
        }
    });
}

void ReadFileData(TNWQIniFile& ini)
{
    guarded("Config ReadFileData error: ", [&] {
        ConfigValues& c = Config();
        const ConfigEnv& env = CurrentConfigEnv();
        const bool checkHelp = readBool(ini, QStringLiteral("CheckHelp"), false);
        c.helpFile = readStr(ini, QStringLiteral("Help"), c.helpFile);
        if (checkHelp && !fileExists(c.helpFile))
            c.helpFile = inProgramDir(QStringLiteral("vt7.chm"));
        ini.WriteBool(mainSection(), QStringLiteral("CheckHelp"), false);

        // Steel section data: a missing file falls back to the first one found.
        const QString steel = readStr(ini, L(kSteelDataKey), GetSettingStr(cfgSteelDataFile));
        SetSettingStr(cfgSteelDataFile, steel);
        if (!fileExists(steel)) {
            const QString name = L(kDefaultSteelDataFileName);
            const QString common = env.commonAppDataDir;
            QStringList candidates{DefaultSteelDataFile(), inProgramDir(name)};
            if (!common.isEmpty()) {
                candidates << QDir(common).filePath(QStringLiteral("Orvandell/") + name)
                           << QDir(common).filePath(QStringLiteral("NWQ/") + name);
            }
            candidates << inProgramDir(name);
            for (const QString& candidate : candidates) {
                if (fileExists(candidate)) {
                    WarningMsg(QStringLiteral("Steel data file ") + steel + QStringLiteral(" not found\r") +
                               candidate + QStringLiteral(" will be used instead"));
                    SetSettingStr(cfgSteelDataFile, candidate);
                    break;
                }
            }
        }

        const QString timber = readStr(ini, QStringLiteral("Timber Data"), GetSettingStr(cfgTimberDataFile));
        SetSettingStr(cfgTimberDataFile, timber);
        if (timber.isEmpty() || (timber != QLatin1String("DEFAULT") && !fileExists(timber))) {
            WarningMsg(QStringLiteral("Timber data file ") + timber +
                       QStringLiteral(" not found\rDefault data will be used"));
            SetSettingStr(cfgTimberDataFile, QStringLiteral("DEFAULT"));
        }

        c.stdNotesFile = readStr(ini, QStringLiteral("Std Notes"), QString());
        if (!fileExists(c.stdNotesFile)) {
            const QString candidate = inProgramDir(QStringLiteral("StdNotes.") + c.initials);
            if (!c.initials.isEmpty() && fileExists(candidate))
                c.stdNotesFile = candidate;
        }
    });
}

void ReadFolderData(TNWQIniFile& ini)
{
    guarded("Config ReadFolderData error: ", [&] {
        ConfigValues& c = Config();
        const ConfigEnv& env = CurrentConfigEnv();
        SetSettingStr(cfgPrjDir, readStr(ini, QStringLiteral("PRJDir"), QString()));
        if (GetSettingStr(cfgPrjDir).isEmpty()) {
            const QString folder = DefaultProjectFolder();
            if (!folder.isEmpty() && MakeSettingsFolder(folder)) {
                SetSettingStr(cfgPrjDir, AddTrailingBackslash(folder));
            } else {
                TaskMessageArgs a;
                a.title = QStringLiteral("Error creating folder");
                a.text = QStringLiteral("Could not create project file folder");
                a.footer = QStringLiteral("Folder: ") + folder;
                a.icon = PromptIcon::Error;
                Prompts().taskMessage(a);
                SetSettingStr(cfgPrjDir, QString());
            }
        }
        c.siblingPrjDir = ini.ReadString(L(kZembrickSection), QStringLiteral("PRJDir"), c.siblingPrjDir);
        if (c.siblingPrjDir.isEmpty()) {
            if (!env.documentsDir.isEmpty()) {
                const QString z = QDir(env.documentsDir).filePath(QStringLiteral("Orvandell/Zembrick"));
                if (MakeSettingsFolder(z))
                    ini.WriteString(L(kZembrickSection), QStringLiteral("PRJDir"), AddTrailingBackslash(z));
            }
            c.siblingPrjDir = AddTrailingBackslash(DefaultProjectFolder());
        }
        c.projectFileMask = GetSettingStr(cfgPrjDir) + QStringLiteral("*.") + DefaultProjectExtension();
        SetSettingStr(cfgPrjExtensions,
                      readStr(ini, QStringLiteral("PRJ extn"), GetSettingStr(cfgPrjExtensions)));
        c.scriptDir = readStr(ini, QStringLiteral("ScriptDir"), QString());
        if (c.scriptDir.isEmpty()) {
            // The script folder is the user's own: under the per-user data folder, never beside
            // the program (which a user may not write, and which every user shares).
            const QString userData = UserDataFolder();
            if (!userData.isEmpty() && QDir::cleanPath(userData) != QDir::cleanPath(ProgramFolder())) {
                const QString dir = QDir(userData).filePath(QStringLiteral("Scripts"));
                if (MakeSettingsFolder(dir))
                    c.scriptDir = dir;
            }
        }
        SetSettingStr(cfgTextDir, readStr(ini, QStringLiteral("TextDir"), QString()));
        if (GetSettingStr(cfgTextDir).isEmpty() && !env.documentsDir.isEmpty()) {
            const QDir docs(env.documentsDir);
            const QString folder = QFileInfo(docs.filePath(QStringLiteral("NWQ"))).isDir()
                                       ? docs.filePath(QStringLiteral("NWQ/TextPages"))
                                       : docs.filePath(QStringLiteral("Orvandell/TextPages"));
            if (!SettingsReadOnly() && !QFileInfo(folder).isDir())
                ShowFlashMessage(QStringLiteral("Creating text page folder"), folder);
            if (MakeSettingsFolder(folder))
                SetSettingStr(cfgTextDir, folder);
        }
        SetSettingStr(cfgTextDir, readStr(ini, QStringLiteral("TextDir"), GetSettingStr(cfgTextDir)));
        SetSettingStr(cfgPrjDir, readStr(ini, QStringLiteral("PRJDir"), GetSettingStr(cfgPrjDir)));
        SetSettingStr(cfgPDFDir, readStr(ini, QStringLiteral("PDFDir"), GetSettingStr(cfgPDFDir)));
    });
}

void ReadFontData(TNWQIniFile& ini)
{
    guarded("Config ReadFontData error: ", [&] {
        struct Row {
            const char* key;
            int id;
            bool zembrick;
            bool quorvanex;
            const char* def;
        };
        static const Row rows[] = {
            {"Normal font", cfgNormalFont, true, false, ""},
            {"Note font", cfgNoteFont, true, false, ""},
            {"Emphasis font", cfgEmphasisFont, true, false, ""},
            {"Section font", cfgSectionFont, true, false, ""},
            {"Subhead font", cfgSubheadFont, true, false, "Arial,12,B"},
            {"EC ref font", cfgECRefFont, false, false, ""},
            {"Editor font", cfgEditorFont, true, true, "Courier New,10,B"},
            {"PrjMgr font", cfgPrjMgrFont, false, false, ""},
            {"Conn dwg font", cfgConnDwgFont, false, false, "Arial,8"},
            {"Toolbar font", cfgToolbarFont, false, false, "Arial,10"},
            {"Dialog font", cfgDialogFont, false, false, ""},
        };
        for (const Row& r : rows) {
            const QString key = L(r.key);
            QString v = L(r.def);
            if (r.zembrick)
                v = ini.ReadString(L(kZembrickSection), key, v);
            if (r.quorvanex)
                v = ini.ReadString(L(kQuorvanexSection), key, v);
            v = readStr(ini, key, v);
            if (!v.isEmpty())
                SetSettingFontStr(r.id, v);
        }
    });
}

void ReadHeadingAllocs(TNWQIniFile& ini)
{
    ConfigHooks& hooks = CurrentConfigHooks();
    const QString copyAllocs = L(kCopyAllocSection);
    SetSettingStr(CopyAllocId(1), ini.ReadString(copyAllocs, QStringLiteral("Alloc 1"), QString()));
    QString headingName = QStringLiteral("Default");
    if (ini.SectionExists(L(kHeadingsSection)) && !ini.SectionExists(copyAllocs)) {
        // Older grid headings: made into SVG files once.
        const QString old = readStr(ini, QStringLiteral("Heading"), QString());
        if (!old.isEmpty()) {
            const QString file = QFileInfo(old).suffix().isEmpty() ? old + QStringLiteral(".svg") : old;
            headingName = QDir(hooks.HeadingFolder()).filePath(file);
            for (int n = 1; n <= 8; ++n)
                SetSettingStr(CopyAllocId(n),
                              ini.ReadString(QStringLiteral("H_") + old, QStringLiteral("Copy %1").arg(n),
                                             GetSettingStr(CopyAllocId(n))));
        }
        for (int n = 1; n <= 8; ++n)
            ini.WriteString(copyAllocs, QStringLiteral("Alloc %1").arg(n), GetSettingStr(CopyAllocId(n)));
        TaskMessageArgs a;
        a.title = QStringLiteral("Please wait");
        a.text = QStringLiteral("Existing page headings are being migrated to new SVG format");
        a.icon = PromptIcon::Information;
        a.helpContext = 100041;
        a.timeToLiveSec = 10;
        Prompts().taskMessage(a);
        for (const QString& k : ini.ReadSection(L(kHeadingsSection))) {
            QString safe = k;
            for (QChar& ch : safe)
                if (QStringLiteral("/\\:*?\"<>|").contains(ch))
                    ch = QLatin1Char('_');
            const QString svg = QDir(hooks.HeadingFolder()).filePath(safe + QStringLiteral(".svg"));
            if (QFileInfo::exists(svg))
                continue;
            if (hooks.ImportOldHeading(ini, k, svg)) {
                hooks.RegisterHeading(k, svg);
                ShowFlashMessage(QStringLiteral("Heading ") + k, QStringLiteral("migrated to new format"));
            }
        }
    } else {
        for (int n = 1; n <= 8; ++n)
            SetSettingStr(CopyAllocId(n), ini.ReadString(copyAllocs, QStringLiteral("Alloc %1").arg(n),
                                                         GetSettingStr(CopyAllocId(n))));
    }
    for (const QString& line : ini.ReadSectionValues(L(kSvgHeadingsSection))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            hooks.RegisterHeading(line.left(eq), line.mid(eq + 1));
    }
    QString current = chainString(ini, QStringLiteral("PageHeading"), headingName);
    if (current == QLatin1String("Default")) {
        const QString sample = QDir(hooks.HeadingFolder()).filePath(QStringLiteral("SampleHeading1.svg"));
        if (QFileInfo::exists(sample))
            current = sample;
    }
    Config().currentHeadingFile = current;
    if (fileExists(current)) {
        hooks.SetHeadingFolder(QFileInfo(current).absolutePath());
        hooks.ReadHeading(current);
    }
}

void ReadMasterData(TNWQIniFile& ini)
{
    guarded("Config ReadMasterData error: ", [&] {
        SetSettingStr(cfgSetupLog, readStr(ini, QStringLiteral("SetupLog"), GetSettingStr(cfgSetupLog)));
        readFlagDefault(ini, "ShowUpdateOption", cfgShowUpdateOption, true);
    });
}

void ReadMiscData(TNWQIniFile& ini)
{
    guarded("Config ReadMiscData error: ", [&] {
        QString site = readStr(ini, QStringLiteral("Web site"), GetSettingStr(cfgWebSite)).trimmed();
        if (site.isEmpty())
            site = QString::fromLatin1(kMakerHomePage);
        SetSettingStr(cfgWebSite, site);
        QString caption = readStr(ini, QStringLiteral("Web site caption"), GetSettingStr(cfgWebSiteCaption));
        if (caption.isEmpty())
            caption = QStringLiteral("Zembrick Web Site");
        SetSettingStr(cfgWebSiteCaption, caption);
        readFlagSetting(ini, "Web site access", cfgWebSiteAccess);
    });
}

void ReadPrinterData(TNWQIniFile& ini)
{
    guarded("Config ReadPrinterData error: ", [&] {
        if (!CurrentConfigEnv().printerInstalled)
            return;
        const QString printer = chainString(ini, QStringLiteral("Printer"), QString());
        CurrentConfigHooks().SelectPrinter(printer);
    });
}

void ReadPrefs(TNWQIniFile& ini)
{
    guarded("Config ReadPrefs error: ", [&] {
        ConfigValues& c = Config();
        ConfigHooks& hooks = CurrentConfigHooks();
        readIntSetting(ini, "AutoSave", cfgAutoSaveMinutes);
        readFlagSetting(ini, "Exit Prompt", cfgExitPrompt);
        readFlagDefault(ini, "PrjMgr Expand", cfgExpandLock, false);
        c.showPrjMgrButtons = readBool(ini, QStringLiteral("Show PrjMgr buttons"), true);
        if (GetSettingStr(cfgDefMasonry).size() < 11)
            SetSettingStr(cfgDefMasonry, QStringLiteral("20000_7.00_000"));
        SetSettingStr(cfgDefMasonry,
                      readStr(ini, QStringLiteral("Def Masonry"), GetSettingStr(cfgDefMasonry)));
        QString mult = readStr(ini, QStringLiteral("MultSectDesc"), GetSettingStr(cfgMultSectDesc));
        SetSettingStr(cfgMultSectDesc, mult.isEmpty() ? QStringLiteral("No") : mult);
        int dock = readInt(ini, QStringLiteral("PrjMgr Dock width"), 140);
        SetSettingInt(cfgPrjMgrDockWidth, dock < 100 ? 3 : dock);
        readFlagSetting(ini, "Summary notes", cfgSummaryNotes);
        readFlagDefault(ini, "Reload", cfgReloadLastProject, true);
        const int blank = readInt(ini, QStringLiteral("Blank line"), SettingInt(cfgBlankLinePC));
        SetSettingInt(cfgBlankLinePC, blank < 0 || blank > 150 ? 30 : blank);
        const int spacing = readInt(ini, QStringLiteral("Line spacing"), SettingInt(cfgLineSpacePC));
        SetSettingInt(cfgLineSpacePC, spacing < 50 || spacing > 200 ? 100 : spacing);
        readFlagSetting(ini, "Full path", cfgFullPathCaption);
        readIntSetting(ini, "History", cfgHistoryCount);
        readFlagSetting(ini, "ShowNewPrjDlg", cfgShowNewPrjDlg);
        readFlagDefault(ini, "Show PrjMgr buttons", cfgShowPrjMgrButtons, true);
        readFlagSetting(ini, "Show S235", cfgShowS235);
        readFlagSetting(ini, "ShowAltEuronormDesc", cfgShowAltEuronormDesc);
        const QString grade = readStr(ini, QStringLiteral("DefStlGrade"), QString());
        if (grade == QLatin1String("S275"))
            hooks.SetDefaultGradeS355(false);
        else if (grade == QLatin1String("S355"))
            hooks.SetDefaultGradeS355(true);
        hooks.ResetDefaultMemberData();
        readFlagDefault(ini, "ShowStartupDlg", cfgShowStartupDlg, true);
        readFlagDefault(ini, "Toolbar captions", cfgToolbarCaptions, true);
        const QString secs = readStr(ini, QStringLiteral("Steel secs"), GetSettingStr(cfgSteelSecTypes));
        SetSettingStr(cfgSteelSecTypes, secs == QLatin1String("0") ? QStringLiteral("BCPRST") : secs);
        readIntSetting(ini, "TileCount", cfgTileCount);
        readFlagDefault(ini, "Advance", cfgAdvanceNames, false);
        hooks.AdvanceNamesChanged(SettingFlag(cfgAdvanceNames));
        c.calcVatRate = readStr(ini, QStringLiteral("Calc VAT Rate"), QStringLiteral("0.20"));
        readIntSetting(ini, "User status", cfgUserStatus);
        // Initials are used in section and file names: read ones pass the typing filter.
        const QString older = readStr(ini, QStringLiteral("User Initials"), c.initials);
        c.initials = FilterInitials(readStr(ini, QStringLiteral("Initials"), older));
        if (SettingInt(cfgUserStatus) == 2)
            c.initials.clear();
        c.dialogsUseEnterEsc = readBool(ini, QStringLiteral("DialogsUseEnterEsc"), false);
        // The remembered login: the user name only. A password found in an older value is
        // dropped here and the value is written back without it by the next save.
        c.qnRemember = readBool(ini, QStringLiteral("QNRemember"), false);
        c.qnUserName.clear();
        if (c.qnRemember) {
            const QString plain = UnscrambleText(readStr(ini, QStringLiteral("Quelnet"), QString()));
            c.qnUserName = plain.section(QChar(20), 0, 0);
        }
        if (SettingFlag(cfgReloadLastProject)) {
            const QString older = readStr(ini, QStringLiteral("Reload file"), c.reloadFile);
            QString reload = readStr(ini, QStringLiteral("Reload_") + c.initials, older);
            if (!fileExists(reload))
                reload.clear();
            c.reloadFile = reload;
            ini.DeleteKey(mainSection(), QStringLiteral("Reload file"));
            ini.WriteString(mainSection(), QStringLiteral("Reload_") + c.initials, QString());
        } else {
            c.reloadFile.clear();
        }
    });
}

void ReadWindowSizePos(TNWQIniFile& ini)
{
    guarded("Config ReadWindowSizePos error: ", [&] {
        ConfigValues& c = Config();
        const ConfigEnv& env = CurrentConfigEnv();
        const auto cur = [&](const char* key, int id) { readIntSetting(ini, key, id); };
        const auto absent = [&](const char* key, int id, int whenAbsent) {
            SetSettingInt(id, readInt(ini, L(key), whenAbsent));
        };
        const auto atLeast = [&](int id, int min) { SetSettingInt(id, std::max(SettingInt(id), min)); };
        cur("Left", cfgMainLeft);
        cur("Width", cfgMainWidth);
        cur("Top", cfgMainTop);
        cur("Height", cfgMainHeight);
        readFlagDefault(ini, "Maximized", cfgMainMaximized, false);
        cur("BeamEdit Left", cfgBeamEditLeft);
        cur("BeamEdit Top", cfgBeamEditTop);
        cur("BeamEdit Split", cfgBeamEditSplit);
        cur("BeamEdit Height", cfgBeamEditHeight);
        cur("StanchionEdit Left", cfgStanchionEditLeft);
        cur("StanchionEdit Top", cfgStanchionEditTop);
        cur("StanchionEdit Height", cfgStanchionEditHeight);
        cur("ConnEdit Left", cfgConnEditLeft);
        cur("ConnEdit Top", cfgConnEditTop);
        cur("ConnEdit Height", cfgConnEditHeight);
        cur("SpliceEdit Left", cfgSpliceEditLeft);
        cur("SpliceEdit Top", cfgSpliceEditTop);
        cur("PostEdit Left", cfgPostEditLeft);
        cur("PostEdit Top", cfgPostEditTop);
        cur("PostEdit Height", cfgPostEditHeight);
        cur("StlChk Left", cfgStlChkLeft);
        cur("StlChk Top", cfgStlChkTop);
        ini.DeleteKey(mainSection(), QStringLiteral("StlChk Width"));
        cur("StlChk Height", cfgStlChkHeight);
        cur("Editor Left", cfgEditorLeft);
        cur("Editor Top", cfgEditorTop);
        absent("Editor Width", cfgEditorWidth, 500);
        absent("Editor Height", cfgEditorHeight, 400);
        absent("LoadDiag Left", cfgLoadDiagLeft, env.mainLeft + 25);
        absent("LoadDiag Top", cfgLoadDiagTop, env.mainTop + 30);
        absent("LoadDiag Width", cfgLoadDiagWidth, 500);
        absent("LoadDiag Height", cfgLoadDiagHeight, 400);
        atLeast(cfgLoadDiagWidth, 100);
        atLeast(cfgLoadDiagHeight, 50);
        absent("BMSFDiag Left", cfgBMSFDiagLeft, env.mainLeft + 20);
        absent("BMSFDiag Top", cfgBMSFDiagTop, env.mainTop + 25);
        absent("BMSFDiag Width", cfgBMSFDiagWidth, 500);
        absent("BMSFDiag Height", cfgBMSFDiagHeight, 400);
        atLeast(cfgBMSFDiagWidth, 100);
        atLeast(cfgBMSFDiagHeight, 50);
        absent("EP Splice Edit Height", cfgEPSpliceEditHeight, 520);
        absent("FP Splice Edit Height", cfgFPSpliceEditHeight, 520);
        atLeast(cfgEPSpliceEditHeight, 520);
        atLeast(cfgFPSpliceEditHeight, 520);
        c.calcLeft = readInt(ini, QStringLiteral("Calc Left"), c.calcLeft);
        c.calcTop = readInt(ini, QStringLiteral("Calc Top"), c.calcTop);
        c.calcHeight = readInt(ini, QStringLiteral("Calc Height"), c.calcHeight);
        c.calcDP = readInt(ini, QStringLiteral("Calc DP"), c.calcDP);
        cur("Script Editor Left", cfgScriptEditorLeft);
        cur("Script Editor Top", cfgScriptEditorTop);
        cur("Script Editor Width", cfgScriptEditorWidth);
        cur("Script Editor Height", cfgScriptEditorHeight);
        absent("Script Editor Output Height", cfgScriptEditorOutputHeight, 200);
        absent("Script Editor Left Panel Width", cfgScriptEditorLeftPanelWidth, 200);
        atLeast(cfgScriptEditorWidth, 700);
        cur("Script Page Editor Left", cfgScriptPageEditorLeft);
        cur("Script Page Editor Top", cfgScriptPageEditorTop);
        cur("Script Page Editor Width", cfgScriptPageEditorWidth);
        cur("Script Page Editor Height", cfgScriptPageEditorHeight);
        absent("Script Page Editor Output Height", cfgScriptPageEditorOutputHeight, 200);
        absent("Script Page Editor Left Panel Width", cfgScriptPageEditorLeftPanelWidth, 200);
        absent("Script Page Editor Right Panel Width", cfgScriptPageEditorRightPanelWidth, 200);
        atLeast(cfgScriptPageEditorWidth, 700);
        cur("StlDataViewer Left", cfgStlDataViewerLeft);
        cur("StlDataViewer Top", cfgStlDataViewerTop);
        cur("StlDataViewer Width", cfgStlDataViewerWidth);
        cur("StlDataViewer Height", cfgStlDataViewerHeight);
        cur("PrjInf Left", cfgPrjInfLeft);
        cur("PrjInf Top", cfgPrjInfTop);
        cur("Library Left", cfgLibraryLeft);
        cur("Library Top", cfgLibraryTop);
        cur("Library Height", cfgLibraryHeight);

        // First run: the beam and column editors take at least 7/12 of the screen height.
        if (c.timesUsed < 2) {
            const int minHeight = mulDiv(env.screen.height, 7, 12);
            if (SettingInt(cfgBeamEditHeight) < minHeight)
                SetSettingInt(cfgBeamEditHeight, minHeight);
            SetSettingInt(cfgBeamEditSplit, mulDiv(SettingInt(cfgBeamEditHeight), 7, 12));
            if (SettingInt(cfgStanchionEditHeight) < minHeight) {
                SetSettingInt(cfgStanchionEditHeight, minHeight);
                SetSettingInt(cfgStanchionEditTop, minHeight / 3);
            }
        }
        // The calculator stays inside the main window's height.
        const int mainHeight = SettingInt(cfgMainHeight);
        if (c.calcTop + c.calcHeight > mainHeight)
            c.calcTop = mainHeight - c.calcHeight;
    });
}

void ReadHistory(TNWQIniFile& ini)
{
    guarded("Config ReadHistory error: ", [&] {
        ConfigValues& c = Config();
        c.history.clear();
        if (c.initials.isEmpty())
            return;
        const QString section = userSection();
        SetSettingInt(cfgHistoryCount,
                      ini.ReadInteger(section, QStringLiteral("History"), SettingInt(cfgHistoryCount)));
        for (int n = SettingInt(cfgHistoryCount); n >= 1; --n)
            HistoryInsert(ini.ReadString(section, QStringLiteral("VTFile%1").arg(n), QString()));
    });
}

// ---- the reading pass --------------------------------------------------------------------------

void ConfigRead()
{
    ConfigValues& c = Config();
    ConfigHooks& hooks = CurrentConfigHooks();
    SetSettingStr(cfgSteelDataFile, DefaultSteelDataFile());
    SetSettingStr(cfgTimberDataFile, QStringLiteral("DEFAULT"));
    const bool single = SingleUserIniFile();
    {
        TNWQIniFile ini(MasterIniFileName());
        ReadChartData(ini);
        ReadColours(ini);
        ReadDataLabels(ini);
        ReadFileData(ini);
        ReadFolderData(ini);
        ReadFontData(ini);
        hooks.ClearHeadings();
        ReadHeadingAllocs(ini);
        if (c.timesUsed == 0)
            c.timesUsed = readInt(ini, QStringLiteral("Times used"), 0) + 1;
        c.updateStdNotes = readBool(ini, QStringLiteral("UpdateStdNotes"), false);
        ini.WriteString(mainSection(), QStringLiteral("UpdateStdNotes"), QStringLiteral("0"));
        ReadMasterData(ini);
        ReadMiscData(ini);
        ReadPrinterData(ini);
        if (single) {
            ReadPrefs(ini);
            ReadWindowSizePos(ini);
            ReadHistory(ini);
        }
    }
    if (!single) {
        TNWQIniFile ini(UserIniFileName());
        ReadChartData(ini);
        ReadColours(ini);
        ReadDataLabels(ini);
        ReadFileData(ini);
        ReadFolderData(ini);
        ReadFontData(ini);
        ReadHeadingAllocs(ini);
        ReadMiscData(ini);
        ReadPrefs(ini);
        ReadPrinterData(ini);
        ReadWindowSizePos(ini);
        ReadHistory(ini);
    }
    if (fileExists(c.currentHeadingFile))
        hooks.ReadHeading(c.currentHeadingFile);
    else
        c.currentHeadingFile.clear();
}

void ReloadUserHistory()
{
    try {
        TNWQIniFile ini(UserIniFileName());
        ReadHistory(ini);
    } catch (const std::exception& e) {
        WarningMsg(QString::fromUtf8(e.what()));
    }
}

} // namespace vt
