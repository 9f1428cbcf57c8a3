import QtQuick 2.15
import "qrc:/common/js/Methods.js" as Methods

// A column of knots, shown in the operator's unit.
LogbookTableColumn {
    property string knotsTitle: qsTr("SOG (kn)")
    property string metricTitle: qsTr("SOG (km/h)")
    property int decimals: 2

    title: helpMethods.unitSpeedVessel ? metricTitle : knotsTitle
    span: 125
    format: knots => Number(knots) === -1
                     ? qsTr("N/D")
                     : (helpMethods.unitSpeedVessel ? Methods.convertKnToKmH(knots) : Number(knots)).toFixed(decimals)
}
