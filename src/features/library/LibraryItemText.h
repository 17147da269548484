#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// What the rows of the library browser and of the favourites show, made from their roles.
class LibraryItemText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The whole path, or only the file name after the last backslash or "/".
    Q_INVOKABLE static QString fileName(const QString &path, bool fullPath);
    Q_INVOKABLE static QString durationText(const QVariant &seconds);
    // "  5▷  1920x1080" when the item carries its size (a videoWidth, even empty), else "  5▷ ".
    Q_INVOKABLE static QString infoText(const QVariant &info, const QVariant &videoWidth, const QVariant &videoHeight);
    // The favourites leave out the size: "  5▷" in the list, "5▷" on a card.
    Q_INVOKABLE static QString favoriteInfoText(const QVariant &info, bool grid);
    // The menu entry for the item's favourite flag; the list's carries a heart, the grid's
    // does not.
    Q_INVOKABLE static QString favoriteText(const QVariant &favorite, bool list);
    // Watched entries are kept with "/" separators; the list is passed so bindings follow it.
    Q_INVOKABLE static bool isWatched(const QStringList &watchedList, const QString &path);
};

} // namespace tuneloft
