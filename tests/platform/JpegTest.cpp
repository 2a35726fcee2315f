#include "platform/Jpeg.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace vt
{
namespace
{

QImage WhiteWithBlock(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 60; ++x)
            img.setPixel(x, y, qRgb(0, 0, 255));
    return img;
}

// Index of the SOF0 marker's height field in a baseline JPEG stream (-1 when none).
qsizetype SofSizeAt(const QByteArray& b)
{
    for (qsizetype i = 2; i + 8 < b.size(); ++i)
        if (static_cast<unsigned char>(b[i]) == 0xFF && static_cast<unsigned char>(b[i + 1]) == 0xC0)
            return i + 5;
    return -1;
}

TEST(Jpeg, EncodesAndDecodesAtTheSameSize)
{
    QString error = QStringLiteral("stale");
    const TJPEG jpeg = EncodeJpeg(WhiteWithBlock(600, 400), &error);
    ASSERT_FALSE(jpeg.Empty()) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(jpeg.Width(), 600);
    EXPECT_EQ(jpeg.Height(), 400);
    EXPECT_EQ(static_cast<unsigned char>(jpeg.Bytes()[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg.Bytes()[1]), 0xD8);

    const QImage back = DecodeJpeg(jpeg.Bytes(), &error);
    ASSERT_FALSE(back.isNull()) << error.toStdString();
    EXPECT_EQ(back.size(), QSize(600, 400));
    // White stays white and the blue block stays blue within the loss of quality 75.
    const QColor corner = back.pixelColor(599, 399);
    EXPECT_GE(corner.red(), 245);
    EXPECT_GE(corner.green(), 245);
    EXPECT_GE(corner.blue(), 245);
    const QColor block = back.pixelColor(30, 25);
    EXPECT_LE(block.red(), 30);
    EXPECT_GE(block.blue(), 220);
}

TEST(Jpeg, EmptyImageGivesNoPictureAndAMessage)
{
    QString error;
    EXPECT_TRUE(EncodeJpeg(QImage(), &error).Empty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(DecodeJpeg(QByteArray(), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

// Damaged files must give "no picture" and the library's message, never end the program.
TEST(Jpeg, DamagedDataFailsWithAMessage)
{
    const QByteArray good = EncodeJpeg(WhiteWithBlock(200, 150)).Bytes();
    ASSERT_GT(good.size(), 200);

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray random("\xFF\xD8", 2);
    QRandomGenerator gen(1234);
    for (int i = 0; i < 4000; ++i)
        random.append(static_cast<char>(gen.bounded(256)));
    QByteArray header = good.left(SofSizeAt(good) + 4);
    const Case cases[] = {
        {"half a picture (no end of image)", good.left(good.size() / 2)},
        {"the start marker and random bytes", random},
        {"two bytes only", good.left(2)},
        {"not a JPEG at all", QByteArray("GIF89a this is not a jpeg")},
        {"headers only, no scan", header},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_TRUE(DecodeJpeg(c.bytes, &error).isNull()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    // Damage in the middle of the picture data: refused, not shown patched.
    QByteArray hole = good;
    for (qsizetype i = good.size() / 2; i < good.size() / 2 + 40; ++i)
        hole[i] = static_cast<char>(0xFF);
    QString error;
    EXPECT_TRUE(DecodeJpeg(hole, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

// A header claiming a huge picture is refused before pixel memory is taken. A JPEG frame header
// holds 16-bit sizes, so 65000 x 65000 is the largest that can be written.
TEST(Jpeg, HugeHeaderIsRefused)
{
    QByteArray b = EncodeJpeg(WhiteWithBlock(64, 48)).Bytes();
    const qsizetype at = SofSizeAt(b);
    ASSERT_GT(at, 0);
    const unsigned v = 65000;
    b[at] = static_cast<char>(v >> 8);
    b[at + 1] = static_cast<char>(v & 0xFF);
    b[at + 2] = static_cast<char>(v >> 8);
    b[at + 3] = static_cast<char>(v & 0xFF);
    QString error;
    EXPECT_TRUE(DecodeJpeg(b, &error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("65000"))) << error.toStdString();

    // A smaller cap refuses an ordinary picture the same way.
    const QByteArray small = EncodeJpeg(WhiteWithBlock(64, 48)).Bytes();
    EXPECT_TRUE(DecodeJpeg(small, &error, 64 * 47).isNull());
    EXPECT_FALSE(DecodeJpeg(small, &error, 64 * 48).isNull());
}

} // namespace
} // namespace vt
