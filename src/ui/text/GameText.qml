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
    // The font's rules, such as kerning, take most of the time of laying a text out, and Latin, Greek and Cyrillic
    // letters, punctuation and symbols, all that the game's own texts use, read well without them. Any other sign
    // keeps them, as players may write it: Arabic joins its letters through them, an accent typed after its letter is
    // placed on it, and an emoji may be made of several signs.
    font.preferShaping: /[^\u0000-\u02FF\u0370-\u0482\u048A-\u052F\u1E00-\u1FFF\u2000-\u200B\u200E-\u20CF\u2100-\u2BFF]/.test(text)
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
