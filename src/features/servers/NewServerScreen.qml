import Tuneloft

// Adds a player server; the typed texts live in the navigation controller and survive leaving.
ServerForm {
    objectName: "newServerScreen"
    title: qsTr("New Server")
    name: ShellController.newServerName
    ip: ShellController.newServerIP
    port: ShellController.newServerPort
    onEdited: (name, ip, port) => ShellController.setNewServerFields(name, ip, port)
    onSaved: {
        MyStorageController.addServer(ShellController.newServerName, ShellController.newServerIP,
                                      ShellController.newServerPort)
        ShellController.show(ScreenTable.Login)
    }
}
