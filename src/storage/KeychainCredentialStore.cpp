/*
 * Keeps secrets in the platform keychain and moves to a file store in the same directory when a
 * read shows that the keychain cannot be used. A read starts one keychain job per key and gathers
 * the answers in a shared ReadState, which is closed either by the last job or by a guard timer.
 * Falling back clears m_useKeychain for the rest of the object's life, so later reads and writes
 * go straight to the file. Only reads trigger that switch: a keychain write that fails is logged
 * and reported to the caller, and the store stays on the keychain.
 */
#include "storage/CredentialStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <qt6keychain/keychain.h>

Q_DECLARE_LOGGING_CATEGORY(lcSecrets)

namespace tuneloft {

namespace {

// Entries are looked up under this name, so changing it would make secrets saved earlier come back
// as not found.
const QString kService = QStringLiteral("tuneloft-remote");

// The platform keychain, falling back to the protected file as soon as the keychain
// does not answer (headless machines, CI). The choice is reported once.
class AutoCredentialStore : public CredentialStore
{
public:
    AutoCredentialStore(const QString &directory, bool allowKeychain)
        : m_file(directory)
        , m_useKeychain(allowKeychain)
    {
    }

    QString describe() const override
    {
        return m_useKeychain ? QStringLiteral("keychain service ") + kService : m_file.describe();
    }

    // The result comes wholly from one place: a single job error other than a missing entry
    // discards what the keychain did return and reads the full key set from the file.
    void readAll(const QStringList &keys, std::function<void(Secrets)> done) override
    {
        if (!m_useKeychain) {
            m_file.readAll(keys, std::move(done));
            return;
        }
        auto state = std::make_shared<ReadState>();
        state->pending = int(keys.size());
        state->done = std::move(done);
        if (keys.isEmpty()) {
            // Without keys no job would finish and call done, so the empty answer is posted to the
            // event loop and arrives after readAll has returned.
            QTimer::singleShot(0, this, [state] { state->done({}); });
            return;
        }
        // A keychain service that never answers must not hold start-up.
        auto *guard = new QTimer(this);
        guard->setSingleShot(true);
        state->guard = guard;
        connect(guard, &QTimer::timeout, this, [this, state, keys] {
            if (state->finished)
                return;
            // Closes the read, so jobs that still finish after the three seconds return early and
            // done is not called a second time.
            state->finished = true;
            fallBack(QStringLiteral("no answer"));
            m_file.readAll(keys, state->done);
        });
        guard->start(3000);
        for (const QString &key : keys) {
            auto *job = new QKeychain::ReadPasswordJob(kService, this);
            job->setAutoDelete(true);
            job->setKey(key);
            connect(job, &QKeychain::Job::finished, this, [this, state, key, keys](QKeychain::Job *j) {
                if (state->finished)
                    return;
                auto *rj = static_cast<QKeychain::ReadPasswordJob *>(j);
                // A missing entry is a normal answer: its key is left out of the result, which
                // lets the caller tell "not stored" from an empty value.
                if (rj->error() == QKeychain::NoError)
                    state->result.insert(key, rj->textData());
                else if (rj->error() != QKeychain::EntryNotFound)
                    state->failed = true;
                // Errors are acted on only once all jobs have answered. With three keys pending
                // goes 3, 2, 1, 0, and the first two answers return here.
                if (--state->pending > 0)
                    return;
                state->finished = true;
                state->guard->stop();
                if (state->failed) {
                    fallBack(rj->errorString());
                    m_file.readAll(keys, state->done);
                } else {
                    state->done(state->result);
                }
            });
            job->start();
        }
    }

    void writeAll(const Secrets &secrets, std::function<void(const SaveResult &)> done) override
    {
        if (!m_useKeychain) {
            m_file.writeAll(secrets, std::move(done));
            return;
        }
        // The set written is the whole set: the replaced secrets go once they are left out.
        const bool dropPrevious = !secrets.contains(previousKey());
        // Counts the jobs before any is started. Three secrets without the previous key give 4:
        // three writes and one delete.
        auto pending = std::make_shared<int>(int(secrets.size()) + (dropPrevious ? 1 : 0));
        auto okAll = std::make_shared<bool>(true);
        QList<QKeychain::Job *> jobs;
        for (auto it = secrets.cbegin(); it != secrets.cend(); ++it) {
            auto *job = new QKeychain::WritePasswordJob(kService, this);
            job->setKey(it.key());
            job->setTextData(it.value());
            jobs.append(job);
        }
        if (dropPrevious) {
            auto *job = new QKeychain::DeletePasswordJob(kService, this);
            job->setKey(previousKey());
            jobs.append(job);
        }
        for (QKeychain::Job *job : jobs) {
            job->setAutoDelete(true);
            connect(job, &QKeychain::Job::finished, this, [pending, okAll, done](QKeychain::Job *j) {
                // Deleting a previous key that was not there already leaves the wanted state, so
                // EntryNotFound does not count as a failure.
                if (j->error() != QKeychain::NoError && j->error() != QKeychain::EntryNotFound) {
                    *okAll = false;
                    qCWarning(lcSecrets) << "saving a secret in the keychain failed:" << j->errorString();
                }
                if (--*pending == 0 && done)
                    done({*okAll,
                          *okAll ? QString()
                                 : QCoreApplication::translate("tuneloft::CredentialStore",
                                                               "the keychain did not take the keys"),
                          false});
            });
            job->start();
        }
    }

private:
    // Shared by the job callbacks and the guard timer, whose captured pointers keep it alive after
    // readAll returns. The timer belongs to the store, not to this struct.
    struct ReadState
    {
        int pending = 0;
        bool failed = false;
        bool finished = false;
        Secrets result;
        QTimer *guard = nullptr;
        std::function<void(Secrets)> done;
    };

    void fallBack(const QString &why)
    {
        m_useKeychain = false;
        qCInfo(lcSecrets).noquote() << QStringLiteral("no keychain available (") + why
                                           + QStringLiteral("); secrets are kept in")
                                    << m_file.filePath();
    }

    FileCredentialStore m_file;
    bool m_useKeychain;
};

} // namespace

std::unique_ptr<CredentialStore> CredentialStore::make(Backend backend, const QString &directory)
{
    switch (backend) {
    case Backend::File:
        return std::make_unique<FileCredentialStore>(directory);
    // Both choices build the same store with the keychain allowed, so either one can end up in the
    // file kept in the given directory.
    case Backend::Keychain:
    case Backend::Automatic:
        break;
    }
    return std::make_unique<AutoCredentialStore>(directory, true);
}

} // namespace tuneloft
