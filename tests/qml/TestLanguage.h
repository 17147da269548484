#pragma once

#include <QObject>

class QQmlEngine;

// Switches the QML tests' texts to a made-up language: every text accented, 40% longer and
// in brackets, to show where a longer language would be cut or push a control out.
// QML sees it as the singleton TestLanguage (import TestSupport).
class TestLanguage : public QObject
{
    Q_OBJECT
public:
    explicit TestLanguage(QQmlEngine *engine, QObject *parent = nullptr);
    ~TestLanguage() override;

    Q_INVOKABLE void usePseudo(bool on);
    // The made-up form of a text (tools/screenshot/PseudoLanguage.h).
    Q_INVOKABLE QString pseudoText(const QString &source) const;

private:
    QQmlEngine *m_engine;
    class Translator;
    Translator *m_translator = nullptr;
};
