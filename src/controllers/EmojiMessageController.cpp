#include "controllers/EmojiMessageController.h"

namespace tuneloft {

EmojiMessageController::EmojiMessageController(QObject *parent)
    : QObject(parent)
{
}

void EmojiMessageController::setPresetsSilently(const QVariantList &emoji, const QVariantList &message)
{
    m_model.emoji = emoji;
    m_model.message = message;
}

void EmojiMessageController::setMessageText(const QString &text)
{
    if (text == m_messageText)
        return;
    m_messageText = text;
    emit messageTextChanged();
}

} // namespace tuneloft
