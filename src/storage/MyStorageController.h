#pragma once

#include "core/Registry.h"
#include "features/servers/ServerList.h"
#include "storage/CredentialStore.h"
#include "storage/KeyValueStore.h"
#include "storage/Settings.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tuneloft {

// Everything the remote remembers between runs, and the settings screen's text fields.
class MyStorageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(MyStorageController)

    Q_PROPERTY(tuneloft::Settings settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList servers READ servers NOTIFY serverListChanged)
    Q_PROPERTY(tuneloft::ServerItem defaultServer READ defaultServer NOTIFY defaultServerChanged)
    Q_PROPERTY(QStringList watchedList READ watchedList NOTIFY watchedListChanged)
    Q_PROPERTY(QString watchedString READ watchedString WRITE setWatchedString NOTIFY watchedStringChanged)
    Q_PROPERTY(QStringList favChannels READ favChannels WRITE setFavChannels NOTIFY favChannelsChanged)
    Q_PROPERTY(bool isSettingsChanged READ isSettingsChanged WRITE setIsSettingsChanged NOTIFY isSettingsChangedChanged)
    // Follows the sorting setting: "DESC" for "ZA", else "ASC".
    Q_PROPERTY(QString sortDirection READ sortDirection NOTIFY settingsChanged)
    // The settings form's texts; the edit intents below change them.
    Q_PROPERTY(QString adminKeyField READ adminKeyField NOTIFY fieldsChanged)
    Q_PROPERTY(QString userKeyField READ userKeyField NOTIFY fieldsChanged)
    Q_PROPERTY(QString tvModePasswordField READ tvModePasswordField NOTIFY fieldsChanged)
    Q_PROPERTY(QString tvModePortField READ tvModePortField NOTIFY fieldsChanged)
    Q_PROPERTY(QString sessionMessageField READ sessionMessageField NOTIFY fieldsChanged)
    // Why a field's text was not taken into the settings; empty while it was.
    Q_PROPERTY(QString adminKeyProblem READ adminKeyProblem NOTIFY fieldsChanged)
    Q_PROPERTY(QString userKeyProblem READ userKeyProblem NOTIFY fieldsChanged)
    Q_PROPERTY(QString tvModePortProblem READ tvModePortProblem NOTIFY fieldsChanged)
    Q_PROPERTY(bool hideUserKey MEMBER m_hideUserKey NOTIFY hideFlagsChanged)
    Q_PROPERTY(bool hideAdminKey MEMBER m_hideAdminKey NOTIFY hideFlagsChanged)
    Q_PROPERTY(bool hideTvPassword MEMBER m_hideTvPassword NOTIFY hideFlagsChanged)

