#pragma once

// A small HTTP server on 127.0.0.1 for the stream lookup and media tests. Every request is
// kept; it is answered with the canned answer at once, held until release() when hold is
// set, or never answered when silent. A GET of a path in files gets that file.
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

class LoopbackHttp : public QObject
{
public:
    struct Request
    {
        QByteArray head;
        QByteArray body;
    };

    QByteArray answer; // status line onwards, without Content-Length
    QByteArray answerBody;
    QByteArray fileType = "audio/wav";
    bool hold = false;
    bool silent = false;
    QList<Request> requests;
    QHash<QByteArray, QByteArray> files; // path -> content, served to GET

    LoopbackHttp()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    void respond(QTcpSocket *s, const QByteArray &head, const QByteArray &body)
    {
        s->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }
    // Answers the held request number i with its own body.
    void release(int i, const QByteArray &body)
    {
        respond(m_held.at(i), "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n", body);
    }
    int held() const { return int(m_held.size()); }

private:
    void read(QTcpSocket *s)
    {
        QByteArray &buf = m_buffers[s];
        buf += s->readAll();
        const qsizetype end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buf.left(end);
        qsizetype length = 0;
        for (const QByteArray &line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (buf.size() < end + 4 + length)
            return;
        requests.append({head, buf.mid(end + 4, length)});
        buf.clear();
        const QList<QByteArray> requestLine = head.left(head.indexOf('\r')).split(' ');
        if (requestLine.value(0) == "GET" && files.contains(requestLine.value(1))) {
            const QByteArray file = files.value(requestLine.value(1));
            // A seeking player asks for the rest of the file from an offset.
            qsizetype from = -1;
            for (const QByteArray &line : head.split('\n')) {
                if (line.toLower().startsWith("range: bytes="))
                    from = line.mid(13).split('-').value(0).trimmed().toLongLong();
            }
            if (from >= 0 && from < file.size()) {
                respond(s,
                        "HTTP/1.1 206 Partial Content\r\nContent-Type: " + fileType + "\r\nContent-Range: bytes "
                            + QByteArray::number(from) + '-' + QByteArray::number(file.size() - 1) + '/'
                            + QByteArray::number(file.size()) + "\r\n",
                        file.mid(from));
                return;
            }
            respond(s, "HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\nContent-Type: " + fileType + "\r\n", file);
            return;
        }
        if (silent)
            return;
        if (hold) {
            m_held.append(s);
            return;
        }
        respond(s, answer, answerBody);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QTcpSocket *> m_held;
};
