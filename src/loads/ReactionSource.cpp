#include "loads/ReactionSource.h"

#include "core/MainLink.h"

#include <cmath>

namespace vt
{
namespace
{

MainWindowReactionSource g_mainSource;
ReactionSource* g_source = nullptr;
std::vector<ReactionAsked>* g_recorder = nullptr;

} // namespace

ReactionRef ParseReactionRef(const QString& text)
{
    ReactionRef r;
    QString t = text;
    t.remove(QLatin1Char(' '));
    if (!t.startsWith(QLatin1Char('#')))
        return r;
    int i = 1;
    int start = i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    if (i == start || i - start > 9)
        return r;
    r.item = t.mid(start, i - start).toInt();
    if (i >= t.size() || t[i].toUpper() != QLatin1Char('R'))
        return r;
    ++i;
    if (i >= t.size() || (t[i] != QLatin1Char('1') && t[i] != QLatin1Char('2')))
        return r;
    r.reaction = t[i] == QLatin1Char('1') ? 1 : 2;
    ++i;
    if (i < t.size()) {
        const QChar k = t[i].toUpper();
        if (k == QLatin1Char('D'))
            r.kind = ReactionKind::Dead;
        else if (k == QLatin1Char('L'))
            r.kind = ReactionKind::Live;
        else
            return r;
        ++i;
    }
    if (i != t.size())
        return r;
    r.valid = r.item > 0;
    return r;
}

double MainWindowReactionSource::reaction(int item, int reactionNo, ReactionKind kind)
{
    Msg id = Msg::wmGetItemR1Total;
    switch (kind) {
    case ReactionKind::Dead:
        id = reactionNo == 1 ? Msg::wmGetItemR1Dead : Msg::wmGetItemR2Dead;
        break;
    case ReactionKind::Live:
        id = reactionNo == 1 ? Msg::wmGetItemR1Live : Msg::wmGetItemR2Live;
        break;
    case ReactionKind::Total:
        id = reactionNo == 1 ? Msg::wmGetItemR1Total : Msg::wmGetItemR2Total;
        break;
    }
    if (!MainLink::current())
        return std::nan("");
    return static_cast<double>(SendToMainFloat(id, item, 0));
}

ReactionSource& Reactions()
{
    return g_source ? *g_source : g_mainSource;
}

void SetReactions(ReactionSource* source)
{
    g_source = source;
}

ReactionRefResult ReactionRefValue(QString& text, int ownerId)
{
    ReactionRefResult res;
    const ReactionRef ref = ParseReactionRef(text);
    // Loads come only from earlier items (list order is dependency order).
    if (!ref.valid || (ownerId > 0 && ref.item >= ownerId)) {
        text.prepend(QLatin1Char('?'));
        return res;
    }
    res.value = Reactions().reaction(ref.item, ref.reaction, ref.kind);
    res.ok = true;
    if (g_recorder)
        g_recorder->push_back(ReactionAsked{ref.item, ref.reaction, ref.kind, res.value});
    return res;
}

ReactionRecorder::ReactionRecorder(std::vector<ReactionAsked>& asked) : fPrevious(g_recorder)
{
    g_recorder = &asked;
}

ReactionRecorder::~ReactionRecorder()
{
    g_recorder = fPrevious;
}

bool ReactionsAsAsked(const std::vector<ReactionAsked>& asked)
{
    for (const ReactionAsked& a : asked) {
        const double now = Reactions().reaction(a.item, a.reaction, a.kind);
        const bool same = std::isnan(now) ? std::isnan(a.value) : now == a.value;
        if (!same)
            return false;
    }
    return true;
}

} // namespace vt
