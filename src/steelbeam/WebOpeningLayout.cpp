#include "steelbeam/WebOpeningLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt
{

int TWebLayout::HoleOf(int index) const
{
    for (std::size_t h = 0; h < holes.size(); ++h)
        if (std::find(holes[h].members.begin(), holes[h].members.end(), index) != holes[h].members.end())
            return static_cast<int>(h);
    return -1;
}

int PlaceMm(double xM)
{
    const double mm = std::round(1000.0 * xM);
    constexpr double kMost = 1e9; // far beyond any beam
    if (!(std::fabs(mm) <= kMost))
        return std::isnan(mm) ? 0 : (mm < 0 ? -static_cast<int>(kMost) : static_cast<int>(kMost));
    return static_cast<int>(mm);
}

TWebLayout WebLayoutOf(const std::vector<TTypedHole>& typed)
{
    std::vector<TTypedHole> order;
    for (const TTypedHole& h : typed)
        if (h.Len > 0 && h.Ht > 0)
            order.push_back(h);
    std::stable_sort(order.begin(), order.end(), [](const TTypedHole& a, const TTypedHole& b) {
        const int pa = PlaceMm(a.x1), pb = PlaceMm(b.x1);
        return pa != pb ? pa < pb : a.index < b.index;
    });
    TWebLayout out;
    for (const TTypedHole& h : order) {
        const int start = PlaceMm(h.x1), end = start + h.Len;
        const double top = h.top, bottom = h.top + h.Ht;
        // One that starts where the hole so far ends, or before, opens the same hole.
        if (!out.holes.empty() && start <= out.holes.back().end) {
            TWebHole& w = out.holes.back();
            w.members.push_back(h.index);
            w.end = std::max(w.end, end);
            // A level that is not a number leaves the hole without one (never the other's level).
            if (std::isnan(top) || std::isnan(w.top)) {
                w.top = w.bottom = std::numeric_limits<double>::quiet_NaN();
            } else {
                w.top = std::min(w.top, top);
                w.bottom = std::max(w.bottom, bottom);
            }
            continue;
        }
        out.holes.push_back(TWebHole{{h.index}, start, end, top, std::isnan(top) ? top : bottom});
    }
    for (std::size_t i = 0; i + 1 < out.holes.size(); ++i)
        out.posts.push_back(
            {static_cast<int>(i), static_cast<int>(i + 1), out.holes[i + 1].start - out.holes[i].end});
    return out;
}

bool WebPostChecked(int width, double D, int leftLen, int rightLen)
{
    return width > 0 && (width < D || width < std::max(leftLen, rightLen));
}

} // namespace vt
