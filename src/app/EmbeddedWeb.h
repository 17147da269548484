#pragma once

namespace tuneloft {

// What the web engine needs before the application object exists: contexts shared with the
// scene graph, and (run as root, as in containers and CI) no sandbox, which Chromium refuses to
// start under root. The engine itself is loaded only by the screens that show a web page.
void prepareEmbeddedWeb();

} // namespace tuneloft
