import QtQuick 2.15
import "../Components"
import "../Components/Controls"
import Tooltips 1.0

Column {
    spacing: 12 * sf

    GallerySection {
        title: "Buttons"

        ButtonVimera { text: "Import" }
        ButtonVimera { text: "Disabled"; enabled: false }
        SmartButtonVimera { buttonIconSource: "qrc:/common/icons/Trash.svg" }
        SmartButtonVimera { text: "ACK"; width: contentWidth; buttonHighlighted: true }
        ImageButton { source: "qrc:/icons/anchor.svg" }
        ImageButtonVimera { source: "qrc:/icons/ownship.svg"; pressed: true; imageColor: styles.tones.overAccent }
        RoundSmartButton { source: "qrc:/common/images/Settings/" + styles.paletteString + "/confirmed.png" }
        ListButtonVimera { source: "qrc:/icons/plus-lg.svg" }
        ListButtonVimera { source: "qrc:/icons/pencil.svg"; enabled: false }
        BarButtonVimera { text: "Export" }
        BarButtonVimera { source: "qrc:/common/icons/mute.svg"; press: true }
        TabButtonVimera { text: "Track"; isCurrentTab: true }
        TabButtonVimera { text: "Events" }
        RadioRectangle { text: "AIS"; checked: true; autoExclusive: false }
        RadioRectangle { text: "ROUTE"; autoExclusive: false }
        ButtonOverviewVimera { text: "TM" }
        HideTabRect { width: 40 * sf; height: 20 * sf; onClicked: isShown = !isShown }
        ShareControl { width: 110; opened: true }
        WidgetSpecButtons {}
    }

    GallerySection {
        title: "Choices and text"

        LabelVimera { text: "COG"; tooltipId: TooltipController.COG }
        CheckBoxVimera { text: "Show track"; checked: true }
        CheckBoxVimera { text: "Label first"; isTextLeft: true }
        Row {
            spacing: 5
            RadioButtonVimera {}
            RadioButtonVimera { checked: false }
        }
        SwitchVimera { active: true; onClicked: active = !active }
        SwitchVimera { onClicked: active = !active }
        ConfirmIcon { confirmed: true }
        ConfirmIcon {}
        ComboBoxVimera { model: ["Base", "Standard", "All other information"] }
        ComboBoxVimera { model: ["Harbour", "Offshore"]; editable: true; width: 120 * sf }
        TextEditVimera { text: "Гавань" }
        TextEditVimera { placeholderText: "Name"; isValidate: false }
        TextAreaVimera { width: 200 * sf; text: "A remark that is long enough to take a second line." }
    }

    GallerySection {
        title: "Numbers"

        SpinBoxVimera { to: 10; displayValue: "10" }
        SpinBoxLoopVimera { width: 90 * sf; to: 359.9; displayValue: "359.9" }
        SpinBoxVimera { enabled: false }
        LatitudeEdit { latitude: doubleToLatStringFirst(59.5) }
        LongitudeEdit { longitude: "122°30.000'W"; curFormatIndex: 2 }
        SliderVimera { text: "Brightness"; units: "%"; value: 60 }
        Compas {
            width: 360
            height: 24
            generalizationValue: 30
            currentAngle: 20
            colorText: styles.bottomWidget.colorText
            colorLine: styles.bottomWidget.colorLines
        }
        ScaleBarVimera {}
        CalendarRangeLabel { isTime: true }
    }

    GallerySection {
        title: "Containers"

        AccordionVimera {
            width: 240 * sf
            height: 90 * sf
            model: [{ title: "Depths", component: sectionContent }, { title: "Lights", component: sectionContent }]
        }

        AccordionVimeraV2 {
            width: 240 * sf
            height: 90 * sf

            AccordionPage { title: "Sensors"; isColapsed: false; pageMargins: 8; delegate: ButtonVimera { text: "Add" } }
            AccordionPage { title: "Outputs" }
        }

        PageIndicatorVimera { pagesComponent: pages }

        Item {
            width: 240 * sf
            height: 60 * sf

            ButtonVimera { text: "Banner"; onClicked: banner.showInfo("Export complete") }
            ShowInfoVimera { id: banner; anchors.bottom: parent.bottom }
        }
    }

    Component {
        id: sectionContent
        CheckBoxVimera { text: "Visible" }
    }

    Item {
        id: pages

        property int currentIndex: 0
        readonly property int count: children.length

        function prevEnabledPage() { --currentIndex; }
        function nextEnabledPage() { ++currentIndex; }

        Item {}
        Item {}
        Item {}
    }
}
