<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AdminFlyingTextTab</name>
    <message>
        <source>Random Color</source>
        <translation>Zufällige Farbe</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>AdminScreen</name>
    <message>
        <source>Admin Panel</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Flying Text</source>
        <translation>Lauftext</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Flying Text Setting</source>
        <translation>Lauftext-Einstellungen</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
</context>
<context>
    <name>AdminSessionTab</name>
    <message>
        <source>Session Timer</source>
        <translation>Sitzungstimer</translation>
    </message>
    <message>
        <source> ON </source>
        <translation> AN </translation>
    </message>
    <message>
        <source>Session end:
%1</source>
        <translation>Sitzungsende:
%1</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Session timer</source>
        <translation>Sitzungstimer</translation>
    </message>
    <message>
        <source>Now + Choose Hours</source>
        <translation>Jetzt + Stunden wählen</translation>
    </message>
    <message>
        <source>Show Session Time [TV]</source>
        <translation>Sitzungszeit anzeigen [TV]</translation>
    </message>
    <message>
        <source>Message in end session</source>
        <translation>Nachricht am Sitzungsende</translation>
    </message>
</context>
<context>
    <name>ArtistGrid</name>
    <message>
        <source>Artists</source>
        <translation>Interpreten</translation>
    </message>
</context>
<context>
    <name>ArtistMethodBox</name>
    <message>
        <source>Search method: %1</source>
        <translation>Suchmethode: %1</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>contain</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>ArtistPaginator</name>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Seite %1/%2</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
</context>
<context>
    <name>ArtistScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>No artist matches “%1”</source>
        <translation>Kein Interpret passt zu „%1“</translation>
    </message>
    <message>
        <source>No artists in this library</source>
        <translation>Keine Interpreten in dieser Bibliothek</translation>
    </message>
</context>
<context>
    <name>ArtistSearchBox</name>
    <message>
        <source>Filter [Artists, Categories]</source>
        <translation>Filter [Interpreten, Kategorien]</translation>
    </message>
    <message>
        <source>Search artists</source>
        <translation>Interpreten suchen</translation>
    </message>
</context>
<context>
    <name>AudioTrackButtons</name>
    <message>
        <source>AT %1</source>
        <translation>AS %1</translation>
    </message>
    <message>
        <source>Audio track %1</source>
        <translation>Audiospur %1</translation>
    </message>
</context>
<context>
    <name>BackTitleBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>BandCard</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>BoundedRead</name>
    <message>
        <source>The answer is longer than %1; it was not read</source>
        <translation>Die Antwort ist länger als %1 und wurde nicht gelesen</translation>
    </message>
</context>
<context>
    <name>CardMenuButton</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation>Mehr zu %1</translation>
    </message>
</context>
<context>
    <name>ChannelCard</name>
    <message>
        <source>Remove %1 from favourites</source>
        <translation>%1 aus den Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add %1 to favourites</source>
        <translation>%1 zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation>Mehr zu %1</translation>
    </message>
    <message>
        <source>favourite</source>
        <translation>Favorit</translation>
    </message>
</context>
<context>
    <name>ChannelGrid</name>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
</context>
<context>
    <name>ChannelGroupList</name>
    <message>
        <source>Channel groups</source>
        <translation>Sendergruppen</translation>
    </message>
</context>
<context>
    <name>ChannelGroupStrip</name>
    <message>
        <source>Channel groups</source>
        <translation>Sendergruppen</translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Play Local</source>
        <translation>Lokal abspielen</translation>
    </message>
    <message>
        <source> Add to Playlist</source>
        <translation> Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source> Add to Next</source>
        <translation> Als Nächstes einreihen</translation>
    </message>
    <message>
        <source> Play Now</source>
        <translation> Jetzt abspielen</translation>
    </message>
    <message>
        <source> Mark as %1</source>
        <translation> Als %1 markieren</translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation>Zur Wiedergabeliste hinzugefügt</translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation>Wird als Nächstes abgespielt</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>Wird jetzt abgespielt</translation>
    </message>
</context>
<context>
    <name>CollectionBottomBar</name>
    <message>
        <source>Add To Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Switch To Playlist</source>
        <translation>Zur Wiedergabeliste wechseln</translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation>Zur Wiedergabeliste hinzugefügt</translation>
    </message>
    <message>
        <source>The playlist is now this collection</source>
        <translation>Die Wiedergabeliste ist jetzt diese Sammlung</translation>
    </message>
</context>
<context>
    <name>CollectionItemMenu</name>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation>Als Nächstes einreihen</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation>Zur Wiedergabeliste hinzugefügt</translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation>Wird als Nächstes abgespielt</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>Wird jetzt abgespielt</translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Color picker</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfirmClearPlaylist</name>
    <message>
        <source>Are you sure?</source>
        <translation>Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Do you want to clear playlist</source>
        <translation>Wiedergabeliste leeren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>DownloadRow</name>
    <message>
        <source>Start downloading %1</source>
        <translation>Herunterladen von %1 starten</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation>Mehr zu %1</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 abbrechen</translation>
    </message>
    <message>
        <source>Progress not known</source>
        <translation>Fortschritt unbekannt</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation>Als Nächstes einreihen</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
</context>
<context>
    <name>EditServerScreen</name>
    <message>
        <source>Edit Server</source>
        <translation>Server bearbeiten</translation>
    </message>
</context>
<context>
    <name>EmbeddedVideo</name>
    <message>
        <source>Online video</source>
        <translation>Online-Video</translation>
    </message>
</context>
<context>
    <name>EmojiGrid</name>
    <message>
        <source>Send emoji %1</source>
        <translation>Emoji %1 senden</translation>
    </message>
    <message>
        <source>Emoji %1</source>
        <translation>Emoji %1</translation>
    </message>
