import QtQuick 2.15

// Every colour of the user interface, in the three display palettes. The icon renderer reads this file too,
// so each colour stays on one line, as a `pick` or as one of the `tones`.
QtObject {
    // 0 is Day, 1 is Dusk, anything else is Night.
    property int palette: 0
    readonly property string paletteString: pick("Day", "Dusk", "Night")

    function pick(day, dusk, night) {
        return palette === 0 ? day : palette === 1 ? dusk : night;
    }

    // The shared tones that the groups below are mixed from.
    readonly property QtObject tones: QtObject {
        // Panels: dark ink on pale green by day, pale ink on deep green at dusk and night.
        readonly property color panel: pick("#C8E2D7", "#2C514E", "#234441")
        readonly property color panelBar: pick("#A9CDC2", "#1C3836", "#152C2A")
        readonly property color panelLine: pick("#265058", "#7B8483", "#828A8A")
        readonly property color ink: pick("#10201E", "#C3D3CE", "#9DB0AA")
        readonly property color inkDim: pick("#55706A", "#8AA09A", "#6C827C")
        readonly property color field: pick("#F1F8F5", "#142927", "#0E1F1D")
        readonly property color fieldAlternate: pick("#DFEEE8", "#1B3532", "#142927")
        readonly property color fieldBorder: pick("#4F8378", "#5C8A82", "#41675F")
        // The accent: as a fill with `overAccent` over it, or as ink of its own.
        readonly property color accent: pick("#00796E", "#067C68", "#166457")
        readonly property color accentHovered: pick("#008C7E", "#0A917A", "#1C7868")
        readonly property color accentDeep: pick("#00564E", "#0B4A42", "#0A3630")
        readonly property color accentInk: pick("#00665C", "#6FD3BE", "#56AE9C")
        readonly property color overAccent: pick("#F4FBF9", "#DCE8E4", "#AFC5C1")
        readonly property color disabledFill: pick("#A3BFB6", "#385956", "#2B4B47")
        readonly property color disabledInk: pick("#5F7872", "#7F9590", "#657B76")
        // Instruments beside and over the chart are dark in every palette.
        readonly property color dial: pick("#141E1E", "#1A2626", "#1A2626")
        readonly property color dialDeep: pick("#0C0B0C", "#101C1A", "#142321")
        readonly property color dialRaised: pick("#20302F", "#223332", "#213130")
        readonly property color dialKey: pick("#0A4649", "#0B3D3F", "#0A3133")
        readonly property color dialLine: pick("#2F5550", "#2B4A46", "#27403C")
        readonly property color dialInk: pick("#E6F2EF", "#B4C2BE", "#8E9E9A")
        readonly property color dialInkDim: pick("#93A8A3", "#849591", "#6F7F7B")
        readonly property color dialGreen: pick("#4FD6A8", "#3DB08A", "#359878")
        // Table rows are the one surface with black ink at all hours, on rows light enough to carry it.
        readonly property color rowInk: pick("#000000", "#000000", "#000000")
        readonly property color alarm: pick("#FF4000", "#CC0000", "#B40000")
        // Red as ink on the dark panels: the alarm fill is too dark to read as text at dusk and night.
        readonly property color alarmInk: pick("#FF4000", "#F05040", "#E8413A")
        readonly property color warning: pick("#FFD500", "#EAC718", "#B39000")
        readonly property color port: pick("#D8323C", "#B02A32", "#8C2429")
        readonly property color starboard: pick("#1FA85A", "#1C8A4C", "#186C3E")
    }

    readonly property QtObject windWidget: QtObject {
        readonly property color colorLabelText: pick("#40A79E", "#268179", "#1F6C64")
        readonly property color colorVessel: pick("#DBF1E7", "#889393", "#7C8B88")
        readonly property color colorBackground: tones.dial
    }

    readonly property QtObject alertMostDangerousWidget: QtObject {
        readonly property color colorBorder: tones.dialLine
        readonly property color colorBackground: tones.dial
        readonly property color colorText: tones.dialInk
        readonly property color colorWarningBlink: tones.warning
        readonly property color colorAlarmBlink: tones.alarm
        readonly property color colorTopAlertBackground: tones.dialRaised
        readonly property color colorTopSoundIndicatiomBackground: tones.dialKey
    }

    readonly property QtObject bottomWidget: QtObject {
        readonly property color colorButtonBackground: tones.panelBar
        readonly property color colorButtonBackgroundPressed: tones.accent
        readonly property color colorButtonText: tones.ink
        readonly property color colorButtonTextPressed: tones.overAccent
        readonly property color colorButtonBorder: tones.fieldBorder
        readonly property color colorCheckBoxBackground: tones.field
        readonly property color colorTextControlBackground: tones.field
        readonly property color colorTextControlBorder: tones.fieldBorder
        readonly property color colorScrollBarBackground: tones.panelBar
        readonly property color colorScrollBarIndicator: tones.fieldBorder
        readonly property color colorBarBackground: tones.panelBar
        readonly property color colorImageButton: tones.ink
        readonly property color colorTitleText: tones.ink
        readonly property color colorBarButtonHovered: tones.accentInk
        readonly property color colorBarButtonUnhovered: tones.ink
        readonly property color colorText: tones.ink
        readonly property color colorLines: tones.panelLine
        readonly property color colorControlText: pick("#201624", "#767F7E", "#738480")
        readonly property color colorControlBorder: tones.fieldBorder
        readonly property color colorControlTextHighlited: tones.accentInk
        readonly property color colorControlBackgroundHighlighted: tones.fieldAlternate
        readonly property color colorBackground: tones.panel
        readonly property color colorSliderHandler: pick("#00796E", "#2FA890", "#278472")
        readonly property color colorSliderHandlerUnavailable: tones.disabledInk
        readonly property color colorChartFill: pick("#B090C0CC", "#8090C0CC", "#4090C0CC")
        readonly property color colorBlockSeparator: pick("#93B9AD", "#436B66", "#365A55")
    }

    readonly property QtObject sideWidget: QtObject {
        readonly property color colorBackground: tones.dialDeep
        readonly property color colorGroupBackground: tones.dialRaised
        readonly property color colorTextWhite: tones.dialInk
        readonly property color colorTextGreen: tones.dialGreen
        readonly property color colorTextRed: tones.alarmInk
        readonly property color colorTextYellow: tones.warning
        readonly property color colorTextGray: tones.dialInkDim
        readonly property color colorRadioRectText: tones.dialGreen
        readonly property color colorRadioRectBorder: pick("#2E8F74", "#277560", "#215E4E")
        readonly property color colorRadioRectFill: pick("#4FD6A8", "#35987A", "#2B7A62")
    }

    readonly property QtObject channelWidget: QtObject {
        readonly property color colorBackground: pick("#EDEEEC", "#162623", "#162623")
        readonly property color colorLines: pick("#3B3E90", "#2E756E", "#2A5F59")
        readonly property color colorText: pick("#101112", "#A3B0AD", "#83918E")
        readonly property color colorShipAlert: tones.alarm
        readonly property color colorShipBorder: pick("#101112", "#B4C2BE", "#8E9E9A")
        readonly property color colorRouteRed: tones.port
        readonly property color colorRouteGreen: tones.starboard
    }

    readonly property QtObject groundCheckWidget: QtObject {
        readonly property color colorBackground: pick("#EDEEEC", "#162623", "#162623")
        readonly property color colorText: pick("#101112", "#757E7D", "#5B6665")
        readonly property color colorLines: pick("#3B3E90", "#2E756E", "#1F4A45")
        readonly property color colorAlarm: pick("#B41830", "#B41830", "#C8132F")
        readonly property color colorWarning: tones.warning
        readonly property color colorZoneGcFree: pick("#B3D7D8", "#1E5F51", "#1B4F44")
    }

    readonly property QtObject virtKbdWidget: QtObject {
        readonly property color colorBackground: tones.dial
        readonly property color colorButtonBackgroundAlternate: tones.dialKey
        readonly property color colorButtonBackgroundAlternatePressed: tones.accentHovered
        readonly property color colorButtonBorder: pick("transparent", "transparent", "#265E56")
        readonly property color colorButtonBackground: pick("#2E4543", "#2A3E3C", "#1C2C2A")
        readonly property color colorButtonText: tones.dialInk
        readonly property color colorButtonBackgroundPressed: tones.accent
        readonly property color colorButtonTextPressed: tones.overAccent
    }

    readonly property QtObject echosounderWidget: QtObject {
        readonly property color colorBackground: tones.dialDeep
        readonly property color colorBackgroundBar: tones.dialRaised
        readonly property color fillColor: pick("#1F6672", "#1C515A", "#1B474E")
        readonly property color colorComboBoxScale: tones.dialInk
        readonly property color colorComboBoxZ: tones.dialGreen
        readonly property color colorButtonSettings: tones.dialInk
        readonly property color colorLabelDepth: tones.dialGreen
        readonly property color colorLabel: tones.dialInk
        readonly property color colorScale: tones.dialInk
        readonly property color colorWarningLine: pick("#CDD25E", "#9FA45B", "#94985F")
        readonly property color colorAlarmLine: pick("#DF0812", "#A7060D", "#7E0A0F")
        readonly property color colorControlLine: tones.dialGreen
    }

    readonly property QtObject aisTargetWidget: QtObject {
        readonly property color colorButton: tones.accent
        readonly property color colorHeadText: tones.dialInkDim
        readonly property color colorMainText: tones.dialInk
        readonly property color colorRects: tones.dialLine
        readonly property color colorBackground: tones.dial
    }

    readonly property QtObject calendarWidget: QtObject {
        readonly property color colorAnotherMonthText: pick("#8AA39D", "#5B736E", "#475D58")
        readonly property color colorSelectedText: tones.overAccent
        readonly property color colorCommonText: tones.ink
        readonly property color colorBackground: tones.field
        readonly property color colorHeadText: tones.overAccent
        readonly property color colorDayOfWeekText: tones.ink
        readonly property color colorSelectedBackground: tones.accent
        readonly property color colorBetweenBackground: pick("#B5E0D5", "#1A5148", "#133E37")
        readonly property color colorDayOfWeekBackground: tones.panelBar
        readonly property color colorBorder: pick("#CFE2DB", "#24423E", "#1B3532")
        readonly property color colorNowDateBackground: pick("#F3E9B5", "#45492B", "#32361F")
        readonly property color colorBottomMenuBackground: pick("#204941", "#1E3F3C", "#073534")
        readonly property color colorBottomMenuDateText: pick("#D0EBE8", "#A9BCB7", "#7F9892")
        readonly property color colorBottomMenuButtonText: tones.overAccent
        readonly property color colorClockLine: tones.accentHovered
        readonly property color colorClockDrag: pick("#1FA896", "#17A58C", "#248A78")
        readonly property color colorClockFaceText: tones.overAccent
    }

    readonly property QtObject labelOverviewScale: QtObject {
        readonly property color colorBackground: pick("#60FFFFFF", "#60FFFFFF", "#60FFFFFF")
        readonly property color colorText: pick("#010001", "#111A1A", "#090405")
    }

    readonly property QtObject comboboxScale: QtObject {
        readonly property color colorTextLabel: tones.dialInk
        readonly property color colorBackgroundPopup1: tones.dial
        readonly property color colorBackgroundPopup2: tones.dialRaised
        readonly property color colorTextPopup: tones.dialInk
        readonly property color colorSelection: tones.accent
        readonly property color colorTextPopupHovered: tones.overAccent
        readonly property color colorSign: tones.dialInk
        readonly property color colorBackground: tones.dial
        readonly property color colorBackgroundPopupSelected: tones.accent
    }

    readonly property QtObject naviWidget: QtObject {
        readonly property color colorLine: tones.dialLine
        readonly property color colorBackground: tones.dial
        readonly property color colorRowDateTimeBackground: tones.dialKey
        readonly property color colorTimeText: tones.dialInk
        readonly property color colorTimeUtcText: tones.dialInkDim
        readonly property color colorTextMain: tones.dialGreen
        readonly property color colorTextContentNormal: tones.dialInk
        readonly property color colorTextContentWarning: pick("#000000", "#000000", "#000000")
        readonly property color colorTextContentAlarm: pick("#FFFFFF", "#E6DCDC", "#CDBDBD")
        readonly property color colorSkpBackground: tones.dialRaised
        readonly property color colorSkpArrow: tones.dialInkDim
        readonly property color colorVisibleSetBackground: tones.panel
    }

    readonly property QtObject mapWidget: QtObject {
        readonly property color colorHugeScaleFirst: pick("#000000", "#9DB0A1", "#49514A")
        readonly property color colorHugeScaleSecond: pick("#FFFFFF", "#2B332E", "#151917")
        readonly property color colorSmallScaleFirst: pick("#7D898C", "#4A5254", "#24292A")
        readonly property color colorSmallScaleSecond: pick("#E9883D", "#915728", "#422A0E")
    }

    // The buttons over the chart, which at night must be no brighter than the chart around them.
    readonly property QtObject mainSceneButtons: QtObject {
        readonly property color colorBackGround: tones.dialKey
        readonly property color colorBackGroundPressed: pick("#008C7E", "#0A917A", "#11493F")
        readonly property color colorIcon: pick("#D0EBE8", "#A9BCB7", "#5F736E")
        readonly property color colorIconPressed: pick("#F4FBF9", "#DCE8E4", "#7F9692")
    }

    readonly property QtObject voyageWidget: QtObject {
        readonly property color colorBackground: tones.dial
        readonly property color colorBackgroundInner: tones.dialDeep
        readonly property color colorLines: tones.dialLine
        readonly property color colorText: tones.dialInk
        readonly property color colorTrack: tones.dialGreen
        readonly property color colorNameBackground: tones.dialKey
        readonly property color colorNameText: tones.dialInk
        readonly property color colorLeftBackground: tones.dial
        readonly property color colorRightBackground: tones.dialRaised
        readonly property color colorTitleText: tones.dialInkDim
        readonly property color colorValueText: tones.dialInk
        readonly property color colorDateText: tones.dialGreen
        readonly property color colorArrow: tones.dialGreen
        readonly property color colorBottomBackground: tones.dialRaised
        readonly property color colorBottomText: tones.dialInk
        readonly property color colorPointBackground: tones.dial
        readonly property color colorPointHeaderBackground: tones.dialKey
        readonly property color colorPointInfoText: tones.dialInkDim
        readonly property color colorPointValueText: tones.dialInk
        readonly property color colorPointDateText: tones.dialGreen
        readonly property color colorPointLine: tones.dialLine
    }

    readonly property QtObject menuWidget: QtObject {
        readonly property color colorTurnOffIcon: pick("#FF7A5C", "#D0604A", "#A84C3C")
        readonly property color colorFirstLevelBtnBackground: tones.dialKey
        readonly property color colorFirstLevelBtnBackgroundHovered: pick("#0F5C60", "#0F4F52", "#0D4042")
        readonly property color colorFirstLevelBtnBackgroundPressed: tones.accent
        readonly property color colorFirstLevelBtnBackgroundPressedHovered: tones.accentHovered
        readonly property color colorFirstLevelContent: pick("#D0EBE8", "#A9BCB7", "#869994")
        readonly property color colorSecondLevelBtnBackground: tones.dialRaised
        readonly property color colorSecondLevelBtnBackgroundHovered: tones.dialLine
        readonly property color colorSecondLevelBtnBackgroundPressed: tones.accent
        readonly property color colorSecondLevelBtnBackgroundPressedHovered: tones.accentHovered
        readonly property color colorSecondLevelContent: tones.dialInk
    }

    readonly property QtObject controls: QtObject {
        readonly property color colorBackground: tones.field
        readonly property color colorBackgroundHighlighted: tones.accent
        readonly property color colorBorder: tones.fieldBorder
        readonly property color colorText: tones.ink
        readonly property color colorTextHighlighted: tones.overAccent
        readonly property color colorAdditionalComponent: tones.accentInk
        readonly property color colorAdditionalComponentHighlighted: tones.overAccent
        readonly property color colorBtnBackgroundPressed: tones.accent
        readonly property color colorBtnBackgroundHovered: pick("#CFE6DE", "#24443F", "#1B3834")
        readonly property color colorHideTabBorder: pick("#10201E", "#8AA09A", "#6C827C")
        readonly property color colorHideTabBackground: tones.panel
        readonly property color colorCheckBoxIndicator: pick("#00796E", "#3FBFA5", "#349683")
        readonly property color colorComboboxRowBackgroundFirst: tones.fieldAlternate
        readonly property color colorComboboxRowBackgroundSecond: tones.field
        readonly property color colorComboboxRowHighlighted: tones.accent
        readonly property color colorComboboxArrow: tones.accentInk
        readonly property color colorButtonBackground: tones.accent
        readonly property color colorButtonBackgroundPressed: tones.accentHovered
        readonly property color colorButtonBackgroundDisabled: tones.disabledFill
        readonly property color colorButtonText: tones.overAccent
        readonly property color colorButtonTextPressed: pick("#FFFFFF", "#EAF3F0", "#C0D3CF")
        readonly property color colorButtonTextDisabled: tones.disabledInk
        readonly property color colorDialogBackground: pick("#204941", "#1E3F3C", "#073534")
        readonly property color colorDialogBorder: pick("#3F8F80", "#37756A", "#22574F")
        readonly property color colorDialogButton: tones.accent
        readonly property color colorDialogButtonHighlighted: tones.accentHovered
        readonly property color colorDialogButtonDisabled: pick("#31574F", "#2B4B47", "#17413F")
        readonly property color colorDialogButtonText: tones.overAccent
        readonly property color colorDialogButtonTextHighlighted: pick("#FFFFFF", "#EAF3F0", "#C0D3CF")
        readonly property color colorDialogButtonTextDisabled: pick("#7F9C95", "#6F8A84", "#567470")
        readonly property color colorDialogTitleText: pick("#E6F2EF", "#C3D3CE", "#9DB0AA")
        readonly property color colorDialogImageButton: pick("#D0EBE8", "#A9BCB7", "#869994")
        readonly property color colorMessageBackground: pick("#4FA898", "#2E756E", "#1F4A45")
        readonly property color colorMessageText: tones.ink
        readonly property color colorMessageBorder: tones.fieldBorder
        readonly property color colorSwitchBackgroundOn: tones.accentHovered
        readonly property color colorSwitchBackgroundOff: tones.field
        readonly property color colorSwitchHandlerOn: tones.overAccent
        readonly property color colorSwitchHandlerOff: tones.inkDim
        readonly property color colorSwitchBorderOn: tones.accentHovered
        readonly property color colorSwitchBorderOff: tones.inkDim
    }

    readonly property QtObject cursorWidget: QtObject {
        readonly property color colorBackground: tones.dialRaised
        readonly property color colorText: tones.dialInk
        readonly property color colorContent: tones.dialGreen
    }

    readonly property QtObject tableWidget: QtObject {
        readonly property color colorHeaderBackground: pick("#86B7A9", "#74968A", "#366058")
        readonly property color colorHeaderText: pick("#10201E", "#06100E", "#AFC5C1")
        readonly property color colorRowBackgroundHighlighted: pick("#00796E", "#0B4A42", "#0A3630")
        readonly property color colorRowBackgroundFirst: pick("#C8E2D7", "#63877F", "#50756B")
        readonly property color colorRowBackgroundSecond: pick("#B4D1C8", "#47726A", "#39635B")
        readonly property color colorSectionBackground: tones.panelBar
        readonly property color colorText: tones.rowInk
        readonly property color colorTextHighlighted: tones.overAccent
        readonly property color colorImage: pick("#10201E", "#040A09", "#020605")
        readonly property color colorImageHovered: pick("#00665C", "#CFE3DD", "#AFC5C1")
        readonly property color colorImageHighlighted: tones.overAccent
        readonly property color colorImageHoveredHighlighted: pick("#9FF0DC", "#6FD3BE", "#56AE9C")
        readonly property color colorButtonBackground: tones.accent
        readonly property color colorButtonContent: tones.overAccent
        readonly property color colorButtonBackgroundHovered: tones.accentHovered
        readonly property color colorButtonContentHovered: pick("#FFFFFF", "#EAF3F0", "#C0D3CF")
        readonly property color colorButtonBackgroundDisabled: tones.disabledFill
        readonly property color colorButtonContentDisabled: tones.inkDim
        readonly property color colorSwitchBackgroundOn: pick("#009C8C", "#0A917A", "#1C7868")
        readonly property color colorSwitchBackgroundOff: tones.field
        readonly property color colorSwitchHandlerOn: tones.overAccent
        readonly property color colorSwitchHandlerOff: tones.inkDim
        readonly property color colorSwitchBorderOn: tones.accentDeep
        readonly property color colorSwitchBorderOff: tones.inkDim
    }

    readonly property QtObject indicationWidget: QtObject {
        readonly property color colorSideIndicationBackground: tones.dial
        readonly property color colorSideIndicationItemBackgroundHovered: tones.accent
        readonly property color colorSideIndicationLine: tones.dialLine
        readonly property color colorSideIndicationBottomLine: tones.dialGreen
        readonly property color colorSideIndicationText: tones.dialInk
    }
}
