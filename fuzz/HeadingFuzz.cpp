// Feeds arbitrary bytes to the page-heading reader as the bytes of a heading file: decoded by
// byte-order mark (else Windows-1252), read line by line, then written back and read again.
// Every element but the texts is then drawn on a small picture and on a page-sized rectangle.
// Fails on a crash, a leak, a hang, or a heading that does not read back the same as it wrote.
// Prompts are answered silently (an image element names a file that is not there).

#include "core/UserPrompts.h"
#include "printing/AdvHeading.h"
#include "printing/Headings.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

class SilentPrompts : public vt::DefaultAnswerPrompts
{
public:
    int taskMessage(const vt::TaskMessageArgs& a) override { return defaultAnswer(a.buttons); }
    void flashMessage(const QString&, const QString&, int) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SilentPrompts prompts;
    vt::SetPrompts(&prompts);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vt::TAdvHeading h;
    h.ReadFromStringList(vt::DecodeHeadingBytes(bytes));
    const QStringList written = h.SVGLines();
    vt::TAdvHeading again;
    again.ReadFromStringList(written);
    const QStringList back = again.SVGLines();
    if (back != written) {
        for (qsizetype i = 0; i < std::max(back.size(), written.size()); ++i)
            if (back.value(i) != written.value(i))
                std::fprintf(stderr, "written: %s\nread back: %s\n", qPrintable(written.value(i)),
                             qPrintable(back.value(i)));
        std::abort();
    }
    static QImage picture(200, 100, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (const auto& item : h.Items) {
        item->Render(painter, picture.rect());
        item->Render(painter, QRect(0, 0, 4800, 6800));
    }
    return 0;
}
