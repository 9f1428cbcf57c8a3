import QtQuick 2.15

// A minus square, a field and a plus square. Children go into the field.
Row {
    id: root

    property real comboWidth: 160 * sf
    readonly property alias field: field
    default property alias content: field.data

    signal minusClicked()
    signal plusClicked()

    spacing: 2 * sf

    data: [
        ScaleStepButton {
            objectName: root.objectName + "Minus"
            height: root.height
            sign: "-"
            onClicked: root.minusClicked()
        },
        Rectangle {
            id: field
            width: root.comboWidth
            height: root.height
            radius: 3 * sf
            color: styles.comboboxScale.colorBackground
        },
        ScaleStepButton {
            objectName: root.objectName + "Plus"
            height: root.height
            sign: "+"
            onClicked: root.plusClicked()
        }
    ]
}
