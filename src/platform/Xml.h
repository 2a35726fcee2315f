#pragma once

// The XML document layer over pugixml: a document with one root element, elements with ordered
// attributes, text and comments, and the program's readable layout (each element name on a line
// of its own, each attribute on its own line one blank deeper, explicit end tags).
//
// The text form declares encoding="windows-1252". Characters outside Windows-1252 are written as
// numeric character references (&#8364; style for those it lacks), so the bytes are always exact
// Windows-1252 and nothing a user typed is lost.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace pugi
{
struct xml_node_struct;
}

namespace vt
{

// One element of an XmlDoc (a light handle; copies refer to the same element). A null node
// ignores every change and answers empty values.
class TXmlNode
{
public:
    TXmlNode() = default;
    explicit TXmlNode(pugi::xml_node_struct* node) : node_(node) {}

    bool IsNull() const { return node_ == nullptr; }
    QString Name() const;

    // A new last child element.
    TXmlNode AddChild(const QString& name);
    // A new last child comment.
    void AddComment(const QString& text);
    // Sets (or replaces, keeping its place) an attribute. A name that is not an XML name is refused
    // (std::invalid_argument), as is one of AddChild: it would make the document malformed.
    void SetAttr(const QString& name, const QString& value);
    void SetAttr(const QString& name, const char* value) { SetAttr(name, QString::fromUtf8(value)); }
    void SetAttr(const QString& name, int value);
    // A number with "." as decimal separator, shortest exact form of the single-precision value.
    void SetAttrFloat(const QString& name, float value);
    // "Y" or "N".
    void SetAttrFlag(const QString& name, bool value);
    // Replaces the element's text.
    void SetText(const QString& text);

    QString Attr(const QString& name) const;
    bool HasAttr(const QString& name) const;
    QStringList AttrNames() const;
    QString Text() const;
    // The first child element of that name (null when none) and all child elements in order.
    TXmlNode Child(const QString& name) const;
    std::vector<TXmlNode> Children() const;

private:
    pugi::xml_node_struct* node_ = nullptr;
};

class XmlDoc
{
public:
    XmlDoc();
    ~XmlDoc();
    XmlDoc(const XmlDoc&) = delete;
    XmlDoc& operator=(const XmlDoc&) = delete;

    // A comment before the root element (in the order added).
    void AddLeadingComment(const QString& text);
    // Makes the root element (replacing any earlier one) and returns it.
    TXmlNode SetRoot(const QString& name);
    TXmlNode Root() const;

    // The readable layout, lines joined by CR LF, ending with CR LF.
    QString ToText() const;
    // ToText as Windows-1252 bytes (exact: every character outside it is a character reference).
    QByteArray ToBytes() const;
    // Reads a document (from ToText or any XML text); false with the parser's message on error.
    bool Parse(const QString& text, QString* error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace vt
