/*
 * Reads QR codes from camera frames and picture files and reports their text through one signal.
 * Setting a video sink attaches a tap from a separately loaded camera library, which is given this
 * decoder. takesFrame() decides whether a frame is due, decodeFrame() decodes it, and both it and
 * decodeFile() end in report(). serverFromText() then turns a code's text into a server address.
 */
#include "helper/QrDecoder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace tuneloft {

Q_LOGGING_CATEGORY(lcQrDecoder, "tuneloft.qrdecoder")

namespace {

using AttachFrames = QObject *(*)(QObject *sink, QrDecoder *decoder);

// The camera library lies beside this one. Loaded on the first video sink, never unloaded.
AttachFrames frameAttacher()
{
    // Runs once, on first use. A failed load is remembered as null too, so it is neither retried
    // nor logged again.
    static const AttachFrames attach = []() -> AttachFrames {
        QString dir = QCoreApplication::applicationDirPath();
#ifdef Q_OS_UNIX
        // Its address lies inside this binary, so dladdr() names the file holding this code, which
        // may be outside the application's directory.
        static const int anchor = 0;
        Dl_info info;
        if (dladdr(&anchor, &info) && info.dli_fname)
            dir = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
        QLibrary library(dir + QStringLiteral("/tuneloft_qrcamera"));
        library.setLoadHints(QLibrary::PreventUnloadHint);
        auto fn = reinterpret_cast<AttachFrames>(library.resolve("tuneloftAttachQrFrames"));
        if (!fn)
            qCWarning(lcQrDecoder) << "camera frames cannot be read:" << library.errorString();
        return fn;
    }();
    return attach;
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
    // The old tap goes before a new one is attached. A null sink therefore just detaches.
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
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The view only points into grey's pixels, so grey must outlive the read. The row length is
    // passed because QImage pads rows to 4 bytes: 101 pixels take 104.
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

// Not a plain query: a true answer restarts the interval, so ask once per frame. The first
// unpaused frame passes because the timer isn't valid yet.
bool QrDecoder::takesFrame()
{
    if (m_paused)
        return false;
    if (m_sinceLastFrame.isValid() && m_sinceLastFrame.elapsed() < kFrameIntervalMs)
        return false;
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
    // Stored before the signal, so a handler sees the new text. Repeats of the same code are
    // signalled again.
    m_lastText = text;
    emit decoded(text);
}

} // namespace tuneloft
