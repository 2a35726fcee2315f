#include "platform/EmbeddedDoc.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

TEST(EmbeddedDoc, RoundTripAndDamagedStreams)
{
    EmbeddedDoc doc{QString::fromUtf8("Détail A.png"), QByteArray("\x89PNG\r\n\x1a\n\0\1\2", 11)};
    const QByteArray s = EncodeEmbeddedDoc(doc);
    ASSERT_TRUE(HasEmbeddedDocMagic(s));
    const auto back = DecodeEmbeddedDoc(s);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->fileName, doc.fileName);
    EXPECT_EQ(back->bytes, doc.bytes);
    // A folder in the name is not stored.
    EXPECT_EQ(DecodeEmbeddedDoc(EncodeEmbeddedDoc({"/tmp/x/plan.pdf", "%PDF"}))->fileName, "plan.pdf");

    EXPECT_FALSE(DecodeEmbeddedDoc(s.left(s.size() - 1)).has_value()); // cut short
    EXPECT_FALSE(DecodeEmbeddedDoc(s + "x").has_value());              // trailing bytes
    EXPECT_FALSE(DecodeEmbeddedDoc(QByteArray("VT7EMBED\x01\xff\xff\xff\x7f", 13)).has_value());
    EXPECT_FALSE(DecodeEmbeddedDoc(QByteArray("\x01\x00\x00\x00Ole10Native", 15)).has_value());
    QByteArray v2 = s;
    v2[8] = 2;
    EXPECT_FALSE(DecodeEmbeddedDoc(v2).has_value());
}

} // namespace
} // namespace vt
