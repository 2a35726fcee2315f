#pragma once

// What the program reports about itself and the machine it runs on: its release data (compiled
// in: a Linux program file carries no version resource), the operating system, the computer and
// user names and some system folders.

#include <QDateTime>
#include <QString>

namespace vt
{

// A dotted version as one number: each part cut or padded to two digits and the parts joined
// ("7.21.0.5" gives 7210005); -1 for an empty text, 0 when the joined parts are not a number.
int FileVersionInt(const QString& fileVersion);

class TExeInfo
{
public:
    // The running program's data and the computer name.
    TExeInfo();

    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTradeMark;
    QString OriginalFileName;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QDateTime FileCreation; // the program file's date; invalid when unknown

    // The system's own product name and version ("Debian GNU/Linux 12 (bookworm)"); "Unknown" when
    // the system does not say.
    static QString GetOperatingSystem();
    // The host name and the login name; empty when unknown.
    static QString ComputerName();
    static QString UserName();
    // The version of this reporter, "1.6.0.1".
    static QString Version();
    int FileVersionInt() const { return vt::FileVersionInt(FileVersion); }
    // The user's documents folder; throws std::runtime_error "Could not find MyDocuments folder
    // location." when the desktop reports none.
    static QString MyDocumentsDir();
    static QString TempDir();
};

} // namespace vt
