#include "loads/LoadMessages.h"

#include "core/MessageBoxes.h"
#include "project/ProjectReader.h"

namespace vt
{
namespace
{

std::vector<LoadNotice>* g_sink = nullptr; // the innermost quiet scope's store
std::vector<LoadNotice> g_unshown;

void Record(LoadNotice n)
{
    if (g_sink)
        g_sink->push_back(std::move(n));
    else
        g_unshown.push_back(std::move(n));
}

} // namespace

bool LoadMessagesQuiet()
{
    return g_sink != nullptr;
}

void LoadTaskMessage(const QString& title, const QString& text, const QString& footer)
{
    if (g_sink) {
        Record({LoadNotice::Task, title, text, footer});
        return;
    }
    // The footer names the item: one notice per item and problem while a project is read.
    if (!FirstNoticeOfRead(0, QStringLiteral("task|") + title + QLatin1Char('|') + text + QLatin1Char('|') +
                                  footer))
        return;
    ShowTaskMessage(title, text, footer);
}

void LoadWarning(const QString& text)
{
    if (g_sink) {
        Record({LoadNotice::Warning, {}, text, {}});
        return;
    }
    if (!FirstNoticeOfRead(0, QStringLiteral("warning|") + text))
        return;
    Prompts().messageDlgCentred(text, MsgDlgType::Warning, pbOk, 0);
}

void LoadFlash(const QString& line1, const QString& line2)
{
    if (g_sink) {
        Record({LoadNotice::Flash, line1, line2, {}});
        return;
    }
    if (!FirstNoticeOfRead(0, QStringLiteral("flash|") + line1 + QLatin1Char('|') + line2))
        return;
    Prompts().flashMessage(line1, line2, 0);
}

void LoadExpressionNotice(const QString& text, const QString& message)
{
    Record({LoadNotice::Expression, text, message, {}});
}

QuietLoadMessages::QuietLoadMessages() : previous_(g_sink)
{
    g_sink = &own_;
}

QuietLoadMessages::~QuietLoadMessages()
{
    // An inner scope hands what it collected to the enclosing one.
    if (previous_)
        previous_->insert(previous_->end(), own_.begin(), own_.end());
    g_sink = previous_;
}

const std::vector<LoadNotice>& QuietLoadMessages::notices() const
{
    return own_;
}

std::vector<LoadNotice> QuietLoadMessages::take()
{
    return std::exchange(own_, {});
}

std::vector<LoadNotice> TakeUnshownLoadNotices()
{
    return std::exchange(g_unshown, {});
}

} // namespace vt
