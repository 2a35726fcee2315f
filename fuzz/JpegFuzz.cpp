// Feeds arbitrary bytes to the JPEG decoder. Fails on a crash, a leak, a hang (libFuzzer's
// -timeout), a picture over the size cap, or a failure without a message.

#include "platform/Jpeg.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    // A small cap keeps each run quick; the cap itself is what is tested.
    const long long cap = 4LL * 1024 * 1024;
    const QImage img = vt::DecodeJpeg(bytes, &error, cap);
    if (img.isNull()) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    if (static_cast<long long>(img.width()) * img.height() > cap)
        std::abort();
    return 0;
}
