#pragma once

#include <QString>
#include <QUrl>

namespace tuneloft {

// Where the player server's TV Mode port is: the current server's address and the settings'
// port and password.
struct TvModeEndpoint
{
    QString host;
    QString port;
    QString password;
};

namespace tvmode {

// "http://host:port"
QString baseUrl(const TvModeEndpoint &e);
// The TV Mode page, with the password percent-encoded as a query value.
QUrl pageUrl(const TvModeEndpoint &e);
// Whether the page's view may go to `target`: only to the page's own scheme, host and port.
bool staysOnPageHost(const QUrl &page, const QUrl &target);
// Whether the page may load `target` (a picture, a script, a fetch, a socket...): only from its
// own scheme, host and port, a socket to them, and what the page made itself (data:, its own
// blob:), which no request carries off the view.
bool pageMayLoad(const QUrl &page, const QUrl &target);

} // namespace tvmode
} // namespace tuneloft
