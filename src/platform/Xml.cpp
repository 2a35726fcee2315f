#include "platform/Xml.h"

#include "platform/Cp1252.h"

#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>

namespace vt
{

namespace
{

pugi::xml_node Node(pugi::xml_node_struct* n)
{
    return pugi::xml_node(n);
}

std::string Utf8(const QString& s)
{
    return s.toStdString();
}

QString FromUtf8(const char* s)
{
    return QString::fromUtf8(s);
}

// Escapes text for an attribute value or element text; characters outside Windows-1252 and the
// control characters become character references, so that the layout and the bytes stay exact.
QString Escaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(k + 1));
            ++k;
            out += QStringLiteral("&#%1;").arg(static_cast<unsigned>(code));
            continue;
        }
        switch (code) {
        case u'&': out += QStringLiteral("&amp;"); continue;
        case u'<': out += QStringLiteral("&lt;"); continue;
        case u'>': out += QStringLiteral("&gt;"); continue;
        case u'"': out += QStringLiteral("&quot;"); continue;
        default: break;
        }
        if (code < 0x20 || code == 0x7F || Cp1252ByteFor(code) < 0 || c.isSurrogate())
            out += QStringLiteral("&#%1;").arg(static_cast<unsigned>(c.isSurrogate() ? 0xFFFD : code));
        else
            out += c;
    }
    return out;
}

// A comment holds no "--" and no character references: characters outside Windows-1252 become "?".
QString CommentText(const QString& text)
{
    QString t = text;
    while (t.contains(QLatin1String("--")))
        t.replace(QLatin1String("--"), QLatin1String("- -"));
    if (t.endsWith(QLatin1Char('-')))
        t += QLatin1Char(' ');
    for (QChar& c : t)
        if (c.unicode() < 0x20 || c.isSurrogate() || Cp1252ByteFor(c.unicode()) < 0)
            c = QLatin1Char('?');
    return t;
}

void WriteNode(const pugi::xml_node& node, int depth, QStringList& lines)
{
    const QString indent(depth, QLatin1Char(' '));
    switch (node.type()) {
    case pugi::node_comment:
        lines << indent + QStringLiteral("<!--") + CommentText(FromUtf8(node.value())) + QStringLiteral("-->");
        return;
    case pugi::node_pcdata:
    case pugi::node_cdata:
        lines << indent + Escaped(FromUtf8(node.value()));
        return;
    case pugi::node_element: {
        const QString name = FromUtf8(node.name());
        lines << indent + QLatin1Char('<') + name;
        const QString attrIndent(depth + 1, QLatin1Char(' '));
        for (const pugi::xml_attribute& a : node.attributes())
            lines << attrIndent + FromUtf8(a.name()) + QStringLiteral("=\"") + Escaped(FromUtf8(a.value())) +
                         QLatin1Char('"');
        lines.last() += QLatin1Char('>');
        for (const pugi::xml_node& child : node.children())
            WriteNode(child, depth + 1, lines);
        lines << indent + QStringLiteral("</") + name + QLatin1Char('>');
        return;
    }
    default:
        return;
    }
}

// An XML name: a letter, "_" or ":" first, then letters, digits, ".", "-", "_" or ":" (characters
// beyond ASCII count as letters).
bool IsXmlName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool start =
            (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u':' || c >= 0x80;
        const bool more = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
        if (!(start || (i > 0 && more)))
            return false;
    }
    return true;
}

// A name that is not an XML name would make the document malformed: it is refused.
void RequireXmlName(const QString& name)
{
    if (!IsXmlName(name))
        throw std::invalid_argument(("Invalid XML name \"" + name + "\"").toStdString());
}

} // namespace

QString TXmlNode::Name() const
{
    return node_ ? FromUtf8(Node(node_).name()) : QString();
}

TXmlNode TXmlNode::AddChild(const QString& name)
{
    if (!node_)
        return {};
    RequireXmlName(name);
    return TXmlNode(Node(node_).append_child(Utf8(name).c_str()).internal_object());
}

void TXmlNode::AddComment(const QString& text)
{
    if (node_)
        Node(node_).append_child(pugi::node_comment).set_value(Utf8(text).c_str());
}

