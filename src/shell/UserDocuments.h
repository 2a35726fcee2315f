#pragma once

// Help > Other Documents: the user's own documents (a file or a web address each, with a title)
// as menu entries, and the opening of one through the program's opener; the addresses of the
// maker's web site and support forum.

#include "core/Config.h"
#include "core/SystemOpener.h"

#include <vector>

namespace vt
{

struct DocumentMenuEntry {
    QString caption; // the title
    QString hint;    // " Document file " + the file
    QString file;
    int tag = 0; // the document's number 1..20
};

// The entries of the documents that have both a title and a file or address, in their order.
std::vector<DocumentMenuEntry> DocumentMenuEntries(const std::array<UserDocument, kUserDocumentCount>& docs);

// True when the document names a web address rather than a file ("scheme://..." or "www.").
bool IsDocumentAddress(const QString& file);

// Opens a document: an address as a web address ("www." gets "https://" in front), anything else as
// a local file. The opener's result.
OpenResult OpenUserDocument(const QString& file);

// The maker's support forum: the maker's home page + "forum/".
QString SupportForumAddress();

// The web-site entry's address: the setting, trimmed; an address of the maker's former brand
// (a host with "nwq" in its name) is dropped, and an empty one becomes the maker's home page.
QString WebSiteAddress(const QString& setting);

} // namespace vt
