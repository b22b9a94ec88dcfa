import QtQuick
import Dunvarel.Ui

// A sum of money ("coin"), KRZ ("gem") or clock points ("clock").
IconText {
    property string kind: "coin"

    picture: "icons/" + kind
    iconSize: size + 8
    weight: Font.ExtraBold
}
