#pragma once

#include "core/Registry.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class ArtistsController;
class LibraryDetailController;
class SettingsFormController;
class ShellController;

// The on-screen keyboard beside the library browser and the artist filter: its keys edit the
// search text of the screen shown and search at once. It keeps no text of its own.
class KeyboardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(KeyboardController)

    // The text the keys edit: the library browser's search box at 1102, the artist search
    // text elsewhere.
    Q_PROPERTY(QString targetText READ targetText NOTIFY targetTextChanged)
    // Whether the keys edit anything on the screen shown.
    Q_PROPERTY(bool active READ active NOTIFY targetTextChanged)

public:
    KeyboardController(LibraryDetailController *library, ArtistsController *artists, ShellController *shell,
                       SettingsFormController *settingsForm, QObject *parent);

    QString targetText() const;
    bool active() const;

    // Each returns whether a query went out. A key is filtered like typed text; one that
    // keeps nothing changes nothing.
    Q_INVOKABLE bool pressKey(const QString &keyText);
    Q_INVOKABLE bool backspace();
    Q_INVOKABLE bool clear();
    // Sets the search method (unsaved) and searches again when there is a text.
    Q_INVOKABLE bool chooseSearchMethod(const QString &method);

signals:
    void targetTextChanged();

private:
    enum class Target { None, Library, Artists };
    Target target() const;
    bool sendArtistSearchWithPage();
    LibraryDetailController *library() const { return m_library; }
    ArtistsController *artists() const { return m_artists; }

    LibraryDetailController *m_library = nullptr;
    ArtistsController *m_artists = nullptr;
    ShellController *m_shell = nullptr;
    SettingsFormController *m_settingsForm = nullptr;
};

} // namespace tuneloft