</context>
<context>
    <name>EmojiScreen</name>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>“%1” is on its way to the player.</source>
        <translation>„%1“ wird an den Player gesendet.</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
    <message>
        <source>Type a message first.</source>
        <translation>Zuerst eine Nachricht eingeben.</translation>
    </message>
</context>
<context>
    <name>EqualizerAppBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Equalizer, Tempo &amp; Key</source>
        <translation>Equalizer, Tempo und Tonart</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Karaoke: ask the player for its karaoke settings</source>
        <translation>Karaoke: Karaoke-Einstellungen vom Player anfordern</translation>
    </message>
    <message>
        <source>Reset: ask the player for its default settings</source>
        <translation>Zurücksetzen: Standardeinstellungen vom Player anfordern</translation>
    </message>
</context>
<context>
    <name>EqualizerModel</name>
    <message>
        <source>Band %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
</context>
<context>
    <name>EqualizerScreen</name>
    <message>
        <source>TEMPO &amp; PITCH</source>
        <translation>TEMPO UND TONHÖHE</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>TONART</translation>
    </message>
    <message>
        <source>Tempo and pitch</source>
        <translation>Tempo und Tonhöhe</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
</context>
<context>
    <name>FavoriteScreen</name>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>No favourites yet</source>
        <translation>Noch keine Favoriten</translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation>Zur Wiedergabeliste hinzugefügt</translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation>Wird als Nächstes abgespielt</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>Wird jetzt abgespielt</translation>
    </message>
</context>
<context>
    <name>FileEntryMenu</name>
    <message>
        <source>Play Local</source>
        <translation>Lokal abspielen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation>Als Nächstes einreihen</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Jetzt abspielen</translation>
    </message>
</context>
<context>
    <name>FileUploadScreen</name>
    <message>
        <source>Selected: None</source>
        <translation>Ausgewählt: keine</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Datei auswählen …</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>or drop a file here</source>
        <translation>oder eine Datei hier ablegen</translation>
    </message>
    <message>
        <source>File Uploading... 
Please Wait</source>
        <translation>Datei wird hochgeladen … 
Bitte warten</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Fortschritt beim Hochladen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File Upload</source>
        <translation>Datei hochladen</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation>Mehr zu %1</translation>
    </message>
    <message>
        <source>Asks the player for this folder again</source>
        <translation>Fordert diesen Ordner erneut vom Player an</translation>
    </message>
</context>
<context>
    <name>FolderUpRow</name>
    <message>
        <source>Up from %1</source>
        <translation>Aufwärts aus %1</translation>
    </message>
</context>
<context>
    <name>HomeTvShowFavoriteScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source> Show</source>
        <translation> Sendung</translation>
    </message>
    <message>
        <source>No Favorite TV Channel</source>
        <translation>Kein favorisierter TV-Sender</translation>
    </message>
    <message>
        <source>Remove every favourite channel?</source>
        <translation>Alle favorisierten Sender entfernen?</translation>
    </message>
</context>
<context>
    <name>HomeTvShowScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>TV Show</source>
        <translation>TV-Sendung</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Close search</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>No TV Channels DATA!</source>
        <translation>Keine TV-Senderdaten!</translation>
    </message>
    <message>
        <source>Previous channel file</source>
        <translation>Vorherige Senderdatei</translation>
    </message>
    <message>
        <source>Next channel file</source>
        <translation>Nächste Senderdatei</translation>
    </message>
    <message>
        <source>NO TV SHOW DATA!</source>
        <translation>KEINE TV-SENDUNGSDATEN!</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>homeTV</source>
        <translation>homeTV</translation>
    </message>
    <message>
        <source> Show</source>
        <translation> Sendung</translation>
    </message>
    <message>
        <source>No TV Channel</source>
        <translation>Kein TV-Sender</translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>The running remote did not answer.</source>
        <translation>Die laufende Fernbedienung hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyPage</name>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
</context>
<context>
    <name>KeyboardScreen</name>
    <message>
        <source>clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
</context>
<context>
    <name>KeyboardToggleButton</name>
    <message>
        <source>On-screen keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
</context>
<context>
    <name>LibraryArtistChips</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>LibraryDetailAppBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filter by artist</source>
        <translation>Nach Interpret filtern</translation>
    </message>
</context>
<context>
    <name>LibraryDetailScreen</name>
    <message>
        <source>No items match “%1”</source>
        <translation>Keine Einträge passen zu „%1“</translation>
    </message>
    <message>
        <source>No items in this library</source>
        <translation>Keine Einträge in dieser Bibliothek</translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation>Zur Wiedergabeliste hinzugefügt</translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation>Wird als Nächstes abgespielt</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>Wird jetzt abgespielt</translation>
    </message>
</context>
<context>
    <name>LibraryEntryList</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>LibraryItemGrid</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
</context>
<context>
    <name>LibraryItemList</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
</context>
<context>
    <name>LibraryItemMenu</name>
    <message>
        <source>Play Local</source>
        <translation>Lokal abspielen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation>Als Nächstes einreihen</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Mark as %1</source>
        <translation>Als %1 markieren</translation>
    </message>
    <message>
        <source>Show Full Path</source>
        <translation>Vollständigen Pfad anzeigen</translation>
    </message>
</context>
<context>
    <name>LibraryPageSwitcher</name>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Seite %1/%2</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>No Video Library DATA!</source>
        <translation>Keine Videobibliotheksdaten!</translation>
    </message>
    <message>
        <source>No Audio Library DATA!</source>
        <translation>Keine Audiobibliotheksdaten!</translation>
    </message>
    <message>
        <source>Video libraries</source>
        <translation>Videobibliotheken</translation>
    </message>
    <message>
        <source>Audio libraries</source>
        <translation>Audiobibliotheken</translation>
    </message>
</context>
<context>
    <name>LibrarySearchBox</name>
    <message>
        <source>Search [%1]</source>
        <translation>Suchen [%1]</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close search</source>
        <translation>Suche schließen</translation>
    </message>
