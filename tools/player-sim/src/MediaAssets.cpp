/*
 * Builds WAV and PNG files in memory from a name, without reading any file. Both start from
 * nameHash, so the same name gives the same tone or colours on each call. Sound is written field
 * by field in little-endian order; pictures are painted pixel by pixel, encoded by Qt and, for
 * messages, turned into base64.
 */
#include "MediaAssets.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace tuneloft::sim {

namespace {

quint32 nameHash(const QString &name)
{
    return static_cast<quint32>(qHash(name, size_t(7)));
}

void appendLe32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void appendLe16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace

QByteArray MediaAssets::sineWav(const QString &name, double seconds)
{
    constexpr quint32 rate = 8000;
    // 3 seconds give 24000 samples, or 48000 data bytes after the 44-byte header. seconds must not
    // be negative, as the cast would be undefined.
    const quint32 samples = static_cast<quint32>(seconds * rate);
    // Whole frequencies from 220 to 659 Hz.
    const double freq = 220.0 + (nameHash(name) % 440);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + samples * 2));
    out.append("RIFF");
    appendLe32(out, 36 + samples * 2);
    out.append("WAVEfmt ");
    appendLe32(out, 16);
    appendLe16(out, 1); // PCM
    appendLe16(out, 1); // mono
    appendLe32(out, rate);
    appendLe32(out, rate * 2);
    appendLe16(out, 2);
    appendLe16(out, 16);
    out.append("data");
    appendLe32(out, samples * 2);
    for (quint32 i = 0; i < samples; ++i) {
        const double v = std::sin(2.0 * std::numbers::pi * freq * i / rate) * 8000.0;
        // Through qint16 first, because casting a negative double straight to an unsigned type is
        // undefined.
        appendLe16(out, static_cast<quint16>(static_cast<qint16>(v)));
    }
    return out;
}

QByteArray MediaAssets::picturePng(const QString &name, int width, int height)
{
    const quint32 h = nameHash(name);
    const QColor from = QColor::fromHsv(static_cast<int>(h % 360), 200, 90);
    // The quotient gives a second hue separate from the first: a hash of 1000 yields hues 280 and
    // 2.
    const QColor to = QColor::fromHsv(static_cast<int>((h / 360) % 360), 160, 230);

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double t = double(x + y) / double(width + height);
            QRgb px = qRgb(int(from.red() + (to.red() - from.red()) * t),
                           int(from.green() + (to.green() - from.green()) * t),
                           int(from.blue() + (to.blue() - from.blue()) * t));
            // A play triangle in the middle, so the thumbnails read as media.
            const int cx = width / 2 - height / 6, cy = height / 2, s = height / 3;
            // At 64 by 40, cx is 26, cy 20 and s 13: the left edge spans 6 pixels either way of cy
            // and the tip lies at x 39.
            const int dx = x - cx, dy = y - cy;
            if (dx >= 0 && dx <= s && std::abs(dy) <= (s - dx) / 2)
                px = qRgb(245, 245, 245);
            line[x] = px;
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

std::string MediaAssets::pictureBase64(const QString &name, int width, int height)
{
    return picturePng(name, width, height).toBase64().toStdString();
}

} // namespace tuneloft::sim
