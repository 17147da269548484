#pragma once

#include "DemoData.h"
#include "SimOptions.h"
#include "UserFilesFolder.h"

#include <QHttpServer>
#include <QObject>

namespace tuneloft::sim {

// The HTTP side on the TV Mode port: the stream lookup, the TV Mode page and
// the media, thumbnails and channel logos the demo data points at.
class TvModeServer : public QObject
{
    Q_OBJECT

public:
    TvModeServer(const SimOptions &options, QObject *parent = nullptr);

    // Routes need the data, which needs the port: listen first, then attach.
    quint16 listen(quint16 port);
    void attach(DemoData *data, const UserFilesFolder *files);
    QString base() const;

private:
    QHttpServerResponse playVideo(const QHttpServerRequest &request) const;
    QHttpServerResponse videoPage(const QHttpServerRequest &request) const;
    std::optional<std::string> mediaFor(const std::string &filePath) const;
    static QHttpServerResponse json(const Json &body,
                                    QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok);

    const SimOptions &m_options;
    QHttpServer m_http;
    quint16 m_port = 0;
    DemoData *m_data = nullptr;
    const UserFilesFolder *m_files = nullptr;
};

} // namespace tuneloft::sim
