// The TV Mode view's request filter. A library of its own, loaded when the view is made: the
// application library links no part of the web engine.
#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

using Allows = bool (*)(const QUrl &page, const QUrl &target);

// Blocks every request of the profile that `allows` refuses for the page.
class PageFilter final : public QWebEngineUrlRequestInterceptor
{
public:
    PageFilter(const QUrl &page, Allows allows, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent)
        , m_page(page)
        , m_allows(allows)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!m_allows(m_page, info.requestUrl()))
            info.block(true);
    }

private:
    const QUrl m_page;
    const Allows m_allows;
};

} // namespace

// Installs the filter on a WebEngineProfile; it lives as long as the profile. False when
// `profile` is none.
extern "C" Q_DECL_EXPORT bool tuneloftConfineWebProfile(QObject *profile, const QUrl &page, Allows allows)
{
    auto *webProfile = qobject_cast<QQuickWebEngineProfile *>(profile);
    if (!webProfile || !allows)
        return false;
    webProfile->setUrlRequestInterceptor(new PageFilter(page, allows, webProfile));
    return true;
}
