#include "shell/ui/MiscHelpActions.h"

#include "core/Config.h"
#include "core/Folders.h"
#include "core/HelpViewer.h"
#include "core/MessageBoxes.h"
#include "core/Settings.h"
#include "core/SystemOpener.h"
#include "core/ui/ConfigDialogs.h"
#include "shell/UserDocuments.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/ProgramInfoWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVariant>

#include <exception>
#include <functional>

namespace vt
{

namespace
{

// Each entry's error is shown in the standard message box with its prefix.
void guarded(const QString& prefix, const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Error"), prefix + QString::fromUtf8(e.what()));
    }
}

void reportFailure(const QString& title, const QString& what, const OpenResult& r, const QString& footer)
{
    TaskMessage(title, what + QStringLiteral(": ") + r.reason, footer, pbOk, PromptIcon::Error, 0, QString(),
                0);
}

QMenu* documentsMenu(MainActions& actions)
{
    QAction* edit = actions.Action(QStringLiteral("acEditDocList"));
    for (QMenu* top : actions.TopMenus())
        if (QMenu* docs = top->findChild<QMenu*>(QStringLiteral("OtherDocumentsMenu")))
            return docs;
    return edit ? qobject_cast<QMenu*>(edit->parent()) : nullptr;
}

void openDocumentEntry(const QString& file)
{
    const OpenResult r = OpenUserDocument(file);
    if (r.opened())
        return;
    if (r.reason == QLatin1String("no such file"))
        TaskMessage(QStringLiteral("File not found"), file, QString(), pbOk, PromptIcon::Error, 0, QString(),
                    0);
    else
        WarningMsg(QStringLiteral("Operation failed: ") + r.reason + QStringLiteral("\n") + file);
}

void openProjectFolder()
{
    const QString folder = GetSettingStr(cfgPrjDir);
    const OpenResult r = OpenFolderInFileManager(folder);
    if (!r.opened())
        reportFailure(QStringLiteral("File Manager"), QStringLiteral("The project folder could not be shown"),
                      r, QStringLiteral("Folder: ") + folder);
}

void changeInitials(MainActions& actions)
{
    KillFlashMessages();
    ConfigValues& c = Config();
    const QString before = c.initials;
    QString initials = before;
    int status = SettingInt(cfgUserStatus);
    const int statusBefore = status;
    AskUserInitials(initials, status);
    SetSettingInt(cfgUserStatus, status);
    if (initials != before) {
        c.initials = initials;
        ReloadUserHistory();
        actions.RebuildReopenMenu();
    }
    // Saved as typed: a print or the report tool run before the program exits names the engineer
    // who made the sheets.
    if (initials != before || status != statusBefore)
        ConfigSaveInitials();
    QAction* a = actions.Action(QStringLiteral("acMiscInitials"));
    a->setToolTip(QStringLiteral("Current user is ") + c.initials);
    a->setStatusTip(a->toolTip());
}

void showLatestInformation()
{
    const QString path = QDir(ProgramFolder()).filePath(QStringLiteral("VTReadMe.htm"));
    if (!QFileInfo(path).isFile()) {
        TaskMessage(QStringLiteral("Error"), QStringLiteral("README file not found"),
                    QStringLiteral("File: ") + path, pbOk, PromptIcon::Error, 0, QString(), 0);
        return;
    }
    const OpenResult r = OpenLocalDocument(path);
    if (!r.opened())
        reportFailure(QStringLiteral("Latest Information"), QStringLiteral("The page could not be opened"), r,
                      QStringLiteral("File: ") + path);
}

void goToWebSite()
{
    const QString address = WebSiteAddress(GetSettingStr(cfgWebSite));
    if (address != GetSettingStr(cfgWebSite))
        SetSettingStr(cfgWebSite, address);
    OpenWebPage(address); // reports its own failure
}

} // namespace

