#pragma once

// Opening a web address or a document with the desktop's own application.
// Policy: only http, https and mailto addresses are opened; anything else is refused and the
// caller reports it by name. No shell command line is ever built from a path or an address.

#include <QString>

namespace vt {

enum class OpenStatus { Opened, Refused, Failed };

class SystemOpener {
public:
    virtual ~SystemOpener() = default;
    // A web address: refused unless its scheme is http, https or mailto.
    virtual OpenStatus openAddress(const QString& address) = 0;
    // A local document with the application the desktop associates with it: refused unless
    // DocumentRefusal allows it.
    virtual OpenStatus openDocument(const QString& path) = 0;
};

// True for the address schemes the program may hand to the desktop (http, https, mailto).
bool IsAllowedWebAddress(const QString& address);

// The documents the program hands to the desktop: existing regular files (a Windows drive-letter
// path names none) that are no program: refused are executables, shared libraries, scripts,
// desktop launchers and installers (by name and first bytes, and by their MIME type), and any
// file with an execute permission bit. Empty when the document may be opened, else the reason:
// "no such file" or "This kind of document is not opened by the program".
QString DocumentRefusal(const QString& path);
inline constexpr const char* kRefusedDocumentText = "This kind of document is not opened by the program";

// The opener in use (never null: one backed by QDesktopServices unless one is installed).
SystemOpener& Opener();
void SetOpener(SystemOpener* opener);

} // namespace vt
