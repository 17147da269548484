/*
 * Turns what happens to the stored data into sentences for the window. Two sources feed the start
 * notice: storeOpened sets the part on how the file was found, and the valueIgnored signal adds a
 * line on a value left out. showNotice joins both parts and emits only on a change, so they may
 * arrive in either order. Failed saves take a separate path, straight from the plain store's
 * saveFailed signal through failureText to the signal of the same name here. Both paths look up
 * their wording by key in one table.
 */
#include "storage/StoreStatus.h"

#include "storage/StoreService.h"

#include <QFileInfo>

namespace tuneloft {

StoreStatus::StoreStatus(StoreService *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    if (!m_store)
        return;
    connect(&m_store->store(), &KeyValueStore::saveFailed, this, [this](const QString &key, const QString &reason) {
        // The settings screen says it beside its own Save.
        if (key != QLatin1String("appsettings") && key != QLatin1String("settingsgeneration"))
            emit saveFailed(failureText(key, reason));
    });
    connect(m_store, &StoreService::valueIgnored, this, &StoreStatus::valueIgnored);
}

namespace {

// What each stored key is called in a notice: when it could not be read, and when it could not
// be saved. Whole sentences, so that a translation can put each its own way.
struct KeyTexts
{
    const char *key;
    const char *unread;
    const char *unsaved;
};

// QT_TRANSLATE_NOOP only marks the texts for translation under the StoreStatus context; tr() looks
// them up when a notice is made, so a context that differs would leave them in English.
constexpr KeyTexts kKeyTexts[] = {
    {"serverlist",
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus", "Your saved server list could not be read and is left out."),
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus", "The server list could not be saved")},
    {"defaultserver",
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus",
                       "Your saved server to connect to at start could not be read and is left out."),
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus", "The server to connect to at start could not be saved")},
    {"watchedlist",
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus", "Your saved watched list could not be read and is left out."),
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus", "The watched list could not be saved")},
    {"watchedstring",
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus", "Your saved watched marker could not be read and is left out."),
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus", "The watched marker could not be saved")},
    {"Favchannels",
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus", "Your saved favourite channels could not be read and are left out."),
     QT_TRANSLATE_NOOP("tuneloft::StoreStatus", "The favourite channels could not be saved")},
};

const KeyTexts *textsOf(const QString &key)
{
    for (const KeyTexts &t : kKeyTexts)
        if (key == QLatin1String(t.key))
            return &t;
    // Callers fall back to a general sentence for a key outside the table.
    return nullptr;
}

} // namespace

QString StoreStatus::ignoredText(const QString &key)
{
    // Both keys give the same sentence, and valueIgnored compares sentences, so the user reads it
    // once even if both are left out.
    if (key == QLatin1String("appsettings") || key == QLatin1String("settingsgeneration"))
        return tr("Some of your saved settings could not be read; the remote uses their default values. Your "
                  "other settings are kept, and the saved file is left as it is until you save the settings.");
    const KeyTexts *t = textsOf(key);
    const QString what = t ? tr(t->unread) : tr("Some of your saved data could not be read and is left out.");
    return what + QLatin1Char(' ') + tr("The saved file is left as it is until it is saved again.");
}

void StoreStatus::valueIgnored(const QString &key)
{
    // Each is said once, however often it is read (the settings are read again with the secrets).
    const QString text = ignoredText(key);
    if (m_told.contains(text))
        return;
    m_told.append(text);
    m_unreadNotice.append(text);
    showNotice();
}

void StoreStatus::showNotice()
{
    QStringList parts;
    if (!m_openNotice.isEmpty())
        parts << m_openNotice;
    parts << m_unreadNotice;
    const QString notice = parts.join(QStringLiteral("\n\n"));
    // Both properties share one change signal, so a change of either must emit. A store found
    // read-only still reaches the bindings when the notice has not changed.
    const bool readOnly = m_store && !m_store->store().writable();
    if (notice == m_startNotice && readOnly == m_readOnly)
        return;
    m_startNotice = notice;
    m_readOnly = readOnly;
    emit startNoticeChanged();
}

QString StoreStatus::failureText(const QString &key, const QString &reason)
{
    const KeyTexts *t = textsOf(key);
    const QString what = t ? tr(t->unsaved) : tr("The settings could not be saved");
    // The two-argument arg() fills both places in one pass, so a percent sign and digit inside
    // reason stay as they are. A reason of "disk full" for serverlist gives "The server list could
    // not be saved: disk full."
    return tr("%1: %2.").arg(what, reason);
}

void StoreStatus::storeOpened()
{
    if (!m_store)
        return;
    const KeyValueStore &store = m_store->store();
    QString notice;
    switch (store.openState()) {
    // The notice stays empty, but showNotice still runs below, as values left out may already be
    // waiting.
    case KeyValueStore::OpenState::Read:
        break;
    case KeyValueStore::OpenState::KeptAside:
        notice = tr("Your saved servers and settings could not be read and were kept aside as %1; the remote "
                    "starts empty.")
                     .arg(QFileInfo(store.keptAsidePath()).fileName());
        break;
    case KeyValueStore::OpenState::Unreadable:
        notice = tr("Your saved servers and settings could not be read (%1). They are left as they are, the remote "
                    "starts empty, and nothing you change is saved until it restarts.")
                     .arg(store.openProblem());
        break;
    case KeyValueStore::OpenState::DamagedNotMoved:
        notice = tr("Your saved servers and settings are damaged and could not be kept aside. They are left as they "
                    "are, the remote starts empty, and nothing you change is saved until it restarts.");
        break;
    }
    m_openNotice = notice;
    showNotice();
}

void StoreStatus::dismissStartNotice()
{
    // m_told is kept, so a value read again after the notice was dismissed does not bring it back.
    // m_readOnly is kept too, as dismissing changes nothing about the store.
    m_openNotice.clear();
    m_unreadNotice.clear();
    if (m_startNotice.isEmpty())
        return;
    m_startNotice.clear();
    emit startNoticeChanged();
}

} // namespace tuneloft

#include "moc_StoreStatus.cpp"
