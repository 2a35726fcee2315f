#pragma once

// The project model with every item kind of the program and the shipped section tables, no main
// window: a project's text written as a file and read as the program opens a project (the lines,
// then every item refreshed in list order), for the tests that read the sample with lines changed.

#include "ProgramMessages.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/ReadProject.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SampleDetails.h"
#include "fakes/SavedSettings.h"
#include "platform/Cp1252.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace vt::test
{

// The shipped sample project's text.
inline QString ReadShippedSample()
{
    QFile f(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    return f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
}

// Writes `text` as a project file at `path`; false where it cannot be written. A copy of the
// shipped sample (a page naming its stored document 2) stands beside the sample's side file, as the
// program ships the two, unless a side file is there already: without it the page's document
// cannot be read, which the read's warning names.
inline bool WriteProjectText(const QString& path, const QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(EncodeCp1252(text).bytes);
    f.close();
    const QFileInfo info(path);
    const QString side = info.dir().filePath(info.completeBaseName() + QStringLiteral(".OLE"));
    if (text.contains(QStringLiteral("\r\nxn [stored object number]=2\r\n")) && !QFileInfo::exists(side))
        QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE"), side);
    return true;
}

// The report tool run with `args` to its end: its exit status (-1 where it did not finish in two
// minutes), what it printed and its errors.
struct ReportToolRun {
    int exitCode = -1;
    QString out;
    QByteArray err;
};

inline ReportToolRun RunReportTool(const QStringList& args)
{
    QProcess run;
    run.start(QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report"), args);
    ReportToolRun r;
    if (!run.waitForFinished(120000))
        return r;
    r.exitCode = run.exitCode();
    r.out = QString::fromUtf8(run.readAllStandardOutput());
    r.err = run.readAllStandardError();
    return r;
}

class SampleReadTest : public SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetSampleNames(clock);
        AnswerAsTheProgram(registry, link, items, noWindow);
        SteelCatalogue().Clear();
        QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(sections);
        SetSettingStr(cfgMultSectDesc, QStringLiteral("No"));
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        EndReadNotices();
        SetUserInitialsReader({});
        SetTextSettingReader({});
        MainLink::setCurrent(nullptr);
        SteelCatalogue().Clear();
        SavedSettingsTest::TearDown();
    }
    // Writes the text as a project file and reads it as the program opens a project: the lines,
    // then every item refreshed in list order. The file's path; empty when it does not read.
    QString readText(const QString& text)
    {
        const QString path = dir.filePath(QStringLiteral("case.vt7"));
        if (text.isEmpty() || !WriteProjectText(path, text) || !readFile(path))
            return {};
        items.RefreshAll();
        return path;
    }
    // Reads the project file at `path` into a fresh project as the program opens one, its lines
    // carried out, its items not yet refreshed; false when it does not read.
    bool readFile(const QString& path) { return ReadProjectInto(items, path, true); }

    // How many prompts shown hold `text` in their text or details.
    int shownHolding(const QString& text) const
    {
        int n = 0;
        for (const auto& shown : prompts.shown)
            n += shown.text.contains(text) || shown.expandedText.contains(text) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
    FakeClock clock;
    RecordingPrompts prompts;
    MainWindowPort noWindow;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
};

} // namespace vt::test
