// The remote's own WebSocket client: what a hostile or broken server sends, and the real thing.
#include "protocol/WsClient.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

using namespace tuneloft;

namespace {

const QByteArray kGoodAnswer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Accept: {accept}\r\n\r\n";

// A server frame header (unmasked) for `length` payload bytes.
QByteArray header(quint8 first, quint64 length)
{
    // `first` goes out as it is, final bit, reserved bits and opcode together, so a test can build
    // broken frames: 0x81 is a whole text message, 0x01 its first fragment, 0x80 the last
    // continuation.
    QByteArray h(1, char(first));
    if (length < 126)
        return h + char(length);
    // Payloads from 126 bytes on need the longer forms, as 126 and 127 in the length byte are
    // markers. header(0x89, 126) gives 89 7E 00 7E.
    if (length <= 0xFFFF)
        return h + char(126) + char(length >> 8) + char(length & 0xFF);
    h += char(127);
    // Eight bytes, highest first: a length of 1 << 40 becomes 00 00 01 00 00 00 00 00.
    for (int shift = 56; shift >= 0; shift -= 8)
        h += char((length >> shift) & 0xFF);
    return h;
}

QByteArray frame(quint8 first, const QByteArray &payload)
{
    return header(first, quint64(payload.size())) + payload;
}

struct ClientFrame
{
    int opcode = -1;
    bool masked = false;
    QByteArray payload;
};

// What the client sent, frame by frame, unmasked.
QList<ClientFrame> clientFrames(const QByteArray &raw)
{
    QList<ClientFrame> frames;
    qsizetype pos = 0;
    while (raw.size() - pos >= 2) {
        ClientFrame f;
        f.opcode = quint8(raw[pos]) & 0x0F;
        f.masked = quint8(raw[pos + 1]) & 0x80;
        quint64 length = quint8(raw[pos + 1]) & 0x7F;
        qsizetype at = pos + 2;
        // The seven-bit value is the length itself up to 125; 126 and 127 say that 2 or 8 bytes of
        // big-endian length follow, and the loop below then builds the length anew from those.
        const int extra = length == 126 ? 2 : length == 127 ? 8 : 0;
        if (extra) {
            length = 0;
            for (int i = 0; i < extra; ++i)
                length = (length << 8) | quint8(raw[at + i]);
            at += extra;
        }
        const QByteArray key = f.masked ? raw.mid(at, 4) : QByteArray(4, '\0');
        at += f.masked ? 4 : 0;
        // A frame whose payload has not fully arrived ends the walk and is left out. Tests that
        // poll parse the whole buffer again each time, so it turns up once the rest is there.
        if (raw.size() - at < qsizetype(length))
            break;
        f.payload = raw.mid(at, qsizetype(length));
        for (qsizetype i = 0; i < f.payload.size(); ++i)
            f.payload[i] = char(f.payload[i] ^ key[i % 4]);
        frames << f;
        pos = at + qsizetype(length);
    }
    return frames;
}

// The code in the client's close frame; 0 when it sent none.
int closeCodeSent(const QByteArray &raw)
{
    // The first close frame with a code decides. The code is big-endian, so 03 EA reads as 1002; a
    // close frame without a payload counts as no code.
    for (const ClientFrame &f : clientFrames(raw))
        if (f.opcode == 0x8 && f.payload.size() >= 2)
            return (quint8(f.payload[0]) << 8) | quint8(f.payload[1]);
    return 0;
}

// A server on 127.0.0.1 that answers the opening handshake with `answer` ({accept} filled in),
// then sends `afterAnswer` in the same write, and keeps what the client sends.
class RawServer : public QObject
{
public:
    QTcpServer server;
    QPointer<QTcpSocket> socket;
    QByteArray answer = kGoodAnswer;
    QByteArray afterAnswer;
    QByteArray request;
    QByteArray received; // after the request

    RawServer()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this] {
                // The blank line stays in `request` and marks it as complete, so from then on
                // everything read is frame data.
                if (request.contains("\r\n\r\n")) {
                    received += socket->readAll();
                    return;
                }
                request += socket->readAll();
                const qsizetype end = request.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // Bytes behind the blank line in the same read are already frames. They must be
                // saved before truncate() drops them from the request.
                received = request.mid(end + 4);
                request.truncate(end + 4);
                QByteArray key;
                // Header names are matched in any case. The prefix with its colon is 18 characters
                // long, and trimmed() removes the space after it and the \r that splitting at \n
                // leaves behind.
                for (const QByteArray &line : request.split('\n'))
                    if (line.toLower().startsWith("sec-websocket-key:"))
                        key = line.mid(18).trimmed();
                // The proof the client checks: SHA-1 over its key text and the protocol's fixed
                // GUID, sent as base64 of the raw digest, not of its hex form.
                const QByteArray accept = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                                   QCryptographicHash::Sha1)
                                              .toBase64();
                // replace() works on a copy, so `answer` stays a template, and it fills in every
                // {accept}, also when a test puts in two. One write lets header and first frames
                // reach the client in a single read.
                socket->write(QByteArray(answer).replace("{accept}", accept) + afterAnswer);
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/remote?x=1").arg(server.serverPort())); }
};

} // namespace

