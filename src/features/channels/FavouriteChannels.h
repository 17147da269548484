#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class StoreService;

// The favourite TV channels kept on this device (the store's "Favchannels"), stored at once.
class FavouriteChannels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(FavouriteChannels)

    // One text per channel, as stored.
    Q_PROPERTY(QStringList channels READ channels NOTIFY channelsChanged)

public:
    explicit FavouriteChannels(StoreService *store, QObject *parent = nullptr);

    QStringList channels() const { return m_channels; }
    Q_INVOKABLE void setChannels(const QStringList &channels);

    // Takes the stored list; one that cannot be read leaves the list as it is.
    void restore();

signals:
    void channelsChanged();

private:
    StoreService *m_store;
    QStringList m_channels;
    // What the store holds; a change that could not be stored is put back to it.
    QStringList m_storedChannels;
    quint64 m_write = 0;
};

} // namespace tuneloft
