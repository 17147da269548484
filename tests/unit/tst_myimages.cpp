// File-type pictures and the QR helpers: what a code encodes must read back exactly.
#include "features/files/FileTypeIcons.h"
#include "features/qr/QrCode.h"
#include "features/qr/QrDecoder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tuneloft;

// Checks three lookups and conversions with plain values and no window: file extension to picture,
// text to QR image and back, and decoded text to a server's address and port. The slots ending in
// _data fill a table, and Qt Test runs the slot of the same name once per row, fetching columns by
// name, so a column and its QFETCH must agree in name and type. The slots share no state, so they
// can run alone or in another order.
class TestMyImages : public QObject
{
    Q_OBJECT
private slots:
    void lookup_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("url");
        QTest::newRow("known") << "mkv"
                               << "assets/images/mkv.png"
                               << "qrc:/assets/images/mkv.png";
        QTest::newRow("digits") << "3gp"
                                << "assets/images/3gp.png"
                                << "qrc:/assets/images/3gp.png";
        // The lookup is case-sensitive and takes the bare extension. A miss gives an empty image
        // path, while the URL falls back to file.png, so a caller of iconUrl still has something
        // to show.
        QTest::newRow("upper case is not found") << "MP4"
                                                 << ""
                                                 << "qrc:/assets/images/file.png";
        QTest::newRow("with dot is not found") << ".mp3"
                                               << ""
                                               << "qrc:/assets/images/file.png";
        QTest::newRow("unknown") << "txt"
                                 << ""
                                 << "qrc:/assets/images/file.png";
    }
    void lookup()
    {
        QFETCH(QString, extension);
        QFETCH(QString, image);
        QFETCH(QString, url);
        QCOMPARE(FileTypeIcons::image(extension), image);
        QCOMPARE(FileTypeIcons::iconUrl(extension), url);
    }

    // Every picture the table names is in the resources.
    void everyPictureExists()
    {
        const QVariantMap table = FileTypeIcons::extensionTable();
        // Pins the table size, so adding or removing an extension means changing this number too.
        // It also keeps the loop below from passing on an empty table.
        QCOMPARE(table.size(), 17);
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            QVERIFY2(QFile::exists(QStringLiteral(":/") + it.value().toString()), qPrintable(it.key()));
    }

    void qrRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("server address") << "ws://127.0.0.1:8091";
        // Six copies of a 20-character address make 120 characters, to be drawn in the same
        // 250-pixel image as the short one.
        QTest::newRow("long text needs a larger version")
            << QString(QStringLiteral("ws://127.0.0.1:8091/")).repeated(6);
        QTest::newRow("non-ASCII") << QStringLiteral("ws://\u30c6\u30b9\u30c8:8091");
    }
    void qrRoundTrip()
    {
        QFETCH(QString, text);
        const QImage image = QrCode::render(text, 250, 10);
        QCOMPARE(image.size(), QSize(250, 250));
        // The quiet margin stays white.
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
        // With a margin of 10 the right and bottom border covers pixels 240 to 249, so 244 lies
        // inside it, as 5 does at the top left.
        QCOMPARE(image.pixelColor(244, 244), QColor(Qt::white));
        QCOMPARE(QrDecoder::decodeImage(image), text);
    }

    void decodeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("code.png"));
        QVERIFY(QrCode::render(QStringLiteral("ws://127.0.0.1:9000"), 250, 10).save(path));
        QrDecoder decoder;
        QSignalSpy spy(&decoder, &QrDecoder::decoded);
        QCOMPARE(decoder.decodeFile(QUrl::fromLocalFile(path)), QStringLiteral("ws://127.0.0.1:9000"));
        QCOMPARE(spy.count(), 1);

        QImage blank(200, 200, QImage::Format_RGB32);
        blank.fill(Qt::white);
        // Overwrites the same path, so the next decode must read the file again rather than reuse
        // the earlier result.
        QVERIFY(blank.save(path));
        QCOMPARE(decoder.decodeFile(QUrl::fromLocalFile(path)), QString());
        // The count stays at 1: a picture without a code returns an empty string and emits no
        // decoded signal.
        QCOMPARE(spy.count(), 1);
    }

    void serverFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::newRow("address") << "ws://127.0.0.1:8091"
                                 << "127.0.0.1"
                                 << "8091";
        QTest::newRow("blanks around") << " ws://127.0.0.1:9000\n"
                                       << "127.0.0.1"
                                       << "9000";
        // Without a port the address is dropped as well, so a result is either complete or wholly
        // empty.
        QTest::newRow("no port") << "ws://127.0.0.1"
                                 << ""
                                 << "";
        QTest::newRow("other scheme") << "http://127.0.0.1:8091"
                                      << ""
                                      << "";
        QTest::newRow("plain text") << "hello"
                                    << ""
                                    << "";
    }
    void serverFromText()
    {
        QFETCH(QString, text);
        QFETCH(QString, ip);
        QFETCH(QString, port);
        const ServerItem server = QrDecoder::serverFromText(text);
        QCOMPARE(server.serverIP, ip);
        QCOMPARE(server.serverPort, port);
    }
};

QTEST_GUILESS_MAIN(TestMyImages)
#include "tst_myimages.moc"
