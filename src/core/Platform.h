#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tuneloft {

// Native pieces the host hands to the library: it registers them before start-up.
struct PlatformServices
{
    std::function<void(bool keepAwake)> setWakeLock;
};

void setPlatformServices(PlatformServices services);

// What screens reach of the platform: package information, directories, URL opening, wake lock.
class Platform : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString documentsDir READ documentsDir CONSTANT)
    Q_PROPERTY(QString dataDir READ dataDir CONSTANT)
    Q_PROPERTY(bool wakeLock READ wakeLock WRITE setWakeLock NOTIFY wakeLockChanged)
public:
    using QObject::QObject;

    QString appName() const;
    QString appVersion() const;
    QString documentsDir() const;
    QString dataDir() const;
    Q_INVOKABLE bool openUrl(const QUrl &url) const;

    bool wakeLock() const { return m_wakeLock; }
    void setWakeLock(bool on);

signals:
    void wakeLockChanged();

private:
    bool m_wakeLock = false;
};

} // namespace tuneloft
