import QtQuick 2.15
import QtQuick.Layouts 1.15

// The selected AIS target, on the page that fits its kind of station.
Item {
    id: widget

    enum Page { Vessel, BaseStation, Aircraft, Aid, Rendezvous }

    property bool showAdditionalInfoButtons: true
    property bool hasTarget: false

    readonly property bool _showsRendezvous: stack.currentIndex === AISTargetWidget.Rendezvous

    function _follow(targetType) {
        hasTarget = targetType === 0;
        _showStation();
    }

    function _showStation() {
        const pageOfStationType = { 4: AISTargetWidget.BaseStation, 5: AISTargetWidget.Aircraft,
                                    7: AISTargetWidget.Aid, 8: AISTargetWidget.Aid };
        stack.currentIndex = pageOfStationType[AisModel.getSelectedTargetType()] || AISTargetWidget.Vessel;
        _update();
    }

    function _update() {
        stack.children[stack.currentIndex].updateData();
    }

    Component.onCompleted: _follow(Targets.isTargetSelected())

    Connections {
        target: Targets

        function onTargetSelected(type, foid) { widget._follow(type); }
    }

    Connections {
        target: AisModel

        function onRendezvousInfoReceived(founded) {
            rendezvous.info = AisModel.getRendezvousInfo();
            vessel.hasRendezvous = founded;
            if (!founded)
                widget._showStation();
        }
    }

    Timer {
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: widget.visible && widget.hasTarget && !widget._showsRendezvous
        onTriggered: widget._update()
    }

    // In the order of `Page`.
    StackLayout {
        id: stack
        anchors.fill: parent
        visible: widget.hasTarget

        AisVesselInfo {
            id: vessel
            objectName: "aisVesselInfo"
            showAdditionalInfoButtons: widget.showAdditionalInfoButtons
            onRendezvousRequested: stack.currentIndex = AISTargetWidget.Rendezvous
        }
        AisBaseStationInfo { objectName: "aisBaseStationInfo"; showAdditionalInfoButtons: widget.showAdditionalInfoButtons }
        AisSARInfo { objectName: "aisSARInfo"; showAdditionalInfoButtons: widget.showAdditionalInfoButtons }
        AisAtoNInfo { objectName: "aisAtoNInfo"; showAdditionalInfoButtons: widget.showAdditionalInfoButtons }
        AisRendezvousInfo { id: rendezvous; objectName: "aisRendezvousInfo"; onBack: widget._showStation() }
    }

    NoTargetCover { visible: !widget.hasTarget }
}
