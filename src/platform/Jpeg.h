#pragma once

// JPEG pictures: the pictures of diagrams and drawings that reports print and that windows copy or
// save. A TJPEG holds the compressed bytes and the picture's size; it has no behaviour of its own.
//
// Encoding and decoding go through libjpeg-turbo with an error manager that never ends the
// process: a library error jumps back into this layer, which answers "no picture" with the
// library's message as text (nothing is printed). Decoding refuses pictures larger than a cap on
// width x height before any pixel memory is taken.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vt
{

class TJPEG
{
public:
    TJPEG() = default;
    TJPEG(QByteArray bytes, int width, int height) : fBytes(std::move(bytes)), fWidth(width), fHeight(height)
    {
    }

    const QByteArray& Bytes() const { return fBytes; }
    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    // An empty picture: no bytes (what a request for a picture that does not exist answers).
    bool Empty() const { return fBytes.isEmpty(); }

private:
    QByteArray fBytes;
    int fWidth = 0;
    int fHeight = 0;
};

// The largest picture DecodeJpeg accepts, in pixels (width x height): 64 megapixels.
inline constexpr long long kJpegMaxPixels = 64LL * 1024 * 1024;

// Encodes an image with the encoder's default settings (quality 75, 4:2:0 colour), RGB. An empty
// image, or an error of the library, gives an empty picture and the message in `error` (when given).
TJPEG EncodeJpeg(const QImage& image, QString* error = nullptr);

// Decodes JPEG bytes into an RGB888 image. Bytes that are not a whole JPEG picture (corrupt or cut
// short: the library's warnings count as errors), or a picture of more than maxPixels pixels, give
// a null image and the message in `error`.
QImage DecodeJpeg(const QByteArray& bytes, QString* error = nullptr, long long maxPixels = kJpegMaxPixels);

} // namespace vt
