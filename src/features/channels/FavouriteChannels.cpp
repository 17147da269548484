/*
 * Keeps the favourite channels as a list of texts, with a record model rebuilt from it for the
 * views. Edits end in setChannels, which shows the new list at once and then writes it; the
 * callback either notes the list as stored or, when the newest write failed, can put the last
 * stored one back. restore fills both lists from the store and writes nothing.
 */
#include "features/channels/FavouriteChannels.h"

#include "storage/StoreService.h"

#include <QPointer>

namespace tuneloft {

namespace {

const QString kSeparator = QStringLiteral("%%%");

RecordSchema favouriteSchema()
{
    return {{{"logo", 0}, {"name", 1}, {"stream", 2}, {"entry", 3}}, {3}};
}

} // namespace

FavouriteChannels::FavouriteChannels(StoreService *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_records(new RecordListModel(favouriteSchema(), this))
{
}

void FavouriteChannels::setChannels(const QStringList &channels)
{
    if (channels != m_channels) {
        m_channels = channels;
        rebuildRecords();
        emit channelsChanged();
    }
    if (!m_store)
        return;
    // Numbers the writes so that only the newest one may undo the list. With [A] stored, and [A,B]
    // then [A,B,C] written, a failure of the first changes nothing, since 1 is not 2; if the
    // second fails too, the list goes back to [A].
    const quint64 n = ++m_write;
    m_store->writeTexts("Favchannels", channels, [self = QPointer(this), n, channels](const SaveResult &r) {
        if (!self)
            return;
        if (r.ok) {
            self->m_storedChannels = channels;
        } else if (n == self->m_write && !r.readOnly && self->m_channels != self->m_storedChannels) {
            self->m_channels = self->m_storedChannels;
            self->rebuildRecords();
            emit self->channelsChanged();
        }
    });
}

QString FavouriteChannels::entryText(const QString &logo, const QString &name, const QString &stream)
{
    return stream + kSeparator + name + kSeparator + logo;
}

QVariant FavouriteChannels::recordOf(const QString &entry)
{
    const QStringList parts = entry.split(kSeparator);
    if (parts.size() < 3)
        return {};
    // The text s%%%n%%%l becomes [l, n, s, s%%%n%%%l], the order favouriteSchema gives its roles.
    return QVariantList{parts[2], parts[1], parts[0], entry};
}

bool FavouriteChannels::isFavourite(const QStringList &channels, const QString &logo, const QString &name,
                                    const QString &stream) const
{
    return channels.contains(entryText(logo, name, stream));
}

void FavouriteChannels::toggle(const QString &logo, const QString &name, const QString &stream)
{
    const QString entry = entryText(logo, name, stream);
    QStringList next = m_channels;
    // removeAll returns how many copies it took out; zero means the channel was not a favourite
    // yet.
    if (next.removeAll(entry) == 0)
        next.append(entry);
    setChannels(next);
}

void FavouriteChannels::removeEntry(const QString &entry)
{
    QStringList next = m_channels;
    if (next.removeAll(entry) > 0)
        setChannels(next);
}

void FavouriteChannels::removeRecord(int row)
{
    // Goes through the entry text, not the row number, because entries that give no record make
    // rows and list positions differ.
    const QVariant entry = m_records->field(row, "entry");
    if (entry.isValid())
        removeEntry(entry.toString());
}

void FavouriteChannels::restore()
{
    if (!m_store)
        return;
    m_store->read("Favchannels", [this](const Json *stored) {
        if (!stored)
            return;
        m_channels = StoreService::texts(*stored, "Favchannels");
        rebuildRecords();
        m_storedChannels = m_channels;
        emit channelsChanged();
    });
}

void FavouriteChannels::rebuildRecords()
{
    QVariantList records;
    records.reserve(m_channels.size());
    for (const QString &entry : std::as_const(m_channels)) {
        const QVariant record = recordOf(entry);
        if (record.isValid())
            records.append(record);
    }
    m_records->setRecords(records);
}

} // namespace tuneloft

#include "moc_FavouriteChannels.cpp"
