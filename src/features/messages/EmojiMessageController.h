#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/messages/EmojiMessageModel.h"
#include "models/RecordListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The player's emoji and text presets, and the message box text, which outlives the screen.
class EmojiMessageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(EmojiMessageController)

    Q_PROPERTY(tuneloft::EmojiMessageModel model READ model NOTIFY modelChanged)
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText NOTIFY messageTextChanged)
    // Preset texts; role "presetText".
    Q_PROPERTY(tuneloft::RecordListModel *messages READ messages CONSTANT)
    // Preset pictures; roles "emojiId" (as text) and "pictureKey" (see Base64Images).
    Q_PROPERTY(tuneloft::RecordListModel *emojis READ emojis CONSTANT)

public:
    enum Reaction { Clap, Wow, Haha };
    Q_ENUM(Reaction)

    EmojiMessageController(SendCommand send, QObject *parent);

    EmojiMessageModel model() const { return m_model; }
    void setModel(const EmojiMessageModel &model);

    QString messageText() const { return m_messageText; }
    void setMessageText(const QString &text);

    RecordListModel *messages() { return &m_messages; }
    RecordListModel *emojis() { return &m_emojis; }

    // The word the player knows a reaction by.
    static QString reactionText(Reaction reaction);
    // An emoji id as the player sent it, as text: 7 reads "7".
    static QString idText(const QVariant &id);

    // Sends the box's text; an empty box sends nothing. The box keeps its text either way.
    Q_INVOKABLE bool sendMessageText();
    // Rows of `messages` and `emojis`.
    Q_INVOKABLE bool sendPresetMessage(int row);
    Q_INVOKABLE bool sendEmoji(int row);
    Q_INVOKABLE bool sendReaction(tuneloft::EmojiMessageController::Reaction reaction);

signals:
    void modelChanged();
    void messageTextChanged();

private:
    SendCommand m_send;
    void updateLists();

    EmojiMessageModel m_model;
    QString m_messageText;
    RecordListModel m_messages;
    RecordListModel m_emojis;
};

} // namespace tuneloft
