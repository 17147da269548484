/*
 * Turns the player's preset lists into two row models for the views, and sends typed text,
 * presets, emojis and reactions back as commands. setModel() stores a new set and updateLists()
 * rebuilds both row models from it, so a row number passed to a send method refers to the set
 * taken last. The send methods return false for an empty text box, an unknown row or an unknown
 * reaction, and otherwise whatever m_send returns.
 */
#include "features/messages/EmojiMessageController.h"

#include "connection/SendCommand.h"
#include "features/messages/MessageCommands.h"
#include "ui/Base64ImageProvider.h"

#include <QSet>

#include <cmath>

namespace tuneloft {

namespace {

// Entries are lists read by position; anything else has no such field.
QVariant at(const QVariant &entry, qsizetype i)
{
    const QVariantList list = entry.toList();
    return i < list.size() ? list.at(i) : QVariant();
}

} // namespace

EmojiMessageController::EmojiMessageController(SendCommand send, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_messages(RecordSchema{{{"presetText", 1}}, {}})
    , m_emojis(RecordSchema{{{"emojiId", 0}, {"pictureKey", 1}}, {}})
{
}

void EmojiMessageController::setModel(const EmojiMessageModel &model)
{
    // An equal set stops here, so the lists are not rebuilt and modelChanged is not emitted.
    if (model == m_model)
        return;
    m_model = model;
    updateLists();
    emit modelChanged();
}

void EmojiMessageController::updateLists()
{
    QVariantList messages;
    // Each entry gives one record, even when its text is absent, so rows keep the player's
    // numbering. The text goes to position 1 because the schema reads presetText there; position 0
    // is only a filler.
    messages.reserve(m_model.message.size());
    for (const QVariant &entry : std::as_const(m_model.message))
        messages.append(QVariant(QVariantList{QVariant(), at(entry, 1).toString()}));
    m_messages.setRecords(messages);

    // The views get a short key per picture rather than the whole text.
    QVariantList emojis;
    // Filled in the loop that builds the rows, so it names exactly the pictures the new rows refer
    // to, with equal keys held once.
    QSet<QString> keys;
    emojis.reserve(m_model.emoji.size());
    for (const QVariant &entry : std::as_const(m_model.emoji)) {
        const QString key = Base64ImageStore::put(at(entry, 2).toString().toLatin1());
        keys.insert(key);
        emojis.append(QVariant(QVariantList{idText(at(entry, 0)), key}));
    }
    Base64ImageStore::keepOnly(keys);
    m_emojis.setRecords(emojis);
}

void EmojiMessageController::setMessageText(const QString &text)
{
    if (text == m_messageText)
        return;
    m_messageText = text;
    emit messageTextChanged();
}

QString EmojiMessageController::reactionText(Reaction reaction)
{
    switch (reaction) {
    case Clap:
        return QStringLiteral("clap");
    case Wow:
        return QStringLiteral("wow");
    case Haha:
        return QStringLiteral("haha");
    }
    // Reached only by a value outside the enum; the empty text makes sendReaction() return false.
    return {};
}

QString EmojiMessageController::idText(const QVariant &id)
{
    // A whole number that came as a real still reads as the number the player means.
    if (id.typeId() == QMetaType::Double) {
        const double d = id.toDouble();
        // Below 1e15 a double holds whole numbers exactly and fits a qint64, so 12345678.0 becomes
        // "12345678". A value such as 7.5 falls through to toString().
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
    }
    return id.toString();
}

bool EmojiMessageController::sendMessageText()
{
    if (m_messageText.isEmpty())
        return false;
    return m_send(protocol::cmdSendMessage(m_messageText));
}

bool EmojiMessageController::sendPresetMessage(int row)
{
    // A row number kept from a longer, earlier list is refused here.
    if (row < 0 || row >= m_messages.rowCount())
        return false;
    return m_send(protocol::cmdSendMessage(m_messages.field(row, "presetText").toString()));
}

bool EmojiMessageController::sendEmoji(int row)
{
    if (row < 0 || row >= m_emojis.rowCount())
        return false;
    return m_send(protocol::cmdEmojiId(m_emojis.field(row, "emojiId").toString()));
}

bool EmojiMessageController::sendReaction(Reaction reaction)
{
    const QString text = reactionText(reaction);
    return !text.isEmpty() && m_send(protocol::cmdSendMessage(text));
}

} // namespace tuneloft

#include "moc_EmojiMessageController.cpp"
