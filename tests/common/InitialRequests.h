#pragma once

#include <QStringList>

// What a fresh remote with the default admin key and an empty channel search sends right
// after connecting, in order.
inline const QStringList kInitialRequests = {
    QStringLiteral("{'chkadmin': '482731'}"),
    QStringLiteral("{'sessioninfo': '482731'}"),
    QStringLiteral("{'get': 'gas'}"),
    QStringLiteral("{'get': 'kb'}"),
    QStringLiteral("{'get': 'getlibraries'}"),
    QStringLiteral("{'get': 'getplaylistcollection'}"),
    QStringLiteral("{'get': 'getplaylistitems'}"),
    QStringLiteral("{'get': 'getfavoriteitems'}"),
    QStringLiteral("{'get': 'geteq'}"),
    QStringLiteral("{'get': 'getemojimsg'}"),
    QStringLiteral("{'getuserfiles': ',,' }"),
    QStringLiteral("{\"getnetworkfiles\": \",,\" }"),
    QStringLiteral("{'get':'gettvshowfile', 'q':''}"),
    QStringLiteral("{'flytxt': '482731'}"),
};
