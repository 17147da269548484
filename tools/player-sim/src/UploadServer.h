#pragma once

#include "UserFilesFolder.h"

#include <QHttpServer>
#include <QObject>

namespace tuneloft::sim {

// POST /upload on the WebSocket port + 200: a multipart form whose "upload"
// part is stored in the user-files folder.
class UploadServer : public QObject
{
    Q_OBJECT

public:
    explicit UploadServer(UserFilesFolder &files, QObject *parent = nullptr);
    quint16 listen(quint16 port) { return m_http.listen(QHostAddress::LocalHost, port); }

private:
    QHttpServerResponse upload(const QHttpServerRequest &request);

    UserFilesFolder &m_files;
    QHttpServer m_http;
};

} // namespace tuneloft::sim
