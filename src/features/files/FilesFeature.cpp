/*
 * Describes the file screens to the rest of the program as a set of plain functions: one adds the
 * screens, one takes the player's listings, one ties the folder browsers to the link. Calling
 * filesFeature() registers nothing by itself; it only hands the functions over. A listing arrives
 * under its message key, is turned into a variant map and goes to the controller that owns that
 * kind of folder. The controllers are looked up in the registry, so they have to be there when
 * serverKeys and session run.
 */
#include "features/files/FilesFeature.h"

#include "connection/ServerMessageDispatcher.h"
#include "connection/SessionCoordinator.h"
#include "core/Registry.h"
#include "features/files/NetworkDriveController.h"
#include "features/files/UserFilesController.h"
#include "protocol/FrameReader.h"
#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

using Steps = ServerMessageDispatcher::Steps;
using Value = wire::Value;

// The upload and drive screens depend on the server features "fs" and "ns" and have both a menu
// and a rail entry. The user file screen has neither: it sits in the upload screen's group and
// goes back to it. QT_TRANSLATE_NOOP only marks a title for translation and passes it on
// unchanged.
void screens(ScreenTable &table)
{
    using namespace rows;
    using I = ScreenTable;
    table.addScreen(withRail(withMenu(gated(screen(I::FileUpload, "FileUploadScreen", "Files/FileUploadScreen.qml"),
                                            ScreenGate::onFeature(QStringLiteral("fs"))),
                                      glyphEntry(70, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "File Upload"),
                                                 "drive_folder_upload", "#2196F3")),
                             rail(RailEntry::Left, 4, "fileUpload", "drive_folder_upload",
                                  QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "File Upload"))));
    table.addScreen(
        withRail(withMenu(gated(screen(I::NetworkDrive, "NetworkDriveScreen", "Files/NetworkDriveScreen.qml"),
                                ScreenGate::onFeature(QStringLiteral("ns"))),
                          glyphEntry(80, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Network Drive"), "add_to_drive",
                                     "#4CAF50", true)),
                 rail(RailEntry::Right, 1, "networkDrive", "add_to_drive",
                      QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Network Drive"), true)));
    table.addScreen(backTo(inGroup(screen(I::UserFile, "UserFileScreen", "Files/UserFileScreen.qml"), I::FileUpload),
                           I::FileUpload));
}

void serverKeys(ServerMessageDispatcher &dispatcher, Registry &registry)
{
    // The handlers below keep these bare pointers, so both controllers must live as long as the
    // handlers can be called.
    auto *files = registry.find<UserFilesController>();
    auto *drive = registry.find<NetworkDriveController>();
    dispatcher.onKey(280, "getuserfiles", [files](const Value &v, Steps &out) {
        // The map is built here and captured by value, so the step holds its own data and does not
        // refer back to v.
        out.then([files, map = wire::toVariantMap(wire::object(v, "getuserfiles"))] { files->setListing(map); });
    });
    dispatcher.onKey(290, "getnetworkfiles", [drive](const Value &v, Steps &out) {
        out.then([drive, listing = wire::toVariantMap(wire::object(v, "getnetworkfiles"))] {
            // A summary rather than the listing itself: a folder can hold thousands of entries.
            qCInfo(lcDispatch).noquote() << "network drive listing:" << listing.value(QStringLiteral("root")).toString()
                                         << "-" << listing.value(QStringLiteral("filelist")).toList().size()
                                         << "entries";
            drive->setListing(listing);
        });
    });
}

// The folders are taken straight from what find() returns, so both controllers must be registered
// by now. Each folder is the receiver of its connection, which Qt drops when the folder is
// destroyed.
void session(SessionCoordinator &session, Registry &registry)
{
    // The listings stay; a request still waiting will get no answer over a new link.
    for (FolderBrowser *folder :
         {registry.find<UserFilesController>()->folder(), registry.find<NetworkDriveController>()->folder()})
        QObject::connect(&session, &SessionCoordinator::clearOnLinkLost, folder, &FolderBrowser::linkLost);
}

} // namespace

Feature filesFeature()
{
    return {.name = "files", .screens = screens, .serverKeys = serverKeys, .session = session};
}

} // namespace tuneloft
