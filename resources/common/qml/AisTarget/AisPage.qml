import QtQuick 2.15
import Tooltips 1.0
import "TargetFormat.js" as Format

// What the pages of the four kinds of AIS station share: the selected target's data, and the buttons.
TargetPage {
    id: page

    property var info: ({})
    property bool showAdditionalInfoButtons: true
    property bool takesMessages: false
    property bool hasRendezvous: false

    readonly property string latitude: Format.latitude(info.coords ? info.coords.latitude : NaN)
    readonly property string longitude: Format.longitude(info.coords ? info.coords.longitude : NaN)
    readonly property string accuracy: Format.choice(info.acc, qsTr("≤10 m"), qsTr(">10 m"))
    readonly property string raim: Format.choice(info.raim, qsTr("in use"), qsTr("not in use"))
    property string name: Format.text(info.name)

    signal rendezvousRequested()

    function updateData() {
        info = AisModel.getSelectedTargetData();
    }

    title: qsTr("Name") + ": " + name

    buttons: [
        TargetLink {
            objectName: "rendezvousButton"
            visible: page.hasRendezvous
            text: qsTr("RDS")
            tooltipId: TooltipController.RENDEZVOUS_BUTTON
            onClicked: page.rendezvousRequested()
        },
        TargetsTableButton { visible: page.showAdditionalInfoButtons },
        TargetButton {
            objectName: "targetDetailsButton"
            visible: page.showAdditionalInfoButtons
            source: "qrc:/icons/info-circle.svg"
            tooltipId: TooltipController.ADD_INFO
            onClicked: {
                sdkView.showBasementWidget("TargetsTableWidget", true);
                AisModel.openTargetDetailedInfoPage();
            }
        },
        TargetButton {
            visible: page.showAdditionalInfoButtons && page.takesMessages && TargetsTableModel.aisMessagesLogicEnabled
            enabled: page.info.msg === true
            source: "qrc:/icons/envelope.svg"
            tooltipId: TooltipController.AIS_MESSAGE
            onClicked: {
                sdkView.showBasementWidget("Settings", true);
                SettingsModel.changeNode("AisMessages");
            }
        }
    ]
}
