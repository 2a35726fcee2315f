#pragma once

// A small PNG writer for tests: every colour type and bit depth, a chosen row filter (or a cycle
// of all five), Adam7 interlacing, palette and tRNS chunks. Pixel samples come from a fixed seed,
// so each file is the same on every run.

#include <QByteArray>

#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace vt::test
{

struct PngSpec {
    int width = 7;
    int height = 5;
    int colourType = 2; // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    int depth = 8;
    bool interlaced = false;
    int filter = 0;           // 0..4, or 5 for a cycle through all five row by row
    bool transparent = false; // a tRNS chunk (palette alphas, or one transparent grey or RGB colour)
    unsigned seed = 1;
};

inline void putBE32(QByteArray& out, std::uint32_t v)
{
    out.append(static_cast<char>(v >> 24));
    out.append(static_cast<char>(v >> 16));
    out.append(static_cast<char>(v >> 8));
    out.append(static_cast<char>(v));
}

inline void putChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    putBE32(out, static_cast<std::uint32_t>(data.size()));
    QByteArray body(type, 4);
    body += data;
    out += body;
    putBE32(out, static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(body.constData()),
                                                  static_cast<uInt>(body.size()))));
}

inline int pngChannels(int colourType)
{
    switch (colourType) {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

inline int pngPaeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Filters the packed rows of one pass (rowBytes each) into `out`, each row preceded by its type.
inline void pngFilterRows(const std::vector<std::vector<unsigned char>>& rows, std::size_t bpp, int filter,
                          QByteArray& out)
{
    std::vector<unsigned char> zero(rows.empty() ? 0 : rows[0].size(), 0);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const int f = filter == 5 ? static_cast<int>(y % 5) : filter;
        const std::vector<unsigned char>& cur = rows[y];
        const std::vector<unsigned char>& prev = y == 0 ? zero : rows[y - 1];
        out.append(static_cast<char>(f));
        for (std::size_t i = 0; i < cur.size(); ++i) {
            const int a = i >= bpp ? cur[i - bpp] : 0;
            const int b = prev[i];
            const int c = i >= bpp ? prev[i - bpp] : 0;
            int pred = 0;
            switch (f) {
            case 1:
                pred = a;
                break;
            case 2:
                pred = b;
                break;
            case 3:
                pred = (a + b) / 2;
                break;
            case 4:
                pred = pngPaeth(a, b, c);
                break;
            default:
                break;
            }
            out.append(static_cast<char>((cur[i] - pred) & 0xFF));
        }
    }
}

inline QByteArray MakePng(const PngSpec& s)
{
    std::mt19937 rng(s.seed);
    const int channels = pngChannels(s.colourType);
    const int maxSample = (1 << s.depth) - 1;
    const int paletteSize = s.colourType == 3 ? std::min(1 << s.depth, 16) : 0;
    std::uniform_int_distribution<int> sampleDist(0, s.colourType == 3 ? paletteSize - 1 : maxSample);
    // samples[y][x * channels + c]
    std::vector<std::vector<int>> samples(static_cast<std::size_t>(s.height));
    for (auto& row : samples) {
        row.resize(static_cast<std::size_t>(s.width * channels));
        for (int& v : row)
            v = sampleDist(rng);
    }
    // The transparent colour of tRNS is the first pixel's, so it occurs.
    std::vector<int> transparentColour(samples[0].begin(), samples[0].begin() + channels);

    auto packRow = [&](const std::vector<int>& src, const std::vector<int>& xs) {
        std::vector<unsigned char> row((xs.size() * static_cast<std::size_t>(channels * s.depth) + 7) / 8, 0);
        std::size_t bit = 0;
        for (int x : xs)
            for (int c = 0; c < channels; ++c) {
                const int v = src[static_cast<std::size_t>(x * channels + c)];
                if (s.depth == 16) {
                    row[bit / 8] = static_cast<unsigned char>(v >> 8);
                    row[bit / 8 + 1] = static_cast<unsigned char>(v);
                } else if (s.depth == 8) {
                    row[bit / 8] = static_cast<unsigned char>(v);
                } else {
                    row[bit / 8] |= static_cast<unsigned char>(v << (8 - s.depth - bit % 8));
                }
                bit += static_cast<std::size_t>(s.depth);
            }
        return row;
    };
    const std::size_t bpp = std::max<std::size_t>(1, static_cast<std::size_t>(channels * s.depth / 8));
    QByteArray raw;
    if (!s.interlaced) {
        std::vector<int> xs;
        for (int x = 0; x < s.width; ++x)
            xs.push_back(x);
        std::vector<std::vector<unsigned char>> rows;
        for (int y = 0; y < s.height; ++y)
            rows.push_back(packRow(samples[static_cast<std::size_t>(y)], xs));
        pngFilterRows(rows, bpp, s.filter, raw);
    } else {
        const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : passes) {
            std::vector<int> xs;
            for (int x = p[0]; x < s.width; x += p[2])
                xs.push_back(x);
            std::vector<std::vector<unsigned char>> rows;
            for (int y = p[1]; y < s.height && !xs.empty(); y += p[3])
                rows.push_back(packRow(samples[static_cast<std::size_t>(y)], xs));
            pngFilterRows(rows, bpp, s.filter, raw);
        }
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    QByteArray z(static_cast<qsizetype>(zlen), '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &zlen, reinterpret_cast<const Bytef*>(raw.constData()),
              static_cast<uLong>(raw.size()), 9);
    z.resize(static_cast<qsizetype>(zlen));

    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    QByteArray ihdr;
    putBE32(ihdr, static_cast<std::uint32_t>(s.width));
    putBE32(ihdr, static_cast<std::uint32_t>(s.height));
    ihdr.append(static_cast<char>(s.depth));
    ihdr.append(static_cast<char>(s.colourType));
    ihdr.append('\0');
    ihdr.append('\0');
    ihdr.append(static_cast<char>(s.interlaced ? 1 : 0));
    putChunk(out, "IHDR", ihdr);
    if (s.colourType == 3) {
        QByteArray plte, trns;
        for (int i = 0; i < paletteSize; ++i) {
            plte.append(static_cast<char>(rng() & 0xFF));
            plte.append(static_cast<char>(rng() & 0xFF));
            plte.append(static_cast<char>(rng() & 0xFF));
            trns.append(static_cast<char>(i % 3 == 0 ? 0 : (i % 3 == 1 ? 128 : 255)));
        }
        putChunk(out, "PLTE", plte);
        if (s.transparent)
            putChunk(out, "tRNS", trns.left(paletteSize - 1)); // the last entry stays opaque
    } else if (s.transparent && (s.colourType == 0 || s.colourType == 2)) {
        QByteArray trns;
        for (int v : transparentColour) {
            trns.append(static_cast<char>(v >> 8));
            trns.append(static_cast<char>(v));
        }
        putChunk(out, "tRNS", trns);
    }
    // The image data split over two chunks, as encoders often do.
    const qsizetype half = z.size() / 2;
    putChunk(out, "IDAT", z.left(half));
    putChunk(out, "IDAT", z.mid(half));
    putChunk(out, "IEND", {});
    return out;
}

} // namespace vt::test
