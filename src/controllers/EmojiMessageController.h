/*
 * Declares the store that QML reads for the emoji presets and the message being typed. The model
 * is read-only as a property and replaced as a whole through setModel(), while the text can be
 * written from QML.
 */
#pragma once

#include "core/Registry.h"
#include "models/EmojiMessageModel.h"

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

public:
    explicit EmojiMessageController(QObject *parent);

    EmojiMessageModel model() const { return m_model; }
    void setModel(const EmojiMessageModel &model);
    // Signals without a change, so bindings read the held model again; setModel() stays silent for
    // an equal one.
    Q_INVOKABLE void refreshModel() { emit modelChanged(); }

    QString messageText() const { return m_messageText; }
    void setMessageText(const QString &text);

signals:
    void modelChanged();
    void messageTextChanged();

private:
    EmojiMessageModel m_model;
    QString m_messageText;
};

} // namespace tuneloft
