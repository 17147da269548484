/*
 * Splits a form body into parts along the boundary named in the content type. parse gets the
 * boundary from boundaryOf, then walks from delimiter to delimiter, reading each part's headers
 * with the help of parameter and copying its bytes. The result is all or nothing: a body that
 * breaks off before the closing delimiter yields no form, even if earlier parts were complete.
 */
#include "MultipartForm.h"

#include <QList>

namespace tuneloft::sim {

std::optional<QByteArray> MultipartForm::boundaryOf(const QByteArray &contentType)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return std::nullopt;
    for (const QByteArray &piece : contentType.split(';')) {
        const QByteArray p = piece.trimmed();
        // Lower case serves the comparison only; the boundary itself is case-sensitive and is
        // taken from p as sent.
        if (!p.toLower().startsWith("boundary="))
            continue;
        QByteArray b = p.mid(9);
        if (b.size() >= 2 && b.startsWith('"') && b.endsWith('"'))
            b = b.mid(1, b.size() - 2);
        if (!b.isEmpty() && b.size() <= 200)
            return b;
    }
    return std::nullopt;
}

QString MultipartForm::parameter(const QByteArray &disposition, const QByteArray &name)
{
    // name="value" within a Content-Disposition line; a quoted value may hold ';'.
    const QByteArray key = name + "=";
    qsizetype at = 0;
    while ((at = disposition.indexOf(key, at)) >= 0) {
        // Looking for name= also hits the tail of filename=; the character before it, an e, shows
        // that this is no parameter of its own.
        const bool wordStart = at == 0 || disposition[at - 1] == ' ' || disposition[at - 1] == ';';
        if (!wordStart) {
            at += key.size();
            continue;
        }
        qsizetype start = at + key.size();
        if (start < disposition.size() && disposition[start] == '"') {
            const qsizetype end = disposition.indexOf('"', start + 1);
            if (end < 0)
                return QString();
            return QString::fromUtf8(disposition.mid(start + 1, end - start - 1));
        }
        qsizetype end = disposition.indexOf(';', start);
        return QString::fromUtf8(disposition.mid(start, end < 0 ? -1 : end - start)).trimmed();
    }
    return QString();
}

std::optional<MultipartForm> MultipartForm::parse(const QByteArray &contentType, const QByteArray &body)
{
    const auto boundary = boundaryOf(contentType);
    if (!boundary)
        return std::nullopt;
    const QByteArray delimiter = "--" + *boundary;
    // Anything before the first delimiter is skipped.
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return std::nullopt;
    MultipartForm form;
    while (true) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return form; // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return std::nullopt;
        pos += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        if (headersEnd < 0)
            return std::nullopt;
        // The line break before a delimiter belongs to the delimiter, so it is kept out of the
        // part's data.
        const qsizetype next = body.indexOf("\r\n" + delimiter, headersEnd + 4);
        if (next < 0)
            return std::nullopt;
        Part part;
        bool hasFileName = false;
        for (const QByteArray &line : body.mid(pos, headersEnd - pos).split('\n')) {
            const QByteArray l = line.trimmed();
            const qsizetype colon = l.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray header = l.left(colon).trimmed().toLower();
            const QByteArray value = l.mid(colon + 1).trimmed();
            if (header == "content-disposition") {
                part.name = parameter(value, "name");
                hasFileName = value.contains("filename=");
                // Set even when the file name is empty, so fileName tells file parts from plain
                // fields.
                if (hasFileName)
                    part.fileName = parameter(value, "filename");
            } else if (header == "content-type") {
                part.contentType = value;
            }
        }
        part.data = body.mid(headersEnd + 4, next - headersEnd - 4);
        form.m_parts.push_back(std::move(part));
        // Steps over the line break so that pos is on the dashes again, as the top of the loop
        // expects.
        pos = next + 2;
    }
}

// The first part wins if a name repeats. The pointer refers into m_parts and lasts no longer than
// the form.
const MultipartForm::Part *MultipartForm::part(const QString &name) const
{
    for (const Part &p : m_parts)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace tuneloft::sim
