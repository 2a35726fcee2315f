#pragma once

// PNG pictures of page headings, decoded by our own reader on zlib's inflate.
//
// Every colour type (grey, RGB, palette, grey + alpha, RGBA) and every bit depth the format allows
// (1, 2, 4, 8, 16), palette transparency and the single transparent colour of tRNS, the five row
// filters and Adam7 interlacing. Ancillary chunks other than tRNS are skipped (no gamma or colour
// management); an unknown critical chunk refuses the file.
//
// The reader never trusts the file: every chunk length and CRC is checked, each side is held to
// kPngMaxSide pixels and the picture to kPngMaxPixels before any pixel memory is taken, the image
// data inflates into a buffer of exactly the expected size and any excess (or shortfall) refuses
// the file. A refused file gives a null image and the reason in `error`.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vt
{

inline constexpr int kPngMaxSide = 10000;
inline constexpr long long kPngMaxPixels = 25000000;

// True when the bytes start with the eight-byte PNG signature.
bool HasPngSignature(const QByteArray& bytes);

// Decodes a PNG file's bytes. Pictures of bit depth 16 come back as Format_RGBA64, all others as
// Format_ARGB32 (not premultiplied).
QImage DecodePng(const QByteArray& bytes, QString* error = nullptr);

} // namespace vt
