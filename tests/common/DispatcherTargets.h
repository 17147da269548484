#pragma once

// The controllers a dispatcher applies frames to, taken from a registry as the connection
// hands them over; ones not registered yet are registered with their defaults first. The
// store is never made here: tests put their own, on their own folder.
#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "features/admin/AdminAccess.h"
#include "features/admin/AdminController.h"
#include "features/channels/HomeTvShowController.h"
#include "features/equalizer/EqualizerController.h"
#include "features/files/FileUploadController.h"
#include "features/files/NetworkDriveController.h"
#include "features/library/ArtistsController.h"
#include "features/library/LibraryContentController.h"
#include "features/messages/EmojiMessageController.h"
#include "features/remote/PlayerStateController.h"
#include "features/videos/YtController.h"
#include "shell/Navigator.h"

#include <functional>

template <class T>
T *registered(tuneloft::Registry &registry)
{
    registry.lazyPut<T>(); // no effect when it is registered already
    return registry.find<T>();
}

inline tuneloft::ServerMessageDispatcher::Targets dispatcherTargets(tuneloft::Registry &r, std::function<void()> logout)
{
    using namespace tuneloft;
    ServerMessageDispatcher::Targets t;
    t.logout = std::move(logout);
    t.adminAccess = registered<AdminAccess>(r);
    t.admin = registered<AdminController>(r);
    t.data = registered<PlayerStateController>(r);
    t.content = registered<LibraryContentController>(r);
    t.artists = registered<ArtistsController>(r);
    t.equalizer = registered<EqualizerController>(r);
    t.emoji = registered<EmojiMessageController>(r);
    t.fileUpload = registered<FileUploadController>(r);
    t.networkDrive = registered<NetworkDriveController>(r);
    t.tvShow = registered<HomeTvShowController>(r);
    t.yt = registered<YtController>(r);
    t.navigator = registered<Navigator>(r);
    return t;
}
