// libFuzzer target: a project file's bytes through the reader and the line interpreter with the
// program's own item kinds (beams, steel beams with openings, bearings and splices, columns,
// connections, splices, text and embedded-document pages), then every item recalculated in list
// order as the program does after opening a project, and every item's block written back as a
// save writes it. No crash, no hang, bounded memory.

#include "columns/ColumnData.h"
#include "columns/ColumnMessages.h"
#include "connections/BaseConnect.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "loads/BeamMessages.h"
#include "loads/DiagramOptions.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceMessages.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

namespace
{

// Prompts that answer with their defaults and print nothing.
class SilentPrompts : public vt::DefaultAnswerPrompts
{
public:
    int taskMessage(const vt::TaskMessageArgs& a) override { return defaultAnswer(a.buttons); }
    int messageDlgCentred(const QString&, vt::MsgDlgType, vt::PromptButtons b, int) override
    {
        return defaultAnswer(b);
    }
    void flashMessage(const QString&, const QString&, int) override {}
};

// Set up once, as vantrose-report does: settings' start values, the steel catalogue, the item
// kinds and the main window's data messages.
struct Program {
    SilentPrompts prompts;
    vt::MainLink link;
    vt::MainWindowPort noWindow;
    std::unique_ptr<QCoreApplication> app;

    Program()
    {
        static int argc = 1;
        static char name[] = "project_reader_fuzz";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        vt::SetPrompts(&prompts);
        vt::Settings().setLoadTimeStartValues(vt::ScreenSize{});
        vt::SetSettingStr(vt::cfgMultSectDesc, QStringLiteral("No"));
        vt::SetTextSettingReader([](int id) { return vt::GetSettingStr(id); });
        QString sections = QStringLiteral(VANTROSE_FUZZ_SECTIONS_FILE);
        vt::LoadSteelDataFile(sections);
        vt::RegisterProgramKinds(vt::ItemKinds());
        vt::TItemList& list = vt::GetItemList();
        vt::MainLink::setCurrent(&link);
        vt::RegisterBeamMessages(link, list);
        link.setHandler(vt::Msg::wmGetItem, [&list](vt::MsgParam w, vt::MsgParam) -> vt::MsgResult {
            return vt::ObjectResult(list.ItemId(static_cast<int>(w)));
        });
        link.setHandler(vt::Msg::wmGetItemType, [&list](vt::MsgParam w, vt::MsgParam) -> vt::MsgResult {
            vt::TBaseItem* it = list.ItemId(static_cast<int>(w));
            return it ? it->What() : vt::Nul;
        });
        vt::RegisterSectionMessages(link, list, noWindow);
        vt::RegisterColumnMessages(link, list);
        vt::RegisterSpliceMessages(link, list);
        link.setHandler(vt::Msg::wmGetConnData, [&list](vt::MsgParam w, vt::MsgParam) -> vt::MsgResult {
            auto* conn = dynamic_cast<vt::TBaseConnect*>(list.ItemId(static_cast<int>(w)));
            return conn ? vt::ObjectResult(&conn->Data) : 0;
        });
        vt::InitChartOptions(96);
        list.SetListRefreshSuspended(true);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Program program;
    vt::TItemList& list = vt::GetItemList();
    // Each input reads into an empty project, as a project opened on its own.
    vt::PRJInfo() = vt::TPRJInfo();
    vt::ResetUniqueIdCounter();
    vt::ClearPrjLines();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        if (vt::QueueProjectBytes(bytes, QStringLiteral("fuzz.vt7")))
            vt::ProcessCommandLines(list);
    } catch (const std::exception&) {
        // A reader's error is reported to the user; the items read so far stay.
    }
    for (int i = 0; i < list.ItemCount(); ++i) {
        try {
            list.GetItem(i)->Refresh(0);
        } catch (const std::exception&) {
            // The item shows its error; the next one recalculates.
        }
    }
    // Saved as the program saves it: every item writes its block back (lines kept as read among
    // them), without a file.
    for (int i = 0; i < list.ItemCount(); ++i) {
        try {
            QStringList lines;
            list.GetItem(i)->AddSaveLines(lines);
        } catch (const std::exception&) {
            // An item that cannot write its block says so when the project is saved.
        }
    }
    vt::ClearPrjLines();
    list.ZapItems();
    // The messages posted to the main window are delivered, as its event loop does; left queued
    // they would pile up from input to input.
    QCoreApplication::sendPostedEvents();
    return 0;
}
