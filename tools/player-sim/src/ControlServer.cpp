/*
 * Offers four HTTP routes for tests and answers each with JSON. /push and /close act on the
 * WebSocket server, while /received and /state call the functions given to the constructor on each
 * request instead of keeping a copy.
 */
#include "ControlServer.h"

#include "WsServer.h"

namespace tuneloft::sim {

namespace {

QHttpServerResponse jsonResponse(const Json &body)
{
    // With replace, invalid UTF-8 becomes a replacement character; the default handler of dump()
    // would throw.
    return QHttpServerResponse(QByteArrayLiteral("application/json"),
                               QByteArray::fromStdString(body.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

} // namespace

ControlServer::ControlServer(WsServer &ws, std::function<Json()> received, std::function<Json()> state, QObject *parent)
    : QObject(parent)
    , m_ws(ws)
    , m_received(std::move(received))
    , m_state(std::move(state))
{
    using Method = QHttpServerRequest::Method;
    m_http.route(QStringLiteral("/push"), Method::Post, [this](const QHttpServerRequest &request) {
        return jsonResponse(Json{{"sent", m_ws.pushRaw(QString::fromUtf8(request.body()))}});
    });
    m_http.route(QStringLiteral("/received"), Method::Get, [this] { return jsonResponse(m_received()); });
    m_http.route(QStringLiteral("/state"), Method::Get, [this] { return jsonResponse(m_state()); });
    m_http.route(QStringLiteral("/close"), Method::Post, [this] {
        // Counted before closeAll(), because a later count could no longer tell how many were
        // connected.
        const int count = m_ws.clientCount();
        m_ws.closeAll();
        return jsonResponse(Json{{"closed", count}});
    });
}

} // namespace tuneloft::sim
