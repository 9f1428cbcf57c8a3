import QtQuick 2.15
import "../Components/Dialogs"

GallerySection {
    title: "Dialogs"

    // Each dialog centres itself in a slot of its own size.
    component Slot: Item {
        width: 400
        height: 240
        Component.onCompleted: children[0].open()
    }

    Slot { SimpleDialog { title: "Deactivate POB?"; applyText: "Yes" } }
    Slot { InfoDialog { title: "Position of the vessel is required to activate POB" } }
    Slot { UncloseDialog { title: "Use Master ECDIS for DR settings" } }
    Slot { ComboBoxDialog { title: "Load configuration"; model: ["Harbour", "Offshore"] } }
    Slot { ComboBoxEditDialog { title: "Save as"; model: ["Harbour", "Offshore"]; editText: "Night passage" } }
    Slot { TextEditDialog { title: "Network password"; isEchoModeChanging: true; echoMode: TextInput.Password; text: "secret" } }
    Slot { ListDialog { title: "Routes on the medium"; listModel: ["Outbound", "Inbound"]; multyselect: true; height: 230 } }
    Slot { RangePickerDialog { title: "Date of the update" } }
    Slot { PasswordDialog { title: "Reboot into service mode?"; applyText: "Reboot" } }
}
