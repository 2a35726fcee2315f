#pragma once

// The shipped sample project (data/Sample.vt7) opened as the program opens it, without a window:
// every item kind of the program, the shipped section catalogue, the data handlers of the main
// window on a main link with a window port that does nothing, recording prompts, English number
// formats, and HOME and the XDG folders in a temporary folder.

#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/ReadProject.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SampleDetails.h"
#include "fakes/TempHome.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageHandlers.h"
#include "shell/ProgramKinds.h"
#include "shell/ProjectSession.h"
#include "steelbeam/BeamSplice.h"
#include "steelbeam/BeamSteelData.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace vt::test
{

inline constexpr int kSampleColumnItem = 7; // the sample's column

// Lets queued work run: deferred deletes and closes, zero timers, repaints.
inline void SettleEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class SampleEditProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startProgram();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(open(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")));
        prompts.shown.clear(); // the catalogue's load notice
    }
    // Everything the program sets up before a project is opened.
    void startProgram()
    {
        savedSettings_ = Settings();
        Settings() = SettingsStore{};
        const ScreenSize screen{1280, 800};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        SetNumberLocale(NumberLocale::english());
        SetSampleNames(clock);
        SetSettingStr(cfgMultSectDesc, QStringLiteral("No"));
        FreeDefaultBeamSteelData();
        RegisterProgramKinds(registry);
        MainLink::setCurrent(&link);
        RegisterDataHandlers(link, ctx);
        SteelCatalogue().Clear();
        QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(sections);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
    }
    void TearDown() override
    {
        link.removeHandler(Msg::wmProjectChanged);
        items.ZapItems();
        ClearPrjLines();
        EndReadNotices();
        SetUserInitialsReader({});
        SetTextSettingReader({});
        MainLink::setCurrent(nullptr);
        ClearMsgStr();
        FreeDefaultBeamSteelData();
        SteelCatalogue().Clear();
        PRJInfo() = TPRJInfo{};
        Settings() = savedSettings_;
        SetBeamSpliceFactory({}); // installed with the program's kinds
    }
    bool open(const QString& path)
    {
        if (!ReadProjectInto(items, path, true))
            return false;
        items.SetListRefreshSuspended(false);
        items.RefreshAll();
        return true;
    }
    TBeam* beam(int id) const { return dynamic_cast<TBeam*>(items.ItemId(id)); }
    // The project file as the items save it now, in bytes (empty when it could not be written).
    QByteArray savedProjectBytes()
    {
        const QString path = saveDir_.filePath(QStringLiteral("saved.vt7"));
        EXPECT_TRUE(items.SaveFile(path));
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The last message dialog shown (flash and task messages passed over); null when none.
    const RecordingPrompts::Shown* lastDialog() const
    {
        for (auto it = prompts.shown.rbegin(); it != prompts.shown.rend(); ++it)
            if (it->kind == RecordingPrompts::Shown::Dialog)
                return &*it;
        return nullptr;
    }

    TempHome home;
    FakeClock clock;
    RecordingPrompts prompts;
    MainLink link;
    MainFlags flags;
    MainWindowPort port;
    ProjectSession session;
    ItemKindRegistry registry;
    TItemList items{registry};
    DataContext ctx{items, &SteelCatalogue(), PRJInfo(), session, port, flags};

private:
    SettingsStore savedSettings_;
    QTemporaryDir saveDir_;
};

} // namespace vt::test
