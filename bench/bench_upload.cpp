// Not a test: uploads one file to the simulator's upload endpoint on 127.0.0.1 with the remote's
// own upload code and with `curl -F`, in turn, and prints the throughput of each (medians) and
// their ratio, then the remote's resident memory before and at its peak during its uploads.
//
//   tuneloft_bench_upload SIMULATOR [MB=200] [ROUNDS=3]
#include "features/files/FileUploadController.h"
#include "models/ServerItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tuneloft;

namespace {

// Kilobytes of a field of /proc/self/status (VmRSS, VmHWM).
long statusKb(const char *field)
{
    // Finds the field's line and takes its first number: "VmRSS:   51200 kB" gives 51200. Gives -1
    // if the file cannot be opened or has no such field.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the match cover the whole field name, not just its beginning.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts the peak (VmHWM) afresh from the current resident size.
void resetPeak()
{
    // Writing 5 here makes the kernel set the peak back to the current resident size. If the file
    // cannot be opened, VmHWM goes on holding the peak since the process began.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// For an even count this takes the upper of the middle two, not their mean: {1, 2, 3, 4} gives 3.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Writes the same 1 MiB block again and again and cuts the last one to fit: 2.5 MiB is two full
// blocks and a half one.
bool makeFile(const QString &path, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 20, '\0');
    // The bytes run 7, 38, 69 and so on, and the pattern repeats every 256 bytes.
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 31 + 7);
    for (qint64 left = bytes; left > 0; left -= chunk.size())
        if (f.write(chunk.constData(), std::min<qint64>(left, chunk.size())) < 0)
            return false;
    return true;
}

// Seconds the remote's upload took, or -1 when it did not end as done.
double remoteUpload(FileUploadController &files, const QString &path)
{
    // Selecting the file happens before the clock starts, so its cost is not part of the figure.
    files.selectFile(path);
    bool done = false;
    bool ended = false;
    // The notice signal marks the end of the upload whichever way it went. Success is told by the
    // controller no longer holding the file; if it still does, the notice's text is printed as the
    // reason.
    const auto c = QObject::connect(&files, &FileUploadController::notice, [&](const QString &text) {
        ended = true;
        done = !files.hasFile();
        if (!done)
            std::fprintf(stderr, "remote upload: %s\n", qPrintable(text));
    });
    QElapsedTimer clock;
    clock.start();
    if (!files.upload())
        return -1;
    // The upload is driven by this thread's event loop, so events must be processed here for it to
    // move on. The call sleeps until something arrives, and there is no time limit.
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The lambda refers to locals of this call, while the controller lives on into the next round,
    // so the connection must not outlast the call.
    QObject::disconnect(c);
    return done ? double(clock.nsecsElapsed()) / 1e9 : -1;
}

double curlUpload(const QString &path, int port)
{
    QProcess curl;
    const QString url = QStringLiteral("http://127.0.0.1:%1/upload").arg(port);
    // The reply's body goes to /dev/null and -w prints the status code, so standard output holds
    // just a number such as 200. With -sS the progress meter is off but errors are still shown.
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-sS"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-w"),
                QStringLiteral("%{http_code}"), QStringLiteral("-F"), QStringLiteral("category=category"),
                QStringLiteral("-F"), QStringLiteral("filename=") + QFileInfo(path).fileName(), QStringLiteral("-F"),
                QStringLiteral("upload=@%1;type=application/octet-stream").arg(path), url});
    QElapsedTimer clock;
    clock.start();
    // The -1 means no time limit, since a large file may take longer than the default 30 s. The
    // time runs until curl has exited, not just until the last byte is sent.
    if (!curl.waitForStarted() || !curl.waitForFinished(-1))
        return -1;
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const QByteArray status = curl.readAllStandardOutput().trimmed();
    // Without its fail option curl exits with 0 even when the server answers 500, so the status is
    // checked as well.
    if (curl.exitCode() != 0 || !status.startsWith('2')) {
        std::fprintf(stderr, "curl: exit %d, status %s\n", curl.exitCode(), status.constData());
        return -1;
    }
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s SIMULATOR [MB=200] [ROUNDS=3]\n", argv[0]);
        return 2;
    }
    const qint64 megabytes = args.size() > 2 ? args.at(2).toLongLong() : 200;
    const int rounds = args.size() > 3 ? args.at(3).toInt() : 3;

    QTemporaryDir work;
    const QString uploads = work.filePath(QStringLiteral("uploads"));
    QDir().mkpath(uploads);
    const QString path = work.filePath(QStringLiteral("bench.mp4"));
    // The shift multiplies by 1048576, so "MB" here means MiB: 200 gives 209715200 bytes.
    if (!makeFile(path, megabytes << 20)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }

    QProcess sim;
    sim.setProcessChannelMode(QProcess::SeparateChannels);
    // Nothing here reads the simulator's errors, so they are discarded rather than left to pile up
    // in QProcess's buffer.
    sim.setStandardErrorFile(QProcess::nullDevice());
    sim.start(args.at(1), {QStringLiteral("--ws-port"), QStringLiteral("0"), QStringLiteral("--tvmode-port"),
                           QStringLiteral("0"), QStringLiteral("--files-dir"), uploads});
    int wsPort = 0;
    int uploadPort = 0;
    static const QRegularExpression ready(QStringLiteral("READY ws=(\\d+) .*upload=(\\d+)"));
    QByteArray out;
    // Ends when both ports are known, when 10 s pass without output, or when the simulator exits.
    // The match is tried on all output so far, as one read may hold only part of the READY line.
    while (uploadPort == 0 && sim.waitForReadyRead(10000)) {
        out += sim.readAllStandardOutput();
        const auto m = ready.match(QString::fromUtf8(out));
        if (m.hasMatch()) {
            wsPort = m.captured(1).toInt();
            uploadPort = m.captured(2).toInt();
        }
    }
    if (uploadPort == 0) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }

    ServerItem server;
    server.serverID = QStringLiteral("bench");
    server.serverName = QStringLiteral("Simulator");
    server.serverIP = QStringLiteral("127.0.0.1");
    // The remote is given the ws port, while curl is sent straight to the upload port.
    server.serverPort = QString::number(wsPort);
    FileUploadController files({.currentServer = [&] { return server; }}, nullptr);

    // Each stored upload is removed before the next, so the disk holds one copy at a time.
    const auto clearUploads = [&] {
        for (const QString &f : QDir(uploads).entryList(QDir::Files))
            QFile::remove(QDir(uploads).filePath(f));
    };

    std::vector<double> remote;
    std::vector<double> curl;
    long idleKb = 0;
    long peakKb = 0;
    for (int r = 0; r < rounds; ++r) {
        // Read once, before the first upload: memory the process keeps from an earlier round would
        // raise the starting figure.
        if (r == 0)
            idleKb = statusKb("VmRSS");
        // The order matters: reset the peak, upload, then read the peak before curl's turn. The
        // highest peak of all rounds is kept.
        resetPeak();
        const double s = remoteUpload(files, path);
        peakKb = std::max(peakKb, statusKb("VmHWM"));
        clearUploads();
        const double c = curlUpload(path, uploadPort);
        clearUploads();
        // A failed upload by either side ends the bench, so both lists keep the same length.
        if (s < 0 || c < 0)
            return 1;
        remote.push_back(s);
        curl.push_back(c);
    }
    sim.kill();
    sim.waitForFinished();

    const double mb = double(megabytes);
    // The rate comes from the median time: 200 MB in 0.5 s is 400 MB/s.
    const double remoteRate = mb / median(remote);
    const double curlRate = mb / median(curl);
    std::printf("cores: %d\n\n", QThread::idealThreadCount());
    std::printf("upload of %lld MB to the simulator on 127.0.0.1, medians of %d rounds in turn\n\n", megabytes, rounds);
    std::printf("%-24s %10s %10s\n", "", "s", "MB/s");
    std::printf("%-24s %10.2f %10.1f\n", "remote (FileUpload)", median(remote), remoteRate);
    std::printf("%-24s %10.2f %10.1f\n", "curl -F", median(curl), curlRate);
    // Above 1 the remote is faster. With 0.5 s for the remote and 0.4 s for curl, 400 / 500 gives
    // 0.80x.
    std::printf("%-24s %21.2fx\n\n", "remote / curl speed", remoteRate / curlRate);
    std::printf(
        "remote resident memory: %.1f MiB before the first upload, %.1f MiB at its peak during them (+%.1f MiB)\n",
        idleKb / 1024.0, peakKb / 1024.0, (peakKb - idleKb) / 1024.0);
    return 0;
}
