#pragma once

#include "connection/SendCommand.h"
#include "features/files/FileCommands.h"
#include "features/files/FolderEntryModel.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// Browsing one kind of folder the player lists on request: the folder it listed last, the
// way up and into a sub-folder, and whether a request is still on its way or went
// unanswered. The listing survives a lost link; only the wait for an answer ends with it.
class FolderBrowser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each folder browser belongs to its controller")

    Q_PROPERTY(QString root READ root NOTIFY rootChanged)
    // Whether the folder has a parent to go up to.
    Q_PROPERTY(bool upShown READ upShown NOTIFY rootChanged)
    // The listed folder's entries; they show as loading from a request until its answer.
    Q_PROPERTY(tuneloft::FolderEntryModel *entries READ entries CONSTANT)
    // A request the player left unanswered past the time limit: the listing says so and offers
    // to ask again (retry). Cleared by an answer, a new request or a lost link.
    Q_PROPERTY(bool unanswered READ unanswered NOTIFY unansweredChanged)

public:
    // How long a folder request waits for the player's answer.
    static constexpr int kAnswerTimeLimitMs = 10000;

    FolderBrowser(SendCommand send, const protocol::FolderCommands &commands, QObject *parent);

    QString root() const { return m_root; }
    bool upShown() const;
    FolderEntryModel *entries() const { return m_entries; }
    bool unanswered() const { return m_unanswered; }
    // Null when there is no such row.
    const FolderEntryModel::Entry *entry(int row) const { return m_entries->entry(row); }

    // The player's answer: the folder it lists and what is in it.
    void show(const QString &root, const QList<FolderEntryModel::Entry> &entries);

    // Each returns whether its request went out.
    Q_INVOKABLE bool goUp();
    // A folder row opens it; a file row does nothing.
    Q_INVOKABLE bool openFolder(int row);
    bool openTop();
    // Sends the last request again (the top folder when there was none).
    Q_INVOKABLE bool retry();
    // The screen is shown again: a request left unanswered meanwhile is asked anew, so an old
    // "no answer" is not what it shows.
    Q_INVOKABLE void screenShown();
    // No answer comes over a link that is gone: nothing waits, and nothing is overdue.
    void linkLost();

    // Tests shorten it from C++; screens have no say in it.
    void setAnswerTimeLimitMs(int ms) { m_answerLimit.setInterval(ms); }

signals:
    void rootChanged();
    void unansweredChanged();

private:
    // Sends a request; the listing shows it is loading until the answer or the time limit.
    bool request(const QString &text);
    void setUnanswered(bool unanswered);

    SendCommand m_send;
    protocol::FolderCommands m_commands;
    QString m_root;
    FolderEntryModel *m_entries;
    QString m_request; // the last request sent
    QTimer m_answerLimit;
    bool m_unanswered = false;
};

} // namespace tuneloft
