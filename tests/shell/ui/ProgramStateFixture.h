#pragma once

// The main window as the program builds it (every item kind and window port) with a copy of the
// shipped sample project open, on the offscreen platform, and the check that everything it shows
// of the project agrees with the item list: the project manager's lines, every item window's
// number and caption, the lines of every report window against a fresh recalculation of its
// item, the open editor's item and the status bar's hint.
//
// Questions are answered by the recording prompts; a modal dialog that opens is closed as Cancel;
// the save question of File > Close and File > Open is answered from a script. An editor's
// question about its unapplied changes is recorded and shown as the program shows it, so that it
// is answered as a modal dialog is (Cancel, or the button `modals.press` names).

#include "ProgramWindows.h"
#include "core/ui/ItemEditors.h"
#include "core/ui/QtUserPrompts.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "shell/ProjectSessionPrompts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>

namespace vt::test
{

// File > Close and File > Open ask whether to save a changed project: answered from `answers`
// (Yes, No or Cancel), No when the script is empty.
class ScriptedSaveQuestion : public ProjectSessionPrompts
{
public:
    int QuerySaveChanges(const QString&) override;
    std::deque<int> answers;
    int asked = 0;
};

// Public: the random walk's steps drive the window through it.
class ProgramState : public ProgramWindows
{
public:
    ProgramState();
    ~ProgramState() override;

    // The program's main window.
    test::SectionsMainWin& window() const { return *win; }
    // Triggers a main-window action by name.
    void trigger(const char* action);

    // Everything shown of the project that disagrees with the item list, one line each (empty when
    // all agree). `editorItem` is the item the open editor was opened on (null: no editor is
    // expected). The check recalculates every item afresh in list order; the windows then show
    // the fresh lines as well.
    QStringList disagreements(const TBaseItem* editorItem);

    FakeClock clock;
    RecordingPrompts prompts;
    ui::QtUserPrompts shownQuestions; // the editors' question as the program shows it
    ModalCanceller modals;
    ScriptedSaveQuestion saveQuestion;
};

// The item number an item window's caption names: "ITEM 7: ..." or "7: ...", after a leading
// "!!! " or "??? " mark; 0 when it names none.
int CaptionItemNumber(const QString& caption);
// The item number a project-manager line starts with (after its mark); 0 when none.
int PrjMgrLineNumber(const QString& line);
// The mark a caption or project-manager line starts with: "!!!", "???", "?" or empty.
QString LeadingMark(const QString& text);
// The item number in an editor's caption ("ITEM 7: ..." or "Editing ..."); 0 when none.
int EditorCaptionNumber(const QString& caption);
// The item the open editor works on: its number, 0 when no editor is open.
int OpenEditorItemNumber();

} // namespace vt::test
