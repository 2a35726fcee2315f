#include "project/QaFile.h"

#include "core/PlainText.h"
#include "core/UserPrompts.h"
#include "project/ItemList.h"
#include "project/ProjectValues.h"
#include "project/ProjectWriter.h"

#include <QFileInfo>

namespace vt
{

QString QAFileNameFor(const QString& fn)
{
    QString build = ProgramBuildText();
    build.remove(QLatin1Char('.'));
    return fn + QLatin1Char('.') + build + QStringLiteral(".ovqa");
}

namespace
{

void ReportQAError(const QString& qa, const QString& error)
{
    // The project itself has been saved: a QA failure is reported and the save still counts.
    TaskMessageArgs args;
    args.title = QStringLiteral("Warning");
    args.text = QStringLiteral("QA file not written: ") + error;
    args.footer = QStringLiteral("File: ") + qa;
    args.icon = PromptIcon::Warning;
    Prompts().taskMessage(args);
}

} // namespace

QStringList QALines(TItemList& list, const QString& projectFn)
{
    list.Renumber();
    QStringList lines;
    lines << QStringLiteral("0001,Filename,") + QFileInfo(projectFn).fileName();
    lines << QStringLiteral("0001,Prog,VT");
    lines << QStringLiteral("0001,ProjectId,") + PRJInfo().GetProjectId();
    lines << QStringLiteral("0001,Build,") + ProgramBuildText();
    lines << QString();
    for (int i = 0; i < list.ItemCount(); ++i)
        list.GetItem(i)->AddQALines(lines);
    return lines;
}

bool WriteQAFileTo(TItemList& list, const QString& projectFn, const QString& qaFn)
{
    QString error;
    try {
        // The file is Windows-1252: symbols it cannot hold are spelt out, not lost as "?".
        QStringList lines = QALines(list, projectFn);
        for (QString& line : lines)
            line = PlainTextForAnsiFile(line);
        const AtomicSaveResult r = SaveBytesAtomically(qaFn, EncodeFileLines(lines).bytes, false);
        if (r.ok())
            return true;
        error = r.error;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    ReportQAError(qaFn, error);
    return false;
}

bool TItemList::MakeQAFile(const QString& fn)
{
    const QString qa = QAFileNameFor(fn);
    Renumber();
    // Written once per project name and build: the first results stay on record.
    if (QFileInfo::exists(qa))
        return true;
    Prompts().flashMessage(QStringLiteral("Creating QA file"), qa, 0);
    return WriteQAFileTo(*this, fn, qa);
}

} // namespace vt
