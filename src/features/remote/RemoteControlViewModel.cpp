/*
 * Derives the texts, ring fills and flags of the remote control from the player state, and signals
 * a value only when it differs from the one last announced. watch ties state signals to the values
 * they can affect. notifyNow compares and emits at once, while notifyNextFrame collects position
 * and volume changes until the timer runs flushFrame, which ends in notifyNow. The getters compute
 * from the state on each call; m_shown serves only the comparison. Without a state object they
 * return fixed defaults.
 */
#include "features/remote/RemoteControlViewModel.h"

#include "core/Registry.h"
#include "features/remote/PlayerStateController.h"
#include "shell/ShellController.h"
#include "ui/Converters.h"
#include "ui/Responsive.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tuneloft {

RemoteControlViewModel::RemoteControlViewModel(PlayerStateController *data, ShellController *nav, QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_nav(nav)
{
    // Seeds the comparison with the starting values, so the first state signal announces only real
    // differences. The loop relies on the values being numbered from 0 up to ValueCount.
    for (int v = 0; v < ValueCount; ++v)
        m_shown[v] = current(Value(v));
    // One shot per batch: the timer runs only after something was marked, so an idle player causes
    // no wake-ups.
    m_frame.setSingleShot(true);
    m_frame.setTimerType(Qt::PreciseTimer);
    m_frame.setInterval(kFrameIntervalMs);
    connect(&m_frame, &QTimer::timeout, this, &RemoteControlViewModel::flushFrame);
    watch();
}

void RemoteControlViewModel::watch()
{
    if (!m_data)
        return;
    using S = PlayerStateController;
    // Wraps a reaction so that changed() follows it on each incoming state signal, even if no
    // shown value differs, and for gathered values before the frame is flushed.
    const auto on = [this](void (S::*signal)(), auto react) {
        connect(m_data, signal, this, [this, react] {
            react();
            emit changed();
        });
    };
    // A position or volume stream is gathered per frame; everything else shows at once.
    for (auto signal : {&S::positionChanged, &S::percentChanged, &S::durationChanged})
        on(signal, [this] { notifyNextFrame({PositionText, PositionFill, PercentFill}); });
    // One state signal covers both the fraction and the percent, so both values are checked.
    on(&S::volumeChanged, [this] { notifyNextFrame({VolumeFill, VolumeText}); });
    on(&S::playStateChanged, [this] { notifyNow({ShowsPlayIcon}); });
    on(&S::mutedChanged, [this] { notifyNow({Muted}); });
    on(&S::repeatModeChanged, [this] { notifyNow({RepeatLine}); });
    on(&S::originalRatioChanged, [this] { notifyNow({RatioLine, RatioTarget}); });
    for (auto signal : {&S::audioChannelChanged, &S::currentAudioTrackChanged})
        on(signal, [this] { notifyNow({AudioLine}); });
    on(&S::audioTrackCountChanged, [this] { notifyNow({AudioTrackCount}); });
    on(&S::featureMapChanged, [this] { notifyNow({SingShown, TvModeShown}); });
}

void RemoteControlViewModel::notifyNow(Values values)
{
    for (Value v : values) {
        QVariant now = current(v);
        if (now == m_shown[v])
            continue;
        // Stored before emitting, so a slot that leads back here compares against the new value
        // and does not repeat the signal.
        m_shown[v] = std::move(now);
        emitChanged(v);
    }
}

void RemoteControlViewModel::notifyNextFrame(Values values)
{
    // One bit per value, so many updates within a frame collapse into one comparison; a 32-bit
    // mask leaves room for at most 32 values.
    for (Value v : values)
        m_pending |= 1u << v;
    // A running timer is not restarted, or a steady stream of updates would keep pushing the flush
    // back.
    if (!m_frame.isActive())
        m_frame.start();
}

void RemoteControlViewModel::flushFrame()
{
    // Emptied before anything is emitted: a value marked by a slot during the flush keeps its bit
    // and waits for the next frame.
    const quint32 pending = std::exchange(m_pending, 0);
    for (int v = 0; v < ValueCount; ++v) {
        if (pending & (1u << v))
            notifyNow({Value(v)});
    }
}

// A value needs a case here and in emitChanged. Without one here it would read as an empty
// QVariant, never differ from m_shown and so never be announced.
QVariant RemoteControlViewModel::current(Value v) const
{
    switch (v) {
    case PositionText:
        return positionText();
    case PositionFill:
        return positionFill();
    case PercentFill:
        return percentFill();
    case ShowsPlayIcon:
        return showsPlayIcon();
    case VolumeFill:
        return volumeFill();
    case VolumeText:
        return volumeText();
    case Muted:
        return muted();
    case RepeatLine:
        return repeatLine();
    case RatioLine:
        return ratioLine();
    case AudioLine:
        return audioLine();
    case RatioTarget:
        return ratioTarget();
    case AudioTrackCount:
        return audioTrackCount();
    case SingShown:
        return singShown();
    case TvModeShown:
        return tvModeShown();
    case ValueCount:
        break;
    }
    return {};
}

void RemoteControlViewModel::emitChanged(Value v)
{
    switch (v) {
    case PositionText:
        emit positionTextChanged();
        break;
    case PositionFill:
        emit positionFillChanged();
        break;
    case PercentFill:
        emit percentFillChanged();
        break;
    case ShowsPlayIcon:
        emit showsPlayIconChanged();
        break;
    case VolumeFill:
        emit volumeFillChanged();
        break;
    case VolumeText:
        emit volumeTextChanged();
        break;
    case Muted:
        emit mutedChanged();
        break;
    case RepeatLine:
        emit repeatLineChanged();
        break;
    case RatioLine:
        emit ratioLineChanged();
        break;
    case AudioLine:
        emit audioLineChanged();
        break;
    case RatioTarget:
        emit ratioTargetChanged();
        break;
    case AudioTrackCount:
        emit audioTrackCountChanged();
        break;
    case SingShown:
        emit singShownChanged();
        break;
    case TvModeShown:
        emit tvModeShownChanged();
        break;
    case ValueCount:
        break;
    }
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
    const double p = m_data->position();
    const double d = m_data->duration();
    // A position that is not below the length (a length of 0 included) shows an empty ring.
    if (!(p < d) || !(p >= 0))
        return 0;
    // Here p is at least 0 and below d, so no clamp is needed: 30 of 120 seconds gives 0.25.
    return p / d;
}

// Differs from positionFill at the end of a title: when the position reaches a known length, the
// state's percent is 1 and this ring is full, while positionFill drops to 0.
double RemoteControlViewModel::percentFill() const
{
    const double v = m_data ? m_data->percent() : 0;
    // The finite test comes first because std::clamp would let a NaN through.
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0;
}

bool RemoteControlViewModel::showsPlayIcon() const
{
    if (!m_data)
        return true;
    const QString s = m_data->playState();
    // Any other state text, unknown ones included, counts as playing.
    return s == QLatin1String("pause") || s == QLatin1String("stop");
}

double RemoteControlViewModel::volumeFill() const
{
    // A player may report more than 100 %: the ring shows it full rather than wrapping.
    const double v = m_data ? m_data->volumeFraction() : 1;
    // A reported 130 % arrives as 1.3 and is drawn as 1; volumeText does not limit the number.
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
    return tr("Repeat: %1").arg(m_data ? m_data->repeatMode() : QStringLiteral("None"));
}

QString RemoteControlViewModel::ratioLine() const
{
    return m_data && m_data->originalRatio() ? tr("Video Ratio: Original") : tr("Video Ratio: 16:9");
}

QString RemoteControlViewModel::audioLine() const
{
    const int track = m_data ? m_data->currentAudioTrack() : 1;
    const QString channel = m_data ? m_data->audioChannel() : QStringLiteral("s");
    // The two-argument arg fills both places in one pass, so a "%1" or "%2" inside the player's
    // channel text is left as it is.
    return tr("Audio: Track %1, CH: %2 ").arg(QString::number(track), channel);
}

QString RemoteControlViewModel::ratioTarget() const
{
    // The label names the ratio a tap switches to.
    return m_data && m_data->originalRatio() ? QStringLiteral("16:9") : QStringLiteral("1:1");
}

int RemoteControlViewModel::audioTrackCount() const
{
    // Bounds a count that comes from the player: a negative one becomes 0, a large one
    // kMaxAudioTracks.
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
    // The lookup can yield null, in which case the picture stays hidden.
    const ScreenRow *row = m_nav->screens()->row(ScreenTable::WebView);
    return row && row->gate.open(m_data->featureMap(), false, false);
}

void RemoteControlViewModel::togglePlaylist(double width)
{
    if (!m_nav)
        return;
    // At mobile width the playlist is a screen of its own; wider layouts open or close it at the
    // side.
    if (Responsive::mobile(width)) {
        m_nav->show(ScreenTable::Playlist);
        return;
    }
    m_nav->toggleSidePlaylist();
}

bool RemoteControlViewModel::showsPositionRing(double width, double height) const
{
    return Responsive::mobile(width) || height > 300;
}

double RemoteControlViewModel::positionRingRadius(double width, double height) const
{
    // The shorter side decides, less a fixed allowance: 800 by 600 gives (600 - 200) / 4 = 100,
    // and 400 by 800 gives (400 - 100) / 4 = 75. At 300 by 150 the result is -12.5, which the next
    // line raises to 0.
    const double r = width >= height ? (height - 200) / 4 : (width - 100) / 4;
    return std::max(r, 0.0);
}

} // namespace tuneloft

#include "moc_RemoteControlViewModel.cpp"
