import QtQuick 2.15
import "Internal"

// A banner that unrolls for three seconds on `showInfo`, its own or that of `target`, and until it is clicked on
// `showStandingInfo`.
Rectangle {
    id: banner

    property var target: null
    // False where the text stands elsewhere too, and the banner would only hide what lies under it.
    property bool showsStanding: true
    property alias lifetimeMs: lifetime.interval

    function showInfo(info) {
        if (lifetime.running && info === label.info)
            return;
        showStandingInfo(info);
        lifetime.restart();
    }

    function showStandingInfo(info) {
        lifetime.stop();
        label.info = info;
        closing.stop();
        height = 0;
        opening.restart();
    }

    function _close() {
        lifetime.stop();
        opening.stop();
        // An animation leaves a binding in place: the closed banner would open again as its text wraps anew.
        height = height;
        closing.restart();
    }

    z: 1000
    implicitWidth: parent ? parent.width : 0
    height: 0
    clip: true
    color: styles.bottomWidget.colorBarBackground

    BoldText {
        id: label

        property string info: ""

        x: 5
        width: banner.width - 10
        topPadding: 5 * sf
        bottomPadding: 5 * sf
        text: info
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        font.family: fontSemiBold.name
        font.pixelSize: 18 * sf
        color: styles.bottomWidget.colorTitleText
    }

    MouseArea {
        anchors.fill: parent
        onClicked: banner._close()
    }

    // Once open, the banner follows its text, which wraps anew whenever the page is laid out otherwise: a height taken
    // at the start of the animation would cut the lines that come later.
    NumberAnimation {
        id: opening
        target: banner
        property: "height"
        from: 0
        to: label.height
        duration: 200
        onFinished: banner.height = Qt.binding(() => label.height)
    }
    NumberAnimation { id: closing; target: banner; property: "height"; to: 0; duration: 200 }
    Timer { id: lifetime; interval: 3000; onTriggered: banner._close() }

    Connections {
        target: banner.target
        ignoreUnknownSignals: true
        function onShowInfo(info) {
            banner.showInfo(info);
        }
        function onShowStandingInfo(info) {
            if (banner.showsStanding)
                banner.showStandingInfo(info);
            else
                banner.showInfo(info);
        }
    }
}
