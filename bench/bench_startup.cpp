// Start to first frame and connected idle memory of the remote, side by side with a bare
// window of the same size and style. The two run in turn (remote, bare, remote, ...) so that
// a drift of the machine's speed touches both; every figure is a median over the rounds.
//
// usage: tuneloft_bench_startup REMOTE BARE SIMULATOR [ROUNDS]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The render loop's timing log names every rendered frame; the first one is the first frame.
const QByteArray kFrameMarker = "Frame rendered";
// Idle means on the main screen, connected, with start-up's work done.
constexpr int kRemoteSettleMs = 6000;
// The bare window is run with port 0, so there is no connection to wait for and a shorter pause is
// enough.
constexpr int kBareSettleMs = 2000;

// The figures of one run. A field keeps its default when its source in /proc cannot be opened, so
// a 0 in the memory fields can also mean "not read".
struct Sample
{
    double firstFrameMs = 0;
    double rssMiB = 0;
    double pssMiB = 0;
    bool connected = false;
    int idleFrames = 0;
    int libraries = 0;
    bool multimedia = false;
    bool tls = false;
};

// Takes its own copy because it sorts. An even count gives the mean of the middle two: {4, 1, 3,
// 2} sorts to 1, 2, 3, 4 and gives 2.5. An empty list gives 0.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Rss and Pss of one process, in MiB.
std::pair<double, double> memoryOf(qint64 pid)
{
    // The kernel has already summed all mappings in this file, so one line per figure is enough.
    // If it cannot be opened, both figures stay 0.
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    double rss = 0, pss = 0;
    if (!f.open(QIODevice::ReadOnly))
        return {rss, pss};
    // The file is read in one go: /proc files report a size of 0, so a loop on atEnd() would stop
    // at once.
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        // The whole first word is compared, so lines such as "Pss_Anon:" are passed over. The
        // values are in kB: "Rss: 51200 kB" becomes 50 MiB.
        if (parts[0] == "Rss:")
            rss = parts[1].toDouble() / 1024;
        else if (parts[0] == "Pss:")
            pss = parts[1].toDouble() / 1024;
    }
    return {rss, pss};
}

struct Libraries
{
    int count = 0;
    bool multimedia = false;
    bool tls = false; // libssl or libcrypto: the remote speaks plain ws:// and needs neither
};

// The shared libraries the process has mapped, and which of the avoidable ones are among them.
Libraries librariesOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // One library is mapped in several pieces, each with its own line. The set makes them count
    // once.
    QSet<QByteArray> paths;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // The columns before the path (addresses, rights, offset, device, inode) hold no slash, so
        // the first one starts the path. Mappings without a file have none and are skipped.
        const int slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so"))
            paths.insert(line.mid(slash));
    }
    Libraries libs;
    libs.count = int(paths.size());
    for (const QByteArray &p : std::as_const(paths)) {
        // The slash in front and the dot behind tie the match to the file name:
        // "/usr/lib/libssl.so.3" counts, "/usr/lib/libssl3.so" does not.
        libs.multimedia = libs.multimedia || p.contains("libQt6Multimedia");
        libs.tls = libs.tls || p.contains("/libssl.") || p.contains("/libcrypto.");
    }
    return libs;
}

// Whether the process holds an established TCP connection to 127.0.0.1:port.
bool connectedTo(qint64 pid, int port)
{
    // The tcp table lists the connections of the whole network namespace, not just this process.
    // So the inodes of the process's own sockets are gathered first, and a table row counts only
    // if its inode is among them.
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    // QDir::System lets in entries that are neither plain files nor folders, which is what sockets
    // are.
    for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        static const QRegularExpression socket(QStringLiteral("socket:\\[(\\d+)\\]"));
        // symLinkTarget gives an absolute path, so the link's text comes back with the folder in
        // front of it. The pattern is not anchored and still finds "socket:[12345]" inside.
        const auto m = socket.match(QFile::symLinkTarget(fd.filePath()));
        if (m.hasMatch())
            inodes.insert(m.captured(1).toLatin1());
    }
    QFile tcp(QStringLiteral("/proc/%1/net/tcp").arg(pid));
    if (!tcp.open(QIODevice::ReadOnly))
        return false;
    const QByteArray remote = "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : tcp.readAll().split('\n')) {
        // State "01" is ESTABLISHED, so a connection still being opened or closed does not count.
        // The size check also drops the empty piece after the last newline.
        const QList<QByteArray> f = line.simplified().split(' ');
        // sl local remote state ... inode (10th column)
        if (f.size() > 9 && f[2] == remote && f[3] == "01" && inodes.contains(f[9]))
            return true;
    }
    return false;
}

