import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Settings/Form"

// The presets of what the chart shows, and the display groups that they consist of.
Item {
    id: page

    readonly property bool isEditable: ChartObjectsModel.isPresetEditable(presets.current)
    // Counts the refreshes; the tick boxes read the scene again at each.
    property int revision: 0

    function refresh() {
        ChartObjectsModel.fillDisplayGroupsTrees()
        ++revision
    }

    function finishEditing() {
        panel.isOpen = false
        refresh()
    }

    function report(succeeded, success, failure) {
        SettingsModel.showInfo(succeeded ? success : failure)
        if (succeeded)
            finishEditing()
    }

    function save(name) {
        const write = () => report(Settings.Chart.savePreset(name), qsTr("Dispaly mode preset saved"),
                                   qsTr("Error: can't save display mode preset"))
        if (presets.names.includes(name))
            confirmation.ask(qsTr("Update display mode preset ") + name + "?", qsTr("Save"), write)
        else
            write()
    }

    function askForName() {
        nameDialog.model = ChartObjectsModel.getEditableChartObjectsPresetsList()
        nameDialog.currentIndex = -1
        nameDialog.currentText = ""
        nameDialog.open()
        nameDialog.setFocus()
    }

    function remove(name) {
        confirmation.ask(qsTr("Delete preset ") + name + "?", qsTr("Delete"),
                         () => report(ChartObjectsModel.deletePreset(name), qsTr("Display mode preset deleted"),
                                      qsTr("Error: can't delete preset")))
    }

    function isShown(group, revision) { return ChartObjectsModel.isDisplayGroupVisible(group) }

    component GroupCheck: FormCheck {
        property string group

        objectName: group
        checked: page.isShown(group, page.revision)
        onClicked: ChartObjectsModel.switchDisplayGroup(group)
    }

    component StandardCheck: GroupCheck {
        height: 40 * sf

        LabelVimera { height: 10 * sf; text: qsTr("STD"); font.pixelSize: 9 * sf }
    }

    Component.onCompleted: refresh()
    Component.onDestruction: {
        if (!ChartObjectsModel)
            return
        if (panel.isOpen)
            ChartObjectsModel.btnCancelEditingDisplayGroupsClicked()
        ChartObjectsModel.clearDisplayGroupsTrees()
    }

    ChartPresets { id: presets; onCurrentChanged: ++page.revision }

    Connections {
        target: ChartObjectsModel

        function onDisplayGroupsVisibleChanged() {
            if (!panel.isOpen)
                ++page.revision
        }
    }

    Item {
        anchors.fill: parent
        visible: !panel.isOpen
        enabled: !confirmation.visible && !nameDialog.visible

        // Low enough to stay in reach while the information line reports a saved preset.
        Row {
            id: toolbar
            anchors { top: parent.top; topMargin: 34 * sf; horizontalCenter: parent.horizontalCenter }
            spacing: 10 * sf

            LabelVimera { height: presetBox.height; text: qsTr("Display mode:") }
            ComboBoxVimera {
                id: presetBox

                readonly property int presetIndex: presets.names.indexOf(presets.current)

                objectName: "presetBox"
                width: 170 * sf
                model: presets.names
                onPresetIndexChanged: currentIndex = presetIndex
                onModelChanged: currentIndex = presets.names.indexOf(presets.current)
                Component.onCompleted: currentIndex = presetIndex
                onActivated: {
                    ChartObjectsModel.loadPreset(presets.names[index])
                    currentIndex = presetIndex
                    page.refresh()
                }
            }
            ButtonVimera { objectName: "presetSave"; text: qsTr("Save"); enabled: page.isEditable; onClicked: page.save(presets.current) }
            ButtonVimera { objectName: "presetSaveAs"; text: qsTr("Save as..."); onClicked: page.askForName() }
            ButtonVimera {
                objectName: "presetDelete"
                text: qsTr("Delete")
                enabled: page.isEditable
                onClicked: page.remove(presets.current)
            }
            ButtonVimera {
                objectName: "presetCustomize"
                text: qsTr("Customize display")
                onClicked: panel.isOpen = ChartObjectsModel.fillDisplayGroupsTrees()
            }
        }

        FormPage {
            anchors { top: toolbar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            store: Settings.Chart

            FormSection {
                title: qsTr("Standard")
                enabled: page.isEditable

                StandardCheck { label: qsTr("Overscale indication"); group: "viewing_group.21040" }
                StandardCheck { label: qsTr("Chart scale boundaries"); group: "viewing_group.21030" }
                StandardCheck { label: qsTr("Unknown"); group: "viewing_group.21010" }
            }

            FormSection {
                title: qsTr("Additional")
                enabled: page.isEditable

                GroupCheck { label: qsTr("Accuracy"); group: "viewing_group.31010;viewing_group.31011" }
                GroupCheck { label: qsTr("Highlight info"); group: "viewing_group.31030" }
                GroupCheck { label: qsTr("Highlight document"); group: "viewing_group.31033;viewing_group.31031;viewing_group.31032" }
                GroupCheck { label: qsTr("Contour labels"); group: "viewing_group.33022" }
                GroupCheck { label: qsTr("Depth contour"); group: "viewing_group.33020" }
                GroupCheck { label: qsTr("Safety contour labels"); group: "viewing_group.33021" }
                GroupCheck { label: qsTr("Spot soundings"); group: "viewing_group.33010" }
                GroupCheck { label: qsTr("Seabed"); group: "viewing_group.34010;viewing_group.34020;viewing_group.33040" }
                GroupCheck { label: qsTr("Cables, pipelines"); group: "viewing_group.34070" }
                GroupCheck { label: qsTr("Port features"); group: "viewing_group.32400;viewing_group.32410;viewing_group.32440" }
                GroupCheck { label: qsTr("Magnetic variation"); group: "viewing_group.31080" }
                GroupCheck {
                    label: qsTr("Administrative areas")
                    group: "viewing_group.36000;viewing_group.36010;viewing_group.36020;viewing_group.36040;viewing_group.36050"
                }
            }

            FormSection {
                title: qsTr("Text")

                GroupCheck { label: qsTr("Important text"); group: "texts.11" }
                GroupCheck { label: qsTr("Names"); group: "texts.26;texts.21;texts.29" }
                GroupCheck { label: qsTr("Light description"); group: "texts.23" }
                GroupCheck { label: qsTr("All other text"); group: "texts.25;texts.27;texts.28;texts.30" }
                GroupCheck { label: qsTr("Mariner's notes"); group: "texts.50" }
                GroupCheck { label: qsTr("Route leg bearing"); group: "texts.51" }
            }

            FormSection {
                title: qsTr("Submerged obstacles")

                FormCheck { label: qsTr("Shallow water hazards"); setting: ChartSettings.DANGER_IN_SHALLOW_WATERS }
                FormCheck { label: qsTr("Safe hazards shown"); setting: ChartSettings.SAFE_HAZARDS_SHOWN }
                FormCheck { label: qsTr("Safe depths shown"); setting: ChartSettings.SAFE_DEPTHS_SHOWN }
            }

            FormSection {
                title: qsTr("AIO")

                GroupCheck { label: qsTr("AIO Notices"); group: "viewing_group.101000" }
                GroupCheck { label: qsTr("AIO No Information Notice"); group: "viewing_group.101010" }
                GroupCheck { label: qsTr("AIO Temporary Notice"); group: "viewing_group.101020" }
                GroupCheck { label: qsTr("AIO Preliminary Notice"); group: "viewing_group.101030" }
                GroupCheck { label: qsTr("AIO ENC Preliminary Notice"); group: "viewing_group.101040" }
            }

            FormSection {
                title: qsTr("More...")

                FormCheck { label: qsTr("Date depended objects"); setting: ChartSettings.USE_PERIODIC_ATTRIBUTES }
                FormCheck { label: qsTr("Hightlight date dependent"); setting: ChartSettings.HIGHLIGHT_DATE_DEPENDENT_OBJECTS }
                ChartViewingDate {}
            }
        }
    }

    ChartObjectsDisplayGroupsTreeDialog {
        id: panel
        anchors.fill: parent
        enabled: !confirmation.visible && !nameDialog.visible
        onSaveClicked: page.isEditable ? page.save(presets.current) : page.askForName()
        onCancelClicked: {
            ChartObjectsModel.btnCancelEditingDisplayGroupsClicked()
            page.finishEditing()
        }
    }

    ComboBoxDialog {
        id: nameDialog
        objectName: "presetNameDialog"
        title: qsTr("New display mode preset:")
        applyText: qsTr("Save")
        editable: true
        validator: RegExpValidator { regExp: /[0-9A-Za-zА-Яа-я_-ёЁ]{0,15}/ }
        onApply: {
            if (currentText === "")
                return
            close()
            page.save(currentText)
        }
        onCancel: close()
    }

    Confirmation { id: confirmation; objectName: "presetConfirmation" }
}
