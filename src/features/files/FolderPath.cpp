/*
 * Works out the folder above a listed one by text alone, without asking any file system. Roots
 * that start with a drive letter are cut here, with either slash; others go to parentFolder.
 */
#include "features/files/FolderPath.h"

#include "ui/Converters.h"

#include <QRegularExpression>

namespace tuneloft::FolderPath {

namespace {

// The slash after the colon is required, so "C:" alone does not count as a drive.
bool onDrive(const QString &root)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return drive.match(root).hasMatch();
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

QString parent(const QString &root)
{
    if (!onDrive(root))
        return parentFolder(root);
    constexpr qsizetype kDriveRootLength = 3; // "C:\"
    QString path = root;
    // Trailing separators go first, or "C:\Films\" would yield "C:\Films" as its own parent.
    while (path.size() > kDriveRootLength && isSeparator(path.back()))
        path.chop(1);
    qsizetype cut = path.size() - 1;
    while (cut >= kDriveRootLength && !isSeparator(path.at(cut)))
        --cut;
    // "C:\Films\New" is cut at index 8, giving "C:\Films"; for "C:\Films" the search runs down to
    // 2, so the three characters "C:\" are kept.
    return cut < kDriveRootLength ? path.left(kDriveRootLength) : path.left(cut);
}

bool hasParent(const QString &root)
{
    if (root.isEmpty() || root == QLatin1String(".") || root == QLatin1String("./"))
        return false;
    return parent(root) != root;
}

} // namespace tuneloft::FolderPath