</context>
<context>
    <name>LibraryTopRow</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel reconnecting</source>
        <translation>Neuverbindung abbrechen</translation>
    </message>
    <message>
        <source>Last try: %1</source>
        <translation>Letzter Versuch: %1</translation>
    </message>
</context>
<context>
    <name>ListStatus</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung mit %1 wird hergestellt …</translation>
    </message>
    <message>
        <source>No player servers yet. Add one with the + button, or scan the QR code that another remote shares.</source>
        <translation>Noch keine Player-Server. Mit der Schaltfläche + einen hinzufügen oder den QR-Code scannen, den eine andere Fernbedienung teilt.</translation>
    </message>
    <message>
        <source>  tuneloft remote </source>
        <translation>  tuneloft remote </translation>
    </message>
    <message>
        <source>version %1 </source>
        <translation>Version %1 </translation>
    </message>
    <message>
        <source>Could not connect to %1</source>
        <translation>Verbindung mit %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>tuneloft remote</source>
        <translation>tuneloft remote</translation>
    </message>
</context>
<context>
    <name>MainArea</name>
    <message>
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
</context>
<context>
    <name>MaterialColorPicker</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Deep purple</source>
        <translation>Dunkellila</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Deep orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Blue grey</source>
        <translation>Blaugrau</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Enter Message Here...</source>
        <translation>Nachricht hier eingeben …</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
</context>
<context>
    <name>MiniMobileRemoteBar</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Step backward</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>MoreResultsButton</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr …</translation>
    </message>
</context>
<context>
    <name>NetworkDriveScreen</name>
    <message>
        <source>Network Drive</source>
        <translation>Netzlaufwerk</translation>
    </message>
    <message>
        <source>No Network Drive Path!</source>
        <translation>Kein Netzlaufwerkspfad!</translation>
    </message>
</context>
<context>
    <name>NewServerScreen</name>
    <message>
        <source>New Server</source>
        <translation>Neuer Server</translation>
    </message>
</context>
<context>
    <name>NoAnswerNotice</name>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>The player did not answer.</source>
        <translation>Der Player hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>PitchPanel</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Not available yet</source>
        <translation>Noch nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>PlayPauseRing</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>PlaylistAppBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>Clear playlist</source>
        <translation>Wiedergabeliste leeren</translation>
    </message>
    <message>
        <source>Save playlist</source>
        <translation>Wiedergabeliste speichern</translation>
    </message>
    <message>
        <source>Repeat: %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>PlaylistCollectionDetailScreen</name>
    <message>
        <source>No Playlist Collection Items DATA!</source>
        <translation>Keine Einträge in der Wiedergabelisten-Sammlung!</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Collection items</source>
        <translation>Einträge der Sammlung</translation>
    </message>
</context>
<context>
    <name>PlaylistCollectionScreen</name>
    <message>
        <source>Playlist Collection</source>
        <translation>Wiedergabelisten-Sammlung</translation>
    </message>
    <message>
        <source>No Playlist Collection DATA!</source>
        <translation>Keine Wiedergabelisten-Sammlungsdaten!</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
</context>
<context>
    <name>PlaylistList</name>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
</context>
<context>
    <name>PlaylistRow</name>
    <message>
        <source>Play or pause %1</source>
        <translation>%1 abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Play %1 now</source>
        <translation>%1 jetzt abspielen</translation>
    </message>
</context>
<context>
    <name>PlaylistRowMenu</name>
    <message>
        <source>Set %1</source>
        <translation>Als %1 setzen</translation>
    </message>
    <message>
        <source>Show File Name</source>
        <translation>Dateinamen anzeigen</translation>
    </message>
    <message>
        <source>Remove From Playlist</source>
        <translation>Aus der Wiedergabeliste entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>PlaylistScreen</name>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Empty Playlist!</source>
        <translation>Leere Wiedergabeliste!</translation>
    </message>
</context>
<context>
    <name>PowerOffDialog</name>
    <message>
        <source>Player Power Off</source>
        <translation>Player ausschalten</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>PoweredBy</name>
    <message>
        <source>Powered by </source>
        <translation>Bereitgestellt von </translation>
    </message>
    <message>
        <source> tuneloft </source>
        <translation> tuneloft </translation>
    </message>
</context>
<context>
    <name>PresetMessageList</name>
    <message>
        <source>Send “%1”</source>
        <translation>„%1“ senden</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>QRscanScreen</name>
    <message>
        <source>QR Scan</source>
        <translation>QR-Scan</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>wird geladen</translation>
    </message>
    <message>
        <source>front</source>
        <translation>vorne</translation>
    </message>
    <message>
        <source>back</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Not a server code: %1</source>
        <translation>Kein Server-Code: %1</translation>
    </message>
    <message>
        <source>No camera found on this device. Open a picture of the code instead.</source>
        <translation>Keine Kamera auf diesem Gerät gefunden. Stattdessen ein Bild des Codes öffnen.</translation>
    </message>
    <message>
        <source>Scan a code</source>
        <translation>Code scannen</translation>
    </message>
    <message>
        <source>Flash: %1</source>
        <translation>Blitz: %1</translation>
    </message>
    <message>
        <source>Camera facing %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>anhalten</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>fortsetzen</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Picture of a QR code</source>
        <translation>Bild eines QR-Codes</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>No QR code found in that picture.</source>
        <translation>In diesem Bild wurde kein QR-Code gefunden.</translation>
    </message>
</context>
<context>
    <name>ReactionBar</name>
    <message>
        <source>Clap</source>
        <translation>Klatschen</translation>
    </message>
    <message>
        <source>WOW</source>
        <translation>WOW</translation>
    </message>
    <message>
        <source>HAHA</source>
        <translation>HAHA</translation>
    </message>
