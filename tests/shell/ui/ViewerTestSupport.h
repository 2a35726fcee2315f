#pragma once

// Shared set-up of the report-window, view-pane and project-manager tests: the settings start
// values, a main link recording what the windows send and post, and an MDI area to hold windows.

#include "core/MainLink.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vt::test
{

struct SentMsg {
    Msg id;
    MsgParam wParam;
    MsgParam lParam;
};

// A main form that records every message of the listed ids and answers from a table.
class RecordingMain
{
public:
    RecordingMain() { MainLink::setCurrent(&link); }
    ~RecordingMain()
    {
        if (MainLink::current() == &link)
            MainLink::setCurrent(nullptr);
    }
    void record(std::initializer_list<Msg> ids)
    {
        for (Msg id : ids)
            link.setHandler(id, [this, id](MsgParam w, MsgParam l) {
                sent.push_back({id, w, l});
                const auto it = replies.find(id);
                return it == replies.end() ? MsgResult{0} : it->second;
            });
    }
    std::vector<SentMsg> of(Msg id) const
    {
        std::vector<SentMsg> out;
        for (const SentMsg& m : sent)
            if (m.id == id)
                out.push_back(m);
        return out;
    }

    MainLink link;
    std::vector<SentMsg> sent;
    std::map<Msg, MsgResult> replies;
};

inline void ResetViewerSettings()
{
    Settings() = SettingsStore{};
    Settings().setLoadTimeStartValues({1280, 1024});
    Settings().setUnitStartValues({1280, 1024});
    Settings().setDefaultFonts(QFontDatabase::families());
    InitViewWin();
}

// Pixels darker than mid-grey: text ink on the light report grounds.
inline bool IsInk(QRgb c)
{
    return qGray(c) < 128;
}

} // namespace vt::test
