#pragma once

#include <QString>

namespace tuneloft::FolderPath {

// The folder above a listed root: ui/Converters' parentFolder, with a Windows drive kept whole
// ("C:\\Films" -> "C:\\", where the plain rule would give "." for a root without "/").
QString parent(const QString &root);
// Whether the root has a folder above it: not the top ("", ".", "./") and not a file-system
// root ("/", "C:\\"), whose parent is itself.
bool hasParent(const QString &root);

} // namespace tuneloft::FolderPath
