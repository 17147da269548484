#pragma once

#include "LoopbackPeer.h"
#include "StartedRemote.h"

#include "connection/Connection.h"

#include <QStringList>
#include <QTest>

// What reached the peer before a marker sent after the intent; the peer's frames are cleared.
inline QStringList sentUpToMarker(StartedRemote &remote, LoopbackPeer &peer)
{
    const QString marker = QStringLiteral("{'send':{'cmd':'marker'}}");
    remote.find<tuneloft::Connection>()->sendCommandToPlayer(marker);
    if (!QTest::qWaitFor([&peer, &marker] { return peer.frames.contains(marker); }, 3000))
        return {QStringLiteral("marker never arrived")};
    const QStringList out = peer.frames.mid(0, peer.frames.indexOf(marker));
    peer.frames.clear();
    return out;
}