</context>
<context>
    <name>ReactionButton</name>
    <message>
        <source>Send %1</source>
        <translation>%1 senden</translation>
    </message>
</context>
<context>
    <name>RemoteControlScreen</name>
    <message>
        <source>Permission Denied!</source>
        <translation>Zugriff verweigert!</translation>
    </message>
    <message>
        <source>Sorry! You are not a Admin User.</source>
        <translation>Leider keine Administratorrechte.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Step backward</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>RemotePhoneControls</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>QR code on the player</source>
        <translation>QR-Code auf dem Player</translation>
    </message>
    <message>
        <source>Switch ratio to %1</source>
        <translation>Seitenverhältnis auf %1 umschalten</translation>
    </message>
    <message>
        <source>osd</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Bildschirmsteuerung</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation>Linker Kanal</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation>Rechter Kanal</translation>
    </message>
    <message>
        <source>TV Mode</source>
        <translation>TV Mode</translation>
    </message>
    <message>
        <source>Sing</source>
        <translation>Singen</translation>
    </message>
</context>
<context>
    <name>RemoteTopRow</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
</context>
<context>
    <name>RemoteVolumeRow</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>QR code on the player</source>
        <translation>QR-Code auf dem Player</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Switch ratio to %1</source>
        <translation>Seitenverhältnis auf %1 umschalten</translation>
    </message>
</context>
<context>
    <name>SendNotice</name>
    <message>
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
    <message>
        <source>This item is no longer in the list.</source>
        <translation>Dieser Eintrag ist nicht mehr in der Liste.</translation>
    </message>
    <message>
        <source>Not connected to the player.</source>
        <translation>Nicht mit dem Player verbunden.</translation>
    </message>
</context>
<context>
    <name>ServerForm</name>
    <message>
        <source>Server Name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>IP-Adresse des Servers</translation>
    </message>
    <message>
        <source>As the player shows it</source>
        <translation>Wie der Player sie anzeigt</translation>
    </message>
    <message>
        <source>Server Port Number</source>
        <translation>Portnummer des Servers</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source> Save</source>
        <translation> Speichern</translation>
    </message>
</context>
<context>
    <name>ServerListAppBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source> tuneloft servers</source>
        <translation> tuneloft-Server</translation>
    </message>
    <message>
        <source>New Server</source>
        <translation>Neuer Server</translation>
    </message>
    <message>
        <source>QR Scan</source>
        <translation>QR-Scan</translation>
    </message>
</context>
<context>
    <name>ServerListTile</name>
    <message>
        <source>Server actions</source>
        <translation>Serveraktionen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>SessionTimeDialog</name>
    <message>
        <source>Now + Choose Hours</source>
        <translation>Jetzt + Stunden wählen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Theme Color </source>
        <translation>Designfarbe </translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Glow Tablet CtrlBar</source>
        <translation>Leuchtende Tablet-Steuerleiste</translation>
    </message>
    <message>
        <source>Search Method</source>
        <translation>Suchmethode</translation>
    </message>
    <message>
        <source>Number Of Items</source>
        <translation>Anzahl der Einträge</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Mark as Text or Symbol</source>
        <translation>Markierung als Text oder Symbol</translation>
    </message>
    <message>
        <source>User Key</source>
        <translation>Benutzerschlüssel</translation>
    </message>
    <message>
        <source>Admin Key</source>
        <translation>Administratorschlüssel</translation>
    </message>
    <message>
        <source>TV Mode Password</source>
        <translation>TV-Mode-Passwort</translation>
    </message>
    <message>
        <source>TV Mode Port</source>
        <translation>TV-Mode-Port</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Eine Zahl eingeben</translation>
    </message>
    <message>
        <source>e.g., 5000</source>
        <translation>z. B. 5000</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>contain</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>AZ</source>
        <comment>sorting: A to Z</comment>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>ZA</source>
        <comment>sorting: Z to A</comment>
        <translation>Z–A</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Stay connected while minimised</source>
        <translation>Beim Minimieren verbunden bleiben</translation>
    </message>
</context>
<context>
    <name>SettingsSecretField</name>
    <message>
        <source>Show %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
</context>
<context>
    <name>ShareQRScreen</name>
    <message>
        <source>Share QR</source>
        <translation>QR teilen</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>QR-Code von %1</translation>
    </message>
</context>
<context>
    <name>ShortcutHelp</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>tuneloft nova remote</source>
        <translation>tuneloft nova remote</translation>
    </message>
    <message>
        <source>version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>StoreStartNotice</name>
    <message>
        <source>Saved data</source>
        <translation>Gespeicherte Daten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TabletBottomBar</name>
    <message>
        <source>osd</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>Bildschirmsteuerung</translation>
    </message>
    <message>
        <source>replay</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Erneut abspielen</translation>
    </message>
    <message>
        <source>Plst</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Player playlist</source>
        <translation>Wiedergabeliste des Players</translation>
    </message>
    <message>
        <source>next</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>Next item information</source>
        <translation>Informationen zum nächsten Eintrag</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Zur.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SZ</translation>
    </message>
    <message>
        <source>Step backward</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>V-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>V+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SV</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Sing</source>
        <translation>Singen</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation>Linker Kanal</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation>Rechter Kanal</translation>
    </message>
</context>
<context>
    <name>ToggleMenuButton</name>
    <message>
        <source>Expand menu</source>
        <translation>Menü aufklappen</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Menü einklappen</translation>
    </message>
</context>
<context>
    <name>TogglePlaylistButton</name>
    <message>
        <source>Hide playlist</source>
        <translation>Wiedergabeliste verbergen</translation>
    </message>
    <message>
        <source>Show playlist</source>
        <translation>Wiedergabeliste anzeigen</translation>
    </message>
</context>
<context>
    <name>TrackMenuButton</name>
    <message>
        <source>AT %1 ▾</source>
        <translation>AS %1 ▾</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Audiospuren</translation>
    </message>
    <message>
        <source>AT %1</source>
        <translation>AS %1</translation>
    </message>
