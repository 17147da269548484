import Tuneloft

// Changes a stored player server in place, by its id.
ServerForm {
    objectName: "editServerScreen"
    title: qsTr("Edit Server")
    name: ShellController.editServerName
    ip: ShellController.editServerIP
    port: ShellController.editServerPort
    onEdited: (name, ip, port) => ShellController.setEditServerFields(ShellController.editServerID,
                                                                             name, ip, port)
    onSaved: {
        const id = ShellController.editServerID
        MyStorageController.updateServer(id, ShellController.editServerName,
                                         ShellController.editServerIP, ShellController.editServerPort)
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
        ShellController.show(ScreenTable.Login)
    }
}
