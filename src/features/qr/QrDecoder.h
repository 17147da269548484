#pragma once

#include "models/ServerItem.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Reads QR codes from camera frames (through a video sink) or from a picture file.
class QrDecoder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A QVideoSink; typed as QObject so that users of this header need no multimedia headers.
    Q_PROPERTY(QObject *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(QString lastText READ lastText NOTIFY decoded)
public:
    // Frames closer together than this are skipped: decoding every frame would load the UI thread.
    static constexpr int kFrameIntervalMs = 250;

    explicit QrDecoder(QObject *parent = nullptr);

    QObject *videoSink() const;
    void setVideoSink(QObject *sink);
    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    QString lastText() const { return m_lastText; }

    // The text of the first QR code in the picture, or "" when there is none.
    static QString decodeImage(const QImage &image);
    // Reads the picture at a local file URL; emits decoded on success.
    Q_INVOKABLE QString decodeFile(const QUrl &fileUrl);
    // A "ws://host:port" text as a server's address and port; address and port empty when it is not one.
    Q_INVOKABLE static tuneloft::ServerItem serverFromText(const QString &text);

    // For the camera's frame source: whether the next frame is wanted (not paused, and the
    // interval since the last one has passed), and the wanted frame as a picture.
    bool takesFrame();
    void decodeFrame(const QImage &image);

signals:
    void videoSinkChanged();
    void pausedChanged();
    void decoded(const QString &text);

private:
    void report(const QString &text);

    QPointer<QObject> m_sink;
    // Feeds the sink's frames to decodeFrame; made by the camera library.
    QPointer<QObject> m_tap;
    bool m_paused = false;
    QString m_lastText;
    QElapsedTimer m_sinceLastFrame;
};

} // namespace tuneloft
