#pragma once

// Helpers shared by the configuration's reading and saving.

#include <QString>

#include <functional>

namespace vt::config_detail
{

inline QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The program's own section of the settings files.
const QString& mainSection();

// Runs one reader or writer: a failure is shown as a warning with its prefix and the pass goes on.
void guarded(const char* prefix, const std::function<void()>& body);

} // namespace vt::config_detail
