#include "features/channels/FavouriteChannels.h"

#include "storage/StoreService.h"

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
    if (m_store)
        m_store->write("Favchannels", StoreService::textArray(channels));
}

void FavouriteChannels::restore()
{
    if (!m_store)
        return;
    m_store->read("Favchannels", [this](const Json *stored) {
        if (!stored)
            return;
        m_channels = StoreService::texts(*stored, "Favchannels");
        emit channelsChanged();
    });
}

} // namespace tuneloft
