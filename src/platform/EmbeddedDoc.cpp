#include "platform/EmbeddedDoc.h"

#include <QFileInfo>
#include <QtEndian>

namespace vt
{

namespace
{
constexpr qsizetype kMagicLength = 8;
constexpr unsigned char kVersion = 1;
} // namespace

bool HasEmbeddedDocMagic(const QByteArray& stream)
{
    return stream.startsWith(QByteArray(kEmbeddedDocMagic, kMagicLength));
}

QByteArray EncodeEmbeddedDoc(const EmbeddedDoc& doc)
{
    const QByteArray name = QFileInfo(doc.fileName).fileName().toUtf8();
    QByteArray out(kEmbeddedDocMagic, kMagicLength);
    out.append(static_cast<char>(kVersion));
    char len4[4];
    qToLittleEndian<quint32>(static_cast<quint32>(name.size()), len4);
    out.append(len4, 4);
    out.append(name);
    char len8[8];
    qToLittleEndian<quint64>(static_cast<quint64>(doc.bytes.size()), len8);
    out.append(len8, 8);
    out.append(doc.bytes);
    return out;
}

std::optional<EmbeddedDoc> DecodeEmbeddedDoc(const QByteArray& stream)
{
    if (!HasEmbeddedDocMagic(stream) || stream.size() < kMagicLength + 1 + 4)
        return std::nullopt;
    qsizetype at = kMagicLength;
    if (static_cast<unsigned char>(stream.at(at)) != kVersion)
        return std::nullopt;
    ++at;
    const quint32 nameLen = qFromLittleEndian<quint32>(stream.constData() + at);
    at += 4;
    if (nameLen > static_cast<quint64>(stream.size() - at) || stream.size() - at - nameLen < 8)
        return std::nullopt;
    EmbeddedDoc doc;
    doc.fileName = QString::fromUtf8(stream.constData() + at, nameLen);
    at += nameLen;
    const quint64 dataLen = qFromLittleEndian<quint64>(stream.constData() + at);
    at += 8;
    if (dataLen != static_cast<quint64>(stream.size() - at))
        return std::nullopt;
    doc.bytes = stream.mid(at);
    return doc;
}

} // namespace vt
