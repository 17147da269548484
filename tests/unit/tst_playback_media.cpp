// The video screens' media player against a real file served on 127.0.0.1: it opens without
// starting, plays when asked, its position advances and the end is reported.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <QtMath>

#include "../common/LoopbackHttp.h"
#include "../common/StartedRemote.h"

#include <memory>

namespace {

// Mono 16-bit PCM: a short tone is enough to play to its end.
QByteArray toneWav(double seconds)
{
    const int rate = 8000;
    const int samples = int(rate * seconds);
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * qSin(2 * M_PI * 440 * i / rate)), pcm.data() + 2 * i);
    QByteArray wav = "RIFF";
    auto u32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char *>(&v), 2); };
    u32(36 + pcm.size());
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(pcm.size());
    return wav + pcm;
}

} // namespace

class TestPlaybackMedia : public QObject
{
    Q_OBJECT

private slots:
    void fileOnLoopbackPlaysToItsEnd()
    {
        StartedRemote remote;
        QVERIFY(remote.start());
        LoopbackHttp http;
        http.files.insert("/media/tone.wav", toneWav(1.5));

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tuneloft\nVideoSurface { width: 400; height: 300 }", QUrl());
        std::unique_ptr<QObject> made(component.create());
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *surface = qobject_cast<QQuickItem *>(made.get());
        QQuickWindow window;
        window.resize(400, 300);
        surface->setParentItem(window.contentItem());
        window.show();

        QSignalSpy opened(surface, SIGNAL(opened()));
        QSignalSpy ended(surface, SIGNAL(ended()));
        QSignalSpy failed(surface, SIGNAL(failed(QString)));
        surface->setProperty("source", QUrl(http.base() + QStringLiteral("/media/tone.wav")));

        QTRY_VERIFY_WITH_TIMEOUT(opened.count() == 1 || !failed.isEmpty(), 15000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        // It waits for the user.
        QVERIFY(!surface->property("playing").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(surface->property("duration").toInt() / 100, 15, 15000);

        // Space plays and pauses while the video has the focus.
        QTRY_VERIFY(window.isExposed());
        QQuickItem *stage = surface->findChild<QQuickItem *>(QStringLiteral("videoStage"));
        QVERIFY(stage);
        stage->forceActiveFocus();
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(surface->property("position").toInt() > 0, 15000);
        QVERIFY(surface->property("playing").toBool());
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_VERIFY(!surface->property("playing").toBool());
        QVERIFY(ended.isEmpty());

        // A seek near the end, then on to the end.
        QVERIFY(QMetaObject::invokeMethod(surface, "seek", Q_ARG(QVariant, 1200)));
        QTRY_VERIFY_WITH_TIMEOUT(surface->property("position").toInt() >= 1200, 15000);
        QVERIFY(QMetaObject::invokeMethod(surface, "play"));
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 15000);
        QVERIFY(failed.isEmpty());
        QVERIFY(!surface->property("playing").toBool());
    }
};

QTEST_MAIN(TestPlaybackMedia)
#include "tst_playback_media.moc"
