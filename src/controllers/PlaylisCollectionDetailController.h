/*
 * Declares the holder of the opened collection's name, which QML can read, write and watch. A view
 * that binds to the name follows each change through its signal.
 */
#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Which saved playlist collection the user opened; kept while the screens come and go.
class PlaylisCollectionDetailController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(PlaylisCollectionDetailController)

    Q_PROPERTY(QString selectedCollectionName READ selectedCollectionName WRITE setSelectedCollectionName NOTIFY
                   selectedCollectionNameChanged)

public:
    // Starts with an empty name by way of the other constructor.
    explicit PlaylisCollectionDetailController(QObject *parent);
    // Lets the holder start with a known name, without a change signal.
    explicit PlaylisCollectionDetailController(const QString &initialName, QObject *parent = nullptr);

    QString selectedCollectionName() const { return m_selectedCollectionName; }
    void setSelectedCollectionName(const QString &name);

signals:
    void selectedCollectionNameChanged();

private:
    QString m_selectedCollectionName;
};

} // namespace tuneloft
