#include "platform/PngDecoder.h"

#include <zlib.h>

#include <QRgba64>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace vt
{

namespace
{

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct PngError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::uint32_t be32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

struct Header {
    int width = 0, height = 0;
    int depth = 0;
    int colourType = 0;
    bool interlaced = false;
    int channels = 0;

    int bitsPerPixel() const { return depth * channels; }
    // Bytes of one filtered row of w pixels, without the filter byte.
    std::size_t rowBytes(int w) const { return (static_cast<std::size_t>(w) * bitsPerPixel() + 7) / 8; }
    // Distance to the corresponding byte of the pixel before, for the filters.
    std::size_t filterStep() const
    {
        return std::max<std::size_t>(1, static_cast<std::size_t>(bitsPerPixel() / 8));
    }
};

Header readHeader(const unsigned char* d, std::uint32_t len)
{
    if (len != 13)
        throw PngError("the header chunk has the wrong length");
    Header h;
    const std::uint32_t w = be32(d), ht = be32(d + 4);
    if (w == 0 || ht == 0)
        throw PngError("the picture has no pixels");
    if (w > static_cast<std::uint32_t>(kPngMaxSide) || ht > static_cast<std::uint32_t>(kPngMaxSide) ||
        static_cast<long long>(w) * ht > kPngMaxPixels)
        throw PngError("the picture is too large");
    h.width = static_cast<int>(w);
    h.height = static_cast<int>(ht);
    h.depth = d[8];
    h.colourType = d[9];
    if (d[10] != 0 || d[11] != 0 || d[12] > 1)
        throw PngError("unknown compression, filter or interlace method");
    h.interlaced = d[12] == 1;
    auto depthIn = [&](std::initializer_list<int> allowed) {
        for (int a : allowed)
            if (a == h.depth)
                return true;
        return false;
    };
    switch (h.colourType) {
    case 0:
        h.channels = 1;
        if (!depthIn({1, 2, 4, 8, 16}))
            throw PngError("bad bit depth");
        break;
    case 2:
        h.channels = 3;
        if (!depthIn({8, 16}))
            throw PngError("bad bit depth");
        break;
    case 3:
        h.channels = 1;
        if (!depthIn({1, 2, 4, 8}))
            throw PngError("bad bit depth");
        break;
    case 4:
        h.channels = 2;
        if (!depthIn({8, 16}))
            throw PngError("bad bit depth");
        break;
    case 6:
        h.channels = 4;
        if (!depthIn({8, 16}))
            throw PngError("bad bit depth");
        break;
    default:
        throw PngError("unknown colour type");
    }
    return h;
}

// The Adam7 passes: first column, first row, column step, row step.
struct Pass {
    int x0, y0, dx, dy;
};
constexpr std::array<Pass, 7> kAdam7 = {
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

int passSize(int full, int start, int step)
{
    return full > start ? (full - start + step - 1) / step : 0;
}

std::size_t expectedSize(const Header& h)
{
    if (!h.interlaced)
        return static_cast<std::size_t>(h.height) * (1 + h.rowBytes(h.width));
    std::size_t total = 0;
    for (const Pass& p : kAdam7) {
        const int w = passSize(h.width, p.x0, p.dx), ht = passSize(h.height, p.y0, p.dy);
        if (w > 0 && ht > 0)
            total += static_cast<std::size_t>(ht) * (1 + h.rowBytes(w));
    }
    return total;
}

// The image data inflated piece by piece: the pieces asked for must take exactly the whole stream;
// a stream that ends early, is corrupt, or holds more than the picture is refused.
class Inflater
{
public:
    explicit Inflater(const QByteArray& z)
    {
        if (inflateInit(&zs_) != Z_OK)
            throw PngError("the decompressor could not start");
        zs_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.constData()));
        zs_.avail_in = static_cast<uInt>(z.size());
    }
    ~Inflater() { inflateEnd(&zs_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    void read(unsigned char* out, std::size_t n)
    {
        zs_.next_out = out;
        zs_.avail_out = static_cast<uInt>(n);
        while (zs_.avail_out > 0) {
            if (ended_)
                throw PngError("the image data is shorter than the picture");
            const int ret = inflate(&zs_, Z_NO_FLUSH);
            if (ret == Z_STREAM_END)
                ended_ = true;
            else if (ret != Z_OK)
                throw PngError("the image data is corrupt or cut short");
        }
    }

    // Only the stream's end may follow the picture.
    void finish()
    {
        if (ended_)
            return;
        unsigned char extra = 0;
        zs_.next_out = &extra;
        zs_.avail_out = 1;
        if (inflate(&zs_, Z_NO_FLUSH) != Z_STREAM_END || zs_.avail_out != 1)
            throw PngError("the image data is longer than the picture");
    }

private:
    z_stream zs_{};
    bool ended_ = false;
};

inline int paeth(int a, int b, int c)
{
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Undoes the filters of `rows` rows of `rowBytes` bytes each (each preceded by its filter byte),
// in place; the unfiltered rows stay at the same offsets.
// Undoes the filter of one row (its filter byte first) against the unfiltered row above.
void unfilterRow(unsigned char* row, const unsigned char* prev, std::size_t rowBytes, std::size_t step)
{
    const int type = row[0];
    unsigned char* cur = row + 1;
    const std::size_t first = std::min(step, rowBytes);
    switch (type) {
    case 0:
        break;
    case 1:
        for (std::size_t i = step; i < rowBytes; ++i)
            cur[i] = static_cast<unsigned char>(cur[i] + cur[i - step]);
        break;
    case 2:
        for (std::size_t i = 0; i < rowBytes; ++i)
            cur[i] = static_cast<unsigned char>(cur[i] + prev[i]);
        break;
    case 3:
        for (std::size_t i = 0; i < first; ++i)
            cur[i] = static_cast<unsigned char>(cur[i] + (prev[i] >> 1));
        for (std::size_t i = first; i < rowBytes; ++i)
            cur[i] = static_cast<unsigned char>(cur[i] + ((cur[i - step] + prev[i]) >> 1));
        break;
    case 4:
        for (std::size_t i = 0; i < first; ++i)
            cur[i] = static_cast<unsigned char>(cur[i] + prev[i]); // Paeth of (0, up, 0) is up
        for (std::size_t i = first; i < rowBytes; ++i)
            cur[i] = static_cast<unsigned char>(cur[i] + paeth(cur[i - step], prev[i], prev[i - step]));
        break;
    default:
        throw PngError("unknown row filter");
    }
}

// Undoes the filters of `rows` rows of `rowBytes` bytes each (each preceded by its filter byte),
// in place.
void unfilter(unsigned char* data, int rows, std::size_t rowBytes, std::size_t step)
{
    const std::vector<unsigned char> zero(rowBytes, 0);
    const unsigned char* prev = zero.data(); // the row above the first is all zero
    for (int y = 0; y < rows; ++y) {
        unsigned char* row = data + static_cast<std::size_t>(y) * (rowBytes + 1);
        unfilterRow(row, prev, rowBytes, step);
        prev = row + 1;
    }
}

struct Palette {
    std::vector<QRgb> colours; // with alpha
};

struct Transparent {
    bool set = false;
    std::array<int, 3> value{}; // grey in [0], or red, green, blue
};

// Sample n (of `depth` bits) of a row.
int sample(const unsigned char* row, int n, int depth)
{
    switch (depth) {
    case 8:
        return row[n];
    case 16:
        return (row[2 * n] << 8) | row[2 * n + 1];
    default: {
        const int bit = n * depth;
        const int shift = 8 - depth - (bit & 7);
        return (row[bit >> 3] >> shift) & ((1 << depth) - 1);
    }
    }
}

// The colour of pixel x of an unfiltered row, as 16-bit channels.
QRgba64 pixel16(const Header& h, const unsigned char* row, int x, const Palette& pal, const Transparent& trns)
{
    const int d = h.depth;
    auto to16 = [d](int v) -> quint16 {
        switch (d) {
        case 1:
            return v ? 0xFFFF : 0;
        case 2:
            return static_cast<quint16>(v * 0x5555);
        case 4:
            return static_cast<quint16>(v * 0x1111);
        case 8:
            return static_cast<quint16>(v * 257);
        default:
            return static_cast<quint16>(v);
        }
    };
    switch (h.colourType) {
    case 0: {
        const int g = sample(row, x, d);
        const quint16 v = to16(g);
        return QRgba64::fromRgba64(v, v, v, trns.set && trns.value[0] == g ? 0 : 0xFFFF);
    }
    case 2: {
        const int r = sample(row, 3 * x, d), g = sample(row, 3 * x + 1, d), b = sample(row, 3 * x + 2, d);
        const bool clear = trns.set && trns.value[0] == r && trns.value[1] == g && trns.value[2] == b;
        return QRgba64::fromRgba64(to16(r), to16(g), to16(b), clear ? 0 : 0xFFFF);
    }
    case 3: {
        const int i = sample(row, x, d);
        if (static_cast<std::size_t>(i) >= pal.colours.size())
            throw PngError("a palette index is out of range");
        // Palette entries are 8 bits a channel whatever the index depth.
        return QRgba64::fromArgb32(pal.colours[static_cast<std::size_t>(i)]);
    }
    case 4: {
        const quint16 g = to16(sample(row, 2 * x, d));
        return QRgba64::fromRgba64(g, g, g, to16(sample(row, 2 * x + 1, d)));
    }
    default:
        return QRgba64::fromRgba64(to16(sample(row, 4 * x, d)), to16(sample(row, 4 * x + 1, d)),
                                   to16(sample(row, 4 * x + 2, d)), to16(sample(row, 4 * x + 3, d)));
    }
}

// One unfiltered row of w pixels into an ARGB32 line at x0, x0 + dx, ...: the 8-bit colour types
// and the palette at every depth, without going through 16-bit channels.
bool fastRow(const Header& h, const unsigned char* row, int w, QRgb* line, int x0, int dx, const Palette& pal,
             const Transparent& trns)
{
    if (h.depth == 8 && h.colourType == 6) {
        for (int i = 0; i < w; ++i, row += 4)
            line[x0 + i * dx] = qRgba(row[0], row[1], row[2], row[3]);
        return true;
    }
    if (h.depth == 8 && h.colourType == 2) {
        for (int i = 0; i < w; ++i, row += 3) {
            const bool clear =
                trns.set && trns.value[0] == row[0] && trns.value[1] == row[1] && trns.value[2] == row[2];
            line[x0 + i * dx] = qRgba(row[0], row[1], row[2], clear ? 0 : 255);
        }
        return true;
    }
    if (h.depth == 8 && h.colourType == 0) {
        for (int i = 0; i < w; ++i)
            line[x0 + i * dx] = qRgba(row[i], row[i], row[i], trns.set && trns.value[0] == row[i] ? 0 : 255);
        return true;
    }
    if (h.depth == 8 && h.colourType == 4) {
        for (int i = 0; i < w; ++i, row += 2)
            line[x0 + i * dx] = qRgba(row[0], row[0], row[0], row[1]);
        return true;
    }
    if (h.colourType == 3) {
        const std::size_t n = pal.colours.size();
        for (int i = 0; i < w; ++i) {
            const auto index = static_cast<std::size_t>(sample(row, i, h.depth));
            if (index >= n)
                throw PngError("a palette index is out of range");
            line[x0 + i * dx] = pal.colours[index];
        }
        return true;
    }
    return false;
}

void putPixel(QImage& img, bool wide, int x, int y, QRgba64 c)
{
    if (wide)
        reinterpret_cast<QRgba64*>(img.scanLine(y))[x] = c;
    else
        reinterpret_cast<QRgb*>(img.scanLine(y))[x] = c.toArgb32();
}

QImage decode(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::size_t n = static_cast<std::size_t>(bytes.size());
    if (!HasPngSignature(bytes))
        throw PngError("no PNG signature");
    std::size_t pos = 8;
    bool haveHeader = false, haveEnd = false;
    Header h;
    Palette pal;
    Transparent trns;
    std::vector<unsigned char> trnsBytes;
    QByteArray z;
    z.reserve(bytes.size()); // the image data cannot be longer than the file
    while (!haveEnd) {
        if (n - pos < 12)
            throw PngError("the file is cut short");
        const std::uint32_t len = be32(p + pos);
        if (len > 0x7FFFFFFFu || len > n - pos - 12)
            throw PngError("a chunk runs past the end of the file");
        const unsigned char* type = p + pos + 4;
        const unsigned char* data = p + pos + 8;
        const std::uint32_t crc = be32(data + len);
        const uLong actual = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(len + 4));
        if (actual != crc)
            throw PngError("a chunk's checksum is wrong");
        for (int i = 0; i < 4; ++i)
            if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z')))
                throw PngError("a chunk has a bad name");
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (!haveHeader && name != "IHDR")
            throw PngError("the header chunk is not first");
        if (name == "IHDR") {
            if (haveHeader)
                throw PngError("two header chunks");
            h = readHeader(data, len);
            haveHeader = true;
        } else if (name == "PLTE") {
            if (len % 3 != 0 || len == 0 || len / 3 > 256 || !pal.colours.empty())
                throw PngError("a bad palette");
            for (std::uint32_t i = 0; i < len; i += 3)
                pal.colours.push_back(qRgba(data[i], data[i + 1], data[i + 2], 255));
        } else if (name == "tRNS") {
            trnsBytes.assign(data, data + len);
        } else if (name == "IDAT") {
            z.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(len));
        } else if (name == "IEND") {
            haveEnd = true;
        } else if (type[0] >= 'A' && type[0] <= 'Z') {
            throw PngError("an unknown critical chunk");
        }
        pos += 12 + len;
    }
    if (z.isEmpty())
        throw PngError("no image data");
    if (h.colourType == 3 && pal.colours.empty())
        throw PngError("the palette is missing");
    if (!trnsBytes.empty()) {
        const std::size_t tl = trnsBytes.size();
        if (h.colourType == 3) {
            if (tl > pal.colours.size())
                throw PngError("a bad transparency chunk");
            for (std::size_t i = 0; i < tl; ++i) {
                const QRgb c = pal.colours[i];
                pal.colours[i] = qRgba(qRed(c), qGreen(c), qBlue(c), trnsBytes[i]);
            }
        } else if (h.colourType == 0 && tl == 2) {
            trns.set = true;
            trns.value[0] = (trnsBytes[0] << 8) | trnsBytes[1];
        } else if (h.colourType == 2 && tl == 6) {
            trns.set = true;
            for (int i = 0; i < 3; ++i)
                trns.value[static_cast<std::size_t>(i)] = (trnsBytes[2 * i] << 8) | trnsBytes[2 * i + 1];
        } else if (h.colourType == 0 || h.colourType == 2) {
            throw PngError("a bad transparency chunk");
        } // grey + alpha and RGBA have their own alpha: tRNS is not allowed and is ignored
        if (trns.set && h.depth < 16)
            for (int& v : trns.value)
                v &= (1 << h.depth) - 1;
    }

    const bool wide = h.depth == 16;
    QImage img(h.width, h.height, wide ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
    if (img.isNull())
        throw PngError("no memory for the picture");
    const std::size_t step = h.filterStep();
    Inflater inflater(z);
    if (!h.interlaced) {
        // A batch of rows at a time (about 256 kB) besides the picture.
        const std::size_t rb = h.rowBytes(h.width);
        const int batchRows = static_cast<int>(std::max<std::size_t>(1, (256u << 10) / (rb + 1)));
        std::vector<unsigned char> batch(static_cast<std::size_t>(batchRows) * (rb + 1));
        std::vector<unsigned char> above(rb, 0); // the unfiltered row above the batch
        for (int y0 = 0; y0 < h.height; y0 += batchRows) {
            const int n = std::min(batchRows, h.height - y0);
            inflater.read(batch.data(), static_cast<std::size_t>(n) * (rb + 1));
            const unsigned char* prev = above.data();
            for (int r = 0; r < n; ++r) {
                unsigned char* cur = batch.data() + static_cast<std::size_t>(r) * (rb + 1);
                unfilterRow(cur, prev, rb, step);
                const unsigned char* row = cur + 1;
                prev = row;
                const int y = y0 + r;
                if (!wide &&
                    fastRow(h, row, h.width, reinterpret_cast<QRgb*>(img.scanLine(y)), 0, 1, pal, trns))
                    continue;
                for (int x = 0; x < h.width; ++x)
                    putPixel(img, wide, x, y, pixel16(h, row, x, pal, trns));
            }
            std::copy(prev, prev + rb, above.begin());
        }
        inflater.finish();
        return img;
    }
    std::vector<unsigned char> raw(expectedSize(h));
    inflater.read(raw.data(), raw.size());
    inflater.finish();
    std::size_t offset = 0;
    for (const Pass& ps : kAdam7) {
        const int w = passSize(h.width, ps.x0, ps.dx), ht = passSize(h.height, ps.y0, ps.dy);
        if (w == 0 || ht == 0)
            continue;
        const std::size_t rb = h.rowBytes(w);
        unsigned char* pass = raw.data() + offset;
        unfilter(pass, ht, rb, step);
        for (int py = 0; py < ht; ++py) {
            const unsigned char* row = pass + static_cast<std::size_t>(py) * (rb + 1) + 1;
            if (!wide && fastRow(h, row, w, reinterpret_cast<QRgb*>(img.scanLine(ps.y0 + py * ps.dy)), ps.x0,
                                 ps.dx, pal, trns))
                continue;
            for (int px = 0; px < w; ++px)
                putPixel(img, wide, ps.x0 + px * ps.dx, ps.y0 + py * ps.dy, pixel16(h, row, px, pal, trns));
        }
        offset += static_cast<std::size_t>(ht) * (rb + 1);
    }
    return img;
}

} // namespace

bool HasPngSignature(const QByteArray& bytes)
{
    return bytes.size() >= 8 && std::memcmp(bytes.constData(), kPngSignature, 8) == 0;
}

QImage DecodePng(const QByteArray& bytes, QString* error)
{
    try {
        return decode(bytes);
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace vt
