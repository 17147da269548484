// Camera frames reach the QR decoder through the library loaded beside the application
// library, at most one frame per interval and none while paused.
#include "features/qr/QrCode.h"
#include "features/qr/QrDecoder.h"

#include <QSignalSpy>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <cstring>

using namespace tuneloft;

namespace {

QVideoFrame frameOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), size_t(image.width()) * 4);
    frame.unmap();
    return frame;
}

} // namespace

class TestQrCamera : public QObject
{
    Q_OBJECT
private slots:
    void framesAreDecodedAtMostOncePerInterval()
    {
        const QImage code = QrCode::render(QStringLiteral("ws://127.0.0.1:8091"), 250, 10);
        // The sink passes on only a frame that differs from its last one.
        const auto frame = [&code] { return frameOf(code); };
        QVERIFY(frame().isValid());
        QVideoSink sink;
        QrDecoder decoder;
        QSignalSpy decoded(&decoder, &QrDecoder::decoded);
        decoder.setVideoSink(&sink);
        QCOMPARE(decoder.videoSink(), &sink);

        sink.setVideoFrame(frame());
        QCOMPARE(decoded.count(), 1);
        QCOMPARE(decoder.lastText(), QStringLiteral("ws://127.0.0.1:8091"));
        sink.setVideoFrame(frame()); // within the interval: skipped
        QCOMPARE(decoded.count(), 1);

        decoder.setPaused(true);
        QTest::qWait(QrDecoder::kFrameIntervalMs + 50);
        sink.setVideoFrame(frame());
        QCOMPARE(decoded.count(), 1);
        decoder.setPaused(false);
        sink.setVideoFrame(frame());
        QCOMPARE(decoded.count(), 2);

        // Let go of the sink: its frames no longer arrive.
        decoder.setVideoSink(nullptr);
        QTest::qWait(QrDecoder::kFrameIntervalMs + 50);
        sink.setVideoFrame(frame());
        QCOMPARE(decoded.count(), 2);
    }
};

QTEST_MAIN(TestQrCamera)
#include "tst_qrcamera.moc"
