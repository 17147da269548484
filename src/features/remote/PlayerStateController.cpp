/*
 * Keeps the last known state of the player and signals changes to it. Most setters go through
 * assign, which stays silent when the value is equal. Position, duration and percent are kept
 * consistent with one another by setCurrentPosition and setDuration, whichever arrives first. The
 * feature map lives in a PlayerFeatures object, whose change signal is passed on.
 */
#include "features/remote/PlayerStateController.h"

#include "core/PlayerFeatures.h"
#include "features/remote/PlayerController.h"

#include "protocol/JsonFrame.h"
#include "ui/Converters.h"
#include "ui/DisplayText.h"

#include <algorithm>

namespace tuneloft {

namespace {

// position / duration as a progress fraction; a zero length (nothing loaded yet) reads 0,
// never the NaN of 0/0.
double progress(double position, double duration)
{
    // Written as a negation so that a NaN length also gives 0.
    if (!(duration > 0))
        return 0;
    return std::clamp(position / duration, 0.0, 1.0);
}

} // namespace

PlayerStateController::PlayerStateController(QObject *parent)
    : PlayerStateController(nullptr, parent)
{
}

PlayerStateController::PlayerStateController(PlayerFeatures *features, QObject *parent)
    : QObject(parent)
    , m_keyboardLayouts(new RecordListModel(RecordSchema::keyboardLayout(), this))
    , m_features(features ? features : new PlayerFeatures(this))
{
    connect(m_features, &PlayerFeatures::featureMapChanged, this, &PlayerStateController::featureMapChanged);
}

QVariantMap PlayerStateController::featureMap() const
{
    return m_features->featureMap();
}

bool PlayerStateController::feature(const QString &key) const
{
    return m_features->feature(key);
}

QString PlayerStateController::printDuration(double seconds) const
{
    return tuneloft::printDuration(seconds);
}

void PlayerStateController::setCurrentPosition(double p)
{
    // With a length of 100, position 120 gives percent 1 and length 120, while position 25 gives
    // 0.25. If the length is still 0, position 5 sets it to 5.
    if (p > m_duration) {
        // Ran past the known length: the length grows to the position.
        setPercent(1);
        setDurationValue(p);
    } else {
        setPercent(progress(p, m_duration));
    }
    setPosition(p);
    setPlayState(QStringLiteral("play"));
}

void PlayerStateController::setDuration(double d)
{
    // At position 50, a length of 30 is stored as 50 with percent 1; a length of 200 is stored as
    // it is with percent 0.25.
    if (d < m_position) {
        // A length shorter than the position is not believed.
        setPercent(1);
        setDurationValue(m_position);
    } else {
        // Computed from d, as m_duration still holds the old length here; a slot on percentChanged
        // that reads duration sees that old value.
        setPercent(progress(m_position, d));
        setDurationValue(d);
    }
    setPlayState(QStringLiteral("play"));
}

void PlayerStateController::resetPercent()
{
    // Uses the private setters, so the play state is left alone; setCurrentPosition and
    // setDuration would turn it to "play".
    setPercent(0);
    setPosition(0);
    setDurationValue(0);
}

void PlayerStateController::setPlayState(const QString &state)
{
    // The text is cut before it is compared, so two long texts that are equal once cut cause no
    // second signal.
    assign(m_playState, clipForDisplay(state), &PlayerStateController::playStateChanged);
}

void PlayerStateController::setCurrentIndex(int index)
{
    assign(m_currentIndex, index, &PlayerStateController::currentIndexChanged);
}

void PlayerStateController::setAudioTrackCount(int count)
{
    assign(m_audioTrackCount, count, &PlayerStateController::audioTrackCountChanged);
}

void PlayerStateController::setAudioChannel(const QString &channel)
{
    assign(m_audioChannel, clipForDisplay(channel), &PlayerStateController::audioChannelChanged);
}

void PlayerStateController::setCurrentAudioTrack(int track)
{
    assign(m_currentAudioTrack, track, &PlayerStateController::currentAudioTrackChanged);
}

void PlayerStateController::setVolume(double volume)
{
    const int percent = json::roundToInt(volume, "cuvol");
    const double fraction = volume / 100.0;
    // Both forms are compared because one signal serves both: going from 50.2 to 50.4 moves the
    // fraction from 0.502 to 0.504 even where the rounded percent stays the same.
    if (percent == m_volumePercent && fraction == m_volumeFraction)
        return;
    m_volumePercent = percent;
    m_volumeFraction = fraction;
    emit volumeChanged();
}

void PlayerStateController::setMuted(bool muted)
{
    assign(m_muted, muted, &PlayerStateController::mutedChanged);
}

void PlayerStateController::setRepeatMode(const QString &mode)
{
    assign(m_repeatMode, clipForDisplay(mode), &PlayerStateController::repeatModeChanged);
}

void PlayerStateController::setOriginalRatio(bool on)
{
    assign(m_originalRatio, on, &PlayerStateController::originalRatioChanged);
}

void PlayerStateController::setKeyboardLayouts(const QVariantList &layouts)
{
    // The model object stays the same and only its records change, which is what lets the property
    // be CONSTANT.
    m_keyboardLayouts->setRecords(layouts);
}

void PlayerStateController::setFeatureMap(const QVariantMap &features)
{
    m_features->setFeatureMap(features);
}

void PlayerStateController::resetOnLogout()
{
    // The private setters below keep this "stop"; the public position and duration setters would
    // overwrite it with "play".
    setPlayState(QStringLiteral("stop"));
    setPosition(0);
    setDurationValue(0);
    setPercent(0);
}

int PlayerStateController::currentChannelAction() const
{
    // An exact match on the player's letter; any other text, an empty one included, ends in -1.
    if (m_audioChannel == u"l")
        return PlayerController::LeftChannel;
    if (m_audioChannel == u"s")
        return PlayerController::Stereo;
    if (m_audioChannel == u"r")
        return PlayerController::RightChannel;
    return -1;
}

} // namespace tuneloft

#include "moc_PlayerStateController.cpp"
