#pragma once

// Opening, saving and closing the project of the main window, headless: File New, Open, Save,
// Save As, Export XML, Close project, the close query and the clean-up at the end of the run, and
// the one-second tick's autosave, the save when the program loses the focus and the click on the
// autosave bar. Every question and file dialog goes through UserPrompts or ProjectSessionPrompts;
// the window side is reached through MainWindowPort and ProjectSessionHost.
//
// The engineer's file comes first on every path:
//  - a save counts (Modified cleared, QA file written, "autosaved" shown) only when the atomic
//    write of the project file succeeded; the old file and its "~" backup are left as they were
//    otherwise;
//  - Save As takes the new name only after the new file was written, so a refused overwrite or a
//    failed write leaves the caption, the Save action, the history and the next Save on the old file;
//  - from the start of Open, New, Close project or the close query until it ends no autosave and
//    no save on losing the focus runs; changes the user declined to save ("No") are never written
//    by the timer or a focus change afterwards (until the user saves or the project is replaced);
//  - one save at a time: a save that starts while another runs (a tick during a message box) does
//    nothing; a failing autosave shows its one message and is tried again a whole interval later;
//  - the autosave interval runs on the monotonic clock;
//  - Busy, Loading and the toolbar are restored on every exit path of Open; a failed open leaves an
//    empty, unnamed project.

#include "shell/Autosave.h"

#include <QString>

namespace vt
{

class MainWindowPort;
class ProjectSessionHost;
class ProjectSessionPrompts;
class TItemList;
class TPRJInfo;
struct MainFlags;
struct ProjectSession;

// 0: the file does not exist; 4: its first byte is one of the project-file header codes, or it
// begins with one written in UTF-8 (after a byte-order mark or not); 5: any other file (also an
// empty or unreadable one).
int ProjectFileKind(const QString& path);

// The first of the project extensions (setting 4272), "vt7" when none is set.
QString DefaultPrjExtension();
// True when Save may write the named project: a name whose file part is not "DEFAULT." + the
// default extension (letter case ignored).
bool SaveAllowedFor(const QString& fileName);
// The same file: both paths made absolute and canonical (as far as they exist), compared exactly
// (file names on Linux are case-sensitive).
bool SameFilePath(const QString& a, const QString& b);

class ProjectSessionControl
{
public:
    ProjectSessionControl(ProjectSession& session, MainWindowPort& port, ProjectSessionHost& host,
                          TItemList& list, TPRJInfo& info, MainFlags& flags);
    ~ProjectSessionControl();
    ProjectSessionControl(const ProjectSessionControl&) = delete;
    ProjectSessionControl& operator=(const ProjectSessionControl&) = delete;

    // --- the project record ---
    void SetProjectFileName(const QString& name);
    void SetModified(bool modified);
    const ProjectSession& Session() const { return session_; }

    // --- File menu ---
    // Opens a project file; an empty path asks with the open dialog. True when a project file was
    // read or created (also a backup or a file with read errors).
    bool OpenFile(const QString& path);
    // True when the project was written.
    bool Save();
    bool SaveAs();
    void NewProject();
    void CloseProject();
    void ExportXML();
    // The project details dialog (action Project Details): details, notes and, for a new project,
    // the name.
    void ProjectDetails();

    // --- closing the program ---
    // True when the main window may close.
    bool CloseQuery();
    // End of the run: flash messages, items and the list, the project record.
    void CloseCleanUp();

    // --- the one-second timer and the focus ---
    // Autosave part of the tick; closing: the program is closing (no autosave then).
    void TimerTick(bool closing);
    // The program lost the focus: saves a named, modified project when autosave is on.
    void FocusLost(bool closing);
    // A click on the autosave bar: asks to turn autosave off or on.
    void AutosaveBarClicked();
    int AutosaveSecondsLeft() const;
    const AutosaveBar& Bar() const { return bar_; }
    // AutosaveColour: a theme change sets it to the style's hot-button colour.
    void SetBarColour(Colour colour) { bar_.colour = colour; }
    // wmSetProgress: the bar shows a long operation.
    void SetProgress(int pos, int max);

    // --- state ---
    bool Autosaving() const { return autosaving_; }
    bool NewProjectSaveAs() const { return newProjectSaveAs_; }
    // True from the start of Open, New, Close project or the close query until it ends.
    bool InTransition() const { return transitionDepth_ > 0; }
    // True while changes the user declined to save are in the project.
    bool ChangesDeclined() const { return declined_; }
    bool Saving() const { return saving_; }

private:
    class Transition;
    enum class SaveChoice { Cancelled, Saved, StillModified, Declined };

    // The save-changes question and its answer; Saved also when nothing needed saving.
    SaveChoice AskSaveChanges(bool saveAsAlways);
    bool AutosaveAllowed(bool closing) const;
    // Sets the name without touching the recent-files list.
    void SetNameOnly(const QString& name);
    void EmptyProject();
    bool OpenSteps(QString path);
    void ShowError(const QString& title, const QString& text, const QString& footer);

    ProjectSession& session_;
    MainWindowPort& port_;
    ProjectSessionHost& host_;
    TItemList& list_;
    TPRJInfo& info_;
    MainFlags& flags_;

    AutosaveClock clock_;
    AutosaveBar bar_;
    bool autosaving_ = false;
    bool newProjectSaveAs_ = false;
    bool saving_ = false;
    bool declined_ = false;
    int transitionDepth_ = 0;
};

} // namespace vt
