#pragma once

#include "models/JsonTypes.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The user's settings. The three secrets live in the credential store, never in the plain store.
class Settings
{
    Q_GADGET
    QML_VALUE_TYPE(settings)
    Q_PROPERTY(quint32 primarythemecolor MEMBER primarythemecolor)
    Q_PROPERTY(QColor themeColor READ themeColor)
    Q_PROPERTY(QString adminkey MEMBER adminkey)
    Q_PROPERTY(QString userkey MEMBER userkey)
    Q_PROPERTY(QString tvmodepassword MEMBER tvmodepassword)
    Q_PROPERTY(QString tvmodeport MEMBER tvmodeport)
    Q_PROPERTY(bool tabletctrlbarglow MEMBER tabletctrlbarglow)
    Q_PROPERTY(QString searchmethod MEMBER searchmethod)
    Q_PROPERTY(QString pagesize MEMBER pagesize)
    Q_PROPERTY(QString sorting MEMBER sorting)
    Q_PROPERTY(QString sessionmsg MEMBER sessionmsg)
public:
    // Factory defaults of the secrets; the user changes them on the settings screen.
    static const char *const kDefaultAdminKey;
    static const char *const kDefaultUserKey;
    static const char *const kDefaultTvModePassword;

    quint32 primarythemecolor = 0xFF00BCD4;
    QString adminkey = QString::fromLatin1(kDefaultAdminKey);
    QString userkey = QString::fromLatin1(kDefaultUserKey);
    QString tvmodepassword = QString::fromLatin1(kDefaultTvModePassword);
    QString tvmodeport = QStringLiteral("5000");
    bool tabletctrlbarglow = false;
    QString searchmethod = QStringLiteral("contain");
    QString pagesize = QStringLiteral("6");
    QString sorting = QStringLiteral("AZ");
    QString sessionmsg = QStringLiteral("Session End: Thank You.");

    QColor themeColor() const { return QColor::fromRgba(primarythemecolor); }

    // Every field, secrets included, in the stored order.
    Json toMap() const;
    // What the plain store keeps: toMap without the secrets.
    Json toPlainMap() const;
    // Throws TypeError when "primarythemecolor" is missing or not an integer, or a field has the wrong type.
    static Settings fromMap(const Json &map);

    bool operator==(const Settings &o) const = default;
};

} // namespace tuneloft
