#pragma once

// The stream of one embedded document in the side file: a small format of ours.
//   8 bytes   magic "VT7EMBED"
//   1 byte    version (1)
//   4 bytes   length n of the original file name, little-endian
//   n bytes   the file name (no folder), UTF-8
//   8 bytes   length m of the document, little-endian
//   m bytes   the document, unchanged
// A stream that does not start with the magic (an object embedded by another program) is no
// document of ours; its caller keeps its bytes unchanged.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vt
{

struct EmbeddedDoc {
    QString fileName; // the original file name, without folder
    QByteArray bytes; // the document
};

inline constexpr char kEmbeddedDocMagic[] = "VT7EMBED";

bool HasEmbeddedDocMagic(const QByteArray& stream);
QByteArray EncodeEmbeddedDoc(const EmbeddedDoc& doc);
// nullopt for a stream without the magic, of another version, or cut short.
std::optional<EmbeddedDoc> DecodeEmbeddedDoc(const QByteArray& stream);

} // namespace vt
