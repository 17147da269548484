#include "storage/AppSettings.h"

#include "storage/StoreService.h"

#include <QLoggingCategory>
#include <QPointer>

#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcStorage)

namespace tuneloft {

namespace {

const char *const kStayConnectedKey = "stayconnectedminimised";

Secrets secretsOf(const Settings &s)
{
    return {{QStringLiteral("adminkey"), s.adminkey},
            {QStringLiteral("userkey"), s.userkey},
            {QStringLiteral("tvmodepassword"), s.tvmodepassword}};
}

} // namespace

AppSettings::AppSettings(StoreService *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

void AppSettings::setSettings(const Settings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit settingsChanged();
}

void AppSettings::setStayConnectedMinimised(bool stay)
{
    if (stay == m_stayConnectedMinimised)
        return;
    m_stayConnectedMinimised = stay;
    emit stayConnectedMinimisedChanged();
}

QString AppSettings::sortDirection() const
{
    return m_settings.sorting == QLatin1String("ZA") ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

QStringList AppSettings::storedSecretKeys()
{
    return CredentialStore::secretKeys() << CredentialStore::generationKey() << CredentialStore::previousKey();
}

Secrets AppSettings::matching(const Secrets &secrets, qint64 generation)
{
    const QString key = CredentialStore::generationKey();
    // Secrets from before generations were kept belong to any store.
    if (!secrets.contains(key) || secrets.value(key).toLongLong() == generation)
        return secrets;
    // The secrets landed and the store did not: the save was cut short, the previous secrets
    // go with the store as it is.
    const QByteArray text = secrets.value(CredentialStore::previousKey()).toUtf8();
    const Json previous = Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    auto it = previous.is_object() ? previous.find("generation") : previous.end();
    if (it == previous.end() || !it->is_number_integer() || it->get<qint64>() != generation) {
        qCWarning(lcStorage) << "the secrets belong to another save of the settings; using them as they are";
        return secrets;
    }
    Secrets out;
    for (const QString &k : CredentialStore::secretKeys()) {
        auto v = previous.find(utf8(k));
        if (v != previous.end() && v->is_string())
            out.insert(k, qstr(v->get<std::string>()));
    }
    return out;
}

Settings AppSettings::usable(const Json &map)
{
    Json kept = Settings().toMap();
    for (auto it = map.begin(); it != map.end(); ++it) {
        Json trial = kept;
        trial[it.key()] = it.value();
        try {
            Settings::fromMap(trial);
            kept = std::move(trial);
        } catch (const TypeError &) {
            qCWarning(lcStorage) << "stored setting" << it.key().c_str() << "ignored: not of its type";
        }
    }
    return Settings::fromMap(kept);
}

void AppSettings::restore(const Secrets &secrets)
{
    if (!m_store)
        return;
    qint64 generation = 0;
    m_store->read("settingsgeneration", [&](const Json *stored) {
        if (stored)
            generation = json::integer(*stored, "settingsgeneration");
    });
    const Secrets chosen = matching(secrets, generation);
    std::optional<Settings> loaded;
    // Kept in the record beside the fields the record's own reading knows; anything but true
    // is the default.
    bool stay = false;
    m_store->read("appsettings", [&](const Json *stored) {
        if (stored && stored->is_object()) {
            auto it = stored->find(kStayConnectedKey);
            stay = it != stored->end() && it->is_boolean() && it->get<bool>();
        }
        Json map = stored ? *stored : Settings().toMap();
        if (!map.is_object())
            json::fail("appsettings", "an object", map);
        for (const QString &k : CredentialStore::secretKeys()) {
            if (chosen.contains(k))
                map[utf8(k)] = utf8(chosen.value(k));
        }
        try {
            loaded = Settings::fromMap(map);
        } catch (const TypeError &) {
            // One value of the wrong type costs only itself: the others stay as stored.
            loaded = usable(map);
            m_store->reportIgnored("appsettings");
        }
    });
    m_generation = generation;
    if (!loaded)
        return;
    setStayConnectedMinimised(stay);
    m_settings = *loaded;
    m_savedSecrets = secretsOf(m_settings);
    emit settingsChanged();
    emit restored();
}

void AppSettings::save(std::function<void(const SaveResult &)> done)
{
    if (!m_store) {
        if (done)
            done({false, tr("there is no store"), false});
        return;
    }
    // One step: the secrets of the next generation go first, with the ones they replace; the
    // store then takes the generation with the plain settings. Until it has, a start matches
    // the store with the previous secrets, so it reads all old or all new, never a mix.
    const qint64 generation = m_generation + 1;
    const Settings saving = m_settings;
    const bool stay = m_stayConnectedMinimised;
    Secrets secrets = secretsOf(saving);
    secrets.insert(CredentialStore::generationKey(), QString::number(generation));
    Json previous = Json::object();
    previous["generation"] = m_generation;
    for (auto it = m_savedSecrets.cbegin(); it != m_savedSecrets.cend(); ++it)
        previous[utf8(it.key())] = utf8(it.value());
    secrets.insert(CredentialStore::previousKey(), qstr(previous.dump()));

    m_store->writeSecrets(secrets, [self = QPointer(this), generation, saving, stay, done](const SaveResult &r) {
        if (!self || !r.ok) {
            if (done)
                done(r);
            return;
        }
        std::vector<std::pair<std::string, Json>> values;
        Json plain = saving.toPlainMap();
        plain[kStayConnectedKey] = stay;
        values.emplace_back("appsettings", std::move(plain));
        values.emplace_back("settingsgeneration", generation);
        self->m_store->store().write(std::move(values), [self, generation, saving, done](const SaveResult &r) {
            if (!self || !r.ok) {
                if (done)
                    done(r);
                return;
            }
            self->m_generation = generation;
            self->m_savedSecrets = secretsOf(saving);
            // The store holds the new generation: the secrets it replaced are of no more use
            // and are not left lying in the credential store. Should this write not land, a
            // start still matches the generations and never reads the previous ones.
            Secrets current = secretsOf(saving);
            current.insert(CredentialStore::generationKey(), QString::number(generation));
            self->m_store->writeSecrets(current, [done, r](const SaveResult &) {
                if (done)
                    done(r);
            });
        });
    });
}

void AppSettings::setSecretsPending(bool pending)
{
    if (pending == m_secretsPending)
        return;
    m_secretsPending = pending;
    if (!pending)
        emit secretsArrived();
}

} // namespace tuneloft

#include "moc_AppSettings.cpp"
