#pragma once

#include <QString>

namespace tuneloft {

// Seconds as "MM:SS", or "HH:MM:SS" from one hour on; fractions are cut, and
// the hour field grows past two digits (125 hours read "125:00:00").
QString printDuration(double seconds);

// The path itself when fullPath is set, else the part after its last
// backslash and, of that, after its last "/".
QString getFileName(bool fullPath, const QString &path);

// The folder a file-list "up" row asks for: everything before the last "/"
// (one trailing "/" ignored), "/" for an entry directly under "/", "." when
// there is no "/" at all.
QString parentFolder(const QString &root);

} // namespace tuneloft
