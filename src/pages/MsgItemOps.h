#pragma once

// What the message handlers ask of a text page item (kinds UTP and PTP) beyond the item base
// class. The text-page item implements this next to TBaseItem; the handlers find it with
// dynamic_cast, so an item that does not implement it is not a text page to them.

#include <QStringList>

namespace vt
{

class TextPageOps
{
public:
    virtual ~TextPageOps() = default;
    // The page's own text lines (owned by the page).
    virtual QStringList& CoreText() = 0;
    // Whether the page's lines are linked to its file.
    virtual bool LinkLines() const = 0;
    virtual void SetLinkLines(bool value) = 0;
    // Saves the text to the page's file (user text pages).
    virtual void SaveText() = 0;
    // Saves the text under a name the user chooses.
    virtual void SaveTextAs() = 0;
    // Converts the page to the other text-page kind.
    virtual void Convert() = 0;
};

} // namespace vt
