#pragma once

// The program's page headings: the register of known headings (name -> file), the heading folder,
// the current heading (the built-in sample until a heading file is read), and the cache of the
// pictures heading files name.
//
// The register and the cache live from InitHeadings to FreeHeadings; the current heading is made
// on first use and freed by FreeHeadings. The register only grows while the program runs:
// reading, saving and migrating a heading add or replace its entry.

#include "printing/AdvHeading.h"

#include <QImage>
#include <QStringList>

#include <map>

namespace vt
{

// Start-up: an empty register and cache, the heading folder the common data folder's "Headings".
void InitHeadings();
// Clean-up: the current heading, the register and every cached picture.
void FreeHeadings();

// The register.
void RegisterHeadingName(const QString& name, const QString& file);
void ClearHeadingRegister();
std::map<QString, QString> HeadingRegister();
// The register's names, sorted (ignoring case), without duplicates.
QStringList ListHeadingNames();

// The heading folder, with or without its trailing "/".
QString HeadingFolder();
QString HeadingFolderNoDelim();
// Takes the folder of `name` when its last "." follows its last "/" (a file name), else `name`
// itself, and makes it the heading folder when it differs. Paths are compared exactly after
// making them canonical.
void SetHeadingFolder(const QString& name);
// As SetHeadingFolder, but a different folder outside the user's home folder is asked about first
// ("Change Page Heading Folder?"); nothing happens for an empty name.
void SetHeadingFolderAsk(const QString& name);
// The folder part SetHeadingFolder takes from a name, with a trailing "/".
QString HeadingFolderOf(const QString& name);
// True when two folders are the same folder (canonical paths compared exactly).
bool SameFolder(const QString& a, const QString& b);

// The current heading; made from the built-in sample on first use.
TAdvHeading& GetCurrentHeading();
// The lines of the built-in sample heading ("SampleHeading1").
QStringList FillDefaultHeading();
// The file name the sample heading is installed under.
inline constexpr const char* kSampleHeadingFile = "SampleHeading1.svg";
// Puts the built-in sample heading in the heading folder as "SampleHeading1.svg", a file the
// engineer can see, copy and change: written (Windows-1252, CR LF, as headings are saved) only
// when no file of that name is there, so an engineer's own version is never overwritten; the file
// is registered under its name. Nothing is asked or shown (start-up): false when there is no
// heading folder or the file could not be written.
bool InstallSampleHeading();

// A heading picture by its full path, through the cache. A missing file, a file whose first bytes
// do not match its extension (".png", ".jpg", ".jpeg", ".gif", ".bmp"), or one that cannot be
// decoded is reported in the standard message box and gives nullptr; other extensions give nullptr
// silently. A drive-letter path counts as missing; only regular files within the size limit open.
const QImage* GetHeadingImage(const QString& path);
// The cached picture only: never reads a file or shows a message (for drawing).
const QImage* CachedHeadingImage(const QString& path);

} // namespace vt
