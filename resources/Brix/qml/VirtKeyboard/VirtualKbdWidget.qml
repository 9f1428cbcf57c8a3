import QtQuick 2.15
import QtQuick.Window 2.15

// The on-screen keyboard: digits over English letters, Russian letters or symbols.
Rectangle {
    id: keyboard
    objectName: "virtualKeyboard"

    readonly property var english: ["qwertyuiop", "asdfghjkl", "zxcvbnm"]
    readonly property var russian: ["йцукенгшщзхъ", "фывапролджэ", "ячсмитьбюё"]
    readonly property var symbols: ["!@#$%^&*()_+", "=[]{}<>\\|/~", "`'\":;?°№"]
    readonly property var rows: showsSymbols ? symbols : KeyboardModel.isRussian ? russian : english

    property bool showsSymbols: false
    property bool isShifted: false

    readonly property int unitsPerRow: 13
    readonly property real unit: Math.min(width - 40 * sf, height * 3.4) / unitsPerRow
    readonly property real keyHeight: (height - 12 * sf) / 5

    function type(text) {
        KeyboardModel.sendKey(0, text);
        isShifted = false;
    }

    // The field withdraws its request when it loses the focus.
    function dismiss() {
        if (Window.activeFocusItem)
            Window.activeFocusItem.focus = false;
    }

    component Key: KeyboardKey {
        property real units: 1

        width: units * keyboard.unit
        height: keyboard.keyHeight
    }

    // Character keys that share `units` among them.
    component Characters: Row {
        id: row

        property string characters
        property real units: characters.length

        Repeater {
            model: row.characters.split("")

            KeyboardKey {
                objectName: "key_" + modelData
                width: row.units * keyboard.unit / row.characters.length
                height: keyboard.keyHeight
                isControl: false
                text: keyboard.isShifted ? modelData.toUpperCase() : modelData
                onStruck: keyboard.type(text)
            }
        }
    }

    color: styles.tones.dial

    Column {
        anchors.centerIn: parent

        Row {
            Characters { characters: "1234567890-" }
            Key {
                objectName: "keyBackspace"
                units: 2
                icon: "qrc:/icons/backspace.svg"
                repeats: true
                onStruck: KeyboardModel.sendKey(Qt.Key_Backspace)
            }
        }

        Characters { characters: keyboard.rows[0]; units: keyboard.unitsPerRow }

        Row {
            Characters { characters: keyboard.rows[1]; units: 11 }
            Key {
                objectName: "keyEnter"
                units: 2
                icon: "qrc:/icons/arrow-return-left.svg"
                onStruck: KeyboardModel.sendKey(Qt.Key_Return)
            }
        }

        Row {
            Key {
                objectName: "keyShift"
                units: 1.5
                icon: "qrc:/icons/shift.svg"
                isLit: keyboard.isShifted
                onStruck: keyboard.isShifted = !keyboard.isShifted
            }
            Characters { characters: keyboard.rows[2]; units: 9.5 }
            Characters { characters: ",." }
        }

        Row {
            Key {
                objectName: "keySymbols"
                units: 1.5
                text: "#+="
                isLit: keyboard.showsSymbols
                onStruck: keyboard.showsSymbols = !keyboard.showsSymbols
            }
            Key {
                objectName: "keyLanguage"
                units: 1.5
                text: KeyboardModel.isRussian ? "RU" : "EN"
                onStruck: {
                    KeyboardModel.isRussian = !KeyboardModel.isRussian;
                    keyboard.showsSymbols = false;
                }
            }
            Key { objectName: "keySpace"; units: 6.5; isControl: false; onStruck: keyboard.type(" ") }
            Key { icon: "qrc:/icons/chevron-left.svg"; repeats: true; onStruck: KeyboardModel.sendKey(Qt.Key_Left) }
            Key { icon: "qrc:/icons/chevron-right.svg"; repeats: true; onStruck: KeyboardModel.sendKey(Qt.Key_Right) }
            Key { objectName: "keyHide"; units: 1.5; icon: "qrc:/icons/chevron-bar-down.svg"; onStruck: keyboard.dismiss() }
        }
    }
}
