#include "core/MainLink.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <bit>
#include <map>
#include <tuple>
#include <utility>

namespace vt {

namespace {
MainLink* g_current = nullptr;
QString& sharedString()
{
    static QString s;
    return s;
}
// The latest project-manager update posted through a link and still waiting, by its parameters.
using WaitingKey = std::tuple<const MainLink*, MsgParam, MsgParam>;
std::map<WaitingKey, std::uint64_t>& waitingUpdates()
{
    static std::map<WaitingKey, std::uint64_t> w;
    return w;
}
std::uint64_t& postedUpdates()
{
    static std::uint64_t n = 0;
    return n;
}
} // namespace

MsgResult FloatResult(float value)
{
    return static_cast<MsgResult>(std::bit_cast<std::uint32_t>(value));
}

MsgResult FloatMissingResult()
{
    return static_cast<MsgResult>(kFloatMissingBits);
}

float ResultAsFloat(MsgResult result)
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(static_cast<std::uintptr_t>(result) & 0xFFFFFFFFu));
}

MainLink::MainLink(QObject* parent) : QObject(parent) {}

MainLink::~MainLink()
{
    // Its queue goes with it.
    std::erase_if(waitingUpdates(), [this](const auto& w) { return std::get<0>(w.first) == this; });
    if (g_current == this)
        g_current = nullptr;
}

MainLink* MainLink::current() { return g_current; }

void MainLink::setCurrent(MainLink* link) { g_current = link; }

void MainLink::setHandler(Msg id, Handler handler) { handlers_[static_cast<std::int32_t>(id)] = std::move(handler); }

void MainLink::removeHandler(Msg id) { handlers_.erase(static_cast<std::int32_t>(id)); }

bool MainLink::hasHandler(Msg id) const { return handlers_.count(static_cast<std::int32_t>(id)) != 0; }

MainLink::Handler MainLink::handler(Msg id) const
{
    auto it = handlers_.find(static_cast<std::int32_t>(id));
    return it == handlers_.end() ? Handler{} : it->second;
}

MsgResult MainLink::dispatch(Msg id, MsgParam wParam, MsgParam lParam)
{
    auto it = handlers_.find(static_cast<std::int32_t>(id));
    if (it == handlers_.end() || !it->second)
        return 0;
    // Copy: a handler may replace its own registration while it runs.
    Handler h = it->second;
    return h(wParam, lParam);
}

// A project-manager update (wmPrjMgrUpdate) rebuilds the manager's list from the items as they are
// when it runs: one still waiting when the same update is posted again is left out, and the later
// one, in its own place in the queue, brings the list up to date (opening a project of a thousand
// items posts well over a thousand of them: the list is rebuilt once).
void MainLink::post(Msg id, MsgParam wParam, MsgParam lParam)
{
    if (id != Msg::wmPrjMgrUpdate) {
        QMetaObject::invokeMethod(
            this, [this, id, wParam, lParam] { dispatch(id, wParam, lParam); }, Qt::QueuedConnection);
        return;
    }
    const WaitingKey key{this, wParam, lParam};
    const std::uint64_t n = ++postedUpdates();
    waitingUpdates()[key] = n;
    QMetaObject::invokeMethod(
        this,
        [this, id, key, n] {
            const auto latest = waitingUpdates().find(key);
            if (latest == waitingUpdates().end() || latest->second != n)
                return; // the same update waits later in the queue
            waitingUpdates().erase(latest);
            dispatch(id, std::get<1>(key), std::get<2>(key));
        },
        Qt::QueuedConnection);
}

MsgResult SendToMain(Msg id, MsgParam wParam, MsgParam lParam)
{
    MainLink* link = MainLink::current();
    return link ? link->dispatch(id, wParam, lParam) : 0;
}

void PostToMain(Msg id, MsgParam wParam, MsgParam lParam)
{
    if (MainLink* link = MainLink::current())
        link->post(id, wParam, lParam);
}

MsgResult SendToMainStr(Msg id, MsgParam wParam, QString& text, MsgParam lParam)
{
    MainLink* link = MainLink::current();
    if (!link)
        return -1;
    MsgResult r = link->dispatch(id, wParam, lParam);
    text = sharedString();
    sharedString().clear();
    return r;
}

MsgResult SendStrToMain(Msg id, MsgParam wParam, const QString& text)
{
    MainLink* link = MainLink::current();
    if (!link)
        return -1;
    sharedString() = text;
    MsgResult r = link->dispatch(id, wParam, 0);
    sharedString().clear();
    return r;
}

float SendToMainFloat(Msg id, MsgParam wParam, MsgParam lParam)
{
    MainLink* link = MainLink::current();
    if (!link)
        return 0.0f;
    return ResultAsFloat(link->dispatch(id, wParam, lParam));
}

int MainViewCentreX()
{
    return static_cast<int>(SendToMain(Msg::wmGetWorkAreaCentreX, 0, 0));
}

QSize MainWorkAreaSize(const QSize& fallback)
{
    const auto w = static_cast<int>(SendToMain(Msg::wmGetWorkAreaWidth));
    const auto h = static_cast<int>(SendToMain(Msg::wmGetWorkAreaHeight));
    return {w > 0 ? w : fallback.width(), h > 0 ? h : fallback.height()};
}

void TakeMsgStr(QString& text)
{
    text = sharedString();
    sharedString().clear();
}

void SetMsgStr(const QString& text) { sharedString() = text; }

const QString& PeekMsgStr() { return sharedString(); }

void ClearMsgStr() { sharedString().clear(); }

} // namespace vt
