#include "platform/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace vt
{

namespace
{

// The error manager: the library's error_exit jumps back to the setjmp point of the function that
// started the work, with the formatted message kept in the record. Warnings (corrupt data the
// library can step over) are not printed either. The functions that call setjmp hold only plain
// C data, so nothing with a destructor is skipped by the jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void JpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

extern "C" void JpegOutputMessage(j_common_ptr) {}

// While decoding, a warning (corrupt data, a file cut short) ends the decoding as an error does: a
// damaged picture is refused rather than shown patched with grey.
extern "C" void JpegWarningIsError(j_common_ptr cinfo, int msgLevel)
{
    if (msgLevel < 0)
        JpegErrorExit(cinfo);
}

void InitError(JpegError& err)
{
    jpeg_std_error(&err.mgr);
    err.mgr.error_exit = &JpegErrorExit;
    err.mgr.output_message = &JpegOutputMessage;
    err.message[0] = '\0';
}

// Compresses packed RGB rows; on success *out holds a malloc'ed buffer of *outSize bytes that the
// caller frees. False with the message in msg (JMSG_LENGTH_MAX bytes) on a library error.
bool EncodeRgb(const unsigned char* rgb, int width, int height, int stride, unsigned char** out,
               unsigned long* outSize, char* msg)
{
    jpeg_compress_struct cinfo;
    JpegError err;
    InitError(err);
    cinfo.err = &err.mgr;
    *out = nullptr;
    *outSize = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(*out);
        *out = nullptr;
        std::memcpy(msg, err.message, JMSG_LENGTH_MAX);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(cinfo.next_scanline) * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

enum class DecodeStep { Ok, LibraryError, TooLarge };

// Reads the header; refuses a picture over maxPixels; then decompresses to RGB into a malloc'ed
// buffer (*pixels, rows of width x 3 bytes) that the caller frees.
DecodeStep DecodeRgb(const unsigned char* data, unsigned long size, long long maxPixels,
                     unsigned char** pixels, int* width, int* height, char* msg)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    InitError(err);
    err.mgr.emit_message = &JpegWarningIsError;
    cinfo.err = &err.mgr;
    *pixels = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::free(*pixels);
        *pixels = nullptr;
        std::memcpy(msg, err.message, JMSG_LENGTH_MAX);
        return DecodeStep::LibraryError;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    const long long w = cinfo.image_width;
    const long long h = cinfo.image_height;
    if (w <= 0 || h <= 0 || w * h > maxPixels) {
        *width = static_cast<int>(w);
        *height = static_cast<int>(h);
        jpeg_destroy_decompress(&cinfo);
        return DecodeStep::TooLarge;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 3;
    *pixels = static_cast<unsigned char*>(std::malloc(stride * cinfo.output_height));
    if (!*pixels) {
        jpeg_destroy_decompress(&cinfo);
        std::strcpy(msg, "Not enough memory for the picture");
        return DecodeStep::LibraryError;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = *pixels + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    *width = static_cast<int>(cinfo.output_width);
    *height = static_cast<int>(cinfo.output_height);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return DecodeStep::Ok;
}

} // namespace

TJPEG EncodeJpeg(const QImage& image, QString* error)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (error)
            *error = QStringLiteral("No picture to encode");
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    char msg[JMSG_LENGTH_MAX] = {};
    if (!EncodeRgb(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()), &out,
                   &size, msg)) {
        if (error)
            *error = QString::fromLocal8Bit(msg);
        return {};
    }
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    if (error)
        error->clear();
    return TJPEG(std::move(bytes), rgb.width(), rgb.height());
}

QImage DecodeJpeg(const QByteArray& bytes, QString* error, long long maxPixels)
{
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("Empty JPEG data");
        return {};
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    char msg[JMSG_LENGTH_MAX] = {};
    const DecodeStep step =
        DecodeRgb(reinterpret_cast<const unsigned char*>(bytes.constData()),
                  static_cast<unsigned long>(bytes.size()), maxPixels, &pixels, &w, &h, msg);
    if (step == DecodeStep::TooLarge) {
        if (error)
            *error = QStringLiteral("JPEG picture too large: %1 x %2 pixels").arg(w).arg(h);
        return {};
    }
    if (step != DecodeStep::Ok) {
        if (error)
            *error = QString::fromLocal8Bit(msg);
        return {};
    }
    QImage image(w, h, QImage::Format_RGB888);
    const std::size_t stride = static_cast<std::size_t>(w) * 3;
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), pixels + stride * static_cast<std::size_t>(y), stride);
    std::free(pixels);
    if (error)
        error->clear();
    return image;
}

} // namespace vt
