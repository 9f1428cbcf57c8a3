import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Settings/Form"

// The quick settings: what the chart shows, and in which colours.
Item {
    ChartPresets { id: presets }

    TitleBar {
        id: bar

        BarLabelVimera { text: qsTr("Quick settings") }
    }

    FormPage {
        anchors { fill: parent; topMargin: bar.height }

        FormSection {
            title: qsTr("Chart display settings")

            Repeater {
                model: presets.names

                FormOption {
                    objectName: "preset" + modelData
                    text: modelData
                    current: modelData === presets.current
                    onClicked: ChartObjectsModel.loadPreset(modelData)
                }
            }
        }

        PaletteSection {}
    }
}
