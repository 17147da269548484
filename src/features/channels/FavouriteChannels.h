#pragma once

#include "core/Registry.h"
#include "models/RecordListModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class StoreService;

// The favourite TV channels kept on this device (the store's "Favchannels"), stored at once.
// An entry is stream + "%%%" + name + "%%%" + logo.
class FavouriteChannels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(FavouriteChannels)

    // One text per channel, as stored.
    Q_PROPERTY(QStringList channels READ channels NOTIFY channelsChanged)
    // The entries as channel records, in the order of adding: roles logo, name, stream and
    // entry (the stored text, which is what the heart removes).
    Q_PROPERTY(tuneloft::RecordListModel *records READ records CONSTANT)

public:
    explicit FavouriteChannels(StoreService *store, QObject *parent = nullptr);

    QStringList channels() const { return m_channels; }
    Q_INVOKABLE void setChannels(const QStringList &channels);
    RecordListModel *records() const { return m_records; }

    static QString entryText(const QString &logo, const QString &name, const QString &stream);
    // [logo, name, stream, entry]; invalid for an entry of fewer than three parts. A name that
    // itself holds the separator is cut there, but the record keeps the whole entry.
    static QVariant recordOf(const QString &entry);

    // Whether the channel is a favourite; views pass the list so that their bindings follow it.
    Q_INVOKABLE bool isFavourite(const QStringList &channels, const QString &logo, const QString &name,
                                 const QString &stream) const;
    // Adds the channel at the end, or removes every copy of it.
    Q_INVOKABLE void toggle(const QString &logo, const QString &name, const QString &stream);
    Q_INVOKABLE void removeEntry(const QString &entry);
    // The heart of a favourite's card: removes the entry that row was made from.
    Q_INVOKABLE void removeRecord(int row);
    Q_INVOKABLE void clear() { setChannels({}); }

    // Takes the stored list; one that cannot be read leaves the list as it is.
    void restore();

signals:
    void channelsChanged();

private:
    void rebuildRecords();

    StoreService *m_store;
    QStringList m_channels;
    RecordListModel *m_records;
    // What the store holds; a change that could not be stored is put back to it.
    QStringList m_storedChannels;
    quint64 m_write = 0;
};

} // namespace tuneloft
