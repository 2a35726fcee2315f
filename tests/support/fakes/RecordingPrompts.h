#pragma once

// Records every prompt and answers from a script (then with the default answer); installs
// itself while it lives.

#include "core/UserPrompts.h"

#include <deque>
#include <functional>
#include <vector>

namespace vt::test
{

class RecordingPrompts : public UserPrompts
{
public:
    struct Shown {
        // Confirm: an editor's question about its unapplied changes (title: its caption).
        enum Kind { Task, Dialog, Flash, Confirm } kind;
        QString title;
        QString text;
        QString footer;
        PromptButtons buttons = 0;
        int helpContext = 0;
        int timeToLiveSec = 0;
        int durationMs = 0; // flash: the duration asked for
        PromptIcon icon = PromptIcon::None;
        QString expandedText;
        MsgDlgType dlgType = MsgDlgType::Custom;
    };

    RecordingPrompts() { SetPrompts(this); }
    ~RecordingPrompts() override { SetPrompts(nullptr); }

    int taskMessage(const TaskMessageArgs& a) override
    {
        shown.push_back({Shown::Task, a.title, a.text, a.footer, a.buttons, a.helpContext, a.timeToLiveSec, 0,
                         a.icon, a.expandedText, MsgDlgType::Custom});
        return next(a.buttons);
    }
    int messageDlgCentred(const QString& text, MsgDlgType type, PromptButtons buttons,
                          int helpContext) override
    {
        shown.push_back(
            {Shown::Dialog, {}, text, {}, buttons, helpContext, 0, 0, PromptIcon::None, {}, type});
        return next(buttons);
    }
    // An editor's question: recorded, then answered by `confirmChangesBy` when set (a test that
    // shows the program's own question), else from the script (Apply changes when it is empty).
    int confirmChanges(const QString& caption, const QString& message, int helpContext) override
    {
        shown.push_back({Shown::Confirm,
                         caption,
                         message,
                         {},
                         pbYes | pbNo | pbCancel,
                         helpContext,
                         0,
                         0,
                         PromptIcon::None,
                         {},
                         MsgDlgType::Confirmation});
        if (confirmChangesBy)
            return confirmChangesBy(caption, message, helpContext);
        return next(pbYes | pbNo | pbCancel);
    }
    std::function<int(const QString&, const QString&, int)> confirmChangesBy;
    void flashMessage(const QString& line1, const QString& line2, int durationMs) override
    {
        shown.push_back(
            {Shown::Flash, line1, line2, {}, 0, 0, 0, durationMs, PromptIcon::None, {}, MsgDlgType::Custom});
    }
    bool killFlashMessages() override
    {
        ++flashKills;
        return false;
    }
    QString askOpenFileName(const QString&, const QString&, const QString&) override
    {
        if (whileAskingForFile)
            whileAskingForFile();
        return nextFile();
    }
    QStringList askOpenFileNames(const QString&, const QString&, const QString&) override
    {
        if (whileAskingForFile)
            whileAskingForFile();
        const QString f = nextFile();
        return f.isEmpty() ? QStringList{} : QStringList{f};
    }
    QString askSaveFileName(const QString&, const QString&, const QString&) override { return nextFile(); }
    // The full dialogs: recorded; a scripted list from fileLists answers first, else the
    // single-file script as the base class maps it.
    QStringList openFileDialog(const FileDialogArgs& args) override
    {
        fileDialogs.push_back(args);
        if (whileAskingForFile)
            whileAskingForFile();
        if (!fileLists.empty()) {
            QStringList l = fileLists.front();
            fileLists.pop_front();
            return l;
        }
        return UserPrompts::openFileDialog(args);
    }
    QString saveFileDialog(const FileDialogArgs& args) override
    {
        fileDialogs.push_back(args);
        return UserPrompts::saveFileDialog(args);
    }

    // Scripted answers, used in order; when they run out the default answer is given.
    std::deque<int> answers;
    std::deque<QString> files;
    std::deque<QStringList> fileLists;
    std::vector<FileDialogArgs> fileDialogs;
    // Run while a file to open is asked for (what the windows show during the question).
    std::function<void()> whileAskingForFile;
    std::vector<Shown> shown;
    int flashKills = 0;

    int count(Shown::Kind kind) const
    {
        int n = 0;
        for (const auto& s : shown)
            n += s.kind == kind ? 1 : 0;
        return n;
    }

private:
    int next(PromptButtons buttons)
    {
        if (answers.empty())
            return DefaultAnswerPrompts::defaultAnswer(buttons);
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    QString nextFile()
    {
        if (files.empty())
            return {};
        QString f = files.front();
        files.pop_front();
        return f;
    }
};

} // namespace vt::test
