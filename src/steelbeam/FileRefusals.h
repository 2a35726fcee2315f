#pragma once

// Values of a steel beam's project-file lines that could not be read (not a number, or outside
// their physical range): kept with the text as read so that the beam fails with the reason and the
// text is saved back unchanged, until the editor writes a value in its place.

#include "project/FileValues.h"
#include "project/ProjectReader.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace vt
{

struct FileRefusal {
    QString key;   // the line's key, e.g. "bb1w"
    QString field; // the field as the engineer knows it, e.g. "R1 bearing width"
    QString text;  // the value as read
    QString why;   // what is wrong with it
    bool operator==(const FileRefusal&) const = default;
};

class FileRefusals
{
public:
    // While a project file is read a value refused (not one missing) is named in the read's warning.
    void Set(FileRefusal r)
    {
        if (r.why != kMissingFromFile)
            NoteValueRefusedOnRead(r.key, r.text,
                                   QStringLiteral("the ") + r.field + QLatin1Char(' ') + r.why);
        for (FileRefusal& e : list_)
            if (e.key == r.key) {
                e = std::move(r);
                return;
            }
        list_.push_back(std::move(r));
    }
    const FileRefusal* Find(const QString& key) const
    {
        const auto it =
            std::find_if(list_.begin(), list_.end(), [&](const FileRefusal& e) { return e.key == key; });
        return it == list_.end() ? nullptr : &*it;
    }
    void Drop(const QString& key)
    {
        list_.erase(
            std::remove_if(list_.begin(), list_.end(), [&](const FileRefusal& e) { return e.key == key; }),
            list_.end());
    }
    // The text to save for `key`: as read when refused, else the value.
    QString AsRead(const QString& key, const QString& value) const
    {
        const FileRefusal* r = Find(key);
        return r ? r->text : value;
    }
    void Clear() { list_.clear(); }
    bool Empty() const { return list_.empty(); }
    const std::vector<FileRefusal>& All() const { return list_; }
    bool operator==(const FileRefusals&) const = default;

private:
    std::vector<FileRefusal> list_;
};

} // namespace vt
