/*
 * Finds the picture for a file extension in a table built once, with a generic icon as the
 * fallback. image() gives a bare path or an empty string, and iconUrl() relies on that empty
 * string to choose the fallback.
 */
#include "features/files/FileTypeIcons.h"

#include <QStringList>

namespace tuneloft {

const QVariantMap &FileTypeIcons::extensionTable()
{
    // Built on the first call and then kept, so the returned reference stays valid between calls.
    static const QVariantMap table = [] {
        QVariantMap t;
        const QStringList extensions = {QStringLiteral("avi"),  QStringLiteral("m4v"), QStringLiteral("mkv"),
                                        QStringLiteral("mp3"),  QStringLiteral("mp4"), QStringLiteral("mpeg"),
                                        QStringLiteral("mpg"),  QStringLiteral("vob"), QStringLiteral("wav"),
                                        QStringLiteral("webm"), QStringLiteral("m4a"), QStringLiteral("flac"),
                                        QStringLiteral("3gp"),  QStringLiteral("ogg"), QStringLiteral("dat"),
                                        QStringLiteral("wmv"),  QStringLiteral("divx")};
        // The extension is also the picture's file name, so adding "aac" would need
        // assets/images/aac.png.
        for (const QString &e : extensions)
            t.insert(e, QStringLiteral("assets/images/") + e + QStringLiteral(".png"));
        return t;
    }();
    return table;
}

QString FileTypeIcons::image(const QString &extension)
{
    // A missing key gives an invalid QVariant, whose string is empty; "MP3" misses too, as the
    // keys are lower case.
    return extensionTable().value(extension).toString();
}

QString FileTypeIcons::iconUrl(const QString &extension)
{
    const QString path = image(extension);
    return path.isEmpty() ? fileIcon() : QStringLiteral("qrc:/") + path;
}

QString FileTypeIcons::fileIcon()
{
    return QStringLiteral("qrc:/assets/images/file.png");
}

} // namespace tuneloft

#include "moc_FileTypeIcons.cpp"
