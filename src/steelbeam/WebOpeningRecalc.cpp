// The web openings of a beam checked as the web has them (WebOpeningLayout.h): openings that
// overlap or touch as the one hole they make, then the web posts between holes closer than the check
// asks (WebPost.h).

#include "core/Evaluator.h"
#include "core/MainLink.h"
#include "project/StlSection.h"
#include "steelbeam/WebOpening.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vt
{

TWebLayout TBaseHoleList::webLayout()
{
    // The openings of a beam they are not checked in (two or three members; a hollow, ASB or channel
    // section) are each refused by their own check.
    if (fId == 0 || Count() == 0 || SendToMain(Msg::wmGetBeamNoOfSecs, fId) >= 2)
        return {};
    const TStlSection& sec = StlSec();
    if (sec.IsHollow() || sec.IsASB() || sec.IsChannel())
        return {};
    std::vector<TTypedHole> typed;
    for (int i = 0; i < Count(); ++i) {
        const THolePosData& p = fHoles[static_cast<std::size_t>(i)]->PosData;
        TTypedHole h{i, p.x1, p.Len, p.Ht, std::numeric_limits<double>::quiet_NaN()};
        // The level as the check reads it: centred on the section's depth, or the top's distance
        // below the top of the beam (a text that is no number leaves it without one).
        if (p.VPosXP.startsWith(QLatin1Char('=')))
            h.top = (sec.Depth - p.Ht) / 2.0;
        else if (const EvalResult r = TryEvaluateExpression(p.VPosXP.trimmed()); r.ok)
            h.top = r.value;
        typed.push_back(h);
    }
    return WebLayoutOf(typed);
}

void TBaseHoleList::RecalcAll()
{
    fPosts.clear();
    for (auto& h : fHoles)
        h->Together.clear();
    const TWebLayout web = webLayout();
    // The openings of one hole: the first checks the hole as the one opening they make.
    std::vector<std::optional<THolePosData>> asChecked(fHoles.size());
    for (const TWebHole& w : web.holes) {
        if (!w.Merged())
            continue;
        std::vector<TBaseHole*> together;
        for (int i : w.members)
            together.push_back(fHoles[static_cast<std::size_t>(i)].get());
        for (TBaseHole* h : together)
            h->Together = together;
        // Its stiffener choices and welds are the first opening's.
        THolePosData hole(fId);
        hole.Assign(&together.front()->PosData);
        hole.Refused = {};
        hole.Notes.clear();
        hole.FileKeysRead.clear();
        hole.PositionRead.reset();
        hole.x1 = static_cast<float>(w.start / 1000.0);
        hole.Len = w.Len();
        bool centred = true;
        int deepest = 0;
        QString unread;
        for (const TBaseHole* h : together) {
            centred = centred && h->PosData.VPosXP.startsWith(QLatin1Char('='));
            deepest = std::max(deepest, h->PosData.Ht);
            if (unread.isEmpty() && !h->PosData.VPosXP.startsWith(QLatin1Char('=')) &&
                !TryEvaluateExpression(h->PosData.VPosXP.trimmed()).ok)
                unread = h->PosData.VPosXP;
        }
        if (centred) {
            hole.VPosXP = QStringLiteral("=");
            hole.Ht = deepest;
        } else if (!unread.isEmpty() || !std::isfinite(w.top) || !std::isfinite(w.bottom)) {
            // A level that is no number: the hole is refused by it, as its opening is.
            hole.VPosXP = unread;
            hole.Ht = deepest;
        } else {
            // Its top at the highest top (in hundredths of a millimetre, never below it), its depth
            // to the lowest bottom in whole millimetres: the hole taken no smaller than the web has it.
            const double top = std::floor(w.top * 100.0 + 1e-6) / 100.0;
            hole.VPosXP = QString::number(top, 'f', 2);
            while (hole.VPosXP.endsWith(QLatin1Char('0')))
                hole.VPosXP.chop(1);
            if (hole.VPosXP.endsWith(QLatin1Char('.')))
                hole.VPosXP.chop(1);
            hole.Ht = static_cast<int>(std::ceil(w.bottom - top - 1e-6));
        }
        asChecked[static_cast<std::size_t>(w.members.front())] = hole;
    }
    // The first of each hole is checked before those that follow it in the hole.
    for (std::size_t i = 0; i < fHoles.size(); ++i)
        if (fHoles[i]->Leads())
            fHoles[i]->CheckInWeb(asChecked[i] ? &*asChecked[i] : nullptr);
    for (auto& h : fHoles)
        if (!h->Leads())
            h->CheckInWeb(nullptr);
    checkWebPosts(web);
}

void TBaseHoleList::checkWebPosts(const TWebLayout& web)
{
    if (web.posts.empty() || !Loads)
        return;
    const TStlSection& sec = StlSec();
    const TStlGrade grade = BeamGrade();
    const double py = SteelFy(grade, static_cast<float>(sec.FlangeT));
    // The side of the opening whose check holds hole `w`'s tees, at its end beside the post.
    const auto side = [&](const TWebHole& w, bool leftOfPost) {
        TWebPostSide s;
        const TBaseHole& h = *fHoles[static_cast<std::size_t>(w.members.front())];
        // The opening whose edge bounds the post: the one ending at the hole's end, or starting at its start.
        int named = w.members.front();
        if (leftOfPost)
            for (int i : w.members) {
                const THolePosData& q = fHoles[static_cast<std::size_t>(i)]->PosData;
                if (PlaceMm(q.x1) + q.Len == w.end)
                    named = i;
            }
        s.number = named + 1;
        s.centre = (w.start + w.end) / 2000.0;
        s.Len = w.Len();
        s.top = w.top;
        s.bottom = w.bottom;
        const TOpeningEnd& e = h.Ends[leftOfPost ? 1 : 0];
        s.checked = e.checked && h.LimitProblem.isEmpty() && std::isfinite(w.top);
        if (s.checked) {
            s.top = sec.FlangeT + h.TeeStemLenAct.t;
            s.bottom = s.top + h.Checked.Ht;
            s.lever = sec.Depth - e.xu.t - e.xu.b;
            const double share = e.Shear > 0 ? e.va.t / e.Shear : 0.5;
            s.zeroLevel = e.xu.t + s.lever * share;
        }
        return s;
    };
    for (const TWebPostPlace& place : web.posts) {
        const TWebHole& l = web.holes[static_cast<std::size_t>(place.left)];
        const TWebHole& r = web.holes[static_cast<std::size_t>(place.right)];
        if (!WebPostChecked(place.width, sec.Depth, l.Len(), r.Len()))
            continue;
        TWebPost post;
        post.left = side(l, true);
        post.right = side(r, false);
        post.x1 = l.end / 1000.0;
        post.width = place.width;
        post.D = sec.Depth;
        post.t = sec.WebT;
        post.py = py;
        CheckWebPost(post, *Loads);
        fPosts.push_back(post);
    }
}

} // namespace vt
