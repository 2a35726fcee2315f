#include "shell/ProjectSessionControl.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/FileOps.h"
#include "core/MainFlags.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "project/ProjectReader.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectSession.h"
#include "shell/ProjectSessionHost.h"
#include "shell/ProjectSessionPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <exception>
#include <utility>

namespace vt
{

namespace
{

// Runs a step when the scope ends, on every path (return or exception).
template <class F> class ScopeExit
{
public:
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ~ScopeExit() { f_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F f_;
};

QString MessageOf(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QStringList PrjExtensions()
{
    QStringList exts;
    for (const QString& e : GetSettingStr(cfgPrjExtensions).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = e.trimmed();
        if (!t.isEmpty())
            exts << (t.startsWith(QLatin1Char('.')) ? t.mid(1) : t);
    }
    if (exts.isEmpty())
        exts << QStringLiteral("vt7");
    return exts;
}

QString ExtensionMasks()
{
    return QStringLiteral("*.") + PrjExtensions().join(QStringLiteral(";*."));
}

// The folder of a project path, absolute and with a trailing separator.
QString ProjectFolderOf(const QString& path)
{
    return AddTrailingBackslash(QFileInfo(path).absolutePath());
}

// A name Save refuses or Open and Close replace by Save As.
bool IsNoName(const QString& fileName)
{
    return fileName.isEmpty() || fileName.contains(QStringLiteral("NONAME"), Qt::CaseInsensitive);
}

void ShowInfo(const QString& title, const QString& text, const QString& footer, int ttl = 0)
{
    TaskMessageArgs args;
    args.title = title;
    args.text = text;
    args.footer = footer;
    args.icon = PromptIcon::Information;
    args.timeToLiveSec = ttl;
    Prompts().taskMessage(args);
}

} // namespace

// ---- helpers -----------------------------------------------------------------------------------

int ProjectFileKind(const QString& path)
{
    static constexpr std::array<unsigned char, 18> kHeaderCodes = {0xF0, 0xF1, 0xF2, 0xF4, 0xF5, 0xF7,
                                                                   0xFA, 0x17, 0xEC, 0xED, 0xEE, 0xF3,
                                                                   0xF6, 0xF8, 0xFB, 0xFC, 0xA1, 0x18};
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists())
        return 0;
    QFile f(path);
    if (!fi.isFile() || !f.open(QIODevice::ReadOnly))
        return 5;
    QByteArray head = f.read(5);
    if (head.isEmpty())
        return 5;
    for (unsigned char code : kHeaderCodes)
        if (static_cast<unsigned char>(head.at(0)) == code)
            return 4;
    // A file an editor saved in UTF-8 (after a byte-order mark, or not): its header code in one
    // byte below 128 or in two bytes. The reader reads it, or names why it cannot.
    const bool bom = head.startsWith("\xEF\xBB\xBF");
    if (bom)
        head.remove(0, 3);
    for (unsigned char code : kHeaderCodes) {
        QByteArray written;
        if (code >= 0x80)
            written.append(char(0xC0 | (code >> 6))).append(char(0x80 | (code & 0x3F)));
        else if (bom)
            written.append(char(code));
        if (!written.isEmpty() && head.startsWith(written))
            return 4;
    }
    return 5;
}

QString DefaultPrjExtension()
{
    return PrjExtensions().constFirst();
}

bool SaveAllowedFor(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    return QFileInfo(fileName).fileName().toUpper() !=
           (QStringLiteral("DEFAULT.") + DefaultPrjExtension()).toUpper();
}

bool SameFilePath(const QString& a, const QString& b)
{
    auto canon = [](const QString& p) {
        const QFileInfo fi(p);
        const QString c = fi.canonicalFilePath();
        return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
    };
    if (a.isEmpty() || b.isEmpty())
        return a == b;
    return canon(a) == canon(b);
}

// ---- the transition guard ----------------------------------------------------------------------

class ProjectSessionControl::Transition
{
public:
    explicit Transition(ProjectSessionControl& c) : c_(c) { ++c_.transitionDepth_; }
    ~Transition() { --c_.transitionDepth_; }
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

private:
    ProjectSessionControl& c_;
};

ProjectSessionControl::ProjectSessionControl(ProjectSession& session, MainWindowPort& port,
                                             ProjectSessionHost& host, TItemList& list, TPRJInfo& info,
                                             MainFlags& flags)
    : session_(session), port_(port), host_(host), list_(list), info_(info), flags_(flags)
{
    clock_.Follow(session_);
    bar_.hint = AutosaveOffHint();
}

ProjectSessionControl::~ProjectSessionControl() = default;

// ---- the project record ------------------------------------------------------------------------

void ProjectSessionControl::SetNameOnly(const QString& name)
{
    if (name == session_.FileName)
        return;
    vt::SetProjectFileName(session_, port_, name);
    if (name.startsWith(QLatin1Char('*')))
        return;
    host_.SetSaveActionEnabled(SaveAllowedFor(name));
    host_.SetApplicationTitle(QStringLiteral("VT7:") + QFileInfo(name).fileName());
}

void ProjectSessionControl::SetProjectFileName(const QString& name)
{
    if (name == session_.FileName)
        return;
    SetNameOnly(name);
    if (name.startsWith(QLatin1Char('*')))
        return;
    // Only a name the project was read from or saved to goes in the Reopen list: a proposed name
    // ("NoName-211049.vt7") that was never written is not one the engineer can reopen.
    if (!name.isEmpty() && QFileInfo(name).isFile() && host_.HistoryInsert(name))
        host_.RebuildReopenMenu();
}

void ProjectSessionControl::SetModified(bool modified)
{
    vt::SetProjectModified(session_, port_, modified);
    clock_.Follow(session_);
}

void ProjectSessionControl::ShowError(const QString& title, const QString& text, const QString& footer)
{
    TaskMessage(title, text, footer, pbOk, PromptIcon::Error, 0, {}, 0);
}

// ---- the save-changes question -----------------------------------------------------------------

ProjectSessionControl::SaveChoice ProjectSessionControl::AskSaveChanges(bool saveAsAlways)
{
    if (!session_.Modified)
        return SaveChoice::Saved;
    const int answer = ProjectPrompts().QuerySaveChanges(session_.FileName);
    if (answer == mrYes) {
        if (saveAsAlways || IsNoName(session_.FileName))
            SaveAs();
        else
            Save();
        return session_.Modified ? SaveChoice::StillModified : SaveChoice::Saved;
    }
    if (answer == mrNo) {
        // From here on the timer and the focus must never write these changes.
        declined_ = true;
        return SaveChoice::Declined;
    }
    return SaveChoice::Cancelled;
}

// ---- emptying the project ----------------------------------------------------------------------

void ProjectSessionControl::EmptyProject()
{
    list_.ZapItems();
    // The declined changes are gone with the items: nothing is left unsaved.
    declined_ = false;
    SetModified(false);
}

// ---- opening -----------------------------------------------------------------------------------

bool ProjectSessionControl::OpenFile(const QString& path)
{
    if (!host_.SectionsLoaded()) {
        Prompts().messageDlgCentred(QStringLiteral("Cannot open file: no steel section data loaded"),
                                    MsgDlgType::Warning, pbOk, 0);
        return false;
    }
    Transition transition(*this);
    host_.SetToolbarEnabled(false);
    // Busy, Loading and the toolbar come back on every path.
    ScopeExit restore([this] {
        flags_.Busy = false;
        flags_.Loading = false;
        host_.SetToolbarEnabled(true);
    });
    try {
        return OpenSteps(path);
    } catch (...) {
        const QString msg = MessageOf(std::current_exception());
        flags_.Busy = false;
        flags_.Loading = false;
        // Whatever was read is dropped: an empty, unnamed project.
        try {
            EmptyProject();
        } catch (...) {
        }
        SetNameOnly(QString());
        ShowError(QStringLiteral("Error"), QStringLiteral("OpenFile error: ") + msg,
                  QStringLiteral("File: ") + path);
        return false;
    }
}

bool ProjectSessionControl::OpenSteps(QString path)
{
    // An editor kept open (Cancel) keeps its project: it is bound to its items.
    host_.CloseEditors();
    if (host_.EditorKeptOpen())
        return false;
    host_.CloseDiagramWindows();

    const SaveChoice choice = AskSaveChanges(false);
    if (choice == SaveChoice::Cancelled || choice == SaveChoice::StillModified)
        return false;

    flags_.Busy = false;
    host_.CloseItemWindows();

    const QString ext = DefaultPrjExtension();
    if (path.isEmpty()) {
        FileDialogArgs args;
        args.title = QStringLiteral("Open Project File");
        args.defaultFolder = GetSettingStr(cfgPrjDir);
        args.defaultExtension = ext;
        args.filter = QStringLiteral("Project files,") + ExtensionMasks() +
                      QStringLiteral(",Backup files,*.~") + ext.mid(1) + QStringLiteral(",All files,*.*");
        const QStringList chosen = Prompts().openFileDialog(args);
        if (chosen.isEmpty() || chosen.constFirst().isEmpty())
            return false;
        path = chosen.constFirst();
    }
    if (!QFileInfo::exists(path))
        path = AddDefaultExtension(path, ext);

    SetNameOnly(QString());
    info_.ResetProjectId();
    SetSettingStr(cfgPrjDir, ProjectFolderOf(path));
    host_.SetCatalogueFileMask(GetSettingStr(cfgPrjDir) + QStringLiteral("*.") + ext);

    flags_.Busy = true;
    host_.CloseReportViewers();
    EmptyProject();
    Prompts().flashMessage(QStringLiteral("Loading project: Please wait"), QString(), 0);
    host_.SetConnectionToggleEnabled(false);
    host_.PrjMgrRebuildList();
    flags_.Loading = true;

    const int kind = ProjectFileKind(path);
    if (kind == 5) {
        // The reason, as the start-up and the report tool name it.
        const QString why = ProjectFileProblem(path);
        TaskMessage(QStringLiteral("File data error"),
                    QStringLiteral("This file cannot be read by Vantrose 7"), QStringLiteral("File: ") + path,
                    pbOk, PromptIcon::Error, 0,
                    why.isEmpty() ? QString() : QStringLiteral("Why: ") + why + QLatin1Char('.'), 0);
        return false;
    }

    bool read = false;
    if (kind == 0) {
        // A name that is not there any more leaves the recent-files list.
        if (host_.HistoryDelete(path))
            host_.RebuildReopenMenu();
        const int answer = Prompts().messageDlgCentred(QStringLiteral("File ") + path +
                                                           QStringLiteral(" not found: CREATE?"),
                                                       MsgDlgType::Confirmation, pbYes | pbNo, 0);
        if (answer == mrYes) {
            info_.Started = TodayStr() + QLatin1Char(' ') + host_.UserInitials();
            if (list_.SaveFile(path)) {
                clock_.Restart(session_);
                SetProjectFileName(path);
                SetModified(false);
                host_.RebuildReopenMenu();
                return true;
            }
            // The empty project stays unnamed.
            return false;
        }
    } else {
        host_.SetLastTileTime(0);
        SetNameOnly(path);
        read = list_.ReadProjectFile(path);
        if (read) {
            ProcessCommandLines(list_);
            const QString suffix = QFileInfo(path).suffix();
            if (suffix.compare(QStringLiteral("zkbs"), Qt::CaseInsensitive) == 0) {
                // The sibling program's file: saved only under a new name.
                SetNameOnly(QStringLiteral("NoName-") +
                            CurrentClock().now().time().toString(QStringLiteral("HHmmss")) +
                            QLatin1Char('.') + ext);
            } else if (suffix.startsWith(QLatin1Char('~'))) {
                ShowInfo(
                    QStringLiteral("Backup loaded"),
                    QStringLiteral("To save this project use the File, Save As option and enter a new name"),
                    QStringLiteral("Loaded from ") + path, 20);
                SetNameOnly(QString());
            } else if (host_.HistoryInsert(path)) {
                host_.RebuildReopenMenu();
            }
        } else {
            // A file that cannot be read leaves the recent-files list, and the project stays
            // empty and unnamed.
            SetNameOnly(QString());
            if (host_.HistoryDelete(path))
                host_.RebuildReopenMenu();
        }
    }

    host_.RebuildReopenMenu();
    SetModified(false);
    clock_.Restart(session_);
    flags_.Busy = false;
    flags_.Loading = false;
    host_.PrjMgrRefreshDetailsHint();
    host_.SetLastTileTime(0);
    list_.RefreshAll();
    host_.SetToolbarEnabled(true);
    host_.AfterProjectOpened();
    return read;
}

// ---- saving ------------------------------------------------------------------------------------

bool ProjectSessionControl::Save()
{
    // One save at a time: a tick or a focus change during a save's message box does nothing.
    if (saving_)
        return false;
    saving_ = true;
    const int keptMinutes = SettingInt(cfgAutoSaveMinutes);
    ScopeExit restore([this, keptMinutes] {
        SetSettingInt(cfgAutoSaveMinutes, keptMinutes);
        autosaving_ = false;
        saving_ = false;
    });

    if (!autosaving_) {
        // An editor holding unapplied changes asks first: Apply saves them, Abandon saves without
        // them, Cancel (or changes it cannot apply) saves nothing.
        host_.CloseEditors();
        if (host_.EditorKeptOpen())
            return false;
    }
    clock_.Restart(session_);

    if (session_.FileName.toUpper().contains(QStringLiteral("NONAME."))) {
        ShowInfo(QStringLiteral("Project save failed"),
                 QStringLiteral("You cannot save a project with this name.\r\n"
                                "Please save it under a new name using the File, Save As option"),
                 QStringLiteral("Filename: ") + session_.FileName);
        SetProjectFileName(QString());
    }

    bool saved = false;
    const QString fileName = session_.FileName;
    if (!fileName.isEmpty()) {
        try {
            saved = list_.SaveFile(fileName);
        } catch (...) {
            ShowError(QStringLiteral("Error"),
                      QStringLiteral("Project save error: ") + MessageOf(std::current_exception()),
                      QStringLiteral("File: ") + fileName);
            saved = false;
        }
        if (saved) {
            host_.RebuildReopenMenu();
            declined_ = false;
            SetModified(false);
            if (info_.MakeQAFile)
                list_.MakeQAFile(fileName);
            if (autosaving_)
                Prompts().flashMessage(QStringLiteral("Project autosaved as"), fileName, 0);
        }
    }
    return saved;
}

bool ProjectSessionControl::SaveAs()
{
    host_.RebuildReopenMenu();
    host_.CloseEditors();
    if (host_.EditorKeptOpen())
        return false;
    const QString oldName = session_.FileName;
    const QString ext = DefaultPrjExtension();

    FileDialogArgs args;
    args.title = QStringLiteral("SAVE PROJECT AS");
    args.defaultFolder = GetSettingStr(cfgPrjDir);
    args.fileName = QFileInfo(oldName).fileName();
    args.defaultExtension = ext;
    args.filter = QStringLiteral("Project files (") + ExtensionMasks() + QStringLiteral("),") +
                  ExtensionMasks() + QStringLiteral(",All files,*.*");
    args.mustExist = false;
    const QString chosen = Prompts().saveFileDialog(args);
    if (chosen.isEmpty())
        return false;
    const QString path = AddDefaultExtension(chosen, ext);

    // The new name is taken only once the file is written: a refusal or a failure leaves the
    // caption, the Save action, the history and the next Save on the old file.
    if (QFileInfo::exists(path) && !ConfirmOverwrite(path)) {
        Prompts().messageDlgCentred(QStringLiteral("SAVE CANCELLED"), MsgDlgType::Warning, pbOk, 0);
        return false;
    }
    bool saved = false;
    const bool saveRunning = saving_;
    if (!saving_) {
        saving_ = true;
        ScopeExit done([this] { saving_ = false; });
        try {
            saved = list_.SaveFile(path);
        } catch (...) {
            ShowError(QStringLiteral("Error"),
                      QStringLiteral("Project save error: ") + MessageOf(std::current_exception()),
                      QStringLiteral("File: ") + path);
            saved = false;
        }
    }
    if (!saved) {
        // The save has said why it wrote nothing (characters the file cannot hold refused, no
        // folder, no backup, the file not written): no other reason is put in its place.
        TaskMessageArgs box;
        box.title = QStringLiteral("SAVE CANCELLED");
        box.text = saveRunning ? QStringLiteral("A save is already running: save again once it has finished")
                               : QStringLiteral("Nothing was saved under this name");
        box.text += oldName.isEmpty() ? QStringLiteral(".")
                                      : QStringLiteral("; the project keeps its name ") + oldName;
        box.footer = QStringLiteral("File: ") + path;
        box.icon = PromptIcon::Warning;
        Prompts().taskMessage(box);
        return false;
    }

    if (SameFilePath(path, oldName) || flags_.ExitPending || newProjectSaveAs_) {
        SetProjectFileName(path);
        clock_.Restart(session_);
        declined_ = false;
        SetModified(false);
        // File > Reopen lists the project under its new name at once.
        if (host_.HistoryInsert(path))
            host_.RebuildReopenMenu();
        return true;
    }
    TaskMessageArgs q;
    q.title = QStringLiteral("Change project name?");
    q.text = QStringLiteral("Change project name to ") + path;
    q.footer = QStringLiteral("(answer No if saving to a removable drive)");
    q.buttons = pbYes | pbNo;
    q.icon = PromptIcon::Question;
    if (Prompts().taskMessage(q) == mrYes) {
        SetProjectFileName(path);
        clock_.Restart(session_);
        // File > Reopen lists the project under its new name at once.
        host_.HistoryInsert(path);
        host_.RebuildReopenMenu();
        declined_ = false;
        SetModified(false);
        SetSettingStr(cfgPrjDir, ProjectFolderOf(path));
    }
    // No: the new file is a copy; the project keeps its name and state.
    return true;
}

// ---- new, details, close, export ---------------------------------------------------------------

void ProjectSessionControl::NewProject()
{
    Transition transition(*this);
    if (!session_.FileName.isEmpty() && QFileInfo(session_.FileName).isFile() &&
        host_.HistoryInsert(session_.FileName))
        host_.RebuildReopenMenu();
    host_.CloseEditors();
    if (host_.EditorKeptOpen())
        return;
    const SaveChoice choice = AskSaveChanges(true);
    if (choice == SaveChoice::Cancelled || choice == SaveChoice::StillModified)
        return;

    host_.CloseReportViewers();
    EmptyProject();
    host_.SetConnectionToggleEnabled(false);
    host_.CloseReportViewers();
    host_.ResetDefaultItemData();

    for (int i = 1; i <= 4; ++i)
        info_.Field[static_cast<std::size_t>(i)].clear();
    info_.NewBeamAutoOW = true;
    info_.MakeQAFile = false;
    info_.ForgetKeptLines();
    info_.ResetProjectId();
    info_.Started = TodayStr() + QStringLiteral(" by ") + host_.UserInitials();
    list_.UserNotes.clear();
    host_.PrjMgrRebuildList();

    SetNameOnly(QString());
    info_.ResetProjectId();
    ProjectDetails();
    newProjectSaveAs_ = true;
    {
        ScopeExit done([this] { newProjectSaveAs_ = false; });
        SaveAs();
    }
    info_.Started = TodayStr() + QLatin1Char(' ') + host_.UserInitials();
    if (SettingFlag(cfgShowNewPrjDlg))
        ProjectPrompts().ShowAddItemsHint();
}

void ProjectSessionControl::ProjectDetails()
{
    host_.CloseEditors();
    // An editor kept open with its changes (Cancel at its question) stops the command.
    if (host_.EditorKeptOpen())
        return;
    QString fileName = session_.FileName;
    // What the project file holds of the details: a change applied is a change to the project (asked
    // about at Close and saved), never only a change to what is shown.
    const auto held = [this] {
        QStringList h{info_.Started,
                      QString::number(info_.SummaryNotes),
                      QString::number(info_.PrtPrjIncSummary),
                      QString::number(info_.NewBeamAutoOW),
                      QString::number(static_cast<int>(info_.UseAdvSteel)),
                      QString::number(info_.PrtLoadDiagram),
                      QString::number(info_.PrtBMSFDiagram),
                      QString::number(list_.UserNotes.size())};
        for (int i = 1; i <= 4; ++i)
            h << info_.Field[static_cast<std::size_t>(i)];
        return h + list_.UserNotes;
    };
    const QStringList before = held();
    if (ProjectPrompts().EditProjectDetails(info_, list_.UserNotes, fileName)) {
        SetProjectFileName(fileName);
        if (held() != before)
            SetModified(true);
    }
    list_.RefreshAll();
    host_.RefreshPrintProjectList();
    host_.PrjMgrRefreshDetailsHint();
}

void ProjectSessionControl::CloseProject()
{
    Transition transition(*this);
    host_.CloseEditors();
    if (host_.EditorKeptOpen())
        return;
    const SaveChoice choice = AskSaveChanges(false);
    if (choice == SaveChoice::Cancelled || choice == SaveChoice::StillModified)
        return;
    flags_.Busy = true;
    {
        ScopeExit notBusy([this] { flags_.Busy = false; });
        host_.CloseDiagramWindows();
        host_.CloseReportViewers();
        if (list_.ItemCount() > 0)
            list_.ZapItems();
        host_.SetConnectionToggleEnabled(false);
    }
    SetNameOnly(QString());
    host_.ResetDefaultItemData();
    host_.AfterProjectClosed();
    declined_ = false;
    SetModified(false);
}

void ProjectSessionControl::ExportXML()
{
    if (host_.EditorOpen())
        return;
    FileDialogArgs args;
    args.title = QStringLiteral("EXPORT PROJECT AS ZEMBRICK PROJECT FILE");
    args.defaultFolder = host_.SiblingProjectDir();
    args.fileName =
        session_.FileName.isEmpty() ? QString() : BareFileName(session_.FileName) + QStringLiteral(".zkb");
    args.defaultExtension = QStringLiteral("zkb");
    args.filter = QStringLiteral("Zembrick files (*.zkb),*.zkb,All files,*.*");
    args.mustExist = false;
    const QString chosen = Prompts().saveFileDialog(args);
    if (chosen.isEmpty()) {
        Prompts().flashMessage(QStringLiteral("Save cancelled"), QString(), 0);
        return;
    }
    const QString path = AddDefaultExtension(chosen, QStringLiteral("zkb"));
    bool written = false;
    bool attempted = false;
    if ((!QFileInfo::exists(path) || ConfirmOverwrite(path)) && PathIsFree(BackupExistingFile(path))) {
        attempted = true;
        try {
            written = list_.SaveFileAsXML(path);
        } catch (...) {
            ShowError(QStringLiteral("Error"),
                      QStringLiteral("XML export error: ") + MessageOf(std::current_exception()),
                      QStringLiteral("File: ") + path);
        }
    }
    if (written) {
        TaskMessageArgs box;
        box.title = QStringLiteral("Project exported");
        box.text = QStringLiteral("Project saved as ") + path;
        box.footer = QStringLiteral("Press OK to close");
        box.icon = PromptIcon::Information;
        box.timeToLiveSec = 5;
        Prompts().taskMessage(box);
    } else if (!attempted) {
        Prompts().flashMessage(QStringLiteral("Export cancelled"), path, 0);
    }
}

// ---- closing the program -----------------------------------------------------------------------

bool ProjectSessionControl::CloseQuery()
{
    if (flags_.ClosingNow) {
        flags_.Busy = true;
        return true;
    }
    Transition transition(*this);
    host_.StopTimerHandler();

    if (SettingInt(cfgAutoSaveMinutes) > 0 && session_.Modified && !session_.FileName.isEmpty() &&
        !declined_) {
        // A failure has been shown; the question below still comes.
        if (!Save())
            clock_.Restart(session_);
        // Cancel at an editor's question keeps the program open with the editor.
        if (host_.EditorKeptOpen()) {
            host_.StartTimerHandler();
            return false;
        }
    }

    // An exit refused from here on leaves the program as it was. The project manager is filled
    // again: its rebuilds while the exit was pending (an editor's Apply at its question asks for
    // one) left it empty.
    const auto stay = [this] {
        flags_.ExitPending = false;
        host_.StartTimerHandler();
        host_.PrjMgrRebuildList();
        return false;
    };
    flags_.ExitPending = true;
    host_.CloseDiagramWindows();
    host_.CloseEditors();
    if (host_.EditorKeptOpen())
        return stay();
    host_.DeactivateEmbeddedObjects();

    if (SettingFlag(cfgExitPrompt)) {
        bool askAgain = true;
        if (ProjectPrompts().ConfirmExit(QStringLiteral("Vantrose 7"), askAgain) != mrYes)
            return stay();
        SetSettingFlag(cfgExitPrompt, askAgain);
    }
    SetSettingFlag(cfgMainMaximized, host_.IsMaximised());

    if (session_.Modified) {
        const SaveChoice choice = AskSaveChanges(false);
        if (choice != SaveChoice::Saved && choice != SaveChoice::Declined)
            return stay();
    }
    host_.PrepareToClose();
    return true;
}

void ProjectSessionControl::CloseCleanUp()
{
    KillFlashMessages();
    list_.ZapItems();
    list_.FreeItemClipboard();
    list_.UserNotes.clear();
    info_ = TPRJInfo();
}

// ---- the timer, the focus and the bar ----------------------------------------------------------

bool ProjectSessionControl::AutosaveAllowed(bool closing) const
{
    return SettingInt(cfgAutoSaveMinutes) > 0 && session_.Modified && !session_.FileName.isEmpty() &&
           !closing && !flags_.ExitPending && transitionDepth_ == 0 && !declined_ && !saving_;
}

int ProjectSessionControl::AutosaveSecondsLeft() const
{
    return clock_.SecondsLeft(SettingInt(cfgAutoSaveMinutes), session_.Modified);
}

void ProjectSessionControl::TimerTick(bool closing)
{
    clock_.Follow(session_);
    const int minutes = SettingInt(cfgAutoSaveMinutes);
    const bool named = !session_.FileName.isEmpty();
    const int left = AutosaveSecondsLeft();
    bar_ = AutosaveBarFor(minutes, named, left, bar_);
    if (minutes <= 0 || !named || !session_.Modified || left > 0)
        return;
    if (!AutosaveAllowed(closing))
        return;
    Prompts().flashMessage(QStringLiteral("Autosaving project"), QString(), 0);
    autosaving_ = true;
    Save();
    autosaving_ = false;
    // A failed autosave is tried again a whole interval later, not every second.
    if (session_.Modified)
        clock_.Restart(session_);
}

void ProjectSessionControl::FocusLost(bool closing)
{
    if (!AutosaveAllowed(closing))
        return;
    autosaving_ = true;
    Save();
    autosaving_ = false;
    if (session_.Modified)
        clock_.Restart(session_);
}

void ProjectSessionControl::AutosaveBarClicked()
{
    if (SettingInt(cfgAutoSaveMinutes) > 0) {
        if (Prompts().messageDlgCentred(QStringLiteral("Turn off autosaving"), MsgDlgType::Confirmation,
                                        pbYes | pbNo, 0) != mrYes)
            return;
        SetSettingInt(cfgAutoSaveMinutes, 0);
        Prompts().messageDlgCentred(
            QStringLiteral("AutoSave has been turned off\nRestore in Config, User Setup\n"
                           "or by clicking on progress bar"),
            MsgDlgType::Information, pbOk, 0);
    } else {
        if (Prompts().messageDlgCentred(QStringLiteral("Turn on autosaving"), MsgDlgType::Confirmation,
                                        pbYes | pbNo, 0) != mrYes)
            return;
        SetSettingInt(cfgAutoSaveMinutes, 5);
        Prompts().messageDlgCentred(QStringLiteral("AutoSave has been turned on, every 5 minutes\n"
                                                   "Interval can be changed in Config, User Setup"),
                                    MsgDlgType::Information, pbOk, 0);
        if (session_.Modified)
            clock_.Restart(session_);
    }
    bar_.pos = 0;
}

void ProjectSessionControl::SetProgress(int pos, int max)
{
    bar_.pos = pos;
    bar_.max = max;
}

} // namespace vt
