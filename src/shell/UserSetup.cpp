#include "shell/UserSetup.h"

#include "core/Config.h"
#include "core/FileOps.h"
#include "core/FileOpsDesktop.h"
#include "core/IniFileNames.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "platform/Cp1252.h"
#include "platform/NWQIniFile.h"
#include "printing/Headings.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "shell/DataHandlers.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vt
{

namespace
{

// The build date the file views show beside the release.
const QString kBuildDateText = QStringLiteral("30 Sept 2021");

QString releaseLine()
{
    return QStringLiteral("Vantrose 7 release ") + QString::fromLatin1(kProgramReleaseText);
}

QString existingFileOrEmpty(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// A settings path as stored: trimmed, with ".ini" when it has no extension; empty stays empty
// (the move then takes the located default).
QString settingsPath(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? t : AddDefaultExtension(t, QStringLiteral("ini"));
}

QStringList sortedValues(const TNWQIniFile& ini, const QString& section)
{
    QStringList lines = ini.ReadSectionValues(section);
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return lines;
}

} // namespace

QStringList SetupTileCountItems()
{
    return {QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("4"),  QStringLiteral("6"),
            QStringLiteral("9"),  QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("20"),
            QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("36"), QStringLiteral("42"),
            QStringLiteral("49")};
}

QStringList SetupMultSectItems()
{
    return {QStringLiteral("No"), QStringLiteral(" x"), QStringLiteral(" of")};
}

SetupValues FillSetupValues()
{
    const ConfigValues& c = Config();
    SetupValues v;
    v.steelDataFile = GetSettingStr(cfgSteelDataFile);
    v.timberDataFile = GetSettingStr(cfgTimberDataFile);
    v.currentHeadingFile = c.currentHeadingFile;
    v.helpFile = c.helpFile;
    v.masterIniFile = MasterIniFileName();
    v.userIniFile = UserIniFileName();
    v.stdNotesFile = c.stdNotesFile;

    v.headingNames = ListHeadingNames();
    v.headingName = GetCurrentHeading().Name();
    // The heading in use is always offered, even before it is registered (the built-in sample).
    if (!v.headingNames.contains(v.headingName)) {
        v.headingNames << v.headingName;
        std::sort(v.headingNames.begin(), v.headingNames.end(), [](const QString& a, const QString& b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });
    }
    const std::map<QString, QString> files = HeadingRegister();
    for (const QString& name : v.headingNames) {
        const auto it = files.find(name);
        v.headingFiles << (it != files.end()       ? it->second
                           : name == v.headingName ? GetCurrentHeading().FileName
                                                   : QString());
    }

    v.historyCount = std::clamp(SettingInt(cfgHistoryCount), 0, 20);
    v.autoSaveMinutes = std::clamp(SettingInt(cfgAutoSaveMinutes), 0, 20);
    v.flashTimeMs = std::clamp(FlashTimeMs(), 0, 20000);
    v.multSectDesc = GetSettingStr(cfgMultSectDesc);
    v.tileCountText = QString::number(SettingInt(cfgTileCount));
    v.prjExtensions = GetSettingStr(cfgPrjExtensions);

    v.showStartupDlg = SettingFlag(cfgShowStartupDlg);
    v.reloadLast = SettingFlag(cfgReloadLastProject);
    v.fullPathCaption = SettingFlag(cfgFullPathCaption);
    v.enterEsc = c.dialogsUseEnterEsc;
    v.invertBMDiag = SettingFlag(cfgInvertBMDiag);
    v.exitPrompt = SettingFlag(cfgExitPrompt);
    v.showS235 = SettingFlag(cfgShowS235);
    v.altEuronormDesc = SettingFlag(cfgShowAltEuronormDesc);
    v.advanceNames = SettingFlag(cfgAdvanceNames);
    v.gradeS355 = CurrentConfigHooks().DefaultGradeS355();

    v.sectionLetters = SecCodes();
    const QString offered = GetSettingStr(cfgSteelSecTypes);
    for (const QChar letter : v.sectionLetters)
        if (offered.contains(letter))
            v.checkedLetters += letter;

    const QString log = existingFileOrEmpty(GetSettingStr(cfgSetupLog));
    v.setupLogExists = !log.isEmpty();
    v.setupLog = v.setupLogExists ? log : QStringLiteral("None");
    return v;
}

void StoreSetupValues(const SetupValues& v)
{
    ConfigValues& c = Config();
    SetSettingStr(cfgSteelDataFile, v.steelDataFile);
    SetSettingStr(cfgTimberDataFile, v.timberDataFile);
    c.helpFile = v.helpFile;
    c.stdNotesFile = v.stdNotesFile;
    c.currentHeadingFile = v.currentHeadingFile;
    // A heading file that does not exist yet is written (and its folder taken) after the dialog.
    if (QFileInfo(v.currentHeadingFile).isFile())
        SetHeadingFolderAsk(v.currentHeadingFile);
    ChangeMasterIniFile(settingsPath(v.masterIniFile));
    ChangeUserIniFile(settingsPath(v.userIniFile));
    SetSettingInt(cfgHistoryCount, v.historyCount);
    SetSettingInt(cfgAutoSaveMinutes, v.autoSaveMinutes);
    SetSettingStr(cfgMultSectDesc, v.multSectDesc);
    SetFlashTimeMs(v.flashTimeMs);
    SetSettingFlag(cfgExitPrompt, v.exitPrompt);
    SetSettingFlag(cfgShowS235, v.showS235);
    SetSettingFlag(cfgShowAltEuronormDesc, v.altEuronormDesc);
    SetSettingStr(cfgPrjExtensions, v.prjExtensions);
    SetSettingFlag(cfgShowStartupDlg, v.showStartupDlg);
    SetSettingFlag(cfgReloadLastProject, v.reloadLast);
    SetSettingFlag(cfgFullPathCaption, v.fullPathCaption);
    c.dialogsUseEnterEsc = v.enterEsc;
    SetSettingFlag(cfgInvertBMDiag, v.invertBMDiag);
    SetSettingFlag(cfgAdvanceNames, v.advanceNames);
    CurrentConfigHooks().AdvanceNamesChanged(v.advanceNames);
    SetSettingInt(cfgTileCount, ParseIntStr(v.tileCountText));
    CurrentConfigHooks().SetDefaultGradeS355(v.gradeS355);
    // Without boxes (no steel data loaded) the offered types cannot have been chosen: keep them.
    if (!v.sectionLetters.isEmpty()) {
        QString letters;
        for (const QChar letter : v.sectionLetters)
            if (v.checkedLetters.contains(letter))
                letters += letter;
        SetSettingStr(cfgSteelSecTypes, letters);
    }
    ZapSectionNames();
}

QString ExtensionHint(const QString& extensions)
{
    if (!extensions.contains(QLatin1Char(';')))
        return QStringLiteral("Associate ") + extensions + QStringLiteral(" extension with Vantrose");
    QString list = extensions;
    list.remove(QLatin1Char(' '));
    list.replace(QLatin1Char(';'), QStringLiteral(", "));
    const qsizetype comma = list.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        list.replace(comma, 1, QStringLiteral(" and"));
    return QStringLiteral("Associate ") + list + QStringLiteral(" extensions with Vantrose 7");
}

QString BackupExtensionList(const QString& extensions)
{
    QString out = extensions;
    bool next = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out.at(i) == QLatin1Char(';')) {
            next = true;
        } else if (next && !out.at(i).isSpace()) {
            out[i] = QLatin1Char('~');
            next = false;
        }
    }
    return out;
}

