/*
 * Gets QR texts out of camera frames and picture files, resolving the camera and barcode code from
 * helper libraries on first use. A video sink gets a tap attached, which asks takesFrame and then
 * passes a wanted frame to decodeFrame; pictures come in through decodeFile. Both routes use
 * decodeImage, and a non-empty text ends in report, which stores it and emits decoded.
 */
#include "features/qr/QrDecoder.h"

#include "core/HelperLibrary.h"

#include <QLoggingCategory>

namespace tuneloft {

Q_LOGGING_CATEGORY(lcQrDecoder, "tuneloft.qrdecoder")

namespace {

using AttachFrames = QObject *(*)(QObject *sink, QrDecoder *decoder);
using ReadQr = bool (*)(const QImage &grey, QString *text);

// A helper library beside the application's; null (and one line in the log) when it cannot be
// loaded.
QFunctionPointer besideThisLibrary(const QString &name, const char *symbol)
{
    QString error;
    const QFunctionPointer fn = resolveHelperLibrary(name, symbol, &error);
    if (!fn)
        qCWarning(lcQrDecoder) << name << "cannot be loaded:" << error;
    return fn;
}

// Camera frames: loaded on the first video sink.
AttachFrames frameAttacher()
{
    // The static keeps a null result as well: a failed load is logged once and not tried again in
    // this run.
    static const auto attach = reinterpret_cast<AttachFrames>(
        besideThisLibrary(QStringLiteral("tuneloft_qrcamera"), "tuneloftAttachQrFrames"));
    return attach;
}

// The barcode reader: loaded on the first picture.
ReadQr qrReader()
{
    static const auto read = reinterpret_cast<ReadQr>(
        besideThisLibrary(QStringLiteral("tuneloft_qrread"), "tuneloftReadQr"));
    return read;
}

} // namespace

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
    // The old tap goes first, or frames of the previous sink would keep arriving. Being a
    // QPointer, m_tap reads null afterwards, also when no new tap is attached.
    delete m_tap;
    m_sink = sink;
    if (sink) {
        if (AttachFrames attach = frameAttacher())
            m_tap = attach(sink, this);
    }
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
    const ReadQr read = qrReader();
    if (!read)
        return {};
    QString text;
    // The reader refuses any format but 8-bit grey, hence the conversion.
    if (!read(image.convertToFormat(QImage::Format_Grayscale8), &text))
        return {};
    return text;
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

ServerItem QrDecoder::serverFromText(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    ServerItem server;
    server.serverPort.clear();
    if (!url.isValid() || url.scheme() != QLatin1String("ws") || url.host().isEmpty() || url.port() < 0)
        return server;
    server.serverIP = url.host();
    server.serverPort = QString::number(url.port());
    return server;
}

bool QrDecoder::takesFrame()
{
    if (m_paused)
        return false;
    if (m_sinceLastFrame.isValid() && m_sinceLastFrame.elapsed() < kFrameIntervalMs)
        return false;
    // Only an accepted frame restarts the clock: of frames at 0, 100, 200 and 300 ms, those at 0
    // and 300 are taken. The timer is invalid until the first one, which therefore passes.
    m_sinceLastFrame.start();
    return true;
}

void QrDecoder::decodeFrame(const QImage &image)
{
    const QString text = decodeImage(image);
    if (!text.isEmpty())
        report(text);
}

void QrDecoder::report(const QString &text)
{
    // Stored before the signal, since lastText notifies through decoded.
    m_lastText = text;
    emit decoded(text);
}

} // namespace tuneloft

#include "moc_QrDecoder.cpp"
