#pragma once

#include "LooseReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tuneloft::sim {

// The folder that uploads land in and that "getuserfiles" lists. Every path
// that comes from a remote is checked to stay inside it.
class UserFilesFolder
{
public:
    explicit UserFilesFolder(QString root);

    const QString &root() const { return m_root; }

    // Listing of a folder given as the remote names it ("", "." or "./" for the top).
    // Nothing for a path that leaves the folder or does not exist.
    std::optional<Json> listing(const std::string &folder) const;

    // Absolute path of a file inside the folder, or nothing.
    std::optional<QString> filePath(const std::string &folder, const std::string &name) const;

    // Stores an upload under its base name (renamed when taken); returns the name used.
    std::optional<QString> store(const QString &fileName, const QByteArray &data);

    // Fills an empty folder with a few generated files.
    void seed();

    // "" / "." / "./" are the top; folder and name are joined the remote's way.
    static std::string join(const std::string &folder, const std::string &name);
    static QString safeName(const QString &uploadedName);

private:
    std::optional<QString> resolve(const std::string &relative) const;

    QString m_root;
};

} // namespace tuneloft::sim
