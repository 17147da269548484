#include "features/channels/FavouriteChannels.h"

#include "storage/StoreService.h"

#include <QPointer>

namespace tuneloft {

FavouriteChannels::FavouriteChannels(StoreService *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

void FavouriteChannels::setChannels(const QStringList &channels)
{
    if (channels != m_channels) {
        m_channels = channels;
        emit channelsChanged();
    }
    if (!m_store)
        return;
    const quint64 n = ++m_write;
    m_store->writeTexts("Favchannels", channels, [self = QPointer(this), n, channels](const SaveResult &r) {
        if (!self)
            return;
        if (r.ok) {
            self->m_storedChannels = channels;
        } else if (n == self->m_write && !r.readOnly && self->m_channels != self->m_storedChannels) {
            self->m_channels = self->m_storedChannels;
            emit self->channelsChanged();
        }
    });
}

void FavouriteChannels::restore()
{
    if (!m_store)
        return;
    m_store->read("Favchannels", [this](const Json *stored) {
        if (!stored)
            return;
        m_channels = StoreService::texts(*stored, "Favchannels");
        m_storedChannels = m_channels;
        emit channelsChanged();
    });
}

} // namespace tuneloft
