import Tuneloft.Core
import Tuneloft.Servers

// Adds a player server; the typed texts live in the server form controller and survive leaving.
ServerForm {
    objectName: "newServerScreen"
    title: qsTr("New Server")
    name: ServerFormController.newServerName
    ip: ServerFormController.newServerIP
    port: ServerFormController.newServerPort
    onEdited: (name, ip, port) => ServerFormController.setNewServerFields(name, ip, port)
    onSaved: {
        ServerFormController.saveNewServer()
        ShellController.show(ScreenTable.Login)
    }
}
