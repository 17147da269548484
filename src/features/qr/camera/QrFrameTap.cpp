// Camera frames for the QR decoder. Built as a library of its own, loaded only when the scan
// screen gives the decoder a video sink: the multimedia libraries stay out of every other start.
#include "features/qr/QrDecoder.h"

#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

class QrFrameTap : public QObject
{
public:
    QrFrameTap(QVideoSink *sink, tuneloft::QrDecoder *decoder)
        : QObject(decoder)
        , m_decoder(decoder)
    {
        connect(sink, &QVideoSink::videoFrameChanged, this, &QrFrameTap::onFrame);
    }

private:
    void onFrame(const QVideoFrame &frame)
    {
        // The decoder says first whether it wants this frame: the image conversion is the cost.
        if (frame.isValid() && m_decoder && m_decoder->takesFrame())
            m_decoder->decodeFrame(frame.toImage());
    }

    QPointer<tuneloft::QrDecoder> m_decoder;
};

} // namespace

extern "C" Q_DECL_EXPORT QObject *tuneloftAttachQrFrames(QObject *sink, tuneloft::QrDecoder *decoder)
{
    auto *videoSink = qobject_cast<QVideoSink *>(sink);
    if (!videoSink || !decoder)
        return nullptr;
    return new QrFrameTap(videoSink, decoder);
}
