import QtQuick 2.15

// Blurs `content` and keeps the operator from it while `active`. The blur works on a still picture of the content,
// renewed every `renewMs`: blurring the whole window anew whenever the chart or an instrument changes would take
// the GUI thread most of its time with software OpenGL. Its own file is read only then, and with it the graphical
// effects, which nothing else uses.
Loader {
    id: blocker

    property Item content
    property int renewMs: 2000

    source: "ScreenBlur.qml"

    onLoaded: {
        item.content = Qt.binding(() => blocker.content);
        item.renewMs = Qt.binding(() => blocker.renewMs);
    }
}