QString RegisterProjectExtensions(const QString& extensions)
{
    const RegisterExtensionsResult project =
        RegisterExtensions(extensions, QStringLiteral("Vantrose project file"), true);
    const RegisterExtensionsResult backup =
        RegisterExtensions(BackupExtensionList(extensions), QStringLiteral("Vantrose project backup"), true);
    const QStringList failed = project.failed + backup.failed;
    if (failed.isEmpty())
        return {};
    return QStringLiteral("These extensions could not be registered: ") + failed.join(QStringLiteral(", "));
}

SettingsCheckResult CheckSettingsFile(const QString& path)
{
    const int n = RemoveEmptyKeyLines(path);
    if (n < 0)
        return {QStringLiteral("Errors were found but the file could not be written:\r") + path, true};
    if (n > 0)
        return {QString::number(n) + QStringLiteral(" error") + PluralS(n) + QStringLiteral(" corrected"),
                true};
    return {QStringLiteral("No errors found"), false};
}

CopyKind CopyKindOf(SetupFileField field)
{
    switch (field) {
    case SetupFileField::MasterIni:
        return {QStringLiteral("program settings"), QStringLiteral("ini")};
    case SetupFileField::SetupLog:
        return {QStringLiteral("setup log"), QStringLiteral("log")};
    default:
        return {QStringLiteral("user settings"), QStringLiteral("ini")};
    }
}

QString CopySuggestion(const CopyKind& kind, const QString& dateText)
{
    return QStringLiteral("Orvandell ") + kind.kind + QLatin1Char(' ') + dateText + QLatin1Char('.') +
           kind.extension;
}

QStringList SettingsFileViewLines(const QString& path, const QString& dateTime)
{
    const TNWQIniFile ini(path);
    QStringList lines{releaseLine(),
                      QString(),
                      QStringLiteral(" Extract from file ") + path + QStringLiteral("  ") + dateTime,
                      QString(),
                      QStringLiteral("[NWQ]"),
                      QString()};
    lines += sortedValues(ini, QString::fromLatin1(kNWQSection));
    lines << QString() << QStringLiteral("[Vantrose 7]") << QString();
    lines += sortedValues(ini, QString::fromLatin1(kMainSection));
    return lines;
}

QStringList DataFileViewLines(const QString& label, const QString& path)
{
    QStringList lines{releaseLine() + QStringLiteral(" Build date: ") + kBuildDateText, QString(), label,
                      QString()};
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        QString text = DecodeCp1252(f.readAll());
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList fileLines = text.split(QLatin1Char('\n'));
        if (!fileLines.isEmpty() && fileLines.last().isEmpty())
            fileLines.removeLast();
        lines += fileLines;
    }
    return lines;
}

QString SettingsFileViewCaption(bool master, const QString& path)
{
    return (master ? QStringLiteral("Program") : QStringLiteral("Current user")) +
           QStringLiteral(" INI file ") + path;
}

} // namespace vt