void RebuildDocumentsMenu(MainActions& actions)
{
    QMenu* docs = documentsMenu(actions);
    if (!docs)
        return;
    const QList<QAction*> entries = docs->actions();
    for (int i = 2; i < entries.size(); ++i) {
        docs->removeAction(entries[i]);
        entries[i]->deleteLater();
    }
    for (const DocumentMenuEntry& e : DocumentMenuEntries(Config().userDocs)) {
        QAction* a = docs->addAction(e.caption);
        a->setToolTip(e.hint);
        a->setStatusTip(e.hint);
        a->setProperty("Tag", e.tag);
        const QString file = e.file;
        QObject::connect(a, &QAction::triggered, a, [file] { openDocumentEntry(file); });
    }
}

void RefreshMiscHelpEntries(MainActions& actions)
{
    QAction* site = actions.Action(QStringLiteral("acMiscGotoWebsite"));
    if (const QString caption = GetSettingStr(cfgWebSiteCaption); !caption.isEmpty())
        site->setText(caption);
    site->setEnabled(SettingFlag(cfgWebSiteAccess));
    if (!Config().initials.isEmpty()) {
        QAction* initials = actions.Action(QStringLiteral("acMiscInitials"));
        initials->setToolTip(QStringLiteral("Current user is ") + Config().initials);
        initials->setStatusTip(initials->toolTip());
    }
    RebuildDocumentsMenu(actions);
}

int HelpContextInFront(QWidget* mainWindow)
{
    auto contextOf = [](const QObject* o) {
        for (const char* name : {"HelpContext", "helpContext"}) {
            const QVariant v = o->property(name);
            if (v.isValid() && v.toInt() > 0)
                return v.toInt();
        }
        return 0;
    };
    QWidget* w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeWindow();
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (p == mainWindow)
            break;
        if (const int c = contextOf(p))
            return c;
    }
    if (auto* main = qobject_cast<QMainWindow*>(mainWindow))
        for (QMdiSubWindow* sub : main->findChildren<QMdiSubWindow*>())
            if (sub->isActiveWindow() && sub == sub->mdiArea()->activeSubWindow())
                return contextOf(sub);
    return 0;
}

void ConnectMiscHelpActions(MainActions& actions)
{
    QMainWindow* win = actions.Children().Window();
    auto on = [&actions](const char* name, std::function<void()> fn) {
        QAction* a = actions.Action(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, &actions, std::move(fn));
    };
    MainActions* self = &actions;

    on("acConfigInfo", [self] {
        guarded(QStringLiteral("Program information error: "), [self] { ShowProgramInfo(self->Children()); });
    });
    actions.Action(QStringLiteral("acMiscExplorer"))->setText(QStringLiteral("&File Manager"));
    on("acMiscExplorer", [] { guarded(QStringLiteral("File Manager error: "), openProjectFolder); });
    on("acMiscInitials", [self] {
        guarded(QStringLiteral("Change user initials error: "), [self] { changeInitials(*self); });
    });
    on("acMiscReadMe", [] { guarded(QStringLiteral("Latest information error: "), showLatestInformation); });
    actions.Action(QStringLiteral("acMiscGotoWebsite"))->setEnabled(SettingFlag(cfgWebSiteAccess));
    on("acMiscGotoWebsite", [] { guarded(QStringLiteral("Web site error: "), goToWebSite); });
    on("acHelpContents", [] { ShowHelpContents(); });
    on("acHelpSearch", [] { ShowHelpSearch(); });
    on("acHelpForums", [] { OpenWebPage(SupportForumAddress()); });
    on("acEditDocList", [self] {
        guarded(QStringLiteral("Edit documents error: "), [self] {
            EditUserDocuments();
            RebuildDocumentsMenu(*self);
        });
    });
    on("acHelpShowLicence", [win] {
        SetSettingFlag(cfgShowNewPrjDlg, true);
        ShowAboutBox(win, true);
    });
}

} // namespace vt
