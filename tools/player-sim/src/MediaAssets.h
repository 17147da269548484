#pragma once

#include <QByteArray>
#include <QString>

namespace tuneloft::sim {

// The pictures and sounds of the demo data, made on the spot so that nothing
// has to come from elsewhere.
class MediaAssets
{
public:
    // A mono 16-bit WAV file with a sine tone; the pitch follows the name.
    static QByteArray sineWav(const QString &name, double seconds = 3.0);

    // A small PNG: a diagonal gradient with a play triangle; colours follow the name.
    static QByteArray picturePng(const QString &name, int width = 64, int height = 40);

    // The same picture as base64 text, the way the player embeds thumbnails in messages.
    static std::string pictureBase64(const QString &name, int width = 48, int height = 32);
};

} // namespace tuneloft::sim
