#pragma once

// Opening a web address or a document with the desktop's own application.
// Policy: only http and https addresses are opened; documents only when they exist and are no
// program, script or launcher (DocumentRefusal). Anything else is refused, and every opening comes
// back with its own result and reason for the caller to report. No shell command line is ever
// built from a path or an address.

#include <QString>

namespace vt {

enum class OpenStatus { Opened, Refused, Failed };

class SystemOpener {
public:
    virtual ~SystemOpener() = default;
    // A web address: refused unless its scheme is http or https.
    virtual OpenStatus openAddress(const QString& address) = 0;
    // A local document with the application the desktop associates with it: refused unless
    // DocumentRefusal allows it.
    virtual OpenStatus openDocument(const QString& path) = 0;
    // An existing folder in the desktop's file manager (no opener of its own: not opened).
    virtual OpenStatus openFolder(const QString& folder)
    {
        (void)folder;
        return OpenStatus::Failed;
    }
};

// True for the addresses the program may hand to the desktop: http and https with a host.
bool IsAllowedWebAddress(const QString& address);

// The result of one opening: the status and, unless opened, the reason in the program's words.
struct OpenResult {
    OpenStatus status = OpenStatus::Failed;
    QString reason; // empty when opened
    bool opened() const { return status == OpenStatus::Opened; }
};
inline constexpr const char* kRefusedAddressText = "only web addresses (http, https) are opened";
inline constexpr const char* kDesktopFailedText = "the desktop could not open it";

// Opens a web address with the opener in use after the address check (whatever opener is
// installed): refused with kRefusedAddressText, failed with kDesktopFailedText.
OpenResult OpenWebAddress(const QString& address);
// Opens a local document with the opener in use after DocumentRefusal: refused with its reason,
// failed with kDesktopFailedText.
OpenResult OpenLocalDocument(const QString& path);
// Shows an existing folder in the desktop's file manager: refused with "no such folder".
OpenResult OpenFolderInFileManager(const QString& folder);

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