class TestWsClient : public QObject
{
    Q_OBJECT
private slots:
    // What the server sends after a good handshake, and the close code that must end it
    // (0: the link stays up). Earlier messages are still delivered.
    void serverFrames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("delivered");
        QTest::addColumn<int>("code");
        const QByteArray ok = frame(0x81, "ok");
        const QStringList okList{QStringLiteral("ok")};
        // Two halves make 1024 bytes, exactly the limit serverFrames() sets; a change there must
        // be matched here and in the 1025-byte row.
        const QByteArray half(512, 'a');

        // 0x82 is the mask bit plus length 2, then come the key 01 02 03 04 and two bytes that
        // unmask to "ac". The text itself is valid, so only the masking can be the fault, and the
        // "ok" before it must still arrive.
        QTest::newRow("masked server frame")
            << ok + QByteArray("\x81\x82\x01\x02\x03\x04\x60\x61", 8) << okList << 1002;
        // 0xC1 is a final text frame, 0x81, with the reserved bit 0x40 added.
        QTest::newRow("reserved bit") << ok + frame(0xC1, "x") << okList << 1002;
        QTest::newRow("unknown opcode") << frame(0x83, "x") << QStringList() << 1002;
        // 126 bytes is the first size past the control frame limit, and also the first that needs
        // the 16-bit length form.
        QTest::newRow("control frame over 125 bytes")
            << header(0x89, 126) + QByteArray(126, 'p') << QStringList() << 1002;
        // 0x09 is a ping without the final bit; control frames may not be split.
        QTest::newRow("fragmented ping") << frame(0x09, "p") << QStringList() << 1002;
        QTest::newRow("continuation without a message") << frame(0x80, "x") << QStringList() << 1002;
        QTest::newRow("text inside a fragmented message")
            << frame(0x01, "a") + frame(0x81, "b") << QStringList() << 1002;
        // The size is given because the bytes contain zeros, at which a plain literal would be cut
        // short.
        QTest::newRow("64-bit length with the top bit set")
            << QByteArray("\x82\x7F\x80\x00\x00\x00\x00\x00\x00\x01", 10) << QStringList() << 1002;
        // 03 ED is 1005, a code that may not travel in a frame. The client must answer with 1002
        // and not echo it.
        QTest::newRow("close with a reserved code") << frame(0x88, QByteArray("\x03\xED", 2)) << QStringList() << 1002;
        // C3 opens a two-byte character, but 28 is no continuation byte. The earlier "ok" is still
        // delivered.
        QTest::newRow("invalid UTF-8") << ok + frame(0x81, "\xC3\x28") << okList << 1007;
        QTest::newRow("overlong UTF-8") << frame(0x81, "\xC0\xAF") << QStringList() << 1007;
        QTest::newRow("UTF-8 surrogate") << frame(0x81, "\xED\xA0\x80") << QStringList() << 1007;
        // E2 82 are the first two of the three bytes of "€". That is no fault while fragments may
        // follow, only once the message ends.
        QTest::newRow("UTF-8 cut at the end of the message")
            << frame(0x01, "\xE2\x82") + frame(0x80, "") << QStringList() << 1007;
        // The same cut, but AC completes the character in the last fragment. The ping between them
        // must disturb neither the joined message nor the UTF-8 check.
        QTest::newRow("UTF-8 split across fragments")
            << frame(0x01, "\xE2\x82") + frame(0x89, "p") + frame(0x80, "\xAC") << QStringList{QStringLiteral("€")}
            << 0;
        QTest::newRow("message at the limit, in fragments")
            << frame(0x01, half) + frame(0x80, half) << QStringList{QString(1024, QLatin1Char('a'))} << 0;
        // 512 + 512 + 1 = 1025 bytes. No single frame is over the limit, so the size has to be
        // summed over the fragments.
        QTest::newRow("message over the limit, in fragments")
            << frame(0x01, half) + frame(0x00, half) + frame(0x80, "a") << QStringList() << 1009;
        QTest::newRow("binary over the limit") << frame(0x82, QByteArray(1025, 'b')) << QStringList() << 1009;
        // Only four payload bytes follow, so the client must refuse on the header alone; waiting
        // for the rest would run into the test's timeout.
        QTest::newRow("header announcing 1 TB") << header(0x81, 1ull << 40) + "aaaa" << QStringList() << 1009;
        // 0F A0 is 4000. The second "ok" comes after the close frame and must not be delivered.
        QTest::newRow("close with a code") << ok + frame(0x88, QByteArray("\x0F\xA0", 2)) + ok << okList << 4000;
        // Twelve bytes: two for the code, 0F A1 or 4001, and ten for the reason that
        // serverFrames() compares.
        QTest::newRow("close with a reason")
            << frame(0x88, QByteArray("\x0F\xA1going away", 12)) << QStringList() << 4001;
    }
    void serverFrames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, delivered);
        QFETCH(int, code);
        RawServer raw;
        raw.afterAnswer = bytes;
        WsClient client;
        client.setMaxAllowedIncomingMessageSize(1024);
        QStringList got;
        connect(&client, &WsClient::textMessageReceived, this,
                [&got](const QByteArray &t) { got << QString::fromUtf8(t); });
        QSignalSpy disconnected(&client, &WsClient::disconnected);
        QSignalSpy errors(&client, &WsClient::errorOccurred);
        client.open(raw.url());
        if (code == 0) {
            // Polling ends as soon as the expected messages are in; only then do the state and the
            // lack of a close frame show that the link survived them.
            QTRY_COMPARE(got, delivered);
            QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
            QCOMPARE(closeCodeSent(raw.received), 0);
            return;
        }
        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(got, delivered);
        // In this table, codes from 3000 up come from the server's own close frame, while 1002,
        // 1007 and 1009 are the client's verdict on what it received. The next two checks rely on
        // that split, so a row where the server closes with 1000 would need another test.
        QCOMPARE(client.closeCode(), code);
        // Either the server ended it or the client did, over a fault it names.
        QCOMPARE(client.closedByPeer(), code >= 3000);
        QCOMPARE(client.failed(), code < 3000);
        QVERIFY(client.failed() == (qstrlen(client.failReason()) > 0));
        QCOMPARE(client.state(), QAbstractSocket::UnconnectedState);
        // The handshake had succeeded, so even a protocol fault is reported through disconnected
        // and failReason(), not as an error.
        QCOMPARE(errors.count(), 0);
        if (code == 4001)
            QCOMPARE(client.closeReason(), QStringLiteral("going away"));
        // The server is told why, in a masked close frame.
        QTRY_COMPARE(closeCodeSent(raw.received), code);
        for (const ClientFrame &f : clientFrames(raw.received))
            QVERIFY(f.masked);
    }

    // The server's answer to the opening handshake; anything but a proper upgrade is "not a
    // WebSocket server", with TCP seen up.
    void handshake_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        const QByteArray good = kGoodAnswer;
        QTest::newRow("good") << good << true;
        QTest::newRow("headers in any case, Connection as a list")
            << QByteArray("HTTP/1.1 101 OK\r\nconnection: keep-alive, UPGRADE\r\nUPGRADE: WebSocket\r\n"
                          "sec-websocket-accept: {accept}\r\n\r\n")
            << true;
        // Repeated lines are one comma-separated list.
        QTest::newRow("Connection on two lines")
            << QByteArray(good).replace("Connection: Upgrade\r\n", "Connection: Upgrade\r\nConnection: keep-alive\r\n")
            << true;
        QTest::newRow("Connection on two lines, upgrade second")
            << QByteArray(good).replace("Connection: Upgrade\r\n", "Connection: keep-alive\r\nConnection: Upgrade\r\n")
            << true;
        // RawServer puts the right value into both lines, so it is the repetition alone that must
        // be refused.
        QTest::newRow("two accept lines")
            << QByteArray(good).replace("\r\n\r\n", "\r\nSec-WebSocket-Accept: {accept}\r\n\r\n") << false;
        QTest::newRow("status 200") << QByteArray(good).replace("101 Switching Protocols", "200 OK") << false;
        // This leaves no {accept} to fill in, so the server sends the same value whatever key the
        // client sent.
        QTest::newRow("wrong accept") << QByteArray(good).replace("{accept}", "dGhlIHNhbXBsZSBub25jZQ==") << false;
        QTest::newRow("no accept") << QByteArray(good).replace("Sec-WebSocket-Accept: {accept}\r\n", "") << false;
        QTest::newRow("no upgrade") << QByteArray(good).replace("Upgrade: websocket\r\n", "") << false;
        QTest::newRow("an extension not asked for")
            << QByteArray(good).replace("\r\n\r\n", "\r\nSec-WebSocket-Extensions: permessage-deflate\r\n\r\n")
            << false;
        // The padding value alone is 16 KiB, so the whole header is over the limit although every
        // line in it is well formed.
        QTest::newRow("header over 16 KiB")
            << QByteArray(good).replace("\r\n\r\n", "\r\nX-Pad: " + QByteArray(16 * 1024, 'x') + "\r\n\r\n") << false;
        // No blank line ever comes. The client has to give up on size, as waiting for the end
        // would never finish.
        QTest::newRow("no end of header") << QByteArray("HTTP/1.1 101 OK\r\n") + QByteArray(32 * 1024, 'x') << false;
    }
    void handshake()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        RawServer raw;
        raw.answer = answer;
        // A frame in the same write as the answer is the first message, not part of the header.
        raw.afterAnswer = frame(0x81, "hello");
        WsClient client;
        QStringList got;
        connect(&client, &WsClient::textMessageReceived, this,
                [&got](const QByteArray &t) { got << QString::fromUtf8(t); });
        QSignalSpy connected(&client, &WsClient::connected);
        QSignalSpy errors(&client, &WsClient::errorOccurred);
        client.open(raw.url());
        if (accepted) {
            QTRY_COMPARE(got, QStringList{QStringLiteral("hello")});
            QCOMPARE(connected.count(), 1);
            QVERIFY(raw.request.startsWith("GET /remote?x=1 HTTP/1.1\r\n"));
            const QString port = QString::number(raw.server.serverPort());
            // The port belongs in Host because it is not the scheme's default.
            QVERIFY(raw.request.contains("\r\nHost: 127.0.0.1:" + port.toLatin1() + "\r\n"));
            QVERIFY(raw.request.contains("\r\nSec-WebSocket-Version: 13\r\n"));
            return;
        }
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(connected.count(), 0);
        QVERIFY(got.isEmpty());
        // A local port shows that TCP did connect, which tells this failure from a server that
        // cannot be reached.
        QVERIFY(client.localPort() != 0);
        QVERIFY2(client.errorString().contains(QStringLiteral("not a WebSocket server")),
                 qPrintable(client.errorString()));
        QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
    }

    // Against Qt's WebSocket server: a fragmented multi-megabyte message, pings both ways, and
    // the closing handshake started by either side.
    void interop_data()
    {
        QTest::addColumn<bool>("serverCloses");
        QTest::newRow("client closes") << false;
        QTest::newRow("server closes") << true;
    }
    void interop()
    {
        QFETCH(bool, serverCloses);
        QWebSocketServer server(QStringLiteral("peer"), QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QPointer<QWebSocket> peer;
        QStringList peerGot;
        QByteArray peerPong;
        connect(&server, &QWebSocketServer::newConnection, this, [&] {
            peer = server.nextPendingConnection();
            // Small frames force fragmentation: a text of over 3 MiB leaves in at least 48 pieces
            // that the client must join.
            peer->setOutgoingFrameSize(64 * 1024);
            connect(peer, &QWebSocket::textMessageReceived, this, [&](const QString &t) { peerGot << t; });
            connect(peer, &QWebSocket::pong, this, [&](quint64, const QByteArray &p) { peerPong = p; });
        });

        WsClient client;
        client.setMaxAllowedIncomingMessageSize(32 * 1024 * 1024);
        QStringList got;
        connect(&client, &WsClient::textMessageReceived, this,
                [&got](const QByteArray &t) { got << QString::fromUtf8(t); });
        QSignalSpy pongs(&client, &WsClient::pong);
        QSignalSpy disconnected(&client, &WsClient::disconnected);
        client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())));
        QTRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);
        // The client can be connected before the server has announced the connection, so both
        // sides are awaited before `peer` is used.
        QTRY_VERIFY(peer);

        // Multi-byte characters fall across the 64 KiB fragments.
        QString big;
        // The running number makes each piece different, so lost or swapped fragments show up in
        // the comparison.
        for (int i = 0; big.size() < 3 * 1024 * 1024; ++i)
            big += QStringLiteral("%1 é€😀 ").arg(i);
        peer->sendTextMessage(big);
        QTRY_COMPARE(got.size(), 1);
        QVERIFY(got.first() == big);
        // Each length form on the way out: 7-bit, 16-bit and 64-bit.
        const QStringList sent{QStringLiteral("small"), QString(300, QLatin1Char('m')), big.left(100000)};
        for (const QString &s : sent)
            QVERIFY(client.sendTextMessage(s));
        QTRY_COMPARE(peerGot, sent);

        peer->ping("payload");
        QTRY_COMPARE(peerPong, QByteArray("payload"));
        client.ping();
        QTRY_COMPARE(pongs.count(), 1);

        // Whoever starts the close picks the code, 1001 here or 1000 from the client's close(),
        // and both ends must then report that same code.
        if (serverCloses)
            peer->close(QWebSocketProtocol::CloseCodeGoingAway);
        else
            client.close();
        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(client.closeCode(), serverCloses ? 1001 : 1000);
        QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(int(peer->closeCode()), serverCloses ? 1001 : 1000);
    }
};

QTEST_MAIN(TestWsClient)
#include "tst_wsclient.moc"
