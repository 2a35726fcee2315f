#pragma once

// The loads of a beam in the project's XML export. The beam's element receives the attribute
// "Loads" (the number of loads), one child "LOAD_<n>" per load (n from 1, list order), the
// attributes "NoteLines" and "NoteFormat" ("Text" or "Pascal") and, with at least one note line,
// a child "NOTES" with one attribute "Line_<n>" per line. Expression texts are written with "."
// as decimal separator; "L" stands for the span.
//
// Elements are the XML document layer's (platform/Xml.h): the beam item's XMLSaveToNode hands its
// element to TBeamLoadList::XMLSaveToNode.

#include "platform/Xml.h"

namespace vt
{

class TCustomBeamLoad;

// Fills a LOAD_<n> element with the load's attributes (names and order by the load's kind).
void LoadXMLSaveToNode(TCustomBeamLoad& load, TXmlNode& node);

// Fills the load's inputs from a LOAD_<n> element. Only the kinds whose elements are read back
// have a reader: the full and part uniform loads (own weight included), the varying load and the
// cantilever point load; false for the others (nothing changes). A missing (null) element changes
// nothing. An error is shown in the standard message box ("File read error", "Error reading beam
// load data [Item <id>: Load <n>]") and the load keeps what was read before it.
bool LoadXMLReadFileNode(TCustomBeamLoad& load, const TXmlNode& node);

} // namespace vt
