#include "core/UserPrompts.h"

#include <QDir>

#include <cstdio>

namespace vt
{

namespace
{
DefaultAnswerPrompts g_defaultPrompts;
UserPrompts* g_prompts = nullptr;

void toStderr(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
}
} // namespace

int DefaultAnswerPrompts::defaultAnswer(PromptButtons buttons)
{
    if (buttons & pbOk)
        return mrOk;
    if (buttons & pbYes)
        return mrYes;
    if (buttons & pbClose)
        return mrClose;
    if (buttons & pbNo)
        return mrNo;
    if (buttons & pbCancel)
        return mrCancel;
    if (buttons & pbRetry)
        return mrRetry;
    return mrOk;
}

int DefaultAnswerPrompts::taskMessage(const TaskMessageArgs& args)
{
    QString line = args.title;
    if (!args.text.isEmpty())
        line += QStringLiteral(": ") + args.text;
    if (!args.footer.isEmpty())
        line += QStringLiteral(" (") + args.footer + QStringLiteral(")");
    toStderr(line);
    // What the box shows under "More" (the notices a count above names, the lines ignored): each
    // of its lines, indented under the box's own line.
    if (!args.expandedText.isEmpty())
        for (const QString& more : args.expandedText.split(QLatin1Char('\n')))
            toStderr(QStringLiteral("  ") + more);
    return defaultAnswer(args.buttons);
}

int DefaultAnswerPrompts::messageDlgCentred(const QString& text, MsgDlgType, PromptButtons buttons, int)
{
    toStderr(text);
    return defaultAnswer(buttons);
}

void DefaultAnswerPrompts::flashMessage(const QString& line1, const QString& line2, int)
{
    toStderr(line2.isEmpty() ? line1 : line1 + QStringLiteral(" ") + line2);
}

QString FileDialogInitialPath(const FileDialogArgs& args)
{
    if (args.fileName.isEmpty())
        return args.defaultFolder;
    if (args.defaultFolder.isEmpty() || QDir::isAbsolutePath(args.fileName))
        return args.fileName;
    return QDir(args.defaultFolder).filePath(args.fileName);
}

QStringList UserPrompts::openFileDialog(const FileDialogArgs& args)
{
    const QString initial = FileDialogInitialPath(args);
    if (args.multiSelect)
        return askOpenFileNames(args.title, args.filter, initial);
    const QString file = askOpenFileName(args.title, args.filter, initial);
    return file.isEmpty() ? QStringList{} : QStringList{file};
}

int UserPrompts::confirmChanges(const QString& caption, const QString& message, int helpContext)
{
    (void)caption;
    return messageDlgCentred(message, MsgDlgType::Confirmation, pbYes | pbNo | pbCancel, helpContext);
}

QString UserPrompts::saveFileDialog(const FileDialogArgs& args)
{
    return askSaveFileName(args.title, args.filter, FileDialogInitialPath(args));
}

UserPrompts& Prompts()
{
    return g_prompts ? *g_prompts : g_defaultPrompts;
}

void SetPrompts(UserPrompts* prompts)
{
    g_prompts = prompts;
}

} // namespace vt
