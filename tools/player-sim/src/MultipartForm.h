#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tuneloft::sim {

// A multipart/form-data body taken apart: fields and file parts.
class MultipartForm
{
public:
    struct Part
    {
        QString name;
        std::optional<QString> fileName;
        QByteArray contentType;
        QByteArray data;
    };

    // Nothing when the content type has no boundary or the body does not follow it.
    static std::optional<MultipartForm> parse(const QByteArray &contentType, const QByteArray &body);

    const std::vector<Part> &parts() const { return m_parts; }
    const Part *part(const QString &name) const;

private:
    static std::optional<QByteArray> boundaryOf(const QByteArray &contentType);
    static QString parameter(const QByteArray &disposition, const QByteArray &name);

    std::vector<Part> m_parts;
};

} // namespace tuneloft::sim
