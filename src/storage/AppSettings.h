#pragma once

#include "core/Registry.h"
#include "storage/CredentialStore.h"
#include "storage/Settings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tuneloft {

class StoreService;

// The settings in use: read from the store at start, written back only when asked.
class AppSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(AppSettings)

    Q_PROPERTY(tuneloft::Settings settings READ settings WRITE setSettings NOTIFY settingsChanged)
    // Follows the sorting setting: "DESC" for "ZA", else "ASC".
    Q_PROPERTY(QString sortDirection READ sortDirection NOTIFY settingsChanged)
    // On a desktop: a minimised window keeps the link, so the media controls go on working.
    // Stored in the settings record and saved with it.
    Q_PROPERTY(bool stayConnectedMinimised READ stayConnectedMinimised WRITE setStayConnectedMinimised NOTIFY
                   stayConnectedMinimisedChanged)

public:
    explicit AppSettings(StoreService *store, QObject *parent = nullptr);

    Settings settings() const { return m_settings; }
    void setSettings(const Settings &settings);
    QString sortDirection() const;
    bool stayConnectedMinimised() const { return m_stayConnectedMinimised; }
    void setStayConnectedMinimised(bool stay);

    // Takes the stored settings, with whichever secrets are known; the defaults when none are
    // stored. A stored value of the wrong type takes its default and is reported (the file keeps
    // it until the next save); a record that is no record at all leaves the settings as they are.
    void restore(const Secrets &secrets);
    // Writes the secrets, then the plain part with the same generation; done says whether both
    // landed. A save cut short anywhere reads back as the settings before it (see restore).
    void save(std::function<void(const SaveResult &)> done);

    // The secrets' names to read at start, the generation's included.
    static QStringList storedSecretKeys();

    // Start-up marks the secrets pending while it reads them, so that nothing sends a key
    // before it is known; false by default.
    bool secretsPending() const { return m_secretsPending; }
    void setSecretsPending(bool pending);

signals:
    void settingsChanged();
    void stayConnectedMinimisedChanged();
    // The settings were read from the store (again: once more when the secrets arrive).
    void restored();
    void secretsArrived();

private:
    // The secrets to use with a plain store of `generation`.
    static Secrets matching(const Secrets &secrets, qint64 generation);
    // A stored record with some values of the wrong type: those take their defaults.
    static Settings usable(const Json &map);

    StoreService *m_store;
    Settings m_settings;
    // The generation of the stored settings and the secrets saved with them.
    qint64 m_generation = 0;
    Secrets m_savedSecrets;
    bool m_secretsPending = false;
    bool m_stayConnectedMinimised = false;
};

} // namespace tuneloft
