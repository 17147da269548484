import Tuneloft

// Adds a player server; the typed texts live in the navigation controller and survive leaving.
ServerForm {
    objectName: "newServerScreen"
    title: "New Server"
    name: TabletMainController.newServerName
    ip: TabletMainController.newServerIP
    port: TabletMainController.newServerPort
    onEdited: (name, ip, port) => TabletMainController.setNewServerFields(name, ip, port)
    onSaved: {
        MyStorageController.addServer(TabletMainController.newServerName, TabletMainController.newServerIP,
                                      TabletMainController.newServerPort)
        TabletMainController.selectedMenuIndex = ScreenTable.Login
    }
}
