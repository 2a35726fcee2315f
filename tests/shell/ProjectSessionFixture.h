#pragma once

// A project session over an empty item list, with recording prompts, scripted project dialogs, a
// fake clock, a recording host and real files in a temporary folder.

#include "core/MainFlags.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectSession.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ProjectSessionHost.h"
#include "shell/ProjectSessionPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>

namespace vt::test
{

// Prompts that can run a step while a dialog is open (a timer tick, a focus change).
class SessionPrompts : public RecordingPrompts
{
public:
    std::function<void()> duringDialog;
    std::function<void(const QString&)> duringTask;

    QStringList openFileDialog(const FileDialogArgs& args) override
    {
        runDuring();
        return RecordingPrompts::openFileDialog(args);
    }
    QString saveFileDialog(const FileDialogArgs& args) override
    {
        runDuring();
        return RecordingPrompts::saveFileDialog(args);
    }
    int taskMessage(const TaskMessageArgs& a) override
    {
        if (duringTask)
            duringTask(a.title);
        return RecordingPrompts::taskMessage(a);
    }
    // Titles of the standard message boxes shown.
    QStringList taskTitles() const
    {
        QStringList t;
        for (const auto& s : shown)
            if (s.kind == Shown::Task)
                t << s.title;
        return t;
    }
    QStringList dialogTexts() const
    {
        QStringList t;
        for (const auto& s : shown)
            if (s.kind == Shown::Dialog)
                t << s.text;
        return t;
    }
    QStringList flashLines() const
    {
        QStringList t;
        for (const auto& s : shown)
            if (s.kind == Shown::Flash)
                t << s.title;
        return t;
    }

private:
    void runDuring()
    {
        if (duringDialog) {
            auto f = duringDialog;
            f();
        }
    }
};

class ScriptedProjectPrompts : public ProjectSessionPrompts
{
public:
    ScriptedProjectPrompts() { SetProjectPrompts(this); }
    ~ScriptedProjectPrompts() override { SetProjectPrompts(nullptr); }

    std::deque<int> queryAnswers; // empty: Cancel
    QStringList queried;
    int detailsShown = 0;
    QString detailsName; // the name a new project's details dialog returns
    int exitAnswer = mrYes;
    bool exitAskAgain = true;
    int addItemsHints = 0;

    int QuerySaveChanges(const QString& fileName) override
    {
        queried << fileName;
        if (queryAnswers.empty())
            return mrCancel;
        const int a = queryAnswers.front();
        queryAnswers.pop_front();
        return a;
    }
    // What the engineer changes in the details dialog before OK (nothing when unset).
    std::function<void(TPRJInfo&, QStringList&)> detailsEdit;
    bool EditProjectDetails(TPRJInfo& info, QStringList& notes, QString& fileName) override
    {
        ++detailsShown;
        if (detailsEdit)
            detailsEdit(info, notes);
        if (fileName.isEmpty())
            fileName = detailsName;
        return true;
    }
    void ShowAddItemsHint() override { ++addItemsHints; }
    int ConfirmExit(const QString&, bool& askAgain) override
    {
        askAgain = exitAskAgain;
        return exitAnswer;
    }
};

class RecordingHost : public ProjectSessionHost
{
public:
    QStringList history;
    bool toolbarEnabled = true;
    bool saveEnabled = false;
    bool sectionsLoaded = true;
    int timerStops = 0;
    int timerStarts = 0;
    int preparedToClose = 0;
    int editorsClosed = 0;
    std::function<void()> onPrjMgrRebuild;

    bool SectionsLoaded() const override { return sectionsLoaded; }
    QString UserInitials() const override { return QStringLiteral("AB"); }
    QString SiblingProjectDir() const override { return siblingDir; }
    bool HistoryInsert(const QString& path) override
    {
        if (path.isEmpty())
            return false;
        history.removeAll(path);
        history.prepend(path);
        return true;
    }
    bool HistoryDelete(const QString& path) override { return history.removeAll(path) > 0; }
    void SetToolbarEnabled(bool on) override { toolbarEnabled = on; }
    void SetSaveActionEnabled(bool on) override { saveEnabled = on; }
    void CloseEditors() override { ++editorsClosed; }
    // An editor that stays open when asked to close (its question cancelled).
    bool EditorKeptOpen() const override { return editorKeptOpen; }
    bool editorKeptOpen = false;
    void PrjMgrRebuildList() override
    {
        if (onPrjMgrRebuild)
            onPrjMgrRebuild();
    }
    void StopTimerHandler() override { ++timerStops; }
    void StartTimerHandler() override { ++timerStarts; }
    void PrepareToClose() override { ++preparedToClose; }

    QString siblingDir;
};

class ProjectSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        saved = {SettingInt(cfgAutoSaveMinutes), GetSettingStr(cfgPrjDir), SettingFlag(cfgExitPrompt),
                 SettingFlag(cfgShowNewPrjDlg), GetSettingStr(cfgPrjExtensions)};
        SetSettingInt(cfgAutoSaveMinutes, 5);
        SetSettingStr(cfgPrjDir, dir.path() + QLatin1Char('/'));
        SetSettingFlag(cfgExitPrompt, false);
        SetSettingFlag(cfgShowNewPrjDlg, false);
        SetSettingStr(cfgPrjExtensions, QStringLiteral("vt7;vt5;vtw"));
        flags = MainFlags{};
        info = TPRJInfo();
        host.siblingDir = dir.path();
    }
    void TearDown() override
    {
        SetSettingInt(cfgAutoSaveMinutes, saved.minutes);
        SetSettingStr(cfgPrjDir, saved.prjDir);
        SetSettingFlag(cfgExitPrompt, saved.exitPrompt);
        SetSettingFlag(cfgShowNewPrjDlg, saved.newPrjDlg);
        SetSettingStr(cfgPrjExtensions, saved.exts);
        info = TPRJInfo();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray bytesOf(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const QString& p, const QByteArray& b)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // A project file written by the program, opened: the session is named and unmodified.
    QString openSavedProject(const QString& name)
    {
        const QString p = path(name);
        EXPECT_TRUE(list.SaveFile(p));
        EXPECT_TRUE(control.OpenFile(p));
        return p;
    }
    // Moves both clocks on by whole seconds, one tick a second.
    void tickSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advanceMs(1000);
            control.TimerTick(false);
        }
    }

    QTemporaryDir dir;
    FakeClock clock;
    SessionPrompts prompts;
    ScriptedProjectPrompts dialogs;
    RecordingHost host;
    ItemKindRegistry registry;
    TItemList list{registry};
    // The writer stores the program's project details.
    TPRJInfo& info = PRJInfo();
    MainFlags flags;
    ProjectSession session;
    ProjectSessionControl control{session, NullMainWindowPort(), host, list, info, flags};

    struct Saved {
        int minutes;
        QString prjDir;
        bool exitPrompt;
        bool newPrjDlg;
        QString exts;
    } saved{};
};

} // namespace vt::test
