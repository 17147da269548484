<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AdminFlyingTextTab</name>
    <message>
        <source>Random Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdminScreen</name>
    <message>
        <source>Admin Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flying Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flying Text Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdminSessionTab</name>
    <message>
        <source>Session Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ON </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session end:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now + Choose Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Session Time [TV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message in end session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistGrid</name>
    <message>
        <source>Artists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistMethodBox</name>
    <message>
        <source>Search method: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistPaginator</name>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistScreen</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No artist matches “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No artists in this library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistSearchBox</name>
    <message>
        <source>Filter [Artists, Categories]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search artists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioTrackButtons</name>
    <message>
        <source>AT %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio track %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackTitleBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandCard</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoundedRead</name>
    <message>
        <source>The answer is longer than %1; it was not read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardMenuButton</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelCard</name>
    <message>
        <source>Remove %1 from favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 to favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>favourite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelGrid</name>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelGroupList</name>
    <message>
        <source>Channel groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelGroupStrip</name>
    <message>
        <source>Channel groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Play Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Add to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mark as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionBottomBar</name>
    <message>
        <source>Add To Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch To Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist is now this collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionItemMenu</name>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPickerDialog</name>
    <message>
        <source>Color picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmClearPlaylist</name>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to clear playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadRow</name>
    <message>
        <source>Start downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress not known</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditServerScreen</name>
    <message>
        <source>Edit Server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmbeddedVideo</name>
    <message>
        <source>Online video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiGrid</name>
    <message>
        <source>Send emoji %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiScreen</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is on its way to the player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a message first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EqualizerAppBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer, Tempo &amp; Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karaoke: ask the player for its karaoke settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset: ask the player for its default settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EqualizerModel</name>
    <message>
        <source>Band %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EqualizerScreen</name>
    <message>
        <source>TEMPO &amp; PITCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo and pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavoriteScreen</name>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No favourites yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileEntryMenu</name>
    <message>
        <source>Play Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileUploadScreen</name>
    <message>
        <source>Selected: None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or drop a file here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Uploading... 
Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks the player for this folder again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderUpRow</name>
    <message>
        <source>Up from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeTvShowFavoriteScreen</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Favorite TV Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every favourite channel?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeTvShowScreen</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TV Channels DATA!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous channel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next channel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO TV SHOW DATA!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>homeTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TV Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>The running remote did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardKeyPage</name>
    <message>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardScreen</name>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardToggleButton</name>
    <message>
        <source>On-screen keyboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryArtistChips</name>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryDetailAppBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by artist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryDetailScreen</name>
    <message>
        <source>No items match “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items in this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryEntryList</name>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryItemGrid</name>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryItemList</name>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryItemMenu</name>
    <message>
        <source>Play Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Full Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryPageSwitcher</name>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>No Video Library DATA!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Audio Library DATA!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio libraries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibrarySearchBox</name>
    <message>
        <source>Search [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryTopRow</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkNotice</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel reconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last try: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListStatus</name>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Connecting to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No player servers yet. Add one with the + button, or scan the QR code that another remote shares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  tuneloft remote </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>tuneloft remote</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainArea</name>
    <message>
        <source>Not sent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialColorPicker</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Message Here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MiniMobileRemoteBar</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoreResultsButton</name>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkDriveScreen</name>
    <message>
        <source>Network Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Network Drive Path!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewServerScreen</name>
    <message>
        <source>New Server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoAnswerNotice</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PitchPanel</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Not available yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayPauseRing</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistAppBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistCollectionDetailScreen</name>
    <message>
        <source>No Playlist Collection Items DATA!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistCollectionScreen</name>
    <message>
        <source>Playlist Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Playlist Collection DATA!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistList</name>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistRow</name>
    <message>
        <source>Play or pause %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play %1 now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistRowMenu</name>
    <message>
        <source>Set %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove From Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistScreen</name>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Playlist!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerOffDialog</name>
    <message>
        <source>Player Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PoweredBy</name>
    <message>
        <source>Powered by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tuneloft </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetMessageList</name>
    <message>
        <source>Send “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QRscanScreen</name>
    <message>
        <source>QR Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a server code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera found on this device. Open a picture of the code instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan a code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera facing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of a QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No QR code found in that picture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReactionBar</name>
    <message>
        <source>Clap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAHA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReactionButton</name>
    <message>
        <source>Send %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteControlScreen</name>
    <message>
        <source>Permission Denied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry! You are not a Admin User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemotePhoneControls</name>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code on the player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch ratio to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>osd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteTopRow</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteVolumeRow</name>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code on the player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch ratio to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendNotice</name>
    <message>
        <source>Not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item is no longer in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to the player.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerForm</name>
    <message>
        <source>Server Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the player shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerListAppBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tuneloft servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Scan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerListTile</name>
    <message>
        <source>Server actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionTimeDialog</name>
    <message>
        <source>Now + Choose Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme Color </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glow Tablet CtrlBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as Text or Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Mode Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Mode Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., 5000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZ</source>
        <comment>sorting: A to Z</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZA</source>
        <comment>sorting: Z to A</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay connected while minimised</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsSecretField</name>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareQRScreen</name>
    <message>
        <source>Share QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutHelp</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>tuneloft nova remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreStartNotice</name>
    <message>
        <source>Saved data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabletBottomBar</name>
    <message>
        <source>osd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next item information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToggleMenuButton</name>
    <message>
        <source>Expand menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TogglePlaylistButton</name>
    <message>
        <source>Hide playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackMenuButton</name>
    <message>
        <source>AT %1 ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AT %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TvModeView</name>
    <message>
        <source>TV Mode page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection to the TV Mode port (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadAppBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Files...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadSpinner</name>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserFileScreen</name>
    <message>
        <source>User Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No User Files!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoAppBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading title...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoErrorView</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoInfoDialog</name>
    <message>
        <source>Video Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlayerScreen</name>
    <message>
        <source>Queue on the player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to playlist: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to next: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video initialization timed out after 15 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoQueueMenu</name>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoScreen</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue on the player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading video...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is taking longer than usual.
Please check your network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online videos need the web engine, which is not installed. Install the package qml6-module-qtwebengine and start the remote again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoSurface</name>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server sends whole files only: the video plays from the start, without seeking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seeking is off for this server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoTexts</name>
    <message>
        <source>YouTube Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VolumeRing</name>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebViewScreen</name>
    <message>
        <source>TV Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading timed out. Please check your internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the server list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the TV Mode page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TV Mode page needs the web engine, which is not installed. Install the package qml6-module-qtwebengine and start the remote again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YtDownloadScreen</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to download list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent: the player is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vidHub Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you usre you want to cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you usre you want to delete file?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YtEmptyNotice</name>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vidHub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YtResultCard</name>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YtResultMenu</name>
    <message>
        <source>Play Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YtResultRow</name>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YtScreen</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vidHub Video Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to the player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry the search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::AppSettings</name>
    <message>
        <source>there is no store</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::CredentialStore</name>
    <message>
        <source>the keychain did not take the keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::DesktopSession</name>
    <message>
        <source>No stored server is named &quot;%1&quot;; no servers are stored yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stored server is named &quot;%1&quot;. Stored servers: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::EqualizerController</name>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::FileUpload</name>
    <message>
        <source>the player does not take uploads (connection refused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player closed the connection before it answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player&apos;s address was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transfer broke off (network error %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player&apos;s answer is not HTTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::FileUploadController</name>
    <message>
        <source>Media files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a file on this device can be uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a video or audio file the player takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No player server is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s port &quot;%1&quot; is not a number, so there is no upload port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload port (%1 + %2) is past 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s address &quot;%1&quot; cannot be used for an upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer there; pick it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player did not take %1 (HTTP status %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload of %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload of %1 was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player did not take %1 (HTTP status %2): %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::KeyShortcuts</name>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step back / forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N / P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next / previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the list shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play, pause, stop, next, previous, volume, mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab / Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 or ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6 / Shift+F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between the menu, the screen, the playlist and the control bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::KeyValueStore</name>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data folder is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the remote is not allowed to use its data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>store.json is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file stands where the data folder should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system said: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the saved data could not be read, so nothing is saved until the remote restarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the damaged store could not be kept aside, so nothing is saved until the remote restarts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::LibraryItemText</name>
    <message>
        <source>Remove from favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::LocalFileController</name>
    <message>
        <source>Playing on this device is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video could not be played</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::PlayerLoad</name>
    <message>
        <source>TimeoutException: Video initialization timed out after %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception: Invalid YouTube URL: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load video: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player could not open the address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::ReconnectController</name>
    <message>
        <source>Reconnecting to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting to %1 in %2 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::RemoteControlViewModel</name>
    <message>
        <source>Repeat: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Ratio: Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Ratio: 16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio: Track %1, CH: %2 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::ScreenTable</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji &amp; Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vidHub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::SettingsFormController</name>
    <message>
        <source>A key cannot contain the &apos; character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::StoreStatus</name>
    <message>
        <source>The server list could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server to connect to at start could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watched list could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watched marker could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The favourite channels could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved servers and settings could not be read and were kept aside as %1; the remote starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved servers and settings could not be read (%1). They are left as they are, the remote starts empty, and nothing you change is saved until it restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved servers and settings are damaged and could not be kept aside. They are left as they are, the remote starts empty, and nothing you change is saved until it restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of your saved settings could not be read; the remote uses their default values. Your other settings are kept, and the saved file is left as it is until you save the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved file is left as it is until it is saved again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved server list could not be read and is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved server to connect to at start could not be read and is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved watched list could not be read and is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved watched marker could not be read and is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved favourite channels could not be read and are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of your saved data could not be read and is left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::VideoPlayerService</name>
    <message>
        <source>The server&apos;s answer is not JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid server response</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::WatchedItems</name>
    <message>
        <source>Watched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuneloft::WebsocketController</name>
    <message>
        <source>The server refused the connection. Is the player running on this port?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer within 2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server cannot be reached from this network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something answered at this address, but it is not a WebSocket server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address or port is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot send: the text contains a quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link to %1 was closed: the server broke the WebSocket protocol (1002).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link to %1 was closed: the server sent text that is not UTF-8 (1007).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link to %1 was closed: the server sent a message over %2 MB (1009).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closed the link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closed the link (code %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closed the link (code %2: %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stopped answering: nothing heard for %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stopped reading what the remote sends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent more than the remote can handle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link to %1 broke off: the server or the network went away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was switched off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
