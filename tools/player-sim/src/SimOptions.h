#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tuneloft::sim {

// Everything the simulator can be told on its command line.
struct SimOptions
{
    QString host = QStringLiteral("127.0.0.1");
    quint16 wsPort = 8091;
    quint16 tvModePort = 5000;
    quint16 controlPort = 0;
    QString adminKey = QStringLiteral("482731");
    QString userKey = QStringLiteral("615824");
    QString tvModePassword = QStringLiteral("tvaccess");
    quint32 seed = 1;
    QString recordFile;
    QString filesDir; // empty: a fresh temporary folder
    int handshakeDelayMs = 0;
    bool neverHandshake = false;
    int closeAfterFrames = 0; // 0: never
    bool garbage = false;
    int floodRate = 0;
    int bigFrameMb = 0;
    bool pingFlood = false;
    bool noPong = false;
    quint16 markupPort = 0;
    int sessionStorm = 0;
    int dropEverySec = 0;         // 0: never
    int tickMs = 1000;            // the playback clock; tests shorten it
    int downloadStepPercent = 10; // progress of a download per tick

    // Parses argv-style arguments; on failure returns nothing and sets error.
    static std::optional<SimOptions> parse(const QStringList &arguments, QString *error);
};

} // namespace tuneloft::sim
