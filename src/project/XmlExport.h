#pragma once

// The XML export of the project for the maker's sibling beam program: a root "ZEMBRICK" with the
// "FILE", "PROJECT" and "ITEMLIST" elements and one "ITEM_<n>" element per item, each filled by
// the item's XMLSaveToNode (TItemList::SaveFileAsXML, TItemList::XMLSaveToString).
//
// A name ending exactly in ".qnz6" gets readable XML (Windows-1252 bytes, declared so); any other
// name gets the XML text passed through the reversible text scrambler (ScrambleText of
// core/Scramble.h), written as UTF-8. The
// scrambler only keeps the sibling program's format: it is obfuscation, not protection. Both
// forms are written atomically (temporary file, then rename); the ".qnz6" form keeps the "~"
// backup of the file it replaces.

#include "platform/Xml.h"

#include <QString>

namespace vt
{

class TItemList;

// Fills a document with the project (renumbers first). False after the error box
// "Item manager XML save error: ..." when an item's export fails.
bool BuildProjectXML(TItemList& list, XmlDoc& xml);

} // namespace vt
