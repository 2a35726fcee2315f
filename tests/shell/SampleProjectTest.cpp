// The shipped sample project (data/Sample.vt7): its beams, column and connections (written by the
// steel beam tests) and its two text pages, written here by the program. Read and saved again it gives the
// same bytes.
#include "columns/ColumnMessages.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SampleDetails.h"
#include "fakes/SavedSettings.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "shell/ProgramKinds.h"
#include "shell/TextPage.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace
{

const QString kShipped = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7");

// The sample's project text: a heading, a tab-stop line with two columns, a paragraph of two lines
// joined when shown, a line holding ";" and one beginning with "#".
QStringList DesignNotes()
{
    return {QStringLiteral("<s>Design notes"),
            QString(),
            QStringLiteral("!4,-40"),
            QStringLiteral("<!>Floor dead load<!>10 kN/m"),
            QStringLiteral("<!>Floor imposed load<!>5 kN/m"),
            QString(),
            QStringLiteral("Loads are characteristic values; the report factors them by 1.4 (dead)"),
            QStringLiteral("and 1.6 (imposed) to BS 5950-1:2000 Table 2."),
            QString(),
            QStringLiteral("#1R2D and #1R2L: the trimmer (item 3) carries beam 1's right reaction.")};
}

// The sample's HTML page (a project text whose first line is "<html>").
QStringList SiteContacts()
{
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head><title>Site contacts</title></head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<h2>Site contacts</h2>"),
        QStringLiteral("<p>Engineer: <a href=\"mailto:engineer@example.com\">engineer@example.com</a></p>"),
        QStringLiteral("<p>Drawings: <a href=\"https://www.example.com/drawings\">project extranet</a></p>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>")};
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SampleProject : public SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The moment and names the sample was written with.
        test::SetSampleNames(clock);
        RegisterProgramKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        RegisterColumnMessages(link, items);
        // As the program reads the sample: the shipped sections, members side by side named "2No".
        SteelCatalogue().Clear();
        QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(sections);
        SetSettingStr(cfgMultSectDesc, QStringLiteral("No"));
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        SetUserInitialsReader({});
        SetTextSettingReader({});
        MainLink::setCurrent(nullptr);
        SteelCatalogue().Clear();
        SavedSettingsTest::TearDown();
    }
    bool readInto(const QString& path)
    {
        items.ZapItems();
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        items.SetListRefreshSuspended(true);
        if (!items.ReadProjectFile(path))
            return false;
        ProcessCommandLines(items);
        return true;
    }
    TTextPage* page(int index) const { return dynamic_cast<TTextPage*>(items.GetItem(index)); }

    QTemporaryDir dir;
    FakeClock clock;
    RecordingPrompts prompts;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
};

// The sample is the beams as shipped followed by the two pages as made here. With
// VANTROSE_WRITE_PROJECTS set the sample is written anew (so that it is always the program's); the
// steel beam tests' sample test writes the beams, the column and the connections first (run it before this
// one).
TEST_F(SampleProject, ShippedSampleIsWrittenByTheProgram)
{
    ASSERT_TRUE(readInto(kShipped));
    for (int i = items.ItemCount() - 1; i >= 0; --i)
        if (dynamic_cast<TTextPage*>(items.GetItem(i)))
            items.FreeAndDelete(i);
    ASSERT_EQ(items.ItemCount(), 11);
    for (const QStringList& lines : {DesignNotes(), SiteContacts()}) {
        auto* p = dynamic_cast<TTextPage*>(items.CreateItem(PTP));
        ASSERT_NE(p, nullptr);
        p->CoreText() = lines;
        p->SetLinkLines(lines == DesignNotes());
        p->SetUniqueId(2001 + items.ItemCount() - 1);
        p->IsNew = false;
    }
    const QString fresh = dir.filePath(QStringLiteral("fresh.vt7"));
    ASSERT_TRUE(items.SaveFile(fresh));
    if (qEnvironmentVariableIsSet("VANTROSE_WRITE_PROJECTS")) {
        QFile::remove(kShipped);
        ASSERT_TRUE(QFile::copy(fresh, kShipped));
    }
    EXPECT_EQ(Bytes(fresh), Bytes(kShipped));
}

// Read and saved again, the sample gives its own bytes; its pages read back as made.
TEST_F(SampleProject, ReadAndSavedGivesTheSameBytes)
{
    ASSERT_TRUE(readInto(kShipped));
    ASSERT_EQ(items.ItemCount(), 13);
    ASSERT_NE(page(11), nullptr);
    ASSERT_NE(page(12), nullptr);
    EXPECT_EQ(page(11)->What(), PTP);
    EXPECT_EQ(page(11)->Lines(), DesignNotes());
    EXPECT_TRUE(page(11)->LinkLines());
    EXPECT_FALSE(page(11)->IsHTML());
    EXPECT_EQ(page(12)->Lines(), SiteContacts());
    EXPECT_TRUE(page(12)->IsHTML());
    // Shown with linked lines: the two paragraph lines are one.
    EXPECT_TRUE(page(11)->ViewLines().contains(
        QStringLiteral("<@>Loads are characteristic values; the report factors them by 1.4 (dead) and 1.6 "
                       "(imposed) to BS 5950-1:2000 Table 2.")));
    const QString again = dir.filePath(QStringLiteral("again.vt7"));
    ASSERT_TRUE(items.SaveFile(again));
    EXPECT_EQ(Bytes(again), Bytes(kShipped));
}

// The lines of a project file without the two that carry the moment of saving (the header line
// and "[last saved]").
QList<QByteArray> WithoutSaveTime(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty())
        lines.removeFirst();
    lines.removeIf([](const QByteArray& l) { return l.contains("  [last saved]="); });
    return lines;
}

// The headless report tool prints the pages' lines and, with --save, writes the sample back.
TEST_F(SampleProject, ReportToolPrintsThePagesAndSavesTheSameProject)
{
    const QString tool = QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    QProcess run;
    run.start(tool, {kShipped, QStringLiteral("--save"), saved});
    ASSERT_TRUE(run.waitForFinished(120000)) << qPrintable(tool);
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("=== Item 12: 12: PROJECT TEXT\nDesign notes\n\n\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Loads are characteristic values; the report factors them by 1.4 "
                                            "(dead) and 1.6 (imposed) to BS 5950-1:2000 Table 2.\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("=== Item 13: 13: PROJECT TEXT\n<html>\n")));
    const QByteArray expected = Bytes(kShipped);
    EXPECT_EQ(WithoutSaveTime(Bytes(saved)), WithoutSaveTime(expected));
}

} // namespace
