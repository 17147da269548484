#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// File extension (lower case, no dot) -> picture of that file type.
class FileTypeIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap table READ table CONSTANT)
    Q_PROPERTY(QString fileIcon READ fileIcon CONSTANT)
public:
    using QObject::QObject;

    static const QVariantMap &extensionTable();
    QVariantMap table() const { return extensionTable(); }

    // The table's picture for an extension, exact match only; "" when it has none.
    Q_INVOKABLE static QString image(const QString &extension);
    // The same as a resource URL, or the generic file icon.
    Q_INVOKABLE static QString iconUrl(const QString &extension);
    static QString fileIcon();
};

} // namespace tuneloft
