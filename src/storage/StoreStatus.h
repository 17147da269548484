#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class StoreService;

// What the window says about the stored data: how the store was found at start, and each save
// that failed, in a user's words. Every failed write reaches the window through here, once.
class StoreStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(StoreStatus)

    // Empty while the store was read as it is; else what happened to it and what it means.
    Q_PROPERTY(QString startNotice READ startNotice NOTIFY startNoticeChanged)
    // Nothing is saved this session.
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY startNoticeChanged)

public:
    explicit StoreStatus(StoreService *store, QObject *parent = nullptr);

    QString startNotice() const { return m_startNotice; }
    bool readOnly() const { return m_readOnly; }

    // Takes how the store was found; start-up calls it once the store is read.
    void storeOpened();
    // The user has read the start notice.
    Q_INVOKABLE void dismissStartNotice();

    // The sentence the window shows for a failed write of a store key.
    static QString failureText(const QString &key, const QString &reason);

signals:
    void startNoticeChanged();
    void saveFailed(const QString &message);

private:
    StoreService *m_store;
    QString m_startNotice;
    bool m_readOnly = false;
};

} // namespace tuneloft
