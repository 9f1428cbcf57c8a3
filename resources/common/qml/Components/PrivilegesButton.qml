import QtQuick 2.15
import ApplicationType 1.0

// Asks for the service privileges or gives them up, in the editions that offer that on their pages.
ButtonVimera {
    visible: Gui.getApplicationType() !== ApplicationType.Vimera_Brix
    text: Gui.isAdminPrivilegesEnabled ? qsTr("Cancel privileges") : qsTr("Service privileges")
    onClicked: {
        if (Gui.isAdminPrivilegesEnabled)
            Gui.setIsAdminPrivilegesEnabled(false);
        else
            Gui.openWidget("adminPassDialog");
    }
}
