#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QString>
#include <QStringList>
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
    // The sentence the start notice says for a stored value left out as not of its type.
    static QString ignoredText(const QString &key);

signals:
    void startNoticeChanged();
    void saveFailed(const QString &message);

private:
    void valueIgnored(const QString &key);
    void showNotice();

    StoreService *m_store;
    QString m_startNotice;
    QString m_openNotice;       // how the file was found
    QStringList m_unreadNotice; // values left out, not yet read by the user
    QStringList m_told;         // every value left out this session, said once
    bool m_readOnly = false;
};

} // namespace tuneloft
