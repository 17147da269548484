#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tuneloft {

// Files only their owner may read, written so that a crash at any moment leaves either the
// old or the new content. Used for the store and the secrets file.

// `code`, when given, takes the errno of a failure.

// Creates `dir` (and missing parents) and makes `dir` itself 0700, whatever the umask.
bool makePrivateDirectory(const QString &dir, QString *error, int *code = nullptr);

// Writes `bytes` to a fresh 0600 temporary file beside `path`, flushes it to disk and renames
// it over `path`. On failure `path` is untouched and the temporary file removed.
bool writePrivateFileAtomically(const QString &path, const QByteArray &bytes, QString *error, int *code = nullptr);

// Removes the temporary files a killed writer left beside each of `fileNames` in `dir`
// (ours and those of the earlier save-file scheme); returns how many.
int removeLeftoverTemporaries(const QString &dir, const QStringList &fileNames);

} // namespace tuneloft
