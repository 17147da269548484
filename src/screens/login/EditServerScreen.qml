import Tuneloft

// Changes a stored player server in place, by its id.
ServerForm {
    objectName: "editServerScreen"
    title: "Edit Server"
    name: TabletMainController.editServerName
    ip: TabletMainController.editServerIP
    port: TabletMainController.editServerPort
    onEdited: (name, ip, port) => TabletMainController.setEditServerFields(TabletMainController.editServerID,
                                                                             name, ip, port)
    onSaved: {
        const id = TabletMainController.editServerID
        MyStorageController.updateServer(id, TabletMainController.editServerName,
                                         TabletMainController.editServerIP, TabletMainController.editServerPort)
        // The current server is the list entry itself, so it shows the new values too.
        if (id !== "" && WebsocketController.currentServer.serverID === id) {
            const servers = MyStorageController.servers
            for (let i = 0; i < servers.length; ++i) {
                if (servers[i].serverID === id) {
                    WebsocketController.selectServer(i)
                    break
                }
            }
        }
        TabletMainController.selectedMenuIndex = ScreenTable.Login
    }
}