// Starts the program, times its first frame, lets it settle, then takes the idle figures while it
// still runs. Gives nothing if the program does not start within 5 s or logs no frame within about
// 20 s.
std::optional<Sample> runOnce(const QString &program, const QProcessEnvironment &env, int simPort, int settleMs)
{
    QProcess p;
    p.setProcessEnvironment(env);
    // Qt's log normally goes to stderr. Merging the channels brings the frame marker into what
    // readAll() returns.
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    // Started before the process is, so that creating and loading it counts towards the first
    // frame.
    clock.start();
    p.start(program, {});
    if (!p.waitForStarted(5000))
        return std::nullopt;
    Sample s;
    QByteArray out;
    bool seen = false;
    while (!seen && clock.elapsed() < 20000) {
        // A false return can be a mere 100 ms without output. Only when the process is no longer
        // running does the loop give up early.
        if (!p.waitForReadyRead(100) && p.state() != QProcess::Running)
            break;
        // Output is collected rather than searched piece by piece, as one read may end in the
        // middle of the marker.
        out += p.readAll();
        if (out.contains(kFrameMarker)) {
            s.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
            seen = true;
        }
    }
    if (!seen) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "%s showed no frame; its output:\n%s\n", qPrintable(program), out.constData());
        return std::nullopt;
    }
    // Connected and idle: wait for start-up to settle, then count the frames of a quiet second.
    // The pipe is read only inside waitForReadyRead: drain it before and after the quiet second.
    const auto drain = [&p] {
        // Returns everything logged so far, once 50 ms have passed without new output.
        QByteArray got = p.readAll();
        while (p.waitForReadyRead(50))
            got += p.readAll();
        return got;
    };
    QThread::msleep(settleMs);
    // The result is dropped on purpose: frames drawn during start-up must not count as idle ones.
    drain();
    QThread::msleep(1000);
    s.idleFrames = int(drain().count(kFrameMarker));
    s.connected = simPort > 0 && connectedTo(p.processId(), simPort);
    // /proc/<pid> goes away with the process, so all the readings come before terminate().
    std::tie(s.rssMiB, s.pssMiB) = memoryOf(p.processId());
    const Libraries libs = librariesOf(p.processId());
    s.libraries = libs.count;
    s.multimedia = libs.multimedia;
    s.tls = libs.tls;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
    return s;
}

} // namespace