</context>
<context>
    <name>TvModeView</name>
    <message>
        <source>TV Mode page</source>
        <translation>TV-Mode-Seite</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Der Server hat mit HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>No connection to the TV Mode port (error %1).</source>
        <translation>Keine Verbindung zum TV-Mode-Port (Fehler %1).</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation>%1 (Fehler %2)</translation>
    </message>
</context>
<context>
    <name>UploadAppBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Upload File</source>
        <translation>Datei hochladen</translation>
    </message>
    <message>
        <source>User Files...</source>
        <translation>Benutzerdateien …</translation>
    </message>
</context>
<context>
    <name>UploadSpinner</name>
    <message>
        <source>Uploading</source>
        <translation>Wird hochgeladen</translation>
    </message>
</context>
<context>
    <name>UserFileScreen</name>
    <message>
        <source>User Files</source>
        <translation>Benutzerdateien</translation>
    </message>
    <message>
        <source>No User Files!</source>
        <translation>Keine Benutzerdateien!</translation>
    </message>
</context>
<context>
    <name>VideoAppBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Loading title...</source>
        <translation>Titel wird geladen …</translation>
    </message>
</context>
<context>
    <name>VideoErrorView</name>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>VideoInfoDialog</name>
    <message>
        <source>Video Information</source>
        <translation>Videoinformationen</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Playback Speed: %1</source>
        <translation>Wiedergabegeschwindigkeit: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerScreen</name>
    <message>
        <source>Queue on the player</source>
        <translation>Warteschlange auf dem Player</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Added to playlist: %1</source>
        <translation>Zur Wiedergabeliste hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation>Als Nächstes einreihen</translation>
    </message>
    <message>
        <source>Added to next: %1</source>
        <translation>Als Nächstes eingereiht: %1</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>Wird abgespielt: %1</translation>
    </message>
    <message>
        <source>Video initialization timed out after 15 seconds</source>
        <translation>Zeitüberschreitung beim Starten des Videos nach 15 Sekunden</translation>
    </message>
</context>
<context>
    <name>VideoQueueMenu</name>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation>Als Nächstes einreihen</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Video Info</source>
        <translation>Videoinfo</translation>
    </message>
</context>
<context>
    <name>VideoScreen</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Queue on the player</source>
        <translation>Warteschlange auf dem Player</translation>
    </message>
    <message>
        <source>Loading video...</source>
        <translation>Video wird geladen …</translation>
    </message>
    <message>
        <source>This is taking longer than usual.
Please check your network connection.</source>
        <translation>Das dauert länger als üblich.
Bitte die Netzwerkverbindung prüfen.</translation>
    </message>
    <message>
        <source>Buffering...</source>
        <translation>Puffern …</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>Kein Video geladen</translation>
    </message>
    <message>
        <source>Online videos need the web engine, which is not installed. Install the package qml6-module-qtwebengine and start the remote again.</source>
        <translation>Online-Videos benötigen die Web-Engine, die nicht installiert ist. Bitte das Paket qml6-module-qtwebengine installieren und die Fernbedienung neu starten.</translation>
    </message>
</context>
<context>
    <name>VideoSurface</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Sound only</source>
        <translation>Nur Ton</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>This server sends whole files only: the video plays from the start, without seeking.</source>
        <translation>Dieser Server sendet nur ganze Dateien: Das Video läuft von Anfang an, ohne Springen.</translation>
    </message>
    <message>
        <source>Seeking is off for this server</source>
        <translation>Springen ist für diesen Server aus</translation>
    </message>
</context>
<context>
    <name>VideoTexts</name>
    <message>
        <source>YouTube Video</source>
        <translation>YouTube-Video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>VolumeRing</name>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>WebViewScreen</name>
    <message>
        <source>TV Mode</source>
        <translation>TV Mode</translation>
    </message>
    <message>
        <source>Initialization error: %1</source>
        <translation>Fehler beim Starten: %1</translation>
    </message>
    <message>
        <source>Loading timed out. Please check your internet connection.</source>
        <translation>Zeitüberschreitung beim Laden. Bitte die Internetverbindung prüfen.</translation>
    </message>
    <message>
        <source>Back to the server list</source>
        <translation>Zurück zur Serverliste</translation>
    </message>
    <message>
        <source>Loading the TV Mode page</source>
        <translation>TV-Mode-Seite wird geladen</translation>
    </message>
    <message>
        <source>The TV Mode page needs the web engine, which is not installed. Install the package qml6-module-qtwebengine and start the remote again.</source>
        <translation>Die TV-Mode-Seite benötigt die Web-Engine, die nicht installiert ist. Bitte das Paket qml6-module-qtwebengine installieren und die Fernbedienung neu starten.</translation>
    </message>
</context>
<context>
    <name>YtDownloadScreen</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Added to download list</source>
        <translation>Zur Download-Liste hinzugefügt</translation>
    </message>
    <message>
        <source>Not sent: the player is not connected</source>
        <translation>Nicht gesendet: Der Player ist nicht verbunden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>vidHub Video</source>
        <translation>vidHub-Video</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Pending: 0</source>
        <translation>Wartend: 0</translation>
    </message>
    <message>
        <source>Downloading: 0</source>
        <translation>Wird heruntergeladen: 0</translation>
    </message>
    <message>
        <source>Downloaded: 0</source>
        <translation>Heruntergeladen: 0</translation>
    </message>
    <message>
        <source>Failed: 0</source>
        <translation>Fehlgeschlagen: 0</translation>
    </message>
    <message>
        <source>vid</source>
        <translation>vid</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you usre you want to cancel?</source>
        <translation>Wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Are you usre you want to delete file?</source>
        <translation>Datei wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>YtEmptyNotice</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>vidHub</source>
        <translation>vidHub</translation>
    </message>
    <message>
        <source> Video</source>
        <translation> Video</translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation>Videosuche</translation>
    </message>
