/*
 * Manages one folder on disk: it lists it, finds files in it, stores uploads and fills it with
 * samples. Relative paths for listing and lookup pass through resolve(), which returns a canonical
 * path only if it exists under the root. Uploads take another way: their name is cut to a single
 * segment and they are written directly into the top folder.
 */
#include "UserFilesFolder.h"

#include "MediaAssets.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tuneloft::sim {

namespace {

bool isTop(const std::string &folder)
{
    return folder.empty() || folder == "." || folder == "./";
}

} // namespace

// canonicalPath() gives an empty string for a missing folder, so the root must exist before this
// object is built.
UserFilesFolder::UserFilesFolder(QString root)
    : m_root(QDir(root).canonicalPath())
{
}

// "Clips" and "a.wav" give "Clips/a.wav", while "./" and "a.wav" give just "a.wav".
std::string UserFilesFolder::join(const std::string &folder, const std::string &name)
{
    if (name.empty())
        return isTop(folder) ? "./" : folder;
    return isTop(folder) ? name : folder + "/" + name;
}

std::optional<QString> UserFilesFolder::resolve(const std::string &relative) const
{
    const QString rel = QString::fromStdString(relative);
    if (rel.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(rel))
        return std::nullopt;
    // Whole segments are compared, so a name like "a..b" is still accepted.
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return std::nullopt;
    const QString path = QDir::cleanPath(m_root + QLatin1Char('/') + rel);
    // A symlink inside the folder must not lead out of it either.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The canonical path is empty when nothing exists there. The slash after the root keeps a
    // sibling folder whose name merely begins the same from matching.
    if (canonical.isEmpty() || !(canonical == m_root || canonical.startsWith(m_root + QLatin1Char('/'))))
        return std::nullopt;
    return canonical;
}

std::optional<Json> UserFilesFolder::listing(const std::string &folder) const
{
    const std::optional<QString> dir = resolve(isTop(folder) ? std::string(".") : folder);
    if (!dir || !QFileInfo(*dir).isDir())
        return std::nullopt;
    Json dirs = Json::array();
    Json files = Json::array();
    // Hidden entries are left out because QDir::Hidden is not requested.
    const QFileInfoList entries = QDir(*dir).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &e : entries) {
        if (e.isDir())
            dirs.push_back(e.fileName().toStdString());
        else
            files.push_back(Json{{"name", e.fileName().toStdString()}, {"ext", e.suffix().toStdString()}});
    }
    return Json{{"root", isTop(folder) ? std::string("./") : folder}, {"dirs", dirs}, {"files", files}};
}

std::optional<QString> UserFilesFolder::filePath(const std::string &folder, const std::string &name) const
{
    if (name.empty())
        return std::nullopt;
    const std::optional<QString> path = resolve(join(folder, name));
    if (!path || !QFileInfo(*path).isFile())
        return std::nullopt;
    return path;
}

QString UserFilesFolder::safeName(const QString &uploadedName)
{
    // Only the last segment of whatever path the client sent, in either separator style.
    QString name = uploadedName;
    // "C:\music\a.mp3" becomes "a.mp3".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).trimmed();
    name.remove(QChar(0));
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return QString();
    return name;
}

std::optional<QString> UserFilesFolder::store(const QString &fileName, const QByteArray &data)
{
    const QString name = safeName(fileName);
    if (name.isEmpty())
        return std::nullopt;
    // New names are always built from the original one: if "song.mp3" is taken, "song (1).mp3" and
    // then "song (2).mp3" are tried. Only the last suffix is split off, so "a.tar.gz" becomes
    // "a.tar (1).gz".
    const QFileInfo info(name);
    QString candidate = name;
    for (int n = 1; QFileInfo::exists(m_root + QLatin1Char('/') + candidate); ++n) {
        candidate = info.suffix().isEmpty()
                        ? QStringLiteral("%1 (%2)").arg(info.completeBaseName()).arg(n)
                        : QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix());
    }
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // partial file under the final name.
    QSaveFile file(m_root + QLatin1Char('/') + candidate);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return std::nullopt;
    return candidate;
}

void UserFilesFolder::seed()
{
    QDir dir(m_root);
    if (!dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        return;
    auto write = [&](const QString &rel, const QByteArray &bytes) {
        QSaveFile f(m_root + QLatin1Char('/') + rel);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(bytes);
            f.commit();
        }
    };
    // The folders come first because QSaveFile does not create missing parent folders.
    dir.mkpath(QStringLiteral("Clips"));
    dir.mkpath(QStringLiteral("Empty"));
    write(QStringLiteral("Welcome tone.wav"), MediaAssets::sineWav(QStringLiteral("welcome")));
    write(QStringLiteral("Clips/Short clip.wav"), MediaAssets::sineWav(QStringLiteral("clip"), 1.5));
}

} // namespace tuneloft::sim
