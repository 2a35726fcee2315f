#include "shell/UserSetupSteps.h"

#include "core/Config.h"
#include "core/FileOps.h"
#include "core/IniFileNames.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "notes/NotesLibrary.h"
#include "platform/CompoundFile.h"
#include "printing/Headings.h"
#include "shell/UserSetup.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace vt
{

namespace
{

QString comparablePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canonical;
}

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

bool SameSetupPath(const QString& a, const QString& b)
{
    return comparablePath(a) == comparablePath(b);
}

UserSetupSnapshot TakeUserSetupSnapshot()
{
    UserSetupSnapshot s;
    s.headingFile = Config().currentHeadingFile;
    s.steelDataFile = GetSettingStr(cfgSteelDataFile);
    s.notesFile = Config().stdNotesFile;
    s.fullPathCaption = SettingFlag(cfgFullPathCaption);
    s.masterIniFile = MasterIniFileName();
    s.userIniFile = UserIniFileName();
    return s;
}

void ApplyHeadingChange(const QString& oldFile)
{
    ConfigValues& c = Config();
    const QString file = c.currentHeadingFile.trimmed();
    if (SameSetupPath(file, oldFile))
        return;
    if (isFile(file)) {
        c.currentHeadingFile = file;
        CurrentConfigHooks().ReadHeading(file);
    } else if (!file.isEmpty()) {
        // SaveToSVGFile reports its own failure; the old heading file stays current then.
        if (!GetCurrentHeading().SaveToSVGFile(file))
            c.currentHeadingFile = oldFile;
    } else {
        c.currentHeadingFile = oldFile;
    }
    SetHeadingFolderAsk(c.currentHeadingFile);
}

void ApplyNotesLibraryChange(const QString& oldPath)
{
    ConfigValues& c = Config();
    const QString path = c.stdNotesFile.trimmed();
    if (SameSetupPath(path, oldPath))
        return;
    c.stdNotesFile = path;
    const auto keepOld = [&](const QString& why) {
        c.stdNotesFile = oldPath;
        ShowTaskMessage(QStringLiteral("Standard notes"), why, QStringLiteral("File: ") + path);
    };
    if (path.isEmpty()) {
        c.stdNotesFile = oldPath;
        return;
    }
    if (QFileInfo::exists(path)) {
        if (ConfirmMsg(QStringLiteral("Overwrite ") + path, pbYes | pbNo) == mrYes) {
            try {
                SaveNotesLibrary();
            } catch (const std::exception& e) {
                keepOld(QString::fromUtf8(e.what()) +
                        QStringLiteral("\rThe old library file will continue to be used"));
            }
        } else if (IsCompoundFile(path)) {
            InfoMsg(QStringLiteral("Replacing standard notes with contents of\r") + path);
            LoadNotesLibrary();
        } else {
            c.stdNotesFile = oldPath;
            InfoMsg(oldPath + QStringLiteral(" will continue to be used"));
        }
        return;
    }
    // A new library file: a copy of the old one, or the library in memory when there is no old file.
    if (isFile(oldPath)) {
        if (!CopyFileIfMissing(QStringLiteral("Standard notes"), oldPath, path))
            keepOld(QStringLiteral("The standard notes could not be copied to the new file\r") + oldPath +
                    QStringLiteral(" will continue to be used"));
        return;
    }
    try {
        SaveNotesLibrary();
    } catch (const std::exception& e) {
        keepOld(QString::fromUtf8(e.what()));
    }
}

void ApplySteelDataChange(const QString& oldPath, const SteelDataHooks& hooks)
{
    const QString path = GetSettingStr(cfgSteelDataFile).trimmed();
    if (SameSetupPath(path, oldPath))
        return;
    if (path.isEmpty()) {
        SetSettingStr(cfgSteelDataFile, oldPath);
        return;
    }
    SetSettingStr(cfgSteelDataFile, path);
    if (!isFile(path)) {
        // The old file is copied, never moved: it may be shared or installed with the program.
        if (!isFile(oldPath) || !ShellFileCopy(oldPath, path, QStringLiteral("Copying steel data"))) {
            SetSettingStr(cfgSteelDataFile, oldPath);
            TaskMessageArgs a;
            a.title = QStringLiteral("Steel data file name not changed");
            a.text = QStringLiteral("The steel data could not be copied to the new file; the file below will "
                                    "continue to be used");
            a.footer = QStringLiteral("File: ") + oldPath;
            a.icon = PromptIcon::Warning;
            Prompts().taskMessage(a);
            return;
        }
    }
    const bool loaded = hooks.sectionsLoaded && hooks.sectionsLoaded();
    if (loaded || !hooks.load) {
        TaskMessageArgs a;
        a.title = QStringLiteral("Steel data file name changed");
        a.text =
            QStringLiteral("Steel data will be read from the file below next time this program is started");
        a.footer = QStringLiteral("File: ") + path;
        a.icon = PromptIcon::Information;
        a.helpContext = kSetupFilesHelpContext;
        Prompts().taskMessage(a);
        return;
    }
    QString read = path;
    hooks.load(read);
    if (hooks.sectionsLoaded && hooks.sectionsLoaded()) {
        SetSettingStr(cfgSteelDataFile, read);
        if (hooks.enableSectionActions)
            hooks.enableSectionActions();
    }
}

void AnnounceSettingsFileMoves(const QString& oldMaster, const QString& oldUser)
{
    // The moves themselves (ChangeMasterIniFile, ChangeUserIniFile) copied the old values.
    if (MasterIniFileName() != oldMaster)
        Prompts().flashMessage(QStringLiteral("Copying settings from ") + oldMaster,
                               QStringLiteral("to ") + MasterIniFileName(), 0);
    if (UserIniFileName() != oldUser)
        Prompts().flashMessage(QStringLiteral("Copying settings from ") + oldUser,
                               QStringLiteral("to ") + UserIniFileName(), 0);
}

} // namespace vt
