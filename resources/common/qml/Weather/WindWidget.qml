import QtQuick 2.15
import WindPaintedItem 1.0
import WindQmlModel 1.0
import "qrc:/common/qml/Components"
import "qrc:/common/qml/NavigationWidget" as Navigation

// The wind on a bow-up rose, with its speed, angle and force, and the choice of the kind of wind.
Rectangle {
    id: widget

    readonly property real noAngle: 361
    readonly property real noSpeed: 9999
    // The speed from which each further arrow picture is shown, knots.
    readonly property var arrowSpeeds: [0.5, 2, 4, 7, 9, 12, 14, 17, 19, 22, 24, 27, 29, 32]
    readonly property var windTypes: [
        { value: WindQmlModel.WIND_TRUE, text: qsTr("True") },
        { value: WindQmlModel.WIND_MAGNETIC, text: qsTr("True") },
        { value: WindQmlModel.WIND_RELATIVE, text: qsTr("Apparent") },
        { value: WindQmlModel.WIND_THEORETICAL, text: qsTr("Calculated") }
    ]

    property var info: windModel.windInfo()
    property var offeredTypes: availableTypes()
    readonly property bool hasWind: info.length === 5
    readonly property real windSpeed: hasWind ? info[0] : noSpeed
    readonly property real windAngle: hasWind ? info[1] : noAngle
    readonly property int beaufort: hasWind ? info[3] : -1
    readonly property bool windAvailable: windModel.windAvailable

    function availableTypes() {
        const available = windTypes.filter(type => windModel.isWindTypeAvailable(type.value))
        return available.length > 0 ? available : [{ value: 0, text: qsTr("N/D") }]
    }

    function showDisplayedType() {
        selector.currentIndex = Math.max(offeredTypes.findIndex(type => type.value === windModel.displayedType), 0)
    }

    component Reading: Navigation.FittedText {
        visible: windModel.windAvailable
        color: styles.windWidget.colorLabelText
        font.family: fontBold.name
        font.bold: true
        font.pixelSize: 24 * sf
    }

    color: styles.windWidget.colorBackground

    Component.onCompleted: showDisplayedType()

    Connections {
        target: windModel

        function onWindInfoChanged() { widget.info = windModel.windInfo() }
        function onDisplayedTypeChanged() { widget.showDisplayedType() }
        function onAvailableWindTypesChanged() {
            widget.offeredTypes = widget.availableTypes()
            widget.showDisplayedType()
        }
    }

    WindPaintedItem {
        id: rose
        objectName: "windRose"
        anchors.centerIn: parent
        width: Math.max(Math.min(widget.width, widget.height) - 10 * sf, 0)
        height: width
        nordAngle: windModel.nordAngle
        windAngle: widget.hasWind ? widget.info[2] : widget.noAngle
        windSpeed: widget.windSpeed
        vesselBackgroundColor: styles.windWidget.colorVessel
        circleInnerColor: styles.windWidget.colorVessel
        vesselBorderColor: Qt.darker(styles.windWidget.colorVessel)
        circleBorderColor: Qt.darker(styles.windWidget.colorVessel)
    }

    Item {
        objectName: "windArrow"
        anchors.centerIn: rose
        width: 20 * sf
        height: rose.height
        rotation: visible ? rose.windAngle : 0
        visible: widget.windAvailable && rose.windAngle !== widget.noAngle && rose.windSpeed !== widget.noSpeed

        ImageColored {
            anchors.horizontalCenter: parent.horizontalCenter
            height: rose.height * 0.28
            width: height / 2
            antialiasing: true
            fillMode: Image.PreserveAspectFit
            color: styles.windWidget.colorVessel
            source: "qrc:/common/icons/Weather/arrow"
                    + widget.arrowSpeeds.filter(speed => rose.windSpeed >= speed).length + ".png"
        }
    }

    ComboBoxVimera {
        id: selector
        objectName: "windType"
        anchors { left: parent.left; top: parent.top; margins: 5 * sf }
        width: Math.min(130 * sf, widget.width - 10 * sf)
        autoWidth: false
        visible: widget.windAvailable
        model: widget.offeredTypes.map(type => type.text)
        onActivated: windModel.displayWindTypeChanged(widget.offeredTypes[index].value)
    }

    Reading {
        readonly property bool fitsBesideSelector: selector.width + width + 15 * sf <= widget.width

        objectName: "windForce"
        anchors { right: parent.right; margins: 5 * sf }
        y: 5 * sf + (fitsBesideSelector ? 0 : selector.y + selector.height)
        transformOrigin: Item.Right
        text: widget.beaufort === -1 ? qsTr("N/D") : qsTr("Beaufort") + ":" + widget.beaufort
        font.pixelSize: 18 * sf
    }

    Reading {
        objectName: "windSpeed"
        anchors { left: parent.left; leftMargin: 5 * sf; bottom: parent.bottom; bottomMargin: 10 * sf }
        availableWidth: widget.width * 0.6 - 15 * sf
        text: widget.windSpeed === widget.noSpeed
              ? qsTr("N/D")
              : helpMethods.checkWindSpeedRead(widget.windSpeed).toFixed(1) + " " + helpMethods.unitWindSpeedLabel()
    }

    Reading {
        objectName: "windAngle"
        anchors { right: parent.right; rightMargin: 5 * sf; bottom: parent.bottom; bottomMargin: 10 * sf }
        availableWidth: widget.width * 0.4 - 5 * sf
        transformOrigin: Item.Right
        text: helpMethods.isCourseValid(widget.windAngle) ? widget.windAngle.toFixed(1) + "°" : qsTr("N/D")
    }
}
