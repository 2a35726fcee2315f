// The writers of the configuration and the saving pass.
#include "core/Config.h"
#include "core/ConfigInternal.h"

#include "core/DateText.h"
#include "core/FileOps.h"
#include "core/Folders.h"
#include "core/IniFileNames.h"
#include "core/MessageBoxes.h"
#include "core/Scramble.h"
#include "platform/NWQIniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QtDebug>

#include <exception>
#include <functional>

namespace vt
{

namespace
{

using config_detail::guarded;
using config_detail::L;
using config_detail::mainSection;

// The save helpers put their value in the program's own section. Writers that need another
// section, such as the shared one, the users' list or the copy allocations, call the settings file
// directly.
void saveInt(TNWQIniFile& ini, const QString& key, int value)
{
    ini.SaveInteger(mainSection(), key, value);
}

void saveStr(TNWQIniFile& ini, const QString& key, const QString& value)
{
    ini.SaveString(mainSection(), key, value);
}

void saveBool(TNWQIniFile& ini, const QString& key, bool value)
{
    ini.SaveBool(mainSection(), key, value);
}

// Takes the value from the settings store at the moment of saving. The key text and the setting id
// are paired only at the call, so a reader must use the same pair for the value to round-trip.
void saveIntSetting(TNWQIniFile& ini, const char* key, int id)
{
    saveInt(ini, L(key), SettingInt(id));
}

void saveFlagSetting(TNWQIniFile& ini, const char* key, int id)
{
    saveBool(ini, L(key), SettingFlag(id));
}

// The date and the time joined by one space. SaveKeyData and SavePrefs both write it under "Last
// update".
QString lastUpdateText()
{
    return TodayStr() + QLatin1Char(' ') + TimeStrAmPm();
}

// The text follows the default locale, so the same day is written differently under different
// regional settings. Code reading it back can't assume one fixed order of day and month.
QString shortDateText()
{
    return QLocale().toString(CurrentClock().now().date(), QLocale::ShortFormat);
}

} // namespace

// Takes one copy of the diagram options from the hooks and writes it field by field. The last two
// values belong to the settings store instead and are saved by their ids.
void SaveChartData(TNWQIniFile& ini)
{
    guarded("SaveChartData error: ", [&] {
        const ChartSettings s = CurrentConfigHooks().GetChartSettings();
        // Keys count from 1 while the array counts from 0: scnColours[0] goes to "Chart colour 1"
        // and scnColours[6] to "Chart colour 7". The PDF colours below follow the same rule with
        // five entries.
        for (int i = 0; i < 7; ++i)
            saveInt(ini, QStringLiteral("Chart colour %1").arg(i + 1), s.scnColours[i]);
        saveInt(ini, QStringLiteral("Chart line width"), s.scnLineWidth);
        saveStr(ini, QStringLiteral("Chart heading"), s.scnTitleFont);
        saveStr(ini, QStringLiteral("Chart legend"), s.scnLegendFont);
        for (int i = 0; i < 5; ++i)
            saveInt(ini, QStringLiteral("Chart PDF colour %1").arg(i + 1), s.pdfColours[i]);
        saveInt(ini, QStringLiteral("Chart PDF line 1"), s.pdfLine1);
        saveInt(ini, QStringLiteral("Chart PDF line 2"), s.pdfLine2);
        saveStr(ini, QStringLiteral("Chart PDF heading"), s.pdfTitleFont);
        saveStr(ini, QStringLiteral("Chart PDF legend"), s.pdfLegendFont);
        saveInt(ini, QStringLiteral("Chart PDF width mm"), s.pdfWidthMm);
        saveInt(ini, QStringLiteral("Chart PDF height mm"), s.pdfHeightMm);
        saveInt(ini, QStringLiteral("Chart border width"), s.pdfBorderWidth);
        saveBool(ini, QStringLiteral("Chart tile"), s.pdfSideBySide);
        saveFlagSetting(ini, "InvertBMDiag", cfgInvertBMDiag);
        saveIntSetting(ini, "Conn dwg border", cfgConnDwgBorder);
    });
}

// Catches its own failures instead of using guarded, so the warning shows the bare message without
// a prefix.
void SaveColours(TNWQIniFile& ini)
{
    try {
        // The number in the key is the same one passed to ViewerColourId, so these keys start at
        // "Colour 21" and end at "Colour 39".
        for (int n = 21; n <= 39; ++n)
            saveInt(ini, QStringLiteral("Colour %1").arg(n), SettingColor(ViewerColourId(n)));
        for (int k = 1; k <= 14; ++k)
            saveInt(ini, QStringLiteral("ConnColour %1").arg(k), SettingColor(DrawingColourId(k)));
        saveInt(ini, QStringLiteral("Flash colour"), SettingColor(cfgFlashColour));
        saveInt(ini, QStringLiteral("Flash colour to"), SettingColor(cfgFlashColourTo));
        saveInt(ini, QStringLiteral("Flash time"), FlashTimeMs());
        // Tab colours count from 0, unlike the drawing colours above, which count from 1.
        for (int t = 0; t <= 7; ++t)
            saveInt(ini, QStringLiteral("Tab colour %1").arg(t), SettingColor(TabColourId(t)));
        saveFlagSetting(ini, "Tabs use theme", cfgTabsUseTheme);
        saveIntSetting(ini, "ColourPicker", cfgColourPicker);
        // The theme is stored by name, not by its colours. The name comes from the hooks, which by
        // default give back the one last applied.
        saveStr(ini, QStringLiteral("Theme"), CurrentConfigHooks().CurrentThemeName());
    } catch (const std::exception& e) {
        WarningMsg(QString::fromUtf8(e.what()));
    }
}

void SaveDataLabels(TNWQIniFile& ini)
{
    guarded("SaveDataLabels error: ", [&] {
        // Relies on the four project field ids being consecutive: field 3 is read from
        // cfgProjectField1 + 2. Ids placed between them would send the wrong texts to the file.
        for (int f = 0; f < 4; ++f)
            saveStr(ini, QStringLiteral("Project Field %1").arg(f + 1), GetSettingStr(cfgProjectField1 + f));
        for (int i = 0; i <= 39; ++i) {
            const QString key = QStringLiteral("LoadDesc%1").arg(i);
            const QString value = GetSettingStr(LoadDescId(i));
            // Descriptions 0 to 15 are written even when empty, so a cleared text is stored as
            // cleared. From 16 on an empty one has its key removed: an empty LoadDesc15 stays as a
            // blank entry, while an empty LoadDesc20 disappears.
            if (i <= 15 || !value.isEmpty())
                saveStr(ini, key, value);
            else
                ini.DeleteKey(mainSection(), key);
        }
        // Counts the documents written, not the rows visited, so the keys are numbered without
        // gaps. With only rows 0 and 3 filled, they become Doc1 and Doc2.
        int j = 0;
        for (const UserDocument& d : Config().userDocs) {
            // Only a row with neither title nor file is skipped; a row with just one of them is
            // still saved and takes a number.
            if (d.title.isEmpty() && d.file.isEmpty())
                continue;
            ++j;
            saveStr(ini, QStringLiteral("Doc%1 title").arg(j), d.title);
            saveStr(ini, QStringLiteral("Doc%1 file").arg(j), d.file);
        }
        // Removes the keys after the last document written, so a shortened list doesn't bring back
        // old entries. With two documents saved, Doc3 to Doc20 are deleted.
        for (int n = j + 1; n <= kUserDocumentCount; ++n) {
            ini.DeleteKey(mainSection(), QStringLiteral("Doc%1 title").arg(n));
            ini.DeleteKey(mainSection(), QStringLiteral("Doc%1 file").arg(n));
        }
        saveStr(ini, QStringLiteral("Tim widths"), GetSettingStr(cfgTimWidths));
        saveStr(ini, QStringLiteral("Tim depths"), GetSettingStr(cfgTimDepths));
        saveStr(ini, QStringLiteral("Tim post widths"), GetSettingStr(cfgTimPostWidths));
        saveStr(ini, QStringLiteral("Tim post depths"), GetSettingStr(cfgTimPostDepths));
    });
}

void SaveFileData(TNWQIniFile& ini)
{
    guarded("SaveFileData error: ", [&] {
        // An empty name writes nothing, so a steel data file already named in the settings file
        // stays there.
        if (!GetSettingStr(cfgSteelDataFile).isEmpty())
            saveStr(ini, L(kSteelDataKey), GetSettingStr(cfgSteelDataFile));
        // This changes the settings store as well as the file: after a save, an empty timber data
        // name reads "DEFAULT" for the rest of the program too.
        if (GetSettingStr(cfgTimberDataFile).isEmpty())
            SetSettingStr(cfgTimberDataFile, QStringLiteral("DEFAULT"));
        saveStr(ini, QStringLiteral("Timber Data"), GetSettingStr(cfgTimberDataFile));
        saveStr(ini, QStringLiteral("Help"), Config().helpFile);
    });
}

// The PDF, heading, text and script folders are written only when set, so an empty one leaves the
// entry in the file as it was. The project folder and extensions are written on every save.
void SaveFolderData(TNWQIniFile& ini)
{
    guarded("SaveFolderData error: ", [&] {
        const ConfigValues& c = Config();
        if (!GetSettingStr(cfgPDFDir).isEmpty())
            saveStr(ini, QStringLiteral("PDFDir"), GetSettingStr(cfgPDFDir));
        QString headingDir = CurrentConfigHooks().HeadingFolder();
        // Drops trailing slashes so the folder is stored in one form: "C:/Headings//" becomes
        // "C:/Headings". The size test keeps the last character, so a lone "/" is not reduced to
        // an empty name.
        while (headingDir.size() > 1 && headingDir.endsWith(QLatin1Char('/')))
            headingDir.chop(1);
        // The heading folder goes to the shared section, not to the program's own like the other
        // folders here.
        if (!headingDir.isEmpty())
            ini.SaveString(L(kNWQSection), QStringLiteral("HeadingDir"), headingDir);
        if (!GetSettingStr(cfgTextDir).isEmpty())
            saveStr(ini, QStringLiteral("TextDir"), GetSettingStr(cfgTextDir));
        if (!c.scriptDir.isEmpty())
            saveStr(ini, QStringLiteral("ScriptDir"), c.scriptDir);
        // When a project is noted for reloading, its folder is saved in place of the project
        // folder setting. For "C:/Jobs/A/x.prj" the folder part "C:/Jobs/A" is taken and given its
        // trailing separator.
        saveStr(ini, QStringLiteral("PRJDir"),
                c.reloadFile.isEmpty() ? GetSettingStr(cfgPrjDir)
                                       : AddTrailingBackslash(QFileInfo(c.reloadFile).absolutePath()));
        saveStr(ini, QStringLiteral("PRJ Extn"), GetSettingStr(cfgPrjExtensions));
    });
}

void SaveFontData(TNWQIniFile& ini)
{
    guarded("SaveFontData error: ", [&] {
        saveStr(ini, QStringLiteral("Std Notes"), Config().stdNotesFile);
        // Pairs each key in the file with its setting id. The key texts are part of the file
        // format: renaming one would leave the font saved under the old name unread. A new font
        // needs only a new row here, with a matching read.
        static const std::pair<const char*, int> fonts[] = {
            {"Normal font", cfgNormalFont},     {"Note font", cfgNoteFont},     {"Emphasis font", cfgEmphasisFont},
            {"Section font", cfgSectionFont},   {"Subhead font", cfgSubheadFont}, {"EC ref font", cfgECRefFont},
            {"Editor font", cfgEditorFont},     {"PrjMgr font", cfgPrjMgrFont}, {"Conn dwg font", cfgConnDwgFont},
            {"Toolbar font", cfgToolbarFont},   {"Dialog font", cfgDialogFont},
        };
        for (const auto& [key, id] : fonts)
            saveStr(ini, L(key), GetSettingFontStr(id));
    });
}

void SaveHeadingAllocs(TNWQIniFile& ini)
{
    ConfigHooks& hooks = CurrentConfigHooks();
    // Headings are stored as name and file, one key for each name. A heading whose file doesn't
    // pass the fixed drive test is not written, though it stays in the register for this run.
    for (const auto& [name, file] : hooks.Headings())
        if (IsFixedDrivePath(file))
            ini.SaveString(L(kSvgHeadingsSection), name, file);
    saveStr(ini, QStringLiteral("PageHeading"), Config().currentHeadingFile);
    // The copy allocations have a section of their own, and all eight are written, empty ones
    // included, so clearing an allocation reaches the file.
    for (int n = 1; n <= 8; ++n)
        ini.SaveString(L(kCopyAllocSection), QStringLiteral("Alloc %1").arg(n), GetSettingStr(CopyAllocId(n)));
}

// Project file types are registered only from the setup dialog, on the user's request: saving
// the settings never registers them.
void SaveKeyData(TNWQIniFile& ini)
{
    // Writes the record of use rather than preferences: when and from where the program last
    // saved, the run counter, the user's last date and the program folder. ConfigSave calls it for
    // both settings files.
    guarded("SaveKeyData error: ", [&] {
        const ConfigValues& c = Config();
        const QString nwq = L(kNWQSection);
        // Taken once so the shared section and the program's own section carry the same time
        // stamp.
        const QString update = lastUpdateText();
        ini.SaveString(nwq, QStringLiteral("Last update"), update);
        ini.SaveString(nwq, QStringLiteral("Last app"), ProgramPath());
        saveStr(ini, QStringLiteral("Last update"), update);
        // The counter in the file is only ever raised. If the file holds 120 and this run has 118,
        // the file keeps 120; with 121 it is updated. A missing key reads as 0, so a count of 0
        // doesn't create it.
        if (ini.ReadInteger(mainSection(), QStringLiteral("Times used"), 0) < c.timesUsed)
            saveInt(ini, QStringLiteral("Times used"), c.timesUsed);
        saveFlagSetting(ini, "Web site access", cfgWebSiteAccess);
        ini.SaveString(nwq, QStringLiteral("VT7 updates"), shortDateText());
        // The web site and its caption are written only when the key is absent, so a value already
        // in the file is never replaced by a save.
        if (!ini.ValueExists(mainSection(), QStringLiteral("Web site")))
            saveStr(ini, QStringLiteral("Web site"), GetSettingStr(cfgWebSite));
        if (!ini.ValueExists(mainSection(), QStringLiteral("Web site caption")))
            saveStr(ini, QStringLiteral("Web site caption"), GetSettingStr(cfgWebSiteCaption));
        // The users' section has one key for each set of initials, holding the date of the last
        // save. Without initials there is no key name to write under.
        if (!c.initials.isEmpty())
            ini.SaveString(L(kUsersSection), c.initials, shortDateText());
        ini.SaveString(nwq, QStringLiteral("VT7DIR"), CurrentConfigEnv().programDir);
    });
}

// Besides values of the settings store, this takes the summary notes option and the default steel
// grade from the hooks, and the initials, reload file and login name from the program-wide values.
void SavePrefs(TNWQIniFile& ini)
{
    guarded("SavePrefs error: ", [&] {
        const ConfigValues& c = Config();
        ConfigHooks& hooks = CurrentConfigHooks();
        const QString nwq = L(kNWQSection);
        saveStr(ini, QStringLiteral("Last update"), lastUpdateText());
        // Line spacing and blank line height are written twice, to the shared section here and to
        // the program's own section just below. A change to one pair must be made to the other as
        // well.
        ini.SaveInteger(nwq, QStringLiteral("Line spacing"), SettingInt(cfgLineSpacePC));
        ini.SaveInteger(nwq, QStringLiteral("Blank line"), SettingInt(cfgBlankLinePC));
        saveIntSetting(ini, "Line spacing", cfgLineSpacePC);
        saveIntSetting(ini, "Blank line", cfgBlankLinePC);
        saveFlagSetting(ini, "Toolbar captions", cfgToolbarCaptions);
        saveBool(ini, QStringLiteral("Summary notes"), hooks.SummaryNotesOption());
        saveFlagSetting(ini, "Reload", cfgReloadLastProject);
        // The reload file has a key for each user: initials "JS" give "Reload_JS". With reloading
        // switched off the key isn't touched, so the last project noted there stays in the file.
        if (SettingFlag(cfgReloadLastProject))
            saveStr(ini, QStringLiteral("Reload_") + c.initials, c.reloadFile);
        saveFlagSetting(ini, "Full path", cfgFullPathCaption);
        saveFlagSetting(ini, "Exit Prompt", cfgExitPrompt);
        saveFlagSetting(ini, "Show S235", cfgShowS235);
        saveFlagSetting(ini, "ShowAltEuronormDesc", cfgShowAltEuronormDesc);
        // The hook knows only two grades, so the flag is stored as a readable name: true as S355
        // and false as S275.
        saveStr(ini, QStringLiteral("DefStlGrade"), hooks.DefaultGradeS355() ? QStringLiteral("S355") : QStringLiteral("S275"));
        saveIntSetting(ini, "History", cfgHistoryCount);
        saveIntSetting(ini, "AutoSave", cfgAutoSaveMinutes);
        saveFlagSetting(ini, "Advance", cfgAdvanceNames);
        saveFlagSetting(ini, "ShowStartupDlg", cfgShowStartupDlg);
        saveFlagSetting(ini, "ShowNewPrjDlg", cfgShowNewPrjDlg);
        saveStr(ini, QStringLiteral("Steel secs"), GetSettingStr(cfgSteelSecTypes));
        saveBool(ini, QStringLiteral("Show PrjMgr buttons"), c.showPrjMgrButtons);
        saveIntSetting(ini, "TileCount", cfgTileCount);
        saveStr(ini, QStringLiteral("Def Masonry"), GetSettingStr(cfgDefMasonry));
        saveStr(ini, QStringLiteral("MultSectDesc"), GetSettingStr(cfgMultSectDesc));
        // Written empty on every save, which clears any text stored under this key.
        saveStr(ini, QStringLiteral("Print copies"), QString());
        saveIntSetting(ini, "User status", cfgUserStatus);
        saveStr(ini, QStringLiteral("Initials"), c.initials);
        // When this flag is off, the login name below is saved as an empty text, so switching the
        // option off also removes a name stored earlier.
        saveBool(ini, QStringLiteral("QNRemember"), c.qnRemember);
        // The login is remembered by its user name only; no password is ever stored.
        saveStr(ini, QStringLiteral("Quelnet"),
                c.qnRemember && !c.qnUserName.isEmpty() ? ScrambleText(c.qnUserName) : QString());
    });
}

void SaveWindowSizePos(TNWQIniFile& ini)
{
    guarded("SaveWindowSizePos error: ", [&] {
        const ConfigValues& c = Config();
        // Three ways to save a number: put writes the setting unchanged, nonNeg turns negatives
        // into 0, and atLeast raises the value to a minimum.
        const auto put = [&](const char* key, int id) { saveIntSetting(ini, key, id); };
        // For example -8 is saved as 0, while 25 stays 25. This keeps a saved left or top edge
        // from being negative.
        const auto nonNeg = [&](const char* key, int value) { saveInt(ini, L(key), value < 1 ? 0 : value); };
        // For example a stanchion editor height of 350 with the minimum 400 is saved as 400, and
        // 620 stays 620. The setting itself isn't changed, only the number in the file.
        const auto atLeast = [&](const char* key, int id, int min) {
            saveInt(ini, L(key), std::max(SettingInt(id), min));
        };
        // While the main window is maximized its position and size are left as the file has them,
        // so the last normal rectangle isn't overwritten. The flag itself is saved either way.
        if (!SettingFlag(cfgMainMaximized)) {
            nonNeg("Left", SettingInt(cfgMainLeft));
            nonNeg("Top", SettingInt(cfgMainTop));
            put("Width", cfgMainWidth);
            put("Height", cfgMainHeight);
        }
        saveFlagSetting(ini, "Maximized", cfgMainMaximized);
        nonNeg("Calc Left", c.calcLeft);
        nonNeg("Calc Top", c.calcTop);
        saveInt(ini, QStringLiteral("Calc Height"), c.calcHeight);
        saveInt(ini, QStringLiteral("Calc DP"), c.calcDP);
        saveStr(ini, QStringLiteral("Calc VAT Rate"), c.calcVatRate);
        saveBool(ini, QStringLiteral("DialogsUseEnterEsc"), c.dialogsUseEnterEsc);
        put("PrjMgr Dock Width", cfgPrjMgrDockWidth);
        // Asked through the hooks because the project manager may hold the lock itself; the
        // default hook answers from the settings store.
        saveBool(ini, QStringLiteral("PrjMgr Expand"), CurrentConfigHooks().PrjMgrExpandLock());
        atLeast("BeamEdit Left", cfgBeamEditLeft, 1);
        atLeast("BeamEdit Top", cfgBeamEditTop, 1);
        put("BeamEdit Height", cfgBeamEditHeight);
        put("BeamEdit Split", cfgBeamEditSplit);
        put("StanchionEdit Left", cfgStanchionEditLeft);
        put("StanchionEdit Top", cfgStanchionEditTop);
        atLeast("StanchionEdit Height", cfgStanchionEditHeight, 400);
        put("ConnEdit Left", cfgConnEditLeft);
        put("ConnEdit Top", cfgConnEditTop);
        atLeast("ConnEdit Height", cfgConnEditHeight, 508);
        put("SpliceEdit Left", cfgSpliceEditLeft);
        put("SpliceEdit Top", cfgSpliceEditTop);
        put("EP Splice Edit Height", cfgEPSpliceEditHeight);
        put("FP Splice Edit Height", cfgFPSpliceEditHeight);
        put("PostEdit Left", cfgPostEditLeft);
        put("PostEdit Top", cfgPostEditTop);
        put("PostEdit Height", cfgPostEditHeight);
        put("StlChk Top", cfgStlChkTop);
        put("StlChk Left", cfgStlChkLeft);
        put("StlChk Height", cfgStlChkHeight);
        put("Editor Left", cfgEditorLeft);
        put("Editor Top", cfgEditorTop);
        put("Editor Width", cfgEditorWidth);
        put("Editor Height", cfgEditorHeight);
        put("PrjInf Left", cfgPrjInfLeft);
        put("PrjInf Top", cfgPrjInfTop);
        put("Script Editor Left", cfgScriptEditorLeft);
        put("Script Editor Top", cfgScriptEditorTop);
        put("Script Editor Width", cfgScriptEditorWidth);
        put("Script Editor Height", cfgScriptEditorHeight);
        put("Script Editor Output Height", cfgScriptEditorOutputHeight);
        put("Script Editor Left Panel Width", cfgScriptEditorLeftPanelWidth);
        put("Script Page Editor Left", cfgScriptPageEditorLeft);
        put("Script Page Editor Top", cfgScriptPageEditorTop);
        put("Script Page Editor Width", cfgScriptPageEditorWidth);
        put("Script Page Editor Height", cfgScriptPageEditorHeight);
        put("Script Page Editor Output Height", cfgScriptPageEditorOutputHeight);
        put("Script Page Editor Left Panel Width", cfgScriptPageEditorLeftPanelWidth);
        put("Script Page Editor Right Panel Width", cfgScriptPageEditorRightPanelWidth);
        put("StlDataViewer Left", cfgStlDataViewerLeft);
        put("StlDataViewer Top", cfgStlDataViewerTop);
        put("StlDataViewer Width", cfgStlDataViewerWidth);
        put("StlDataViewer Height", cfgStlDataViewerHeight);
        put("Library Left", cfgLibraryLeft);
        put("Library Top", cfgLibraryTop);
        put("Library Height", cfgLibraryHeight);
        // The two diagram windows have their position kept from going negative, like the main
        // window, while their sizes are written as they are.
        nonNeg("LoadDiag Left", SettingInt(cfgLoadDiagLeft));
        nonNeg("LoadDiag Top", SettingInt(cfgLoadDiagTop));
        put("LoadDiag Width", cfgLoadDiagWidth);
        put("LoadDiag Height", cfgLoadDiagHeight);
        nonNeg("BMSFDiag Left", SettingInt(cfgBMSFDiagLeft));
        nonNeg("BMSFDiag Top", SettingInt(cfgBMSFDiagTop));
        put("BMSFDiag Width", cfgBMSFDiagWidth);
        put("BMSFDiag Height", cfgBMSFDiagHeight);
    });
}

void SaveHistory(TNWQIniFile& ini)
{
    guarded("SaveHistory error: ", [&] {
        const ConfigValues& c = Config();
        // The list is kept under the user's initials, so without them there is no section to write
        // to. The return leaves only this body, and the saving pass goes on with the next writer.
        if (c.initials.isEmpty())
            return;
        const QString section = QStringLiteral("User_") + c.initials;
        // The same entry that SaveKeyData writes; it is repeated here so that a saved list has its
        // user registered, whatever the order of the writers.
        ini.SaveString(L(kUsersSection), c.initials, shortDateText());
        ini.SaveInteger(section, QStringLiteral("History"), SettingInt(cfgHistoryCount));
        const qsizetype count = c.history.size();
        // The list is newest first, so VTFile1 is the most recent file.
        for (qsizetype i = 0; i < count; ++i)
            ini.SaveString(section, QStringLiteral("VTFile%1").arg(i + 1), c.history[i]);
        // Entries above the list's count would come back on the next read: they are removed.
        static const QRegularExpression vtFile(QStringLiteral("^VTFile(\\d+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (const QString& key : ini.ReadSection(section)) {
            const QRegularExpressionMatch m = vtFile.match(key);
            // Numbers are compared as values, not as text: with three entries, VTFile4 and
            // VTFile10 go and VTFile3 stays. Other keys of the section, such as "History", don't
            // match the pattern and are kept.
            if (m.hasMatch() && m.captured(1).toLongLong() > count)
                ini.DeleteKey(section, key);
        }
        // Blanks the second series of names beyond the list: three entries blank 4 to 13, a full
        // list of twelve blanks only 13. The bound is one above kMaxHistory and must be raised
        // along with it.
        for (qsizetype k = count + 1; k <= 13; ++k)
            ini.SaveString(section, QStringLiteral("VTZUFile%1").arg(k), QString());
    });
}

// ---- the saving pass ---------------------------------------------------------------------------

namespace
{

// Writes a pass's file; a failure is shown with the pass's prefix, except a shared program-wide
// file this user may not write (normal for a user who is not its administrator).
void releaseFile(TNWQIniFile& ini, bool programWide, bool quietWhenReadOnly)
{
    // The writers only fill the file object; this call puts the result on disk. A pass that ends
    // before reaching it saves nothing.
    const IniWriteStatus status = ini.UpdateFile();
    if (status == IniWriteStatus::Written || status == IniWriteStatus::Unchanged)
        return;
    // Only the read-only result is kept quiet. Other failures of a shared file still reach the
    // warning below.
    if (quietWhenReadOnly && status == IniWriteStatus::ReadOnly) {
        // Static, so the note goes to the log once in a run of the program, however many saves
        // follow.
        static bool noted = false;
        if (!noted) {
            noted = true;
            qInfo().noquote() << "Program-wide settings not saved:" << ini.WriteError();
        }
        return;
    }
    WarningMsg((programWide ? QStringLiteral("ConfigSave error 1: ") : QStringLiteral("ConfigSave error 2: ")) +
               ini.WriteError());
}

} // namespace

void ConfigSaveInitials()
{
    const ConfigValues& c = Config();
    // The same stop as in ConfigSave: once start-up has decided that the program must close,
    // neither function touches the files.
    if (c.doNotSave)
        return;
    // Where the preferences are kept: the program-wide file for a single user, else the user's.
    const bool single = SingleUserIniFile();
    try {
        // Opens the existing settings and changes just two keys, so the preferences not yet saved
        // wait for ConfigSave.
        TNWQIniFile ini(single ? MasterIniFileName() : UserIniFileName());
        saveIntSetting(ini, "User status", cfgUserStatus);
        saveStr(ini, QStringLiteral("Initials"), c.initials);
        // Passing false for the last argument means a read-only file is reported here: the user
        // has just typed the initials and would otherwise not learn that they weren't kept.
        releaseFile(ini, single, false);
    } catch (const std::exception& e) {
        WarningMsg(QStringLiteral("ConfigSave error 2: ") + QString::fromUtf8(e.what()));
    }
}

void ConfigSave()
{
    ConfigValues& c = Config();
    // Returns before the flash message is shown, so there is none to take down on this path.
    if (c.doNotSave)
        return;
    ShowFlashMessage(QStringLiteral("Saving settings"), QStringLiteral("Please wait"), 200);
    // Asked once, so both passes agree on where the personal data goes.
    const bool single = SingleUserIniFile();
    try {
        TNWQIniFile ini(MasterIniFileName());
        SaveChartData(ini);
        SaveDataLabels(ini);
        SaveFileData(ini);
        SaveFolderData(ini);
        SaveFontData(ini);
        SaveHeadingAllocs(ini);
        SaveKeyData(ini);
        // With a single user there is no second pass, so colours, preferences, window positions
        // and history must go into the program-wide file or they would not be saved at all.
        if (single) {
            SaveColours(ini);
            SavePrefs(ini);
            SaveWindowSizePos(ini);
            SaveHistory(ini);
        }
        // Quiet only when a per-user pass follows. For a single user this file is the only copy,
        // so failing to write it is shown.
        releaseFile(ini, true, !single);
    } catch (const std::exception& e) {
        // The exception ends here, so trouble with the program-wide file doesn't keep the per-user
        // file from being saved.
        WarningMsg(QStringLiteral("ConfigSave error 1: ") + QString::fromUtf8(e.what()));
    }
    if (!single) {
        try {
            // The shared writers run again for the per-user file. It is read after the
            // program-wide one and overrides it, so a user who can't write the shared file still
            // gets these values back.
            TNWQIniFile ini(UserIniFileName());
            SaveChartData(ini);
            SaveColours(ini);
            SaveDataLabels(ini);
            SaveFileData(ini);
            SaveFolderData(ini);
            SaveFontData(ini);
            SaveHeadingAllocs(ini);
            SaveHistory(ini);
            SaveKeyData(ini);
            SavePrefs(ini);
            SaveWindowSizePos(ini);
            releaseFile(ini, false, false);
        } catch (const std::exception& e) {
            WarningMsg(QStringLiteral("ConfigSave error 2: ") + QString::fromUtf8(e.what()));
        }
    }
    // Reached after either pass has failed with a standard exception too, so the message shown at
    // the start is taken down.
    KillFlashMessages();
}

} // namespace vt
