// Our PNG reader against Qt's own (libpng) on generated files of every colour type, bit depth,
// filter and interlacing; damaged and oversized files refused.
#include "platform/PngDecoder.h"

#include "PngTestFiles.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

using test::MakePng;
using test::PngSpec;

// The first pixel that differs, as text; empty when the images are equal. A fully transparent
// pixel draws nothing whatever its colour: only its alpha is compared (Qt's reader clears the
// colour of tRNS-transparent grey pixels at some depths and keeps it at others).
QString firstDifference(const QImage& ours, const QImage& qt, bool ignoreQtAlpha = false)
{
    if (ours.size() != qt.size())
        return QStringLiteral("size %1x%2 against %3x%4")
            .arg(ours.width())
            .arg(ours.height())
            .arg(qt.width())
            .arg(qt.height());
    const QImage a = ours.convertToFormat(QImage::Format_RGBA64);
    const QImage b = qt.convertToFormat(QImage::Format_RGBA64);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgba64 p = a.pixelColor(x, y).rgba64(), q = b.pixelColor(x, y).rgba64();
            if (p.alpha() == 0 && q.alpha() == 0)
                continue;
            if (ignoreQtAlpha ? (p.red() != q.red() || p.green() != q.green() || p.blue() != q.blue())
                              : p != q)
                return QStringLiteral("pixel (%1,%2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(quint64(p), 16, 16, QLatin1Char('0'))
                    .arg(quint64(q), 16, 16, QLatin1Char('0'));
        }
    return {};
}

// Colour types and the bit depths the format allows for each.
struct TypeDepths {
    int colourType;
    std::vector<int> depths;
};
const TypeDepths kTypes[] = {
    {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};

TEST(PngDecoder, EveryColourTypeDepthFilterAndInterlaceEqualsQtsReader)
{
    int files = 0;
    for (const TypeDepths& t : kTypes)
        for (int depth : t.depths)
            for (bool interlaced : {false, true})
                for (int filter = 0; filter <= 5; ++filter)
                    for (bool transparent : {false, true}) {
                        if (transparent && (t.colourType == 4 || t.colourType == 6))
                            continue; // these carry their own alpha
                        PngSpec s;
                        // 13 x 11 leaves some Adam7 passes short and one-pixel rows at the edges.
                        s.width = 13;
                        s.height = 11;
                        s.colourType = t.colourType;
                        s.depth = depth;
                        s.interlaced = interlaced;
                        s.filter = filter;
                        s.transparent = transparent;
                        s.seed = static_cast<unsigned>(files + 1);
                        const QByteArray bytes = MakePng(s);
                        // Qt's reader misreads 16-bit RGB pictures with a transparent colour
                        // (its channels shift by one): the colours are compared with the same
                        // picture without tRNS, and the alpha is checked on ours alone against
                        // Only the colour named in tRNS is transparent.
                        const bool qtWrong = transparent && t.colourType == 2 && depth == 16;
                        PngSpec opaque = s;
                        opaque.transparent = false;
                        const QImage qt = QImage::fromData(qtWrong ? MakePng(opaque) : bytes, "PNG");
                        ASSERT_FALSE(qt.isNull());
                        QString error;
                        const QImage ours = DecodePng(bytes, &error);
                        ASSERT_FALSE(ours.isNull()) << error.toStdString();
                        if (qtWrong) {
                            const QImage o = ours.convertToFormat(QImage::Format_RGBA64);
                            const QRgba64 key = o.pixelColor(0, 0).rgba64();
                            for (int y = 0; y < o.height(); ++y)
                                for (int x = 0; x < o.width(); ++x) {
                                    const QRgba64 p = o.pixelColor(x, y).rgba64();
                                    const bool same = p.red() == key.red() && p.green() == key.green() &&
                                                      p.blue() == key.blue();
                                    ASSERT_EQ(p.alpha(), same ? 0 : 0xFFFF);
                                }
                        }
                        EXPECT_EQ(firstDifference(ours, qt, qtWrong).toStdString(), "")
                            << "type " << t.colourType << " depth " << depth << " interlaced " << interlaced
                            << " filter " << filter << " tRNS " << transparent;
                        ++files;
                    }
    EXPECT_GT(files, 100);
}

TEST(PngDecoder, OnePixelAndWideImagesDecode)
{
    for (QSize size : {QSize(1, 1), QSize(1, 9), QSize(33, 1), QSize(2000, 3)}) {
        PngSpec s;
        s.width = size.width();
        s.height = size.height();
        s.colourType = 6;
        s.interlaced = true;
        s.filter = 5;
        const QByteArray bytes = MakePng(s);
        const QImage ours = DecodePng(bytes);
        EXPECT_EQ(firstDifference(ours, QImage::fromData(bytes, "PNG")).toStdString(), "");
    }
}

QByteArray sample()
{
    PngSpec s;
    s.width = 20;
    s.height = 12;
    s.colourType = 2;
    s.filter = 5;
    return MakePng(s);
}

// The IHDR chunk rewritten with another width and height and a correct checksum.
QByteArray withSize(QByteArray bytes, std::uint32_t w, std::uint32_t h)
{
    QByteArray ihdr = bytes.mid(12, 17); // type + 13 bytes of data
    QByteArray wh;
    test::putBE32(wh, w);
    test::putBE32(wh, h);
    ihdr.replace(4, 8, wh);
    bytes.replace(12, 17, ihdr);
    QByteArray crc;
    test::putBE32(crc, static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(ihdr.constData()),
                                                        static_cast<uInt>(ihdr.size()))));
    bytes.replace(29, 4, crc);
    return bytes;
}

TEST(PngDecoder, DamagedFilesAreRefusedWithAReason)
{
    const QByteArray good = sample();
    ASSERT_FALSE(DecodePng(good).isNull());
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray flipped = good;
    flipped[60] = static_cast<char>(flipped[60] ^ 0x40); // inside the image data: the CRC fails
    QByteArray badLength = good;
    badLength[8] = '\x7F'; // the header chunk claims 2 GB
    QByteArray noSignature = good;
    noSignature[1] = 'Q';
    const Case cases[] = {
        {"empty", QByteArray()},
        {"signature only", good.left(8)},
        {"a checksum", flipped},
        {"a chunk length", badLength},
        {"the signature", noSignature},
        {"no end chunk", good.left(good.size() - 12)},
        {"side over 10000", withSize(good, 10001, 1)},
        {"over 25 million pixels", withSize(good, 5000, 5001)},
        {"zero width", withSize(good, 0, 12)},
        // More rows than the data holds, or fewer: the stream is short, or longer than the picture.
        {"data short of the picture", withSize(good, 20, 13)},
        {"data beyond the picture", withSize(good, 20, 11)},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_TRUE(DecodePng(c.bytes, &error).isNull()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

TEST(PngDecoder, EveryTruncationIsRefusedWithoutHarm)
{
    const QByteArray good = sample();
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_TRUE(DecodePng(good.left(n)).isNull()) << "cut at " << n;
}

} // namespace
} // namespace vt
