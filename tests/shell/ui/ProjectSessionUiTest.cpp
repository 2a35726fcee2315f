// The project session through the real main window on the offscreen platform, and the project
// dialogs.
#include "core/MainFlags.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "shell/ProjectSession.h"
#include "shell/ProjectSessionControl.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/ProjectDlgs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "SectionsMainWin.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

using test::SectionsMainWin;

QByteArray bytesOf(const QString& p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ProjectSessionUi, OpensTheSampleProjectAndSavesItUnderANewName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sample = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR) + QStringLiteral("/Sample.vt7");
    ASSERT_TRUE(QFileInfo::exists(sample));
    const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
    ASSERT_TRUE(test::CopyShippedSample(copy));
    const QByteArray original = bytesOf(copy);

    Settings() = SettingsStore{};
    SetSettingInt(cfgHistoryCount, 10); // File > Reopen lists ten projects
    Flags() = MainFlags{};
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    test::UseShippedSteelBeams();
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    SectionsMainWin win(env);

    win.ProjectCtl().OpenFile(copy);
    EXPECT_EQ(win.FileName(), copy);
    EXPECT_FALSE(win.Modified());
    EXPECT_TRUE(win.windowTitle().contains(QStringLiteral("Sample.vt7"))) << win.windowTitle().toStdString();
    EXPECT_TRUE(win.FileSaveAction()->isEnabled());
    EXPECT_FALSE(Flags().Busy || Flags().Loading);
    const int items = GetItemList().ItemCount();

    const QString renamed = dir.filePath(QStringLiteral("Renamed.vt7"));
    prompts.files = {renamed};
    prompts.answers = {mrYes}; // change the project name
    ASSERT_TRUE(win.ProjectCtl().SaveAs());
    EXPECT_EQ(win.FileName(), renamed);
    EXPECT_TRUE(win.windowTitle().contains(QStringLiteral("Renamed.vt7")));
    EXPECT_EQ(ProjectFileKind(renamed), 4);
    EXPECT_EQ(bytesOf(copy), original) << "the opened file is left as it was";
    // File > Reopen lists the project under its new name at once, above the name it had.
    const QList<QAction*> reopen = win.Actions().ReopenMenu()->actions();
    ASSERT_GE(reopen.size(), 2);
    EXPECT_EQ(reopen[0]->toolTip(), renamed);
    EXPECT_EQ(reopen[1]->toolTip(), copy);

    // The new file reads back with the same items.
    win.ProjectCtl().OpenFile(renamed);
    EXPECT_EQ(GetItemList().ItemCount(), items);
    win.ProjectCtl().CloseProject();
    EXPECT_TRUE(win.FileName().isEmpty());
}

TEST(ProjectDlgs, SaveQuestionAnswers)
{
    struct Row {
        int which;
        int result;
    } rows[] = {{0, mrYes}, {1, mrNo}, {2, mrCancel}};
    for (const Row& r : rows) {
        TQuerySaveDlg dlg(QStringLiteral("/p/Job.vt7"));
        QPushButton* b = r.which == 0 ? dlg.YesButton() : r.which == 1 ? dlg.NoButton() : dlg.CancelButton();
        b->click();
        EXPECT_EQ(dlg.result(), r.result);
    }
}

TEST(ProjectDlgs, NewProjectNameFromTheFolderTheTimeAndTheFields)
{
    Settings() = SettingsStore{};
    test::FakeClock clock; // 10:30:00
    SetSettingStr(cfgPrjDir, QStringLiteral("/jobs/2024/"));
    TPRJInfo info;
    info.Field[1] = QStringLiteral(":\\/");
    info.Field[2] = QStringLiteral("Job 12: Mill St");
    QStringList notes{QStringLiteral("first note")};
    TPRJDetailsDlg dlg(info, notes, QString(), QStringLiteral("AB"));
    EXPECT_TRUE(dlg.NewProject());
    EXPECT_EQ(dlg.FolderEdit()->text(), QStringLiteral("/jobs/2024"));
    EXPECT_EQ(dlg.NameEdit()->text(), QStringLiteral("NoName-103000.vt7"));
    EXPECT_TRUE(dlg.StartedEdit()->text().endsWith(QStringLiteral(" by AB")));

    dlg.UseFieldAsName(1); // nothing left of ":\/": the name stays
    EXPECT_EQ(dlg.NameEdit()->text(), QStringLiteral("NoName-103000.vt7"));
    dlg.UseFieldAsName(2);
    EXPECT_EQ(dlg.NameEdit()->text(), QStringLiteral("Job 12 Mill St.vt7"));

    QString fileName;
    dlg.Store(info, notes, fileName);
    EXPECT_EQ(fileName, QStringLiteral("/jobs/2024/Job 12 Mill St.vt7"));
    EXPECT_EQ(notes, QStringList{QStringLiteral("first note")});
    EXPECT_EQ(info.Field[2], QStringLiteral("Job 12: Mill St"));
}

TEST(ProjectDlgs, AnExistingProjectShowsItsNameAndKeepsIt)
{
    Settings() = SettingsStore{};
    TPRJInfo info;
    info.Started = QStringLiteral("1 Mar 2024 by CD");
    QStringList notes;
    QString fileName = QStringLiteral("/jobs/Old.vt7");
    TPRJDetailsDlg dlg(info, notes, fileName, QStringLiteral("AB"));
    EXPECT_FALSE(dlg.NewProject());
    EXPECT_EQ(dlg.FileNameLabel()->text(), fileName);
    EXPECT_TRUE(dlg.FolderEdit()->isHidden());
    EXPECT_TRUE(dlg.FieldButton(1)->isHidden());
    dlg.Field(1)->setText(QStringLiteral("New title"));
    dlg.Store(info, notes, fileName);
    EXPECT_EQ(fileName, QStringLiteral("/jobs/Old.vt7"));
    EXPECT_EQ(info.Field[1], QStringLiteral("New title"));
    EXPECT_EQ(info.Started, QStringLiteral("1 Mar 2024 by CD"));
}

// Looking at the project details changes nothing: a project read with an empty started line shows
// today's date in the dialog, and Cancel leaves Started empty (its save writes the line as read);
// OK stores what the dialog shows. Fault pinned: Cancel filled Started with today's date.
TEST(ProjectDlgs, CancelLeavesAnEmptyStartedAsItWas)
{
    Settings() = SettingsStore{};
    test::FakeClock clock;
    QtProjectPrompts prompts(nullptr);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TPRJInfo info;
        QStringList notes;
        QString fileName = QStringLiteral("/jobs/Old.vt7");
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<TPRJDetailsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            shown = dlg->StartedEdit()->text();
            ok ? dlg->accept() : dlg->reject();
        });
        EXPECT_EQ(prompts.EditProjectDetails(info, notes, fileName), ok);
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(info.Started, ok ? shown : QString());
    }
}

TEST(ProjectDlgs, StartHereOffersReloadOnlyWithAName)
{
    StartHereDlg without{QString()};
    EXPECT_TRUE(without.ChoiceButton(shReload)->isHidden());
    StartHereDlg with{QStringLiteral("Job.vt7")};
    EXPECT_FALSE(with.ChoiceButton(shReload)->isHidden());
    EXPECT_EQ(with.ChoiceButton(shReload)->text(), QStringLiteral("Reload Job.vt7"));
    with.ChoiceButton(shNewProject)->click();
    EXPECT_EQ(with.result(), shNewProject);
}

} // namespace
