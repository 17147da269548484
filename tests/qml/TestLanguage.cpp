/*
 * Installs or removes one application-wide translator, then has the QML engine evaluate its
 * translated bindings again, so texts already on screen change too.
 */
#include "TestLanguage.h"

#include "PseudoLanguage.h"

#include <QCoreApplication>
#include <QQmlEngine>

class TestLanguage::Translator : public PseudoLanguage
{
};

TestLanguage::TestLanguage(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

TestLanguage::~TestLanguage()
{
    // The engine is going: nothing left to retranslate.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

QString TestLanguage::pseudoText(const QString &source) const
{
    return ::pseudoText(source);
}

void TestLanguage::usePseudo(bool on)
{
    // Asking for the state already in force does nothing, so at most one translator is installed.
    if (on == (m_translator != nullptr))
        return;
    if (on) {
        m_translator = new Translator;
        QCoreApplication::installTranslator(m_translator);
    } else {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        // Null marks the language as off for the next call and the destructor.
        m_translator = nullptr;
    }
    if (m_engine)
        m_engine->retranslate();
}
