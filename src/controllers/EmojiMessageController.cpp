/*
 * Stores the preset model and the message text separately, each with its own signal, which is sent
 * only when the new value differs from the held one.
 */
#include "controllers/EmojiMessageController.h"

namespace tuneloft {

EmojiMessageController::EmojiMessageController(QObject *parent)
    : QObject(parent)
{
}

void EmojiMessageController::setModel(const EmojiMessageModel &model)
{
    if (model == m_model)
        return;
    m_model = model;
    emit modelChanged();
}

void EmojiMessageController::setMessageText(const QString &text)
{
    if (text == m_messageText)
        return;
    m_messageText = text;
    emit messageTextChanged();
}

} // namespace tuneloft