// Exit codes: 0 when the remote was connected in every round, 1 when a step failed, 2 for wrong
// usage, 3 when some round had no connection. A missed target is printed but does not change the
// code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s REMOTE BARE SIMULATOR [ROUNDS]\n", argv[0]);
        return 2;
    }
    const QString remote = args[1], bare = args[2], simulator = args[3];
    // Text that is no number converts to 0 and is raised to 1 round.
    const int rounds = args.size() > 4 ? std::max(1, args[4].toInt()) : 7;

    QTemporaryDir work;
    QProcess sim;
    sim.start(simulator, {QStringLiteral("--ws-port"), QStringLiteral("0"), QStringLiteral("--tvmode-port"),
                          QStringLiteral("0"), QStringLiteral("--files-dir"), work.filePath(QStringLiteral("files"))});
    sim.setReadChannel(QProcess::StandardOutput);
    int simPort = 0;
    if (sim.waitForStarted(5000)) {
        QElapsedTimer t;
        t.start();
        // Each wait gets only what is left of the 15 s, so output without a READY line cannot
        // stretch the limit.
        while (simPort == 0 && t.elapsed() < 15000 && sim.waitForReadyRead(15000 - int(t.elapsed()))) {
            static const QRegularExpression ready(QStringLiteral("READY ws=(\\d+)"));
            const auto m = ready.match(QString::fromUtf8(sim.readAllStandardOutput()));
            if (m.hasMatch())
                simPort = m.captured(1).toInt();
        }
    }
    if (simPort == 0) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }

    // A data folder that knows the simulator as its last server, so the remote connects by itself.
    const QString data = work.filePath(QStringLiteral("data"));
    // This must lie under the folder given as XDG_DATA_HOME below, in the place where the remote
    // looks for its store.
    const QString storeDir = data + QStringLiteral("/tuneloft/tuneloft-remote");
    QDir().mkpath(storeDir);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString server = QStringLiteral(R"({"serverID":"%1","serverName":"Bench player","serverIP":"127.0.0.1",)"
                                          R"("serverPort":"%2"})")
                               .arg(id)
                               .arg(simPort);
    QFile store(storeDir + QStringLiteral("/store.json"));
    if (!store.open(QIODevice::WriteOnly))
        return 1;
    // Both %1 are filled by the same object: the server is the one list entry and also the
    // default.
    store.write(QStringLiteral(R"({"serverlist":{"currentServerIndex":-1,"servers":[%1]},"defaultserver":%1})")
                    .arg(server)
                    .toUtf8());
    store.close();

    // Both programs get this same environment, so platform and logging cost are alike. Without the
    // logging rule no frame marker would be printed and every run would fail.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop=true"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);

    // In the pairs, index 0 is the remote and index 1 the bare window.
    std::vector<double> frame[2], rss[2], pss[2], frameRatio, rssRatio, pssRatio;
    int connected = 0, idleFrames[2] = {0, 0}, multimedia = 0, tls = 0;
    std::vector<double> libraries[2];
    for (int r = 0; r < rounds; ++r) {
        const auto a = runOnce(remote, env, simPort, kRemoteSettleMs);
        const auto b = runOnce(bare, env, 0, kBareSettleMs);
        // One failed run ends the bench, so every median rests on the full number of rounds.
        if (!a || !b)
            return 1;
        const Sample *s[2] = {&*a, &*b};
        for (int i = 0; i < 2; ++i) {
            frame[i].push_back(s[i]->firstFrameMs);
            rss[i].push_back(s[i]->rssMiB);
            pss[i].push_back(s[i]->pssMiB);
            idleFrames[i] += s[i]->idleFrames;
            libraries[i].push_back(s[i]->libraries);
        }
        multimedia += a->multimedia;
        tls += a->tls;
        connected += a->connected;
        // Ratios are taken within a round, where both runs saw much the same machine speed. Rounds
        // of 300/200, 330/220 and 450/200 ms give 1.5, 1.5 and 2.25, so the median is 1.5, while
        // the medians of the columns (330 and 200) would give 1.65.
        frameRatio.push_back(a->firstFrameMs / b->firstFrameMs);
        rssRatio.push_back(a->rssMiB / b->rssMiB);
        pssRatio.push_back(a->pssMiB / b->pssMiB);
        std::fprintf(stderr, "round %d: remote %.0f ms %.1f MiB, bare %.0f ms %.1f MiB\n", r + 1, a->firstFrameMs,
                     a->rssMiB, b->firstFrameMs, b->rssMiB);
    }
    sim.terminate();
    sim.waitForFinished(5000);

    std::printf("start-up, %d cores, %d rounds in turn (remote connected to the simulator in %d of them)\n",
                QThread::idealThreadCount(), rounds, connected);
    std::printf("%-28s %10s %10s %8s %8s\n", "median", "remote", "bare", "ratio", "target");
    const auto row = [](const char *name, const std::vector<double> &a, const std::vector<double> &b,
                        const std::vector<double> &ratio, double target) {
        const double q = median(ratio);
        std::printf("%-28s %10.1f %10.1f %7.2fx %6.1fx %s\n", name, median(a), median(b), q, target,
                    q <= target ? "met" : "MISSED");
    };
    row("first frame (ms)", frame[0], frame[1], frameRatio, 1.5);
    row("idle RSS, connected (MiB)", rss[0], rss[1], rssRatio, 1.6);
    row("idle PSS, connected (MiB)", pss[0], pss[1], pssRatio, 2.0);
    // This row is a mean over the rounds, not a median: 3 frames in 7 rounds print as 0.4.
    std::printf("%-28s %10.1f %10.1f\n", "frames in an idle second", double(idleFrames[0]) / rounds,
                double(idleFrames[1]) / rounds);
    std::printf("%-28s %10.0f %10.0f   (multimedia loaded in %d of %d, libssl/libcrypto in %d)\n",
                "shared libraries mapped", median(libraries[0]), median(libraries[1]), multimedia, rounds, tls);
    return connected == rounds ? 0 : 3;
}
