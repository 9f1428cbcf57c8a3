import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "Internal"

// A combo box. An editable one keeps what was typed in `displayText`; an `enabled` role disables entries.
ComboBox {
    id: control

    // As wide as the widest entry, unless the page gives a width.
    property bool autoWidth: true
    property alias textValidator: input.validator
    property color textColor: styles.controls.colorText
    property color backgroundColor: styles.controls.colorBackground

    function selectText() {
        input.selectAll();
    }

    function _widestEntry() {
        let widest = 0;
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, metrics.advanceWidth(textAt(i)));
        return Math.ceil(widest);
    }

    function _fitWidth() {
        if (autoWidth && count > 0 && currentIndex >= 0)
            implicitWidth = _widestEntry() + 10 + rightPadding;
    }

    function _showCurrentEntry() {
        if (currentIndex !== -1)
            displayText = undefined;
    }

    function _leaveOn(event) {
        event.accepted = !popup.visible && (event.key === Qt.Key_Return || event.key === Qt.Key_Escape);
        if (event.accepted)
            focus = false;
    }

    implicitWidth: 120 * sf
    implicitHeight: 24 * sf
    padding: 0
    leftPadding: 5
    rightPadding: indicator.width + 2 * sf
    clip: true
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5
    font.family: fontSemiBold.name
    font.bold: true
    font.pixelSize: 12 * sf

    onCurrentTextChanged: _showCurrentEntry()
    onActivated: _showCurrentEntry()
    onCountChanged: Qt.callLater(_fitWidth)
    onFontChanged: Qt.callLater(_fitWidth)
    Component.onCompleted: _fitWidth()

    onActiveFocusChanged: {
        if (!activeFocus)
            popup.close();
        else if (editable)
            input.forceActiveFocus();
    }

    onVisibleChanged: {
        if (!visible)
            focus = false;
    }

    Keys.onPressed: _leaveOn(event)

    FontMetrics { id: metrics; font: control.font }

    // The input is wrapped so that the base does not complete a new name into an existing entry.
    contentItem: Item {
        Text {
            anchors.fill: parent
            visible: !control.editable
            text: control.displayText
            font: control.font
            color: control.textColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        TextInput {
            id: input
            anchors.fill: parent
            visible: control.editable
            clip: true
            selectByMouse: true
            text: control.displayText
            font: control.font
            color: control.textColor
            selectionColor: styles.controls.colorBackgroundHighlighted
            selectedTextColor: styles.controls.colorTextHighlighted
            verticalAlignment: Text.AlignVCenter

            onTextEdited: {
                control.displayText = text;
                control.editText = text;
            }

            onActiveFocusChanged: {
                if (!activeFocus && control.editable)
                    control.accepted();
            }

            Keys.onPressed: control._leaveOn(event)

            FieldFocus { field: input }
        }
    }

    indicator: Item {
        x: control.width - width - (control.editable ? 0 : 2 * sf)
        width: control.editable ? control.height : 18 * sf
        height: control.height

        ImageColored {
            anchors.fill: parent
            imageMargins: 2 * sf
            visible: !control.editable
            opacity: 1
            source: "qrc:/common/images/Components/Day/Open_tree.png"
            color: styles.controls.colorComboboxArrow
        }

        BoldText {
            anchors.fill: parent
            visible: control.editable
            text: "⋁"
            color: styles.controls.colorAdditionalComponent
        }
    }

    background: FieldBackground {
        color: control.backgroundColor
        hovered: control.hovered
    }

    delegate: ItemDelegate {
        id: entry

        width: control.width - 2
        height: Math.max(20 * sf, metrics.height + 2)
        padding: 0
        horizontalPadding: 3
        hoverEnabled: true
        highlighted: control.highlightedIndex === index
        enabled: model.enabled !== false && !(model.modelData && model.modelData.enabled === false)

        contentItem: BoldText {
            text: control.textAt(index)
            font.family: fontSemiBold.name
            font.pixelSize: control.font.pixelSize
            font.bold: entry.highlighted
            elide: Text.ElideRight
            opacity: entry.enabled ? 1 : 0.5
            color: entry.highlighted ? styles.controls.colorTextHighlighted : styles.controls.colorText
        }

        background: Rectangle {
            color: entry.highlighted ? styles.controls.colorComboboxRowHighlighted
                 : index % 2 === 0 ? styles.controls.colorComboboxRowBackgroundSecond
                 : styles.controls.colorComboboxRowBackgroundFirst
        }
    }

    popup: Popup {
        y: control.height - 1
        z: 5000
        width: control.width
        height: Math.min(contentItem.implicitHeight + 2 * padding, control.Window.height / 2)
        margins: 0
        padding: 1

        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex

            ScrollBar.vertical: ThemedScrollBar { interactive: false }
        }

        background: Rectangle {
            color: styles.controls.colorBackground
            border.color: styles.controls.colorBorder
        }
    }
}
