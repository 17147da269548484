/*
 * Accepts uploads over HTTP and hands them to the user-files folder. The route is registered on
 * construction, so it is in place before listen() is called. Each request is parsed as a multipart
 * form, checked for its file part and stored, and each outcome is reported as JSON.
 */
#include "UploadServer.h"

#include "LooseReader.h"
#include "MultipartForm.h"

#include <QLoggingCategory>

namespace tuneloft::sim {

Q_LOGGING_CATEGORY(lcUpload, "tuneloft.sim.upload")

namespace {

QHttpServerResponse answer(const Json &body, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(QByteArrayLiteral("application/json"), QByteArray::fromStdString(body.dump()), status);
}

} // namespace

UploadServer::UploadServer(UserFilesFolder &files, QObject *parent)
    : QObject(parent)
    , m_files(files)
{
    m_http.route(QStringLiteral("/upload"), QHttpServerRequest::Method::Post,
                 [this](const QHttpServerRequest &request) { return upload(request); });
}

QHttpServerResponse UploadServer::upload(const QHttpServerRequest &request)
{
    using Status = QHttpServerResponse::StatusCode;
    QByteArray contentType;
    // Header names are compared without regard to case. The value is needed because it carries the
    // boundary that separates the form's parts.
    for (const auto &[name, value] : request.headers())
        if (name.compare("content-type", Qt::CaseInsensitive) == 0)
            contentType = value;
    const auto form = MultipartForm::parse(contentType, request.body());
    if (!form)
        return answer(Json{{"status", "error"}, {"message", "expected a multipart form"}}, Status::BadRequest);
    // The pointer leads to a part held by the form, so the form must stay alive until the data is
    // stored.
    const MultipartForm::Part *file = form->part(QStringLiteral("upload"));
    if (!file || !file->fileName)
        return answer(Json{{"status", "error"}, {"message", "no file part named upload"}}, Status::BadRequest);
    // The part's own file name wins; the "filename" field is the fallback.
    QString name = *file->fileName;
    // A name such as "photos/" has nothing after its last slash, so the form field is tried
    // instead.
    if (UserFilesFolder::safeName(name).isEmpty())
        if (const MultipartForm::Part *field = form->part(QStringLiteral("filename")))
            name = QString::fromUtf8(field->data);
    const auto stored = m_files.store(name, file->data);
    if (!stored)
        return answer(Json{{"status", "error"}, {"message", "file name not accepted"}}, Status::BadRequest);
    qCInfo(lcUpload) << "stored upload" << *stored << file->data.size() << "bytes";
    // The reply carries the name really used, which differs from the sent one when that was taken.
    return answer(Json{{"status", "success"}, {"filename", stored->toStdString()}}, Status::Ok);
}

} // namespace tuneloft::sim
