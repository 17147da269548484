/*
 * Loads the remote's remembered values into memory, changes them on request and writes them back,
 * signalling the interface along the way. Ordinary values go to a key-value store and three
 * secrets to a credential store, both built on one directory; loading overlays the secrets on the
 * settings record and saving splits them off again. initStorage has to run first, because it opens
 * the store that the loaders read. Settings edits change only the record in memory and raise a
 * flag until saveSettings succeeds, whereas server, watched and favourite edits made through the
 * add, update, delete, toggle and save methods are written at once.
 */
#include "storage/MyStorageController.h"

#include "shell/ShellController.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

Q_LOGGING_CATEGORY(lcStorage, "tuneloft.storage")

namespace tuneloft {

namespace {

// These names serve both as credential keys and as fields of the settings map. saveSettings spells
// them out again, so a new secret has to be added in both places, or it is stripped from the plain
// file without being stored elsewhere.
const QStringList kSecretKeys = {QStringLiteral("adminkey"), QStringLiteral("userkey"),
                                 QStringLiteral("tvmodepassword")};

// Gives one spelling per path, so that "films\a.mkv" and "films/a.mkv" count as the same item. The
// parameter is taken by value because replace works in place.
QString normalisedPath(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Builds a separate list, so if an element makes a helper throw, the caller's member has not been
// touched yet.
QStringList textList(const Json &v, const char *key)
{
    QStringList out;
    for (const auto &e : json::list(v, key))
        out.append(json::text(e, key));
    return out;
}

// Keeps one malformed stored value from stopping the loaders after it. Only TypeError is caught,
// and what f did before throwing stays done, which is why the loaders convert first and assign
// afterwards.
template <class F>
void runLoader(const char *name, F &&f)
{
    try {
        f();
    } catch (const TypeError &e) {
        qCWarning(lcStorage) << "stored" << name << "ignored:" << e.what();
    }
}

} // namespace

MyStorageController::MyStorageController(QObject *parent)
    : MyStorageController(QString(), CredentialStore::Backend::Automatic, parent)
{
}

MyStorageController::MyStorageController(const QString &directory, CredentialStore::Backend backend, QObject *parent)
    : QObject(parent)
{
    // The file fallback of the credential store lands in the same folder as the key-value store.
    const QString dir = directory.isEmpty() ? defaultDirectory() : directory;
    m_store = std::make_unique<KeyValueStore>(dir);
    m_credentials = CredentialStore::make(backend, dir);
}

MyStorageController::~MyStorageController()
{
    // Runs before the members are destroyed, so writes still under way can finish while the store
    // exists.
    m_store->waitForWrites();
}

QString MyStorageController::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The loaders wait for the secrets because getAllSettings needs them to build the record. Since
// the answer may arrive after this call has returned, code that depends on loaded values belongs
// in ready.
void MyStorageController::initStorage(std::function<void()> ready)
{
    m_store->open();
    m_credentials->readAll(kSecretKeys, [this, ready](const Secrets &secrets) {
        getAllSettings(secrets);
        restoreServerList();
        getDefaultServer();
        getWatchedList();
        getWatchedString();
        getFavChList();
        if (ready)
            ready();
    });
}

void MyStorageController::getAllSettings(const Secrets &secrets)
{
    runLoader("settings", [&] {
        const Json *stored = m_store->value("appsettings");
        // On a first run the defaults are turned into a map, so the secrets can be overlaid in the
        // same way as on stored settings.
        Json map = stored ? *stored : Settings().toMap();
        if (!map.is_object())
            json::fail("appsettings", "an object", map);
        // Only secrets that were found replace a value; for a missing one the map keeps what it
        // already had.
        for (const QString &k : kSecretKeys) {
            if (secrets.contains(k))
                map[utf8(k)] = utf8(secrets.value(k));
        }
        m_settings = Settings::fromMap(map);
        emit settingsChanged();
        // The form texts can differ from the record after a refused edit, so loading brings them
        // back in line and clears the old problems.
        m_userKeyField = m_settings.userkey;
        m_adminKeyField = m_settings.adminkey;
        m_tvModePasswordField = m_settings.tvmodepassword;
        m_tvModePortField = m_settings.tvmodeport;
        m_sessionMessageField = m_settings.sessionmsg;
        m_userKeyProblem.clear();
        m_adminKeyProblem.clear();
        m_tvModePortProblem.clear();
        emit fieldsChanged();
    });
}

// No stored list leads to the logout screen, if a ShellController is registered; a stored but
// empty list does not take that path.
void MyStorageController::restoreServerList()
{
    runLoader("server list", [&] {
        const Json *stored = m_store->value("serverlist");
        if (!stored) {
            if (auto *nav = Registry::instance().find<ShellController>())
                nav->show(ScreenTable::Logout);
            return;
        }
        const ServerList list = ServerList::fromMap(*stored);
        m_serverList.servers = list.servers;
        // The stored index is not taken over: each load starts again from -1.
        m_serverList.currentServerIndex = -1;
        emit serverListChanged();
    });
}

void MyStorageController::getDefaultServer()
{
    // Set before the loader, so a missing or malformed entry leaves the placeholder. The signal
    // sits outside the loader and fires in each of these cases.
    m_defaultServer = ServerItem::placeholder();
    runLoader("default server", [&] {
        if (const Json *stored = m_store->value("defaultserver"))
            m_defaultServer = ServerItem::fromMap(*stored);
    });
    emit defaultServerChanged();
}

// Without a stored entry the list stays as it is and no signal is sent.
void MyStorageController::getWatchedList()
{
    runLoader("watched list", [&] {
        if (const Json *stored = m_store->value("watchedlist")) {
            m_watchedList = textList(*stored, "watchedlist");
            emit watchedListChanged();
        }
    });
}

void MyStorageController::getWatchedString()
{
    runLoader("watched marker", [&] {
        const Json *stored = m_store->value("watchedstring");
        m_watchedString = stored ? json::text(*stored, "watchedstring") : QStringLiteral("Watched");
        emit watchedStringChanged();
    });
}

void MyStorageController::getFavChList()
{
    runLoader("favourite channels", [&] {
        // The capital F is part of the key and has to match the one in saveFavChList, or saved
        // favourites would not be found.
        if (const Json *stored = m_store->value("Favchannels")) {
            m_favChannels = textList(*stored, "Favchannels");
            emit favChannelsChanged();
        }
    });
}

// Splits the record between the two stores and reports once through settingsSaved. If either write
// fails, the changed flag stays raised.
void MyStorageController::saveSettings()
{
    Secrets secrets;
    secrets.insert(QStringLiteral("adminkey"), m_settings.adminkey);
    secrets.insert(QStringLiteral("userkey"), m_settings.userkey);
    secrets.insert(QStringLiteral("tvmodepassword"), m_settings.tvmodepassword);
    // Both writes must land before the screen is told there is nothing left to save.
    auto pending = std::make_shared<int>(2);
    auto allOk = std::make_shared<bool>(true);
    // Called once by each store, in either order: pending goes from 2 to 1 and returns, then to 0
    // and reports. The credential store's SaveResult converts to the bool taken here.
    auto finish = [this, pending, allOk](bool ok) {
        *allOk = *allOk && ok;
        if (--*pending > 0)
            return;
        if (*allOk)
            setIsSettingsChanged(false);
        emit settingsSaved(*allOk);
    };
    saveAllSettings(m_settings.toPlainMap(), finish);
    m_credentials->writeAll(secrets, finish);
}

// Erases the secret fields from a copy whatever the caller passed, so they do not reach the
// ordinary settings entry.
void MyStorageController::saveAllSettings(const Json &map, std::function<void(bool)> done)
{
    Json plain = map;
    for (const QString &k : kSecretKeys)
        plain.erase(utf8(k));
    m_store->write("appsettings", std::move(plain), std::move(done));
}

void MyStorageController::storeServerList()
{
    m_store->write("serverlist", m_serverList.toMap());
}

void MyStorageController::saveDefaultServer(const ServerItem &server)
{
    m_defaultServer = server;
    emit defaultServerChanged();
    m_store->write("defaultserver", server.toMap());
}

// Writes the list it is given but leaves m_watchedList and its signal to the caller, unlike
// saveFavChList, which updates both.
void MyStorageController::saveWatchedList(const QStringList &list)
{
    Json j = Json::array();
    for (const QString &s : list)
        j.push_back(utf8(s));
    m_store->write("watchedlist", std::move(j));
}

// The setter stays quiet when the text is unchanged, but the write happens regardless.
void MyStorageController::saveWatchedString(const QString &text)
{
    setWatchedString(text);
    m_store->write("watchedstring", utf8(text));
}

void MyStorageController::saveFavChList(const QStringList &list)
{
    setFavChannels(list);
    Json j = Json::array();
    for (const QString &s : list)
        j.push_back(utf8(s));
    m_store->write("Favchannels", std::move(j));
}

// Compares in the forward-slash form that toggleWatchedList appends.
bool MyStorageController::checkWatchedItem(const QString &path) const
{
    return m_watchedList.contains(normalisedPath(path));
}

// Adds a path that is absent and removes one that is present, then stores the whole list. Toggling
// twice restores the same set, though the item moves to the end.
void MyStorageController::toggleWatchedList(const QString &path)
{
    const QString p = normalisedPath(path);
    const qsizetype at = m_watchedList.indexOf(p);
    if (at >= 0)
        m_watchedList.removeAt(at);
    else
        m_watchedList.append(p);
    saveWatchedList(m_watchedList);
    emit watchedListChanged();
}

// The new random id is returned because the caller needs it to update or delete this entry later.
QString MyStorageController::addServer(const QString &name, const QString &ip, const QString &port)
{
    ServerItem s;
    s.serverID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.serverName = name;
    s.serverIP = ip;
    s.serverPort = port;
    m_serverList.servers.append(s);
    emit serverListChanged();
    storeServerList();
    return s.serverID;
}

// Builds a fresh item from the four values, so its other fields hold their defaults. The list is
// signalled and stored whether or not the id matched an entry.
void MyStorageController::updateServer(const QString &id, const QString &name, const QString &ip, const QString &port)
{
    ServerItem s;
    s.serverID = id;
    s.serverName = name;
    s.serverIP = ip;
    s.serverPort = port;
    m_serverList.updateServer(s);
    emit serverListChanged();
    storeServerList();
}

void MyStorageController::deleteServer(const QString &id)
{
    m_serverList.deleteServer(id);
    emit serverListChanged();
    storeServerList();
}

ServerItem MyStorageController::serverAt(int index) const
{
    // Makes an out-of-range index harmless to callers: with two servers, -1 and 2 both give the
    // placeholder.
    if (index < 0 || index >= m_serverList.servers.size())
        return ServerItem::placeholder();
    return m_serverList.servers.at(index);
}

// Replaces the whole record without raising the changed flag or touching the form texts; edits
// that should count as unsaved go through editSettings.
void MyStorageController::setSettings(const Settings &s)
{
    if (s == m_settings)
        return;
    m_settings = s;
    emit settingsChanged();
}

// Bypasses editSettings so that the answer to the key check does not show up as an unsaved change.
void MyStorageController::setChkAdmin(bool admin)
{
    if (admin == m_settings.chkadmin)
        return;
    m_settings.chkadmin = admin;
    emit settingsChanged();
}

// False means that nothing changed, not that the value was refused, so setters that validate
// return their own result. The record is replaced before the signals go out, and listeners
// therefore read the new values.
template <class Edit>
bool MyStorageController::editSettings(Edit &&edit)
{
    Settings s = m_settings;
    edit(s);
    if (s == m_settings)
        return false;
    m_settings = s;
    emit settingsChanged();
    setIsSettingsChanged(true);
    return true;
}

bool MyStorageController::setThemeColor(const QColor &colour)
{
    if (!colour.isValid())
        return false;
    return editSettings([&](Settings &s) { s.primarythemecolor = colour.rgba(); });
}

void MyStorageController::setTabletCtrlBarGlow(bool glow)
{
    editSettings([&](Settings &s) { s.tabletctrlbarglow = glow; });
}

// The match is exact and case-sensitive. Choosing the method already in use still returns true.
bool MyStorageController::setSearchMethod(const QString &method)
{
    static const QStringList methods = {QStringLiteral("start"), QStringLiteral("contain"), QStringLiteral("end")};
    if (!methods.contains(method))
        return false;
    editSettings([&](Settings &s) { s.searchmethod = method; });
    return true;
}

bool MyStorageController::setPageSize(const QString &size)
{
    bool ok = false;
    // "020" is stored as "20", while "0", "-5" and "ten" are refused.
    const int n = size.toInt(&ok);
    if (!ok || n < 1)
        return false;
    // The text goes bare into library queries: keep it canonical.
    editSettings([&](Settings &s) { s.pagesize = QString::number(n); });
    return true;
}

bool MyStorageController::setSorting(const QString &sorting)
{
    if (sorting != QLatin1String("AZ") && sorting != QLatin1String("ZA"))
        return false;
    editSettings([&](Settings &s) { s.sorting = sorting; });
    return true;
}

// Shared by both key editors; member selects which settings field receives the text. For "ab'c"
// the field shows "ab'c" with a problem text and the record keeps its old key, while an empty text
// is accepted and clears the key.
bool MyStorageController::editKey(QString &field, QString &problem, QString Settings::*member, const QString &text)
{
    field = text;
    const bool carried = !text.contains(QLatin1Char('\''));
    problem = carried ? QString() : tr("A key cannot contain the ' character");
    emit fieldsChanged();
    if (carried)
        editSettings([&](Settings &s) { s.*member = text; });
    return carried;
}

bool MyStorageController::editUserKey(const QString &text)
{
    return editKey(m_userKeyField, m_userKeyProblem, &Settings::userkey, text);
}

bool MyStorageController::editAdminKey(const QString &text)
{
    return editKey(m_adminKeyField, m_adminKeyProblem, &Settings::adminkey, text);
}

bool MyStorageController::editTvModePassword(const QString &text)
{
    m_tvModePasswordField = text;
    emit fieldsChanged();
    editSettings([&](Settings &s) { s.tvmodepassword = text; });
    return true;
}

bool MyStorageController::editTvModePort(const QString &text)
{
    m_tvModePortField = text;
    // Five digits at most keep toInt from overflowing, and the pattern also refuses signs and
    // inner spaces. "70000" passes here but fails the range check below, and "123456" becomes 0
    // and fails too.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    const int port = digits.match(text).hasMatch() ? text.toInt() : 0;
    // An empty or out-of-range port would break every address built from it.
    const bool ok = port >= 1 && port <= 65535;
    m_tvModePortProblem = ok ? QString() : tr("Enter a port from 1 to 65535");
    emit fieldsChanged();
    if (ok)
        editSettings([&](Settings &s) { s.tvmodeport = QString::number(port); });
    return ok;
}

void MyStorageController::editSessionMessage(const QString &text)
{
    m_sessionMessageField = text;
    emit fieldsChanged();
    // Raising the flag lets the settings screen store the message with the next save.
    editSettings([&](Settings &s) { s.sessionmsg = text; });
}

// Built anew on each read, so QML holds a snapshot and reads again after serverListChanged.
QVariantList MyStorageController::servers() const
{
    QVariantList out;
    out.reserve(m_serverList.servers.size());
    for (const auto &s : m_serverList.servers)
        out.append(s.toVariantMap());
    return out;
}

// Changes memory only; saveWatchedString is the call that also stores the text.
void MyStorageController::setWatchedString(const QString &s)
{
    if (s == m_watchedString)
        return;
    m_watchedString = s;
    emit watchedStringChanged();
}

void MyStorageController::setFavChannels(const QStringList &l)
{
    if (l == m_favChannels)
        return;
    m_favChannels = l;
    emit favChannelsChanged();
}

// Raised by editSettings and lowered by saveSettings once both writes have succeeded. The early
// return keeps repeated edits from signalling again.
void MyStorageController::setIsSettingsChanged(bool v)
{
    if (v == m_isSettingsChanged)
        return;
    m_isSettingsChanged = v;
    emit isSettingsChangedChanged();
}

QString MyStorageController::sortDirection() const
{
    return m_settings.sorting == QLatin1String("ZA") ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

} // namespace tuneloft
