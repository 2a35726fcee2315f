// The program started as a new user starts it: through its own start-up path, in a process of its
// own whose home and XDG folders all lie in a temporary folder, with the shipped sample project on
// the command line and the shipped steel data beside the program. The first start (no settings
// files at all) must open the named project, not an empty window; it is closed as File > Exit
// closes it, and a second start from the settings files the first one wrote must show the same.
// No start reads or writes the settings of the machine the test runs on.
#include "core/DrawPrims.h"
#include "core/MainFlags.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/HintList.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ui/Viewer.h"
#include "shell/ProgramKinds.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/PrjMgr.h"
#include "shell/ui/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

using namespace vt;

namespace
{

constexpr const char* kChildVariable = "VANTROSE_STARTUP_CHILD";
constexpr const char* kProjectVariable = "VANTROSE_STARTUP_PROJECT";

bool waitForStartUp(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

int loadsWindowCount(const MainWin& win)
{
    int n = 0;
    for (QMdiSubWindow* w : win.MdiArea()->subWindowList())
        if (auto* v = qobject_cast<TViewer*>(w); v && v->Content == vcLoads)
            ++n;
    return n;
}

int projectManagerLines()
{
    TProjectManager* pane = GetProjectManager();
    return pane ? pane->ListBox1()->count() : -1;
}

// Answers the modal windows a user meets: the initials question with "JS", the exit question with
// Yes. Anything else is noted (a start that needs it is not a clean start) and closed.
class StartUpModalAnswerer : public QObject
{
public:
    StartUpModalAnswerer()
    {
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start(50);
    }
    QStringList unexpected;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal->windowTitle() == QStringLiteral("USER INITIALS")) {
            if (auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("edInitials")))
                edit->setText(QStringLiteral("JS"));
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&OK")) {
                    b->click();
                    return;
                }
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->text() == QStringLiteral("Exit?")) {
            box->button(QMessageBox::Yes)->click();
            return;
        }
        QString text = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text += QStringLiteral(": ") + box->text();
        unexpected << text;
        if (auto* dlg = qobject_cast<QDialog*>(modal))
            dlg->reject();
        else
            modal->close();
    }
    QTimer timer_;
};

struct ChildRun {
    int exitCode = -1;
    QString output;
};

ChildRun runChild(const QString& program, const QString& home, const QString& project)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home + QStringLiteral("/etc/xdg"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), home + QStringLiteral("/usr/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    env.insert(QString::fromLatin1(kProjectVariable), project);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program,
                {QStringLiteral("--gtest_filter=StartUpChild.*"), QStringLiteral("--gtest_brief=1")});
    ChildRun run;
    if (!child.waitForStarted(20000))
        return run;
    child.waitForFinished(180000);
    run.output = QString::fromUtf8(child.readAll());
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return run;
}

// What the project file holds: its items and, among them, the loads-only beams (each shows its
// loads window at start-up).
struct ProjectCounts {
    int items = 0;
    int beams = 0;
};

ProjectCounts countItems(const QString& path)
{
    ProjectCounts c;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return c;
    while (!f.atEnd()) {
        const QString line = QString::fromLatin1(f.readLine());
        if (!line.startsWith(QLatin1String("Item ")) || !line.contains(QLatin1Char('=')))
            continue;
        ++c.items;
        if (line.section(QLatin1Char('='), 1).startsWith(QLatin1String("Loads only beam")))
            ++c.beams;
    }
    return c;
}

