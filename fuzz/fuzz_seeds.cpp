// Writes the frames the player simulator sends to a remote into a folder, one file each: the
// fuzzer's starting corpus. Usage: tuneloft_fuzz_seeds <simulator> <folder>
#include "features/equalizer/EqualizerCommands.h"
#include "features/library/LibraryCommands.h"
#include "features/playlist/PlaylistCommands.h"
#include "features/remote/TransportCommands.h"
#include "features/videos/VideoCommands.h"
#include "protocol/Requests.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWebSocket>

#include <cstdio>

using namespace tuneloft;

// Starts the simulator, sends it a set of requests over a web socket and stores each different
// frame that comes back within 3 seconds.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <simulator> <folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());

    QProcess sim;
    sim.start(QString::fromLocal8Bit(argv[1]),
              {QStringLiteral("--ws-port"), QStringLiteral("0"), QStringLiteral("--tvmode-port"), QStringLiteral("0"),
               QStringLiteral("--tick-ms"), QStringLiteral("50")});
    QByteArray ready;
    // One read may hold only part of the line, so output is gathered until a newline. The loop
    // also ends after 10 s of silence or when the simulator exits.
    while (!ready.contains('\n') && sim.waitForReadyRead(10000))
        ready += sim.readAllStandardOutput();
    const int at = ready.indexOf("ws=");
    if (at < 0) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    // Takes the text between "ws=" and the next space. trimmed() removes the newline in case the
    // port is the last item on its line.
    const int port = ready.mid(at + 3).split(' ').first().trimmed().toInt();

    int written = 0;
    QWebSocket socket;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString &frame) {
        const QByteArray bytes = frame.toUtf8();
        // The name comes from the content, so a repeated frame maps to the same file and is
        // skipped, in this run and in later ones on the same folder.
        const QByteArray name = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16);
        QFile file(out.filePath(QString::fromLatin1(name + ".json")));
        if (!file.exists() && file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
            ++written;
        }
    });
    // Requests can be sent only once the socket is open, hence from this signal.
    QObject::connect(&socket, &QWebSocket::connected, [&socket] {
        QStringList commands = protocol::initialRequests(QStringLiteral("482731"), QString());
        protocol::LibraryQuery query;
        query.libraryId = QStringLiteral("1");
        query.pageSize = QStringLiteral("12");
        query.wildcard = QStringLiteral("contain");
        query.order = QStringLiteral("ASC");
        // The answers to these requests become seeds; to get another kind of answer into the
        // corpus, add its request here.
        commands << protocol::transport(protocol::Transport::Play) << protocol::libraryItems(query)
                 << protocol::artists(query, protocol::ArtistsForm::Open)
                 << protocol::getYtData(QStringLiteral("a"), QStringLiteral("k"))
                 << protocol::ytDownloadList(QStringLiteral("482731")) << protocol::transport(protocol::Transport::Next)
                 << protocol::transport(protocol::Transport::Repeat) << protocol::setEqKaraoke()
                 << protocol::getCollectionItems(QStringLiteral("Party"));
        for (const QString &c : std::as_const(commands))
            socket.sendTextMessage(c);
    });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    // This ends the event loop whether or not the connection came about; later frames are not
    // collected.
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    app.exec();
    socket.close();
    sim.kill();
    sim.waitForFinished();
    std::printf("%d seed frames in %s\n", written, argv[2]);
    // Only newly written files count, so a run that meets nothing but known frames reports 0 and
    // exits with 1.
    return written > 0 ? 0 : 1;
}
