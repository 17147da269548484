#pragma once

#include "models/ServerItem.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class ServerMessageDispatcher;

// The link to the player server as the rest of the remote sees it: its state, what happens to
// it and what may be asked of it. WebsocketController is the one link; the others include this
// header, so a change to how the link works recompiles the link alone.
class Connection : public QObject
{
    Q_OBJECT
    // Known to QML as the base of the WebsocketController singleton.
    QML_ANONYMOUS
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)
    Q_PROPERTY(tuneloft::ServerItem currentServer READ currentServer WRITE setCurrentServer NOTIFY currentServerChanged)
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY currentServerChanged)
    // True while an attempt runs; connectingName names its server for the server list.
    Q_PROPERTY(bool connecting READ isConnecting NOTIFY connectingChanged)
    Q_PROPERTY(QString connectingName READ connectingName NOTIFY connectingChanged)
public:
    using QObject::QObject;

    virtual bool isConnected() const = 0;
    virtual ServerItem currentServer() const = 0;
    virtual void setCurrentServer(const ServerItem &server) = 0;
    QString currentUrl() const { return currentServer().getWSUrl(); }
    virtual bool isConnecting() const = 0;
    virtual QString connectingName() const = 0;
    Q_INVOKABLE virtual void selectServer(int indexInList) = 0;

    Q_INVOKABLE virtual void wsConnect() = 0;
    // The same attempt, made by the remote itself after a loss: its outcome is retryFailed()
    // or a connection, never connectFailed().
    virtual void retryConnect() = 0;
    // Ends the tries of retryConnect() still under way, without a word: the user moved on.
    virtual void abandonRetries() = 0;
    // Returns whether the text went out. An empty text is a command that its builder refused
    // (a value held its delimiting quote): it is never sent, and the user is told why.
    // Without a connection nothing is sent and the server list shows.
    virtual bool sendCommandToPlayer(const QString &text) = 0;
    // Ends the connection and keeps the server: a later wsConnect() resumes it.
    Q_INVOKABLE virtual void disconnectFromServer() = 0;
    // Ends the connection and forgets the server.
    Q_INVOKABLE virtual void wsLogout() = 0;

    // Where features add their server keys, at wiring time.
    virtual ServerMessageDispatcher &dispatcher() = 0;

signals:
    void connectedChanged();
    void currentServerChanged();
    void connectingChanged();
    // An attempt failed; reason is plain words for the user.
    void connectFailed(const QString &serverName, const QString &reason);
    void frameHandled();
    // A command was not sent because of what the user typed or chose; reason is for the user.
    void commandRefused(const QString &reason);
    // A command was not sent because there is no connection.
    void commandWithoutConnection();
    // A new channel is up (connected is already true).
    void connectionEstablished();
    // The connection ended (connected is already false), whatever ended it.
    void connectionLost();
    // A logout ended it: after connectionLost, with the server forgotten.
    void loggedOut();
    // Why a connection ended that neither the user nor a hidden window ended: text is plain
    // words for the user, naming the server; retry says whether trying again makes sense
    // (not after the server was switched off). After connectionLost (and loggedOut).
    void linkLost(const QString &serverName, const QString &text, bool retry);
    // The user (or a restore from minimised) started an attempt.
    void attemptStarted();
    // An attempt of retryConnect() failed; final when trying again cannot help (something else
    // than a WebSocket server answers, or the address is not valid).
    void retryFailed(const QString &reason, bool final);
};

} // namespace tuneloft