QStringList filesUnder(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// One start of the program in this process (run by the test below as a child process).
TEST(StartUpChild, OpensTheNamedProjectAndExits)
{
    if (!qEnvironmentVariableIsSet(kChildVariable))
        GTEST_SKIP() << "runs only as the child process of StartUp.TwoStartsFromAnEmptyHome";
    StartUpModalAnswerer answerer;
    const QString project = qEnvironmentVariable(kProjectVariable);
    RegisterProgramKinds(ItemKinds()); // as main() does
    const ProjectCounts expected = countItems(project);
    {
        Program program({QCoreApplication::applicationFilePath(), project});
        MainWin& win = program.Window();
        win.activateWindow();
        ASSERT_TRUE(waitForStartUp([&] { return win.StartupDone() && !Flags().StartingUp; }, 60000));
        // The posted tiling and project-manager updates follow the open.
        waitForStartUp(
            [&] {
                return loadsWindowCount(win) == expected.beams && projectManagerLines() == expected.items;
            },
            30000);
        EXPECT_EQ(win.FileName(), project);
        // The connection and splice drawings take their colours from the settings, where the
        // drawing colour dialog stores them.
        const int first = SettingColor(DrawingColourId(1));
        SetSettingColor(DrawingColourId(1), 0x606060);
        EXPECT_EQ(DrawingColour(1), 0x606060);
        SetSettingColor(DrawingColourId(1), first);
        EXPECT_EQ(GetItemList().ItemCount(), expected.items);
        EXPECT_EQ(loadsWindowCount(win), expected.beams);
        EXPECT_EQ(projectManagerLines(), expected.items);
        std::printf("START reports=%d lines=%d\n", loadsWindowCount(win), projectManagerLines());
        std::fflush(stdout);

        // File > Exit.
        win.Actions().Action(QStringLiteral("acFileExit"))->trigger();
        EXPECT_TRUE(waitForStartUp([&] { return !win.isVisible(); }, 30000));
    }
    EXPECT_TRUE(answerer.unexpected.isEmpty()) << qPrintable(answerer.unexpected.join(QLatin1Char('\n')));
}

TEST(StartUp, TwoStartsFromAnEmptyHome)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        GTEST_SKIP();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("jobs")));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString project = home.filePath(QStringLiteral("jobs/Sample.vt7"));
    ASSERT_TRUE(test::CopyShippedSample(project));
    QFile::setPermissions(project, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The program's folder as installed: the program (this test program, linked) and the shipped
    // steel data beside it, in a folder of the build tree (a hard link needs the same disk).
    QTemporaryDir programFolder(QStringLiteral(VANTROSE_BINARY_DIR "/startup-XXXXXX"));
    ASSERT_TRUE(programFolder.isValid());
    const QString programDir = programFolder.path();
    const QString program = programFolder.filePath(QStringLiteral("vantrose"));
    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    if (::link(self.constData(), QFile::encodeName(program).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
    }
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta"),
                            programFolder.filePath(QStringLiteral("UKSections.dta"))));
    const QStringList besideBefore = QDir(programDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const ProjectCounts counts = countItems(project);
    ASSERT_GE(counts.beams, 3) << "the sample holds beams";
    const QString started = QStringLiteral("START reports=%1 lines=%2").arg(counts.beams).arg(counts.items);
    const ChildRun first = runChild(program, home.path(), project);
    ASSERT_EQ(first.exitCode, 0) << qPrintable(first.output);
    EXPECT_TRUE(first.output.contains(started)) << qPrintable(first.output);
    const QStringList written = filesUnder(home.filePath(QStringLiteral(".config")));
    EXPECT_FALSE(written.isEmpty()) << "the first start writes its settings files";

    const ChildRun second = runChild(program, home.path(), project);
    ASSERT_EQ(second.exitCode, 0) << qPrintable(second.output);
    EXPECT_TRUE(second.output.contains(started)) << qPrintable(second.output);

    // Per-user folders go under the user's data folder: nothing new beside the program (the
    // "Scripts" folder was made there).
    QStringList made = QDir(programDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : besideBefore)
        made.removeAll(e);
    EXPECT_TRUE(made.isEmpty()) << qPrintable(made.join(QLatin1Char(' ')));
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral(".local/share/Orvandell/Scripts"))).isDir())
        << qPrintable(filesUnder(home.path()).join(QLatin1Char('\n')));
}
