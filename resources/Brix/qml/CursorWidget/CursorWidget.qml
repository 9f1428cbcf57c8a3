import "qrc:/common/qml/CursorWidget" as Common

// This edition shows the common cursor bar as it is.
Common.CursorWidget {}