void TXmlNode::SetAttr(const QString& name, const QString& value)
{
    if (!node_)
        return;
    // Blanks after an attribute's name stay well-formed (`ObjectID ="5"`, white space before the
    // "="): the export's "ObjectID " attribute is written so.
    qsizetype end = name.size();
    while (end > 1 && name.at(end - 1) == QLatin1Char(' '))
        --end;
    RequireXmlName(name.left(end));
    const std::string n = Utf8(name);
    pugi::xml_node node = Node(node_);
    pugi::xml_attribute a = node.attribute(n.c_str());
    if (!a)
        a = node.append_attribute(n.c_str());
    a.set_value(Utf8(value).c_str());
}

void TXmlNode::SetAttr(const QString& name, int value)
{
    SetAttr(name, QString::number(value));
}

void TXmlNode::SetAttrFloat(const QString& name, float value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    SetAttr(name, QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf)));
}

void TXmlNode::SetAttrFlag(const QString& name, bool value)
{
    SetAttr(name, value ? QStringLiteral("Y") : QStringLiteral("N"));
}

void TXmlNode::SetText(const QString& text)
{
    if (node_)
        Node(node_).text().set(Utf8(text).c_str());
}

QString TXmlNode::Attr(const QString& name) const
{
    return node_ ? FromUtf8(Node(node_).attribute(Utf8(name).c_str()).value()) : QString();
}

bool TXmlNode::HasAttr(const QString& name) const
{
    return node_ && Node(node_).attribute(Utf8(name).c_str());
}

QStringList TXmlNode::AttrNames() const
{
    QStringList names;
    if (node_)
        for (const pugi::xml_attribute& a : Node(node_).attributes())
            names << FromUtf8(a.name());
    return names;
}

QString TXmlNode::Text() const
{
    return node_ ? FromUtf8(Node(node_).text().get()) : QString();
}

TXmlNode TXmlNode::Child(const QString& name) const
{
    if (!node_)
        return {};
    pugi::xml_node c = Node(node_).child(Utf8(name).c_str());
    return c ? TXmlNode(c.internal_object()) : TXmlNode();
}

std::vector<TXmlNode> TXmlNode::Children() const
{
    std::vector<TXmlNode> out;
    if (node_)
        for (const pugi::xml_node& c : Node(node_).children())
            if (c.type() == pugi::node_element)
                out.emplace_back(c.internal_object());
    return out;
}

struct XmlDoc::Impl {
    pugi::xml_document doc;
};

XmlDoc::XmlDoc() : d(std::make_unique<Impl>()) {}
XmlDoc::~XmlDoc() = default;

void XmlDoc::AddLeadingComment(const QString& text)
{
    pugi::xml_node root = d->doc.document_element();
    pugi::xml_node c = root ? d->doc.insert_child_before(pugi::node_comment, root)
                            : d->doc.append_child(pugi::node_comment);
    c.set_value(Utf8(text).c_str());
}

TXmlNode XmlDoc::SetRoot(const QString& name)
{
    if (pugi::xml_node old = d->doc.document_element())
        d->doc.remove_child(old);
    return TXmlNode(d->doc.append_child(Utf8(name).c_str()).internal_object());
}

TXmlNode XmlDoc::Root() const
{
    pugi::xml_node root = d->doc.document_element();
    return root ? TXmlNode(root.internal_object()) : TXmlNode();
}

QString XmlDoc::ToText() const
{
    QStringList lines;
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
    for (const pugi::xml_node& n : d->doc.children())
        WriteNode(n, 0, lines);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QByteArray XmlDoc::ToBytes() const
{
    return EncodeCp1252(ToText()).bytes;
}

bool XmlDoc::Parse(const QString& text, QString* error)
{
    // Parsed from UTF-8 whatever the declaration says: the text is already decoded.
    const std::string utf8 = text.toStdString();
    const pugi::xml_parse_result r =
        d->doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
    if (!r && error)
        *error = QString::fromUtf8(r.description());
    return static_cast<bool>(r);
}

} // namespace vt
