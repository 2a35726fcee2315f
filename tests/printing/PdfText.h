#pragma once

// Reads the text back out of a PDF written by Qt's PDF writer, for tests: the compressed streams
// are inflated (zlib), every ToUnicode map (bfchar and bfrange entries) is read, and the hex
// glyph strings of the page contents are decoded with each map in turn. A text drawn in one font
// reads whole in the decoding by that font's map; TextsOfPdf returns one decoding per map, with
// the "fi" and "fl" ligatures spelt out and without blanks (which Qt maps to tabs): compare texts
// without their blanks.

#include <QByteArray>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <zlib.h>

namespace vt::test
{

inline QByteArray Inflate(const QByteArray& in)
{
    QByteArray out;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return out;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    zs.avail_in = static_cast<uInt>(in.size());
    char buf[16384];
    int ret = Z_OK;
    while (ret == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        ret = inflate(&zs, Z_NO_FLUSH);
        out.append(buf, static_cast<qsizetype>(sizeof buf - zs.avail_out));
    }
    inflateEnd(&zs);
    return out;
}

// Every stream of the file, inflated when it is compressed.
inline QList<QByteArray> PdfStreams(const QByteArray& pdf)
{
    QList<QByteArray> streams;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
            at += 6;
            continue;
        }
        qsizetype start = at + 6;
        if (pdf.mid(start, 2) == "\r\n")
            start += 2;
        else if (pdf.mid(start, 1) == "\n")
            start += 1;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        const QByteArray dict = pdf.mid(std::max<qsizetype>(0, at - 300), 300);
        QByteArray data = pdf.mid(start, end - start);
        if (dict.contains("FlateDecode"))
            data = Inflate(data);
        streams << data;
        at = end + 9;
    }
    return streams;
}

inline QStringList TextsOfPdf(const QByteArray& pdf)
{
    const QList<QByteArray> streams = PdfStreams(pdf);
    QList<QMap<uint, QString>> maps;
    for (const QByteArray& s : streams) {
        if (!s.contains("begincmap"))
            continue;
        QMap<uint, QString> map;
        const QString text = QString::fromLatin1(s);
        auto unicode = [](const QString& hex) {
            QString u;
            for (int i = 0; i + 4 <= hex.size(); i += 4)
                u += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
            return u;
        };
        static const QRegularExpression chr(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
        static const QRegularExpression range(
            QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
        static const QRegularExpression block(QStringLiteral("beginbf(char|range)(.*?)endbf\\1"),
                                              QRegularExpression::DotMatchesEverythingOption);
        for (auto b = block.globalMatch(text); b.hasNext();) {
            const auto m = b.next();
            QString body = m.captured(2);
            if (m.captured(1) == QLatin1String("range")) {
                // <lo> <hi> [<u1> <u2> ...]: one code each.
                static const QRegularExpression arrayRange(
                    QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*\\[([^\\]]*)\\]"));
                static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
                for (auto r = arrayRange.globalMatch(body); r.hasNext();) {
                    const auto e = r.next();
                    uint g = e.captured(1).toUInt(nullptr, 16);
                    for (auto h = hex.globalMatch(e.captured(3)); h.hasNext(); ++g)
                        map[g] = unicode(h.next().captured(1));
                }
                body.remove(arrayRange);
                for (auto r = range.globalMatch(body); r.hasNext();) {
                    const auto e = r.next();
                    const uint lo = e.captured(1).toUInt(nullptr, 16), hi = e.captured(2).toUInt(nullptr, 16);
                    const uint first = e.captured(3).toUInt(nullptr, 16);
                    for (uint g = lo; g <= hi && g - lo < 65536; ++g)
                        map[g] = QString(QChar(static_cast<char16_t>(first + (g - lo))));
                }
            } else {
                for (auto c = chr.globalMatch(body); c.hasNext();) {
                    const auto e = c.next();
                    map[e.captured(1).toUInt(nullptr, 16)] = unicode(e.captured(2));
                }
            }
        }
        maps << map;
    }
    // The hex glyph strings of the contents, in order.
    QStringList glyphRuns;
    static const QRegularExpression hexRun(QStringLiteral("<([0-9A-Fa-f]{4,})>"));
    for (const QByteArray& s : streams) {
        if (s.contains("begincmap") || !(s.contains(" Tj") || s.contains("TJ")))
            continue;
        for (auto h = hexRun.globalMatch(QString::fromLatin1(s)); h.hasNext();)
            glyphRuns << h.next().captured(1);
    }
    QStringList decodings;
    for (const auto& map : maps) {
        QString d;
        for (const QString& run : glyphRuns)
            for (int i = 0; i + 4 <= run.size(); i += 4)
                d += map.value(run.mid(i, 4).toUInt(nullptr, 16), QStringLiteral("\u0001"));
        d.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
        d.remove(QLatin1Char('\t')).remove(QLatin1Char(' '));
        decodings << d;
    }
    return decodings;
}

} // namespace vt::test
