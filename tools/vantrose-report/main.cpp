// vantrose-report PROJECT [--item N] [--qa FILE] [--save FILE]
//
// Reads a project file with the program's own reader (no window: every question is answered with
// its default and every message goes to standard error), recalculates every item in list order
// and prints each item's report as plain text after a line "=== Item N: <caption>".
// --item N prints item N only; --qa FILE writes the QA lines to FILE; --save FILE saves the
// project through the normal atomic save.
// Exit status: 0 when the project was read; 2 with a one-line reason when it cannot be read (or
// the arguments are wrong); 1 when it was read but --qa or --save could not write.

#include "core/MainLink.h"
#include "core/PlainText.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/QaFile.h"
#include "shell/TextPage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace
{

// Every item kind of the program joins here, one subsystem per line.
void RegisterKinds(vt::ItemKindRegistry& registry)
{
    vt::RegisterBeamKinds(registry);
    vt::RegisterPageKinds(registry);
    // (Columns, connections and splices register here as their subsystems arrive.)
}

int Refuse(const QString& reason)
{
    std::fprintf(stderr, "vantrose-report: %s\n", reason.toLocal8Bit().constData());
    return 2;
}

int Run(const QStringList& args)
{
    QString project, qaFile, saveFile;
    int onlyItem = 0;
    for (int k = 1; k < args.size(); ++k) {
        const QString& a = args.at(k);
        if ((a == QLatin1String("--item") || a == QLatin1String("--qa") || a == QLatin1String("--save")) &&
            k + 1 < args.size()) {
            const QString v = args.at(++k);
            if (a == QLatin1String("--item")) {
                bool ok = false;
                onlyItem = v.toInt(&ok);
                if (!ok || onlyItem < 1)
                    return Refuse(QStringLiteral("--item needs an item number from 1"));
            } else if (a == QLatin1String("--qa")) {
                qaFile = v;
            } else {
                saveFile = v;
            }
        } else if (a.startsWith(QLatin1String("--")) || !project.isEmpty()) {
            return Refuse(
                QStringLiteral("usage: vantrose-report PROJECT [--item N] [--qa FILE] [--save FILE]"));
        } else {
            project = a;
        }
    }
    if (project.isEmpty())
        return Refuse(QStringLiteral("usage: vantrose-report PROJECT [--item N] [--qa FILE] [--save FILE]"));
    const QFileInfo info(project);
    if (!info.exists() || !info.isFile())
        return Refuse(QStringLiteral("cannot read %1: no such file").arg(project));

    // The settings' start values, as the program has them before its settings files are read.
    vt::Settings().setLoadTimeStartValues(vt::ScreenSize{});
    vt::SetTextSettingReader([](int id) { return vt::GetSettingStr(id); });
    RegisterKinds(vt::ItemKinds());
    vt::TItemList& list = vt::GetItemList();
    // Items ask each other (reactions brought forward) through the main window's messages.
    struct LinkScope {
        vt::MainLink link;
        LinkScope() { vt::MainLink::setCurrent(&link); }
        ~LinkScope() { vt::MainLink::setCurrent(nullptr); }
    } scope;
    vt::RegisterBeamMessages(scope.link, list);
    list.SetListRefreshSuspended(true);
    if (!list.ReadProjectFile(project))
        return Refuse(QStringLiteral("cannot read %1: not a project file").arg(project));
    vt::ProcessCommandLines(list);
    if (onlyItem > list.ItemCount())
        return Refuse(QStringLiteral("the project has no item %1").arg(onlyItem));

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (int i = 0; i < list.ItemCount(); ++i) {
        vt::TBaseItem* item = list.GetItem(i);
        // Every item recalculates in list order (later items take reactions from earlier ones).
        QString failure;
        try {
            item->Refresh(0);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        if (onlyItem != 0 && onlyItem != i + 1)
            continue;
        out << "=== Item " << (i + 1) << ": " << item->GetCaption() << "\n";
        if (!failure.isEmpty()) {
            out << "Error: " << failure << "\n";
            continue;
        }
        const QStringList* view = item->ViewText();
        for (const QString& line : view ? *view : item->DispLines)
            out << vt::MarkupToPlainText(line) << "\n";
    }
    out.flush();

    int status = 0;
    if (!qaFile.isEmpty() && !vt::WriteQAFileTo(list, project, qaFile))
        status = 1;
    if (!saveFile.isEmpty() && !list.SaveFile(saveFile))
        status = 1;
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        const int status = Run(QCoreApplication::arguments());
        vt::ItemsFreeOnClose();
        return status;
    } catch (const std::exception& e) {
        return Refuse(QStringLiteral("error: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        return Refuse(QStringLiteral("unknown error"));
    }
}
