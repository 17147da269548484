#include "helper/QrDecoder.h"

#include <QLoggingCategory>
#include <QVideoFrame>
#include <QVideoSink>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace tuneloft {

Q_LOGGING_CATEGORY(lcQrDecoder, "tuneloft.qrdecoder")

QrDecoder::QrDecoder(QObject *parent)
    : QObject(parent)
{
}

QObject *QrDecoder::videoSink() const
{
    return m_sink;
}

void QrDecoder::setVideoSink(QObject *sink)
{
    if (sink == m_sink)
        return;
    if (m_sink)
        m_sink->disconnect(this);
    m_sink = sink;
    if (auto *videoSink = qobject_cast<QVideoSink *>(sink))
        connect(videoSink, &QVideoSink::videoFrameChanged, this, &QrDecoder::onFrame);
    emit videoSinkChanged();
}

void QrDecoder::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit pausedChanged();
}

QString QrDecoder::decodeImage(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return {};
    return QString::fromStdString(result.text());
}

QString QrDecoder::decodeFile(const QUrl &fileUrl)
{
    const QString path = fileUrl.isLocalFile() ? fileUrl.toLocalFile() : fileUrl.toString();
    const QImage image(path);
    if (image.isNull()) {
        qCWarning(lcQrDecoder) << "picture could not be read";
        return {};
    }
    const QString text = decodeImage(image);
    if (text.isEmpty())
        qCInfo(lcQrDecoder) << "no QR code in the picture";
    else
        report(text);
    return text;
}

QVariantMap QrDecoder::serverFromText(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("ws") || url.host().isEmpty() || url.port() < 0)
        return {};
    return {{QStringLiteral("serverIP"), url.host()}, {QStringLiteral("serverPort"), QString::number(url.port())}};
}

void QrDecoder::onFrame(const QVideoFrame &frame)
{
    if (m_paused || !frame.isValid())
        return;
    if (m_sinceLastFrame.isValid() && m_sinceLastFrame.elapsed() < kFrameIntervalMs)
        return;
    m_sinceLastFrame.start();
    const QString text = decodeImage(frame.toImage());
    if (!text.isEmpty())
        report(text);
}

void QrDecoder::report(const QString &text)
{
    m_lastText = text;
    emit decoded(text);
}

} // namespace tuneloft
