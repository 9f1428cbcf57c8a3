import QtQuick 2.15
import "qrc:/common/qml/Components"

// A number from 0 to `maximum`; a comma counts as the decimal point.
ValueField {
    id: field

    property real value: 0
    property int decimals: 2
    property real maximum: 999
    property alias unit: unitLabel.text

    signal committed(real number)

    rightPadding: unitLabel.width + 5
    shown: value.toFixed(decimals)
    validator: RegularExpressionValidator {
        regularExpression: field.decimals > 0 ? new RegExp("\\d{0,5}([.,]\\d{0," + field.decimals + "})?") : /\d{0,5}/
    }

    onTextEdited: {
        if (text.includes(","))
            text = text.replace(",", ".");
    }
    onEntered: {
        const number = parseFloat(entry);
        if (!isNaN(number))
            committed(Math.min(number, maximum));
    }

    LabelVimera {
        id: unitLabel
        anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
        color: styles.tones.inkDim
    }
}
