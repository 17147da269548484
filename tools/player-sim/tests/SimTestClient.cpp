/*
 * Records what the simulator sends and lets tests wait for it. Incoming frames are stored as raw
 * text and, when they parse, as JSON; the wait methods run the event loop until a condition holds
 * or time runs out.
 */
#include "SimTestClient.h"

#include <QTest>

bool SimTestClient::open(quint16 port, int timeoutMs)
{
    // Connected before opening, so a frame sent right after the handshake is not missed.
    connect(&m_socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        m_raw.append(text);
        try {
            m_frames.push_back(Json::parse(text.toStdString()));
        } catch (const Json::exception &) {
            // kept only raw: garbage tests look at m_raw
        }
    });
    m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, timeoutMs);
}

std::optional<Json> SimTestClient::waitFor(const std::string &key, int timeoutMs)
{
    std::optional<Json> found;
    (void)QTest::qWaitFor(
        [&] {
            // Searched afresh on each poll, since new frames may have moved the vector's storage.
            // Non-objects are skipped but stay stored.
            for (auto it = m_frames.begin(); it != m_frames.end(); ++it) {
                if (it->is_object() && it->contains(key)) {
                    found = *it;
                    m_frames.erase(it);
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool SimTestClient::silentOn(const std::string &key, int timeoutMs)
{
    // A matching frame kept from earlier also counts, and is taken out.
    return !waitFor(key, timeoutMs).has_value();
}

bool SimTestClient::waitClosed(int timeoutMs)
{
    return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
}
