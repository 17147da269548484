/*
 * Sets one application attribute and, for root, one environment variable, leaving a value already
 * set in the environment alone.
 */
#include "app/EmbeddedWeb.h"

#include <QCoreApplication>

#include <unistd.h>

namespace tuneloft {

void prepareEmbeddedWeb()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace tuneloft
