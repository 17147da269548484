#pragma once

#include <QUrl>

class QObject;

namespace tuneloft::tvmode {

// Lets the web profile of the TV Mode view load only what pageMayLoad allows for `page`. The
// filter is a helper library beside the application's, loaded on the first call: the web
// engine's libraries come with the view, never at start. Without it the view keeps its
// navigation guard alone and the log says so once. Whether the filter is in place.
bool confineProfile(QObject *profile, const QUrl &page);

} // namespace tuneloft::tvmode
