#pragma once

// The loads of a beam in the project's XML export. The beam's element receives the attribute
// "Loads" (the number of loads), one child "LOAD_<n>" per load (n from 1, list order), the
// attributes "NoteLines" and "NoteFormat" ("Text" or "Pascal") and, with at least one note line,
// a child "NOTES" with one attribute "Line_<n>" per line. Expression texts are written with "."
// as decimal separator; "L" stands for the span.
//
// LoadXmlElement holds an element's name, its attributes in the order written and its children,
// with the same operations as the document layer's element handle, so that the export copies it
// into the document (CopyToNode-style) without knowing the loads.

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace vt
{

class TCustomBeamLoad;

class LoadXmlElement
{
public:
    LoadXmlElement() = default;
    explicit LoadXmlElement(const QString& name) : fName(name) {}

    const QString& Name() const { return fName; }
    // Sets (or replaces, keeping its place) an attribute.
    void SetAttr(const QString& name, const QString& value);
    void SetAttr(const QString& name, int value) { SetAttr(name, QString::number(value)); }
    // The attribute's value; empty when missing.
    QString Attr(const QString& name) const;
    bool HasAttr(const QString& name) const;
    QStringList AttrNames() const;
    const std::vector<std::pair<QString, QString>>& Attrs() const { return fAttrs; }

    // A new last child element.
    LoadXmlElement& AddChild(const QString& name);
    // The first child of that name; null when none.
    const LoadXmlElement* Child(const QString& name) const;
    const std::vector<std::unique_ptr<LoadXmlElement>>& Children() const { return fChildren; }

    // The readable layout: each element name on its own line, each attribute on its own line one
    // blank deeper, explicit end tags; lines joined by "\n". Texts are escaped for XML.
    QString ToText(int depth = 0) const;

private:
    QString fName;
    std::vector<std::pair<QString, QString>> fAttrs;
    std::vector<std::unique_ptr<LoadXmlElement>> fChildren;
};

// Fills a LOAD_<n> element with the load's attributes (names and order by the load's kind).
void LoadXMLSaveToNode(TCustomBeamLoad& load, LoadXmlElement& node);

// Fills the load's inputs from a LOAD_<n> element. Only the kinds whose elements are read back
// have a reader: the full and part uniform loads (own weight included), the varying load and the
// cantilever point load; false for the others (nothing changes). A missing element changes
// nothing. An error is shown in the standard message box ("File read error", "Error reading beam
// load data [Item <id>: Load <n>]") and the load keeps what was read before it.
bool LoadXMLReadFileNode(TCustomBeamLoad& load, const LoadXmlElement* node);

} // namespace vt
