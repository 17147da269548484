/*
 * Builds the table of features once and lends out a view of it; the wiring walks it separately for
 * controllers, server keys, screens and session hooks.
 */
#include "app/FeatureList.h"

#include "features/admin/AdminFeature.h"
#include "features/channels/ChannelsFeature.h"
#include "features/equalizer/EqualizerFeature.h"
#include "features/files/FilesFeature.h"
#include "features/library/LibraryFeature.h"
#include "features/messages/MessagesFeature.h"
#include "features/playback/PlaybackFeature.h"
#include "features/playlist/PlaylistFeature.h"
#include "features/qr/QrFeature.h"
#include "features/remote/RemoteFeature.h"
#include "features/servers/ServersFeature.h"
#include "features/settings/SettingsFeature.h"
#include "features/videos/VideosFeature.h"

namespace tuneloft {

std::span<const Feature> featureList()
{
    // Static because the span returned owns nothing and must stay valid after the call. The
    // feature functions run at the first call, in the order written.
    static const Feature features[] = {
        remoteFeature(),   playbackFeature(), playlistFeature(), equalizerFeature(), libraryFeature(),
        messagesFeature(), filesFeature(),    channelsFeature(), videosFeature(),    qrFeature(),
        serversFeature(),  adminFeature(),    settingsFeature(),
    };
    return features;
}

} // namespace tuneloft