</context>
<context>
    <name>YtResultCard</name>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 herunterladen</translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation>Mehr zu %1</translation>
    </message>
</context>
<context>
    <name>YtResultMenu</name>
    <message>
        <source>Play Local</source>
        <translation>Lokal abspielen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation>Als Nächstes einreihen</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Mark as %1</source>
        <translation>Als %1 markieren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>YtResultRow</name>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 herunterladen</translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation>Mehr zu %1</translation>
    </message>
</context>
<context>
    <name>YtScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>vidHub Video Search...</source>
        <translation>vidHub-Videosuche …</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Download queue</source>
        <translation>Download-Warteschlange</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
    <message>
        <source>Not connected to the player.</source>
        <translation>Nicht mit dem Player verbunden.</translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation>Zur Wiedergabeliste hinzugefügt</translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation>Wird als Nächstes abgespielt</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>Wird jetzt abgespielt</translation>
    </message>
    <message>
        <source>Retry the search</source>
        <translation>Suche wiederholen</translation>
    </message>
</context>
<context>
    <name>tuneloft::AppSettings</name>
    <message>
        <source>there is no store</source>
        <translation>es gibt keinen Speicher</translation>
    </message>
</context>
<context>
    <name>tuneloft::CredentialStore</name>
    <message>
        <source>the keychain did not take the keys</source>
        <translation>der Schlüsselbund hat die Schlüssel nicht angenommen</translation>
    </message>
</context>
<context>
    <name>tuneloft::DesktopSession</name>
    <message>
        <source>No stored server is named &quot;%1&quot;; no servers are stored yet.</source>
        <translation>Kein gespeicherter Server heißt „%1“; es sind noch keine Server gespeichert.</translation>
    </message>
    <message>
        <source>No stored server is named &quot;%1&quot;. Stored servers: %2</source>
        <translation>Kein gespeicherter Server heißt „%1“. Gespeicherte Server: %2</translation>
    </message>
</context>
<context>
    <name>tuneloft::EqualizerController</name>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
</context>
<context>
    <name>tuneloft::FileUpload</name>
    <message>
        <source>the player does not take uploads (connection refused)</source>
        <translation>der Player nimmt keine Uploads an (Verbindung abgelehnt)</translation>
    </message>
    <message>
        <source>the player closed the connection before it answered</source>
        <translation>der Player hat die Verbindung vor seiner Antwort geschlossen</translation>
    </message>
    <message>
        <source>the player stopped answering</source>
        <translation>der Player antwortet nicht mehr</translation>
    </message>
    <message>
        <source>the player&apos;s address was not found</source>
        <translation>die Adresse des Players wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the transfer broke off (network error %1)</source>
        <translation>die Übertragung brach ab (Netzwerkfehler %1)</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>die Datei konnte nicht bis zum Ende gelesen werden: %1</translation>
    </message>
    <message>
        <source>the player&apos;s answer is not HTTP</source>
        <translation>die Antwort des Players ist kein HTTP</translation>
    </message>
</context>
<context>
    <name>tuneloft::FileUploadController</name>
    <message>
        <source>Media files (%1)</source>
        <translation>Mediendateien (%1)</translation>
    </message>
    <message>
        <source>Only a file on this device can be uploaded.</source>
        <translation>Nur eine Datei auf diesem Gerät kann hochgeladen werden.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file the player takes.</source>
        <translation>%1 ist keine Video- oder Audiodatei, die der Player annimmt.</translation>
    </message>
    <message>
        <source>No player server is chosen.</source>
        <translation>Kein Player-Server ausgewählt.</translation>
    </message>
    <message>
        <source>The server&apos;s port &quot;%1&quot; is not a number, so there is no upload port.</source>
        <translation>Der Port „%1“ des Servers ist keine Zahl, daher gibt es keinen Upload-Port.</translation>
    </message>
    <message>
        <source>The upload port (%1 + %2) is past 65535.</source>
        <translation>Der Upload-Port (%1 + %2) liegt über 65535.</translation>
    </message>
    <message>
        <source>The server&apos;s address &quot;%1&quot; cannot be used for an upload.</source>
        <translation>Die Adresse „%1“ des Servers kann nicht zum Hochladen verwendet werden.</translation>
    </message>
    <message>
        <source>%1 is no longer there; pick it again.</source>
        <translation>%1 ist nicht mehr vorhanden; bitte erneut auswählen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 uploaded.</source>
        <translation>%1 hochgeladen.</translation>
    </message>
    <message>
        <source>The player did not take %1 (HTTP status %2).</source>
        <translation>Der Player hat %1 nicht angenommen (HTTP-Status %2).</translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation>Das Hochladen von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The upload of %1 was cancelled.</source>
        <translation>Das Hochladen von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>The player did not take %1 (HTTP status %2): %3</source>
        <translation>Der Player hat %1 nicht angenommen (HTTP-Status %2): %3</translation>
    </message>
</context>
<context>
    <name>tuneloft::KeyShortcuts</name>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Abspielen oder pausieren</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>Links / Rechts</translation>
    </message>
    <message>
        <source>Step back / forward</source>
        <translation>Schritt zurück / vor</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Hoch / Runter</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Lauter / Leiser</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>N / P</source>
        <translation>N / P</translation>
    </message>
    <message>
        <source>Next / previous</source>
        <translation>Weiter / Zurück</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Strg+L</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Strg+F</translation>
    </message>
    <message>
        <source>Search the list shown</source>
        <translation>Die angezeigte Liste durchsuchen</translation>
    </message>
    <message>
        <source>Media keys</source>
        <translation>Medientasten</translation>
    </message>
    <message>
        <source>Play, pause, stop, next, previous, volume, mute</source>
        <translation>Abspielen, Pause, Stopp, Weiter, Zurück, Lautstärke, Stumm</translation>
    </message>
    <message>
        <source>Tab / Shift+Tab</source>
        <translation>Tab / Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between controls</source>
        <translation>Zwischen Bedienelementen wechseln</translation>
    </message>
    <message>
        <source>F1 or ?</source>
        <translation>F1 oder ?</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Diese Liste</translation>
    </message>
    <message>
        <source>F6 / Shift+F6</source>
        <translation>F6 / Umschalt+F6</translation>
    </message>
    <message>
        <source>Move between the menu, the screen, the playlist and the control bar</source>
        <translation>Zwischen Menü, Ansicht, Wiedergabeliste und Bedienleiste wechseln</translation>
    </message>
