#pragma once

// A list of text lines, each with an object value beside it, as the senders of the project-manager
// and "items before" messages pass it (by address in LParam). The handler clears and fills it; the
// object of a line is the item number where the message says so, else 0. The sender owns it.

#include "core/MainLink.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vt
{

struct MsgStringList {
    QStringList Strings;
    std::vector<MsgParam> Objects; // one per line

    int Count() const { return static_cast<int>(Strings.size()); }
    void Clear()
    {
        Strings.clear();
        Objects.clear();
    }
    void AddObject(const QString& line, MsgParam object)
    {
        Strings << line;
        Objects.push_back(object);
    }
    void Add(const QString& line) { AddObject(line, 0); }
};

} // namespace vt
