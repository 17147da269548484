/*
 * Resolves the request filter from a helper library at run time and hands it the view's web
 * profile, the page's origin and pageMayLoad as the rule to apply.
 */
#include "features/playback/TvModeGuard.h"

#include "core/HelperLibrary.h"
#include "features/playback/TvModeAddress.h"

#include <QLoggingCategory>

namespace tuneloft::tvmode {

Q_LOGGING_CATEGORY(lcTvModeGuard, "tuneloft.playback.tvmode")

namespace {

using Allows = bool (*)(const QUrl &page, const QUrl &target);
using Confine = bool (*)(QObject *profile, const QUrl &page, Allows allows);

Confine confiner()
{
    // A static local is initialised once, so a failed load is kept as null too: later calls
    // neither retry nor log again.
    static const Confine confine = [] {
        QString error;
        const auto fn = reinterpret_cast<Confine>(
            resolveHelperLibrary(QStringLiteral("tuneloft_webguard"), "tuneloftConfineWebProfile", &error));
        if (!fn)
            qCWarning(lcTvModeGuard) << "the TV Mode page's request filter cannot be loaded:" << error;
        return fn;
    }();
    return confine;
}

} // namespace

bool confineProfile(QObject *profile, const QUrl &page)
{
    if (!profile)
        return false;
    const Confine confine = confiner();
    // The filter keeps the origin alone: the page's address carries the password.
    const QUrl origin = page.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                      | QUrl::RemoveFragment);
    return confine && confine(profile, origin, &pageMayLoad);
}

} // namespace tuneloft::tvmode
