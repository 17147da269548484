/*
 * Turns raw player state into the texts, ring fills and visibility flags of the remote control.
 * Values are computed at each read and nothing is cached; a change in the store is passed on as
 * one signal that makes bindings read again. Both controllers may be absent, so the getters fall
 * back to fixed defaults. The button and layout rules depend on the window size passed in by the
 * view.
 */
#include "controllers/RemoteControlViewModel.h"

#include "controllers/ServerDataController.h"
#include "controllers/TabletMainController.h"
#include "core/Registry.h"
#include "helper/Converters.h"
#include "helper/Responsive.h"

#include <algorithm>
#include <cmath>

namespace tuneloft {

RemoteControlViewModel::RemoteControlViewModel(QObject *parent)
    : RemoteControlViewModel(Registry::instance().find<ServerDataController>(),
                             Registry::instance().find<TabletMainController>(), parent)
{
}

// The pointers are guarded and turn null when a controller is destroyed, so each use tests them
// again.
RemoteControlViewModel::RemoteControlViewModel(ServerDataController *data, TabletMainController *nav, QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_nav(nav)
{
    watch();
}

void RemoteControlViewModel::watch()
{
    if (!m_data)
        return;
    using S = ServerDataController;
    // Each store signal is connected straight to changed(). The list compiles only while all its
    // signals have the same signature. A getter that reads a further store value needs that
    // value's signal added here, or its binding goes stale.
    for (auto signal :
         {&S::playStateChanged, &S::positionChanged, &S::percentChanged, &S::durationChanged,
          &S::audioTrackCountChanged, &S::audioChannelChanged, &S::currentAudioTrackChanged, &S::volumeChanged,
          &S::mutedChanged, &S::repeatModeChanged, &S::originalRatioChanged, &S::featureMapChanged})
        connect(m_data, signal, this, &RemoteControlViewModel::changed);
}

QString RemoteControlViewModel::positionText() const
{
    if (!m_data)
        return printDuration(0) + QLatin1Char('/') + printDuration(0);
    return printDuration(m_data->position()) + QLatin1Char('/') + printDuration(m_data->duration());
}

double RemoteControlViewModel::positionFill() const
{
    if (!m_data)
        return 0;
    // Position 30 of 120 fills 0.25 of the ring. The tests below are written as negations so that
    // NaN, which fails every comparison, also gives 0.
    const double p = m_data->position();
    const double d = m_data->duration();
    // A position that is not below the length (a length of 0 included) shows an empty ring.
    if (!(p < d) || !(p >= 0))
        return 0;
    return p / d;
}

double RemoteControlViewModel::percentFill() const
{
    const double v = m_data ? m_data->percent() : 0;
    // clamp() would let NaN through, so non-finite values are turned into 0 first.
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0;
}

bool RemoteControlViewModel::showsPlayIcon() const
{
    if (!m_data)
        return true;
    const QString s = m_data->playState();
    // Any other state, an unknown one included, counts as playing and hides the play icon.
    return s == QLatin1String("pause") || s == QLatin1String("stop");
}

double RemoteControlViewModel::volumeFill() const
{
    // A player may report more than 100 %: the ring shows it full rather than wrapping.
    const double v = m_data ? m_data->volumeFraction() : 1;
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0;
}

QString RemoteControlViewModel::volumeText() const
{
    return QString::number(m_data ? m_data->volumePercent() : 0) + QLatin1Char('%');
}

bool RemoteControlViewModel::muted() const
{
    return m_data && m_data->muted();
}

QString RemoteControlViewModel::repeatLine() const
{
    return QStringLiteral("Repeat: ") + (m_data ? m_data->repeatMode() : QStringLiteral("None"));
}

QString RemoteControlViewModel::ratioLine() const
{
    return m_data && m_data->originalRatio() ? QStringLiteral("Video Ratio: Original")
                                             : QStringLiteral("Video Ratio: 16:9");
}

QString RemoteControlViewModel::audioLine() const
{
    const int track = m_data ? m_data->currentAudioTrack() : 1;
    const QString channel = m_data ? m_data->audioChannel() : QStringLiteral("s");
    return QStringLiteral("Audio: Track ") + QString::number(track) + QStringLiteral(", CH: ") + channel
           + QLatin1Char(' ');
}

QString RemoteControlViewModel::ratioTarget() const
{
    // The label names the ratio a tap switches to.
    return m_data && m_data->originalRatio() ? QStringLiteral("16:9") : QStringLiteral("1:1");
}

int RemoteControlViewModel::audioTrackCount() const
{
    // Bounds the number of buttons at both ends: 100 reported tracks give 64, and a negative count
    // gives 0.
    return std::clamp(m_data ? m_data->audioTrackCount() : 0, 0, kMaxAudioTracks);
}

bool RemoteControlViewModel::singShown() const
{
    // Presence alone counts here, whatever the value.
    return m_data && m_data->featureMap().contains(QStringLiteral("ar"));
}

bool RemoteControlViewModel::tvModeShown() const
{
    // The picture leads to the TV Mode screen and shows when that screen's gate is open.
    if (!m_data || !m_nav)
        return false;
    // The rule comes from the screen table, so the picture and the screen follow the same gate. A
    // missing row hides the picture.
    const ScreenRow *row = m_nav->screens()->row(ScreenTable::WebView);
    return row && row->gate.open(m_data->featureMap(), false, false);
}

void RemoteControlViewModel::togglePlaylist(double width)
{
    if (!m_nav)
        return;
    // A phone layout moves to the playlist screen, and the return keeps the side panel from being
    // toggled as well.
    if (Responsive::mobile(width)) {
        m_nav->setSelectedMenuIndex(ScreenTable::Playlist);
        return;
    }
    m_nav->toggleSidePlaylist();
}

bool RemoteControlViewModel::showsPositionRing(double width, double height) const
{
    // Exactly 300 high is still too small on a wider layout.
    return Responsive::mobile(width) || height > 300;
}

double RemoteControlViewModel::positionRingRadius(double width, double height) const
{
    // The shorter side sets the size: 1000 by 600 gives (600 - 200) / 4 = 100, and 400 by 800
    // gives (400 - 100) / 4 = 75.
    const double r = width >= height ? (height - 200) / 4 : (width - 100) / 4;
    // Small windows would give a negative radius: 600 by 150 yields -12.5, which becomes 0.
    return std::max(r, 0.0);
}

} // namespace tuneloft
