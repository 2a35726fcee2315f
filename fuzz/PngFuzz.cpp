// Feeds arbitrary bytes to the PNG decoder of page-heading pictures. Fails on a crash, a leak, a
// hang (libFuzzer's -timeout), a picture over the size caps, or a refusal without a reason.

#include "platform/PngDecoder.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const QImage img = vt::DecodePng(bytes, &error);
    if (img.isNull()) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    if (img.width() > vt::kPngMaxSide || img.height() > vt::kPngMaxSide ||
        static_cast<long long>(img.width()) * img.height() > vt::kPngMaxPixels)
        std::abort();
    return 0;
}