public:
    // The platform's application data location and keychain.
    explicit MyStorageController(QObject *parent);
    // Empty directory: the platform's application data location.
    MyStorageController(const QString &directory, CredentialStore::Backend backend, QObject *parent = nullptr);
    ~MyStorageController() override;

    static QString defaultDirectory();

    // Opens the store and runs the six loaders in order; ready runs once all values are in memory.
    void initStorage(std::function<void()> ready);

    // The loaders, in the order initStorage runs them.
    void getAllSettings(const Secrets &secrets);
    void restoreServerList();
    void getDefaultServer();
    void getWatchedList();
    void getWatchedString();
    void getFavChList();

    // Writers.
    Q_INVOKABLE void saveSettings();
    void saveAllSettings(const Json &map, std::function<void(bool ok)> done = {});
    Q_INVOKABLE void storeServerList();
    void saveDefaultServer(const ServerItem &server);
    void saveWatchedList(const QStringList &list);
    Q_INVOKABLE void saveWatchedString(const QString &text);
    Q_INVOKABLE void saveFavChList(const QStringList &list);

    Q_INVOKABLE bool checkWatchedItem(const QString &path) const;
    Q_INVOKABLE void toggleWatchedList(const QString &path);

    // Server list edits made by the server screens; each one is stored.
    Q_INVOKABLE QString addServer(const QString &name, const QString &ip, const QString &port);
    Q_INVOKABLE void updateServer(const QString &id, const QString &name, const QString &ip, const QString &port);
    Q_INVOKABLE void deleteServer(const QString &id);
    Q_INVOKABLE tuneloft::ServerItem serverAt(int index) const;

    Settings settings() const { return m_settings; }
    void setSettings(const Settings &s);
    // The player's answer to the admin key check; runtime only, never stored.
    void setChkAdmin(bool admin);
    Q_INVOKABLE void notifySettings() { emit settingsChanged(); }

    // Edits of the settings form. Each one that changes the record raises the settings-changed
    // flag and notifies; the record is stored only by saveSettings. They return false when the
    // value was refused (the record keeps its previous value).
    // Picking the colour already in use changes nothing.
    Q_INVOKABLE bool setThemeColor(const QColor &colour);
    Q_INVOKABLE void setTabletCtrlBarGlow(bool glow);
    // "start", "contain" or "end".
    Q_INVOKABLE bool setSearchMethod(const QString &method);
    // A whole number of items, at least 1.
    Q_INVOKABLE bool setPageSize(const QString &size);
    // "AZ" or "ZA"; the sort direction follows.
    Q_INVOKABLE bool setSorting(const QString &sorting);
    // The field takes the text whatever it is; a key holding ' would make every command that
    // carries it unsendable, so it is refused and the field says why.
    Q_INVOKABLE bool editUserKey(const QString &text);
    Q_INVOKABLE bool editAdminKey(const QString &text);
    Q_INVOKABLE bool editTvModePassword(const QString &text);
    // Digits naming a port from 1 to 65535; anything else leaves the previous port.
    Q_INVOKABLE bool editTvModePort(const QString &text);
    // What the session-end screen shows.
    Q_INVOKABLE void editSessionMessage(const QString &text);

    const ServerList &serverList() const { return m_serverList; }
    QVariantList servers() const;
    ServerItem defaultServer() const { return m_defaultServer; }
    QStringList watchedList() const { return m_watchedList; }
    QString watchedString() const { return m_watchedString; }
    void setWatchedString(const QString &s);
    QStringList favChannels() const { return m_favChannels; }
    void setFavChannels(const QStringList &l);
    bool isSettingsChanged() const { return m_isSettingsChanged; }
    void setIsSettingsChanged(bool v);
    QString sortDirection() const;
    QString adminKeyField() const { return m_adminKeyField; }
    QString userKeyField() const { return m_userKeyField; }
    QString tvModePasswordField() const { return m_tvModePasswordField; }
    QString tvModePortField() const { return m_tvModePortField; }
    QString sessionMessageField() const { return m_sessionMessageField; }
    QString adminKeyProblem() const { return m_adminKeyProblem; }
    QString userKeyProblem() const { return m_userKeyProblem; }
    QString tvModePortProblem() const { return m_tvModePortProblem; }

    KeyValueStore &store() { return *m_store; }
    CredentialStore &credentials() { return *m_credentials; }

signals:
    void settingsChanged();
    void serverListChanged();
    void defaultServerChanged();
    void watchedListChanged();
    void watchedStringChanged();
    void favChannelsChanged();
    void isSettingsChangedChanged();
    void fieldsChanged();
    void hideFlagsChanged();
    void settingsSaved(bool ok);

private:
    // Applies an edit to a copy of the record; a real change replaces it and raises the flag.
    template <class Edit>
    bool editSettings(Edit &&edit);
    bool editKey(QString &field, QString &problem, QString Settings::*member, const QString &text);

    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<CredentialStore> m_credentials;

    ServerItem m_defaultServer;
    ServerList m_serverList;
    Settings m_settings;
    QStringList m_watchedList;
    QString m_watchedString = QStringLiteral("Watched");
    QStringList m_favChannels;
    bool m_isSettingsChanged = false;
    // Placeholders until the stored values are loaded.
    QString m_adminKeyField = QStringLiteral("730462");
    QString m_userKeyField = QStringLiteral("358190");
    QString m_tvModePasswordField = QStringLiteral("927514");
    QString m_tvModePortField = QStringLiteral("5000");
    QString m_sessionMessageField = QStringLiteral("Session End: \nThank You.");
    QString m_adminKeyProblem;
    QString m_userKeyProblem;
    QString m_tvModePortProblem;
    bool m_hideUserKey = true;
    bool m_hideAdminKey = true;
    bool m_hideTvPassword = true;
};

} // namespace tuneloft
