import QtQuick
import Dunvarel.Ui

// The base of all text. It is never read as markup, and wraps even inside a word that is too long.
Text {
    property int size: Theme.bodySize
    property int weight: Font.DemiBold
    property bool upper: false
    property bool centered: false
    // Stays on one line and gets smaller to fit its width.
    property bool shrink: false
    // Wraps between words and gets smaller to fit its box, which needs a width and a height.
    property bool fit: false

    color: Theme.ink
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: weight
    font.capitalization: upper ? Font.AllUppercase : Font.MixedCase
    font.hintingPreference: Font.PreferNoHinting
    // Without the font's optional rules, such as kerning, which take most of the time of laying a text out; scripts
    // that cannot do without them keep them.
    font.preferShaping: false
    wrapMode: shrink ? Text.NoWrap : fit ? Text.WordWrap : Text.Wrap
    // Fitting lays the text out again at one size after another, so a text waits to be shown in a box of its own
    // first: laid out in none, it would shrink to the smallest size, and grow back once a layout had given it one.
    fontSizeMode: !visible || width <= 0 || height <= 0 ? Text.FixedSize : shrink ? Text.HorizontalFit : fit ? Text.Fit : Text.FixedSize
    minimumPixelSize: 10
    // Reached only by text that does not fit at the smallest size: better than covering a neighbour.
    elide: shrink || fit ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: shrink || fit ? Text.AlignVCenter : Text.AlignTop
}
