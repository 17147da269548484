#include "core/HelperLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace tuneloft {

QFunctionPointer resolveHelperLibrary(const QString &name, const char *symbol, QString *error)
{
    QString dir = QCoreApplication::applicationDirPath();
#ifdef Q_OS_UNIX
    // The folder of this library: the helpers are installed beside it, not beside the executable.
    static const int anchor = 0;
    Dl_info info;
    if (dladdr(&anchor, &info) && info.dli_fname)
        dir = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
    QLibrary library(dir + QLatin1Char('/') + name);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer fn = library.resolve(symbol);
    if (!fn && error)
        *error = library.errorString();
    return fn;
}

} // namespace tuneloft
