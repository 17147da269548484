import Tuneloft.Core
import Tuneloft.Servers

// Changes a stored player server in place, by its id.
ServerForm {
    objectName: "editServerScreen"
    title: qsTr("Edit Server")
    name: ServerFormController.editServerName
    ip: ServerFormController.editServerIP
    port: ServerFormController.editServerPort
    onEdited: (name, ip, port) => ServerFormController.setEditServerFields(name, ip, port)
    onSaved: {
        ServerFormController.saveEditedServer()
        // The current server is the list entry itself, so it shows the new values too.
        const id = ServerFormController.editServerID
        const row = ServerListModel.rowOf(id)
        if (id !== "" && row >= 0 && WebsocketController.currentServer.serverID === id)
            WebsocketController.selectServer(row)
        ShellController.show(ScreenTable.Login)
    }
}