</context>
<context>
    <name>tuneloft::KeyValueStore</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the data folder is read-only</source>
        <translation>der Datenordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the remote is not allowed to use its data folder</source>
        <translation>die Fernbedienung darf ihren Datenordner nicht verwenden</translation>
    </message>
    <message>
        <source>store.json is a folder, not a file</source>
        <translation>store.json ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation>an der Stelle des Datenordners liegt eine Datei</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>der Datenträger meldete einen Fehler</translation>
    </message>
    <message>
        <source>the system said: %1</source>
        <translation>das System meldete: %1</translation>
    </message>
    <message>
        <source>the saved data could not be read, so nothing is saved until the remote restarts</source>
        <translation>die gespeicherten Daten konnten nicht gelesen werden, daher wird bis zum Neustart der Fernbedienung nichts gespeichert</translation>
    </message>
    <message>
        <source>the damaged store could not be kept aside, so nothing is saved until the remote restarts</source>
        <translation>der beschädigte Speicher konnte nicht beiseitegelegt werden, daher wird bis zum Neustart der Fernbedienung nichts gespeichert</translation>
    </message>
</context>
<context>
    <name>tuneloft::LibraryItemText</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
</context>
<context>
    <name>tuneloft::LocalFileController</name>
    <message>
        <source>Playing on this device is not available</source>
        <translation>Wiedergabe auf diesem Gerät ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The video could not be played</source>
        <translation>Das Video konnte nicht abgespielt werden</translation>
    </message>
</context>
<context>
    <name>tuneloft::PlayerLoad</name>
    <message>
        <source>TimeoutException: Video initialization timed out after %1 seconds</source>
        <translation>TimeoutException: Zeitüberschreitung beim Starten des Videos nach %1 Sekunden</translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation>Ungültige Adresse: %1</translation>
    </message>
    <message>
        <source>Exception: Invalid YouTube URL: %1</source>
        <translation>Exception: Ungültige YouTube-URL: %1</translation>
    </message>
    <message>
        <source>Failed to load video: %1</source>
        <translation>Video konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>the player could not open the address</source>
        <translation>der Player konnte die Adresse nicht öffnen</translation>
    </message>
</context>
<context>
    <name>tuneloft::ReconnectController</name>
    <message>
        <source>Reconnecting to %1…</source>
        <translation>Verbindung mit %1 wird erneut hergestellt …</translation>
    </message>
    <message>
        <source>Reconnecting to %1 in %2 s</source>
        <translation>Erneute Verbindung mit %1 in %2 s</translation>
    </message>
</context>
<context>
    <name>tuneloft::RemoteControlViewModel</name>
    <message>
        <source>Repeat: %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Video Ratio: Original</source>
        <translation>Seitenverhältnis: Original</translation>
    </message>
    <message>
        <source>Video Ratio: 16:9</source>
        <translation>Seitenverhältnis: 16:9</translation>
    </message>
    <message>
        <source>Audio: Track %1, CH: %2 </source>
        <translation>Audio: Spur %1, Kanal: %2 </translation>
    </message>
</context>
<context>
    <name>tuneloft::ScreenTable</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>TV Mode</source>
        <translation>TV Mode</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Emoji &amp; Text</source>
        <translation>Emoji und Text</translation>
    </message>
    <message>
        <source>File Upload</source>
        <translation>Datei hochladen</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Netzlaufwerk</translation>
    </message>
    <message>
        <source>TV Show</source>
        <translation>TV-Sendung</translation>
    </message>
    <message>
        <source>vidHub</source>
        <translation>vidHub</translation>
    </message>
    <message>
        <source>Share QR</source>
        <translation>QR teilen</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>tuneloft::SettingsFormController</name>
    <message>
        <source>A key cannot contain the &apos; character</source>
        <translation>Ein Schlüssel darf das Zeichen &apos; nicht enthalten</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>Einen Port von 1 bis 65535 eingeben</translation>
    </message>
