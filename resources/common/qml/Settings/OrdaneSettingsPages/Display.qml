import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Settings/Form"

// How the screen looks and is worked.
FormPage {
    store: Settings.ECS

    PaletteSection {}

    FormSection {
        title: qsTr("Operation")

        FormCheck { label: qsTr("Touch screen (larger controls)"); setting: EcsSettings.SYSTEM_IS_TOUCH_SCREEN }
        FormCheck { label: qsTr("On-screen keyboard"); setting: EcsSettings.SYSTEM_VIRTUALKBD }
        FormCheck { label: qsTr("Tooltips"); setting: EcsSettings.SYSTEM_DISPLAY_TOOLTIPS }
    }

    FormSection {
        title: qsTr("Dates and language")

        FormChoice {
            label: qsTr("Date format")
            setting: EcsSettings.UNITS_DATE_FORMAT
            options: [qsTr("Day, month, year"), qsTr("Year, month, day"), qsTr("Month, day, year")]
        }
        FormChoice {
            label: qsTr("Language")
            setting: EcsSettings.SYSTEM_LANGUAGE
            options: ["English", "Русский"]
            values: ["en-EN", "ru-RU"]
        }
        FormNote { text: qsTr("The language applies to the names of the chart's display groups. Menus stay in English.") }
    }
}
