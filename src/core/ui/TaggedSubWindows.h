#pragma once

// Item windows in the main window's document area are found by their tag (the item's window
// number + 1). These helpers find a window of one kind by tag and open it once: the open window
// comes back to the front in normal state and is refreshed, else a new one is made and shown.

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vt::ui
{

// An item window that keeps more of its item than its tag (the item's number, for drawing or
// asking about it): told when its item's windows take another block of window numbers, because
// the item was renumbered or moved.
class RetaggedItemWindow
{
public:
    virtual ~RetaggedItemWindow() = default;
    // The window's tag becomes newTag and the item it shows is now numbered itemId.
    virtual void ItemRetagged(int newTag, int itemId) = 0;
};

// The child window of kind W (a QMdiSubWindow with Tag()) whose tag is `tag`; null when none.
template <class W> W* FindTaggedSubWindow(QMdiArea* area, int tag)
{
    if (!area)
        return nullptr;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* f = dynamic_cast<W*>(w); f && f->Tag() == tag)
            return f;
    return nullptr;
}

// The window of kind W with the tag, restored to normal state and refreshed (`refresh(W&)`), or a
// new one made by `make()` and shown; either way the active, topmost child. Null without an area.
template <class W, class Make, class Refresh>
W* OpenTaggedSubWindow(QMdiArea* area, int tag, Make make, Refresh refresh)
{
    if (!area)
        return nullptr;
    W* f = FindTaggedSubWindow<W>(area, tag);
    if (!f) {
        f = make();
        f->show();
    } else {
        f->showNormal();
        refresh(*f);
    }
    area->setActiveSubWindow(f);
    f->raise();
    return f;
}

} // namespace vt::ui
