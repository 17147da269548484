#pragma once

#include <nlohmann/json.hpp>

#include <QObject>
#include <QStringList>
#include <QWebSocket>

#include <optional>
#include <vector>

using Json = nlohmann::ordered_json;

// A real WebSocket client on loopback that keeps every frame the simulator
// sends, read strictly as JSON, so typing mistakes (30 for 30.0) show.
class SimTestClient : public QObject
{
    Q_OBJECT

public:
    bool open(quint16 port, int timeoutMs = 3000);
    void send(const QString &text) { m_socket.sendTextMessage(text); }
    // The first kept frame holding key, taken out of the kept frames; waits for it.
    std::optional<Json> waitFor(const std::string &key, int timeoutMs = 3000);
    // True when no frame holding key arrives within the time.
    bool silentOn(const std::string &key, int timeoutMs = 400);
    void drop() { m_frames.clear(); }
    bool waitClosed(int timeoutMs = 3000);
    QWebSocket &socket() { return m_socket; }
    const QStringList &rawFrames() const { return m_raw; }

private:
    QWebSocket m_socket;
    std::vector<Json> m_frames;
    QStringList m_raw;
};

// Compares two JSON values by their text, so 30 and 30.0 differ as they do on the wire.
#define QCOMPARE_JSON(actual, expected) \
    QCOMPARE(QString::fromStdString(Json(actual).dump()), QString::fromStdString(Json(expected).dump()))
