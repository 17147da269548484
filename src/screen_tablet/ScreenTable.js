.pragma library

// Menu index -> screen name. Every index not listed shows the server list.
var names = {
    0: "RemoteControlScreen",
    1: "PlaylistCollectionScreen",
    2: "EqualizerScreen",
    3: "FavoriteScreen",
    4: "EmojiScreen",
    5: "FileUploadScreen",
    6: "NetworkDriveScreen",
    7: "HomeTvShowScreen",
    8: "YtScreen",
    9: "ShareQRScreen",
    10: "LoginScreen",
    11: "PlaylistCollectionDetailScreen",
    51: "UserFileScreen",
    61: "VideoPlayerScreen",
    71: "HomeTvShowFavoriteScreen",
    81: "YtDownloadScreen",
    101: "NewServerScreen",
    102: "EditServerScreen",
    103: "QRscanScreen",
    111: "SettingsScreen",
    123: "WebViewScreen",
    781: "VideoScreen",
    871: "VideoScreen",
    999: "AdminScreen",
    1101: "LibraryScreen",
    1102: "LibraryDetailScreen",
    1103: "ArtistScreen",
    1200: "PlaylistScreen",
    11021: "VideoPlayerScreen"
}

function screenName(index) {
    var n = names[index]
    return n === undefined ? "LoginScreen" : n
}
