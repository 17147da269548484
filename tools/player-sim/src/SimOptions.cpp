/*
 * Turns the command line into a SimOptions: declare the options, parse, check the address, convert
 * the numbers, copy the rest. An option left out goes through the same conversion, because its
 * default is given as text. A failure at any step sets error and returns nothing, so the caller
 * never gets a half-filled result. A request for help leaves the same way, with the help text in
 * error.
 */
#include "SimOptions.h"

#include <QCommandLineParser>
#include <QHostAddress>

namespace tuneloft::sim {

namespace {

// Leaves out untouched when it returns false. Port 0 is accepted, since several options use it to
// ask for any free port.
bool readPort(const QString &text, quint16 *out)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // toUInt already fails on negative text, so only the upper bound is left to check. 70000
    // parses but is refused here; the cast would turn it into 4464.
    if (!ok || value > 65535)
        return false;
    *out = static_cast<quint16>(value);
    return true;
}

// Accepts 0 up to the largest int and leaves out untouched on failure. Zero has to pass because
// options such as close-after and drop-every use it for never.
bool readCount(const QString &text, int *out)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        return false;
    *out = value;
    return true;
}

} // namespace

std::optional<SimOptions> SimOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Player server simulator for tuneloft remote (loopback only)"));
    parser.addHelpOption();
    const QCommandLineOption host(QStringLiteral("host"),
                                  QStringLiteral("Address to bind; only 127.0.0.1 is accepted."),
                                  QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    // The default text decides the value when the option is absent: parse overwrites the member
    // default in SimOptions with it. The two have to be changed together, or a SimOptions built
    // directly would differ from a parsed one.
    const QCommandLineOption wsPort(QStringLiteral("ws-port"),
                                    QStringLiteral("WebSocket port (0: any free port); uploads use this port + 200."),
                                    QStringLiteral("port"), QStringLiteral("8091"));
    const QCommandLineOption tvPort(
        QStringLiteral("tvmode-port"),
        QStringLiteral("HTTP port of the TV Mode page, stream lookup and media (0: any free port)."),
        QStringLiteral("port"), QStringLiteral("5000"));
    // With the default of 0 the port is known only once the server listens; Simulator::readyLine
    // then shows it.
    const QCommandLineOption controlPort(QStringLiteral("control-port"),
                                         QStringLiteral("HTTP port of the test control endpoint (0: any free port)."),
                                         QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption adminKey(QStringLiteral("admin-key"), QStringLiteral("Admin key that is accepted."),
                                      QStringLiteral("key"), QStringLiteral("482731"));
    const QCommandLineOption userKey(QStringLiteral("user-key"),
                                     QStringLiteral("User key that is accepted for downloads."), QStringLiteral("key"),
                                     QStringLiteral("615824"));
    const QCommandLineOption tvPassword(QStringLiteral("tvmode-password"), QStringLiteral("TV Mode password."),
                                        QStringLiteral("password"), QStringLiteral("tvaccess"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the generated demo data."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    // No default is given, so leaving it out yields an empty string, which Simulator::start takes
    // as no recording.
    const QCommandLineOption record(QStringLiteral("record"),
                                    QStringLiteral("Append every received frame to this file, one per line."),
                                    QStringLiteral("file"));
    const QCommandLineOption filesDir(QStringLiteral("files-dir"),
                                      QStringLiteral("Folder of the user files (default: a fresh temporary folder)."),
                                      QStringLiteral("dir"));
    const QCommandLineOption delay(QStringLiteral("handshake-delay"),
                                   QStringLiteral("Hold every WebSocket handshake this long."), QStringLiteral("ms"),
                                   QStringLiteral("0"));
    // Has no value name, which makes it a plain switch: it is read with isSet, and its presence
    // alone turns it on. The same goes for garbage, ping-flood and no-pong.
    const QCommandLineOption never(
        QStringLiteral("never-handshake"),
        QStringLiteral("Accept TCP connections but never complete the WebSocket handshake."));
    const QCommandLineOption closeAfter(QStringLiteral("close-after"),
                                        QStringLiteral("Close a connection after it sent this many frames."),
                                        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
                                     QStringLiteral("Follow every frame sent with a junk frame."));
    const QCommandLineOption flood(QStringLiteral("flood-rate"),
                                   QStringLiteral("Push this many small position/volume frames per second."),
                                   QStringLiteral("n"), QStringLiteral("0"));
    // Counted in units of 1024 * 1024 bytes when Simulator::start converts it, so 2 announces a
    // frame of 2097152 bytes.
    const QCommandLineOption bigFrame(
        QStringLiteral("big-frame"), QStringLiteral("Answer the handshake by hand and send one frame of this many MB."),
        QStringLiteral("mb"), QStringLiteral("0"));
    const QCommandLineOption pingFlood(QStringLiteral("ping-flood"),
                                       QStringLiteral("Send pings as fast as possible and never read."));
    const QCommandLineOption noPong(QStringLiteral("no-pong"),
                                    QStringLiteral("Complete the handshake, then answer nothing, pings included."));
    const QCommandLineOption markup(QStringLiteral("markup"),
                                    QStringLiteral("Put markup that loads from 127.0.0.1:PORT into displayed strings."),
                                    QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption storm(QStringLiteral("session-storm"),
                                   QStringLiteral("Push this many session end/resume pairs at connect."),
                                   QStringLiteral("n"), QStringLiteral("0"));
    // Given in seconds, unlike handshake-delay and tick-ms, which are in milliseconds.
    const QCommandLineOption dropEvery(QStringLiteral("drop-every"),
                                       QStringLiteral("Cut every connection (no close frame) every N seconds."),
                                       QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption tick(QStringLiteral("tick-ms"), QStringLiteral("Period of the playback clock."),
                                  QStringLiteral("ms"), QStringLiteral("1000"));
    // A new option has to be added here as well, otherwise the parser rejects it as unknown.
    parser.addOptions({host,     wsPort,    tvPort, controlPort, adminKey,   userKey,  tvPassword, seed,
                       record,   filesDir,  delay,  never,       closeAfter, garbage,  tick,       flood,
                       bigFrame, pingFlood, noPong, markup,      storm,      dropEvery});

    // parse only reports a problem. QCommandLineParser::process would print the message and end
    // the program itself, and the caller would never see error.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // parse does not act on the help option by itself, so it has to be asked for here, before any
    // value is checked.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return std::nullopt;
    }

    SimOptions o;
    o.host = parser.value(host);
    // Compared as addresses rather than text. A host name such as localhost is not resolved and is
    // therefore refused, and so is the IPv6 loopback address.
    if (QHostAddress(o.host) != QHostAddress(QHostAddress::LocalHost)) {
        *error = QStringLiteral("refusing to bind %1: only 127.0.0.1 is allowed").arg(o.host);
        return std::nullopt;
    }
    // Another spelling of the same address is replaced by the usual one, so later users see a
    // single form.
    o.host = QStringLiteral("127.0.0.1");
    int seedValue = 0;
    // The chain stops at the first bad value, so the message cannot tell which option it was. The
    // zero test on tickMs has to follow its readCount, which stores the value being tested.
    if (!readPort(parser.value(wsPort), &o.wsPort) || !readPort(parser.value(tvPort), &o.tvModePort)
        || !readPort(parser.value(controlPort), &o.controlPort) || !readCount(parser.value(seed), &seedValue)
        || !readCount(parser.value(delay), &o.handshakeDelayMs)
        || !readCount(parser.value(closeAfter), &o.closeAfterFrames) || !readCount(parser.value(tick), &o.tickMs)
        || o.tickMs == 0 || !readCount(parser.value(flood), &o.floodRate)
        || !readCount(parser.value(bigFrame), &o.bigFrameMb) || !readPort(parser.value(markup), &o.markupPort)
        || !readCount(parser.value(storm), &o.sessionStorm) || !readCount(parser.value(dropEvery), &o.dropEverySec)) {
        *error = QStringLiteral("invalid numeric option");
        return std::nullopt;
    }
    // The highest port that passes is 65335, whose upload port is 65535. Port 0 passes too; the
    // port really bound is checked in Simulator::listenWebSocketAndUpload.
    if (o.wsPort > 65535 - 200) {
        *error = QStringLiteral("--ws-port leaves no room for the upload port (+200)");
        return std::nullopt;
    }
    // The cast keeps the value, since readCount has refused negative numbers.
    o.seed = static_cast<quint32>(seedValue);
    o.adminKey = parser.value(adminKey);
    o.userKey = parser.value(userKey);
    o.tvModePassword = parser.value(tvPassword);
    o.recordFile = parser.value(record);
    o.filesDir = parser.value(filesDir);
    o.neverHandshake = parser.isSet(never);
    o.garbage = parser.isSet(garbage);
    o.pingFlood = parser.isSet(pingFlood);
    o.noPong = parser.isSet(noPong);
    // downloadStepPercent has no option and keeps its default of 10.
    return o;
}

} // namespace tuneloft::sim
