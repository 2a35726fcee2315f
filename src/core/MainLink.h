#pragma once

// The carrier of the numbered requests that items, editors and windows send to the main window.
// Nothing in the program holds a reference to another item or to the main window: it asks by
// message number and the registered handler answers. Results are pointer-wide so that a reply
// can carry an object reference on 64-bit systems; single-precision replies keep their exact
// 32-bit pattern in the low half (0xFFC00000, the quiet NaN, means "no such item or value").
//
// One MainLink is "the main form": it exists from the main window's creation to its destruction.
// While none is current the helpers answer their "not available" defaults and send nothing.

#include "core/Msg.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace vt {

using MsgResult = std::intptr_t;
using MsgParam = std::intptr_t;

// The quiet single-precision NaN that float replies start from.
inline constexpr std::uint32_t kFloatMissingBits = 0xFFC00000u;

// Packs a single-precision value as a message result (bit pattern in the low 32 bits).
MsgResult FloatResult(float value);
// The quiet NaN 0xFFC00000 as a message result.
MsgResult FloatMissingResult();
// Reads the low 32 bits of a result as a single-precision value.
float ResultAsFloat(MsgResult result);
// A non-owning object reference as a message result, and back.
template <typename T> MsgResult ObjectResult(T* object) { return reinterpret_cast<MsgResult>(object); }
template <typename T> T* ResultAsObject(MsgResult result) { return reinterpret_cast<T*>(result); }

class MainLink : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<MsgResult(MsgParam wParam, MsgParam lParam)>;

    explicit MainLink(QObject* parent = nullptr);
    ~MainLink() override;

    // The main form of the running program, or null before it is made and after it is gone.
    static MainLink* current();
    // Makes this link the main form (or none with nullptr). A destroyed current link detaches itself.
    static void setCurrent(MainLink* link);

    // Registers the handler of one id, replacing any earlier one.
    void setHandler(Msg id, Handler handler);
    void removeHandler(Msg id);
    bool hasHandler(Msg id) const;
    // The handler of one id (empty when none), for a handler that answers some items and hands the
    // rest to the one it replaces.
    Handler handler(Msg id) const;

    // Runs the handler at once (synchronous send); an id with no handler answers 0.
    MsgResult dispatch(Msg id, MsgParam wParam, MsgParam lParam);
    // Queues the message on the Qt event loop; it runs after the current event and after
    // messages already queued, in queue order. A link destroyed first drops its queue.
    void post(Msg id, MsgParam wParam, MsgParam lParam);

private:
    std::unordered_map<std::int32_t, Handler> handlers_;
};

// Sending side.
MsgResult SendToMain(Msg id, MsgParam wParam = 0, MsgParam lParam = 0);
void PostToMain(Msg id, MsgParam wParam = 0, MsgParam lParam = 0);
// Sends, then moves the shared reply string into `text` (empty when the handler stored none).
// Without a main form: returns -1 and leaves `text` and the shared string as they were.
MsgResult SendToMainStr(Msg id, MsgParam wParam, QString& text, MsgParam lParam = 0);
// Stores `text` in the shared string and sends with lParam 0. The shared string is emptied when
// the call returns, so a text the handler did not take never becomes a later exchange's reply.
// Without a main form: returns -1 and stores nothing.
MsgResult SendStrToMain(Msg id, MsgParam wParam, const QString& text);
// Sends and reads the result's low 32 bits as a single-precision number (0.0 without a main form).
float SendToMainFloat(Msg id, MsgParam wParam = 0, MsgParam lParam = 0);
// x of the middle of the main window's work area right of the project manager (0 without one).
int MainViewCentreX();
// The main window's work area in pixels (wmGetWorkAreaWidth, then wmGetWorkAreaHeight); a side it
// does not answer with a positive size is the fallback's (without a main form, the fallback).
QSize MainWorkAreaSize(const QSize& fallback);

// Handler side: the one shared reply string.
void TakeMsgStr(QString& text);
void SetMsgStr(const QString& text);
// The shared string as it stands (tests and diagnostics).
const QString& PeekMsgStr();
void ClearMsgStr();

} // namespace vt