</context>
<context>
    <name>tuneloft::StoreStatus</name>
    <message>
        <source>The server list could not be saved</source>
        <translation>Die Serverliste konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The server to connect to at start could not be saved</source>
        <translation>Der Server für die Verbindung beim Start konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The watched list could not be saved</source>
        <translation>Die Liste der gesehenen Einträge konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The watched marker could not be saved</source>
        <translation>Die Gesehen-Markierung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The favourite channels could not be saved</source>
        <translation>Die favorisierten Sender konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Your saved servers and settings could not be read and were kept aside as %1; the remote starts empty.</source>
        <translation>Die gespeicherten Server und Einstellungen konnten nicht gelesen werden und wurden als %1 beiseitegelegt; die Fernbedienung startet leer.</translation>
    </message>
    <message>
        <source>Your saved servers and settings could not be read (%1). They are left as they are, the remote starts empty, and nothing you change is saved until it restarts.</source>
        <translation>Die gespeicherten Server und Einstellungen konnten nicht gelesen werden (%1). Sie bleiben unverändert, die Fernbedienung startet leer, und Änderungen werden bis zum Neustart nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your saved servers and settings are damaged and could not be kept aside. They are left as they are, the remote starts empty, and nothing you change is saved until it restarts.</source>
        <translation>Die gespeicherten Server und Einstellungen sind beschädigt und konnten nicht beiseitegelegt werden. Sie bleiben unverändert, die Fernbedienung startet leer, und Änderungen werden bis zum Neustart nicht gespeichert.</translation>
    </message>
    <message>
        <source>Some of your saved settings could not be read; the remote uses their default values. Your other settings are kept, and the saved file is left as it is until you save the settings.</source>
        <translation>Einige gespeicherte Einstellungen konnten nicht gelesen werden; die Fernbedienung verwendet deren Standardwerte. Die übrigen Einstellungen bleiben erhalten, und die gespeicherte Datei bleibt unverändert, bis die Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>The saved file is left as it is until it is saved again.</source>
        <translation>Die gespeicherte Datei bleibt unverändert, bis sie erneut gespeichert wird.</translation>
    </message>
    <message>
        <source>Your saved server list could not be read and is left out.</source>
        <translation>Die gespeicherte Serverliste konnte nicht gelesen werden und wird ausgelassen.</translation>
    </message>
    <message>
        <source>Your saved server to connect to at start could not be read and is left out.</source>
        <translation>Der gespeicherte Server für die Verbindung beim Start konnte nicht gelesen werden und wird ausgelassen.</translation>
    </message>
    <message>
        <source>Your saved watched list could not be read and is left out.</source>
        <translation>Die gespeicherte Liste der gesehenen Einträge konnte nicht gelesen werden und wird ausgelassen.</translation>
    </message>
    <message>
        <source>Your saved watched marker could not be read and is left out.</source>
        <translation>Die gespeicherte Gesehen-Markierung konnte nicht gelesen werden und wird ausgelassen.</translation>
    </message>
    <message>
        <source>Your saved favourite channels could not be read and are left out.</source>
        <translation>Die gespeicherten favorisierten Sender konnten nicht gelesen werden und werden ausgelassen.</translation>
    </message>
    <message>
        <source>Some of your saved data could not be read and is left out.</source>
        <translation>Einige gespeicherte Daten konnten nicht gelesen werden und werden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>tuneloft::VideoPlayerService</name>
    <message>
        <source>The server&apos;s answer is not JSON</source>
        <translation>Die Antwort des Servers ist kein JSON</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>Exception: %1</translation>
    </message>
    <message>
        <source>Failed to connect to server: %1</source>
        <translation>Verbindung mit dem Server fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Invalid server response</source>
        <translation>Ungültige Serverantwort</translation>
    </message>
</context>
<context>
    <name>tuneloft::WatchedItems</name>
    <message>
        <source>Watched</source>
        <translation>Gesehen</translation>
    </message>
</context>
<context>
    <name>tuneloft::WebsocketController</name>
    <message>
        <source>The server refused the connection. Is the player running on this port?</source>
        <translation>Der Server hat die Verbindung abgelehnt. Läuft der Player auf diesem Port?</translation>
    </message>
    <message>
        <source>No answer within 2 seconds.</source>
        <translation>Keine Antwort innerhalb von 2 Sekunden.</translation>
    </message>
    <message>
        <source>The server cannot be reached from this network.</source>
        <translation>Der Server ist aus diesem Netzwerk nicht erreichbar.</translation>
    </message>
    <message>
        <source>Something answered at this address, but it is not a WebSocket server.</source>
        <translation>Unter dieser Adresse hat etwas geantwortet, aber es ist kein WebSocket-Server.</translation>
    </message>
    <message>
        <source>The address or port is not valid.</source>
        <translation>Die Adresse oder der Port ist ungültig.</translation>
    </message>
    <message>
        <source>Cannot send: the text contains a quote</source>
        <translation>Senden nicht möglich: Der Text enthält ein Anführungszeichen</translation>
    </message>
    <message>
        <source>The link to %1 was closed: the server broke the WebSocket protocol (1002).</source>
        <translation>Die Verbindung zu %1 wurde geschlossen: Der Server hat das WebSocket-Protokoll verletzt (1002).</translation>
    </message>
    <message>
        <source>The link to %1 was closed: the server sent text that is not UTF-8 (1007).</source>
        <translation>Die Verbindung zu %1 wurde geschlossen: Der Server hat Text gesendet, der kein UTF-8 ist (1007).</translation>
    </message>
    <message>
        <source>The link to %1 was closed: the server sent a message over %2 MB (1009).</source>
        <translation>Die Verbindung zu %1 wurde geschlossen: Der Server hat eine Nachricht über %2 MB gesendet (1009).</translation>
    </message>
    <message>
        <source>%1 closed the link.</source>
        <translation>%1 hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>%1 closed the link (code %2).</source>
        <translation>%1 hat die Verbindung geschlossen (Code %2).</translation>
    </message>
    <message>
        <source>%1 closed the link (code %2: %3).</source>
        <translation>%1 hat die Verbindung geschlossen (Code %2: %3).</translation>
    </message>
    <message>
        <source>%1 stopped answering: nothing heard for %2 seconds.</source>
        <translation>%1 antwortet nicht mehr: seit %2 Sekunden keine Nachricht.</translation>
    </message>
    <message>
        <source>%1 stopped reading what the remote sends.</source>
        <translation>%1 liest nicht mehr, was die Fernbedienung sendet.</translation>
    </message>
    <message>
        <source>%1 sent more than the remote can handle.</source>
        <translation>%1 hat mehr gesendet, als die Fernbedienung verarbeiten kann.</translation>
    </message>
    <message>
        <source>The link to %1 broke off: the server or the network went away.</source>
        <translation>Die Verbindung zu %1 brach ab: Der Server oder das Netzwerk ist weg.</translation>
    </message>
    <message>
        <source>%1 was switched off.</source>
        <translation>%1 wurde ausgeschaltet.</translation>
    </message>
</context>
</TS>
