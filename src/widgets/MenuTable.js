.pragma library

// The menu rows in order. "when" names who may see a row: "always", "admin", a feature
// key (shown when that feature is on, or for an admin), or "tvmode" (two features, no admin
// override). A divider precedes rows marked dividerBefore.
var rows = [
    { label: "Home", picture: "qrc:/assets/images/home.png", indices: [0, 1101, 1102, 11021, 1103], when: "always" },
    { label: "TV Mode", picture: "qrc:/assets/images/tvmode.png", indices: [123], when: "tvmode", dividerBefore: true },
    { label: "Collections", glyph: "bookmarks", color: "#8BC34A", indices: [1, 11], when: "cs" },
    { label: "Equalizer", glyph: "equalizer", indices: [2], when: "always" },
    { label: "Favorites", glyph: "favorite_border", color: "#F44336", indices: [3], when: "always" },
    { label: "Emoji & Text", glyph: "sentiment_satisfied_alt", color: "#FFEB3B", indices: [4], when: "always" },
    { label: "File Upload", glyph: "drive_folder_upload", color: "#2196F3", indices: [5, 51], when: "fs" },
    { label: "Network Drive", glyph: "add_to_drive", color: "#4CAF50", indices: [6, 61], when: "ns", dividerBefore: true },
    { label: "TV Show", glyph: "sports_soccer", indices: [7, 71, 781], when: "ts" },
    { label: "vidHub", glyph: "play_circle_outline", color: "#F44336", indices: [8, 871, 81], when: "ms" },
    { label: "Share QR", glyph: "qr_code", indices: [9], when: "always" },
    { label: "Servers", glyph: "computer", indices: [10, 101, 102], when: "admin", dividerBefore: true },
    { label: "Admin", glyph: "verified_user", indices: [999], when: "admin" },
    { label: "Settings", glyph: "settings", color: "#00BCD4", indices: [111], when: "always" },
    { label: "Logout", glyph: "logout", color: "#F44336", indices: [112], when: "always", logout: true }
]

// A feature counts only when the server sent the boolean true.
function on(features, key) {
    return features !== undefined && features !== null && features[key] === true
}

function shown(row, features, admin) {
    switch (row.when) {
    case "always": return true
    case "admin": return admin
    case "tvmode": return on(features, "tv") && on(features, "ar")
    default: return on(features, row.when) || admin
    }
}

// The rows to show for this feature map and admin flag; a divider is kept even when the
// row it precedes is hidden, so it moves to the next shown row.
function visibleRows(features, admin) {
    var out = []
    var pendingDivider = false
    for (var i = 0; i < rows.length; ++i) {
        var r = rows[i]
        pendingDivider = pendingDivider || r.dividerBefore === true
        if (!shown(r, features, admin))
            continue
        out.push({ label: r.label, glyph: r.glyph || "", picture: r.picture || "",
                   color: r.color || "transparent", indices: r.indices,
                   logout: r.logout === true, dividerBefore: pendingDivider })
        pendingDivider = false
    }
    return out
}
