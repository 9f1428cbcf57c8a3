import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/SDKControlElements"
import "Distances.js" as Distances

// The card of a point of interest that was picked on the chart.
ChartPopup {
    id: popup

    property int number: -1
    // The point's row, which moves whenever the list is reloaded.
    property int index: -1
    property real bearing: -1
    property real distance: -1

    // A voyage is being monitored, so the window must ask before it is replaced.
    signal confirmationNeeded()

    function show(x, y, pointNumber) {
        if (pointNumber === number)
            return;
        _finishEditing();
        number = pointNumber;
        index = POIModel.getIndexByNumber(number);
        nameField.name = POIModel.getNameByIndex(index);
        description.text = POIModel.getDescriptionByIndex(index);
        POIModel.setCurrentPoiNumber(number);
        showAt(x, y);
    }

    function hide() {
        _finishEditing();
        visible = false;
        number = -1;
        index = -1;
        nameField.name = "";
        description.text = "";
    }

    function _finishEditing() {
        nameField.focus = false;
        description.focus = false;
    }

    function _goTo() {
        _finishEditing();
        if (VoyageProcessor.isVoyageActivated) {
            confirmationNeeded();
            return;
        }
        Gui.addMessage(POIModel.createRouteToPoi(index));
        hide();
    }

    component Action: ImageButton {
        width: 24 * sf
        height: width
        color: styles.bottomWidget.colorText
    }

    width: 290 * sf
    height: content.height + 24 * sf

    Connections {
        target: POIModel

        function onModelReset() { popup.index = POIModel.getIndexByNumber(popup.number); }

        function onNavInfoChanged(plng, dist) {
            popup.bearing = plng;
            popup.distance = dist;
        }
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 24 * sf
        spacing: 10 * sf

        Item {
            width: parent.width
            height: nameField.height

            LabelVimera {
                id: place
                height: parent.height
                text: popup.index + 1
                font.pixelSize: 16 * sf
            }

            PoiEditTextDelegate {
                id: nameField
                objectName: "poiPopupName"
                anchors { left: place.right; right: close.left; margins: 10 * sf }
                placeholderText: qsTr("Enter a name")
                onEdited: {
                    POIModel.setMarkName(popup.index, name);
                    nameField.name = POIModel.getNameByIndex(popup.index);
                }
            }

            Action {
                id: close
                objectName: "poiPopupClose"
                anchors.right: parent.right
                source: "qrc:/common/icons/close.svg"
                onClicked: popup.hide()
            }
        }

        Row {
            LabelVimera {
                objectName: "poiPopupBearing"
                width: content.width * 0.45
                text: qsTr("Dir.") + " " + (popup.bearing === -1 ? qsTr("N/D") : popup.bearing.toFixed(1) + "°")
                font.pixelSize: 14 * sf
            }

            LabelVimera {
                objectName: "poiPopupDistance"
                text: qsTr("Dist.") + " " + Distances.text(popup.distance, helpMethods)
                font.pixelSize: 14 * sf
            }
        }

        TextAreaVimera {
            id: description
            objectName: "poiPopupDescription"
            width: parent.width
            height: 64 * sf
            placeholderText: qsTr("Add. info")
            onEditingFinished: {
                if (text !== POIModel.getDescriptionByIndex(popup.index))
                    POIModel.setMarkDescription(popup.index, text);
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 60 * sf

            Action {
                objectName: "poiPopupGoTo"
                source: "qrc:/icons/cursor.svg"
                onClicked: popup._goTo()
            }

            Action {
                objectName: "poiPopupDelete"
                source: "qrc:/icons/trash.svg"
                onClicked: {
                    const doomed = popup.number;
                    popup.hide();
                    POIModel.deletePOI(doomed);
                }
            }

            Action {
                objectName: "poiPopupMore"
                source: "qrc:/icons/three-dots.svg"
                onClicked: sdkView.showBasementWidget("POI", true)
            }
        }
    }
}
