#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tuneloft::video {

// The online video service's addresses. Anything that names one of these is played in its
// embedded player instead of the media player; the misspelt forms are typing slips in channel
// lists that must not be mistaken for the service.
inline constexpr char kMainDomain[] = "youtube.com";
inline constexpr char kShortDomain[] = "youtu.be";
inline constexpr char kMobileMainDomain[] = "m.youtube.com";
inline constexpr char kMobileShortDomain[] = "m.youtu.be";
inline constexpr char kWwwMainDomain[] = "www.youtube.com";
inline constexpr char kEmbedPrefix[] = "https://www.youtube.com/embed/";
inline constexpr char kEmbedOptions[] = "?autoplay=1&rel=0&modestbranding=1&playsinline=1&controls=1&fs=0&disablekb=1";
QStringList misspeltDomains();

// Without backslashes and double quotes, trimmed; an empty text stays as it is.
QString cleanUrl(const QString &text);
// Cleaned, and the first mobile form of a domain replaced by the plain one.
QString normalizeYouTubeUrl(const QString &url);
// Names the service's main or short-link domain (misspelt forms count here).
bool isYouTubeUrl(const QString &url);
// Names the service and none of its misspelt forms.
bool isValidYouTubeUrl(const QString &url);
// The video id after the last marker (short link, v/, /u/x/, embed/, watch?); the empty text
// when the marker is followed by nothing, nullopt when there is no marker.
std::optional<QString> extractYouTubeVideoId(const QString &url);
// The embedded player's address for a non-empty id.
QString embedUrl(const QString &videoId);
// The embedded player's address for the video an address names; empty when it names none.
QUrl embeddedPlayerUrl(const QString &url);

} // namespace tuneloft::video
