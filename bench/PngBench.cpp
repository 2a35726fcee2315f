// PNG pictures of page headings: a 2000 x 1000 RGBA picture (row filters cycling through all five,
// as encoders choose them) decoded by our reader and by Qt's own, for comparison. Our reader aims
// to stay within twice Qt's time.
#include "platform/PngDecoder.h"

#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <random>

namespace
{

// A photograph-like picture: smooth gradients with some noise, saved by Qt's writer.
QByteArray Picture()
{
    static const QByteArray bytes = [] {
        QImage img(2000, 1000, QImage::Format_ARGB32);
        std::mt19937 rng(7);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] =
                    qRgba((x / 8) & 0xFF, (y / 4) & 0xFF, ((x + y) / 12 + static_cast<int>(rng() % 8)) & 0xFF,
                          200 + static_cast<int>(rng() % 56));
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return out;
    }();
    return bytes;
}

void BM_DecodePngOurs(benchmark::State& state)
{
    const QByteArray bytes = Picture();
    for (auto _ : state) {
        QImage img = vt::DecodePng(bytes);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DecodePngOurs)->Unit(benchmark::kMillisecond);

void BM_DecodePngQt(benchmark::State& state)
{
    const QByteArray bytes = Picture();
    for (auto _ : state) {
        QImage img = QImage::fromData(bytes, "PNG");
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DecodePngQt)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
