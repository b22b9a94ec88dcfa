pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Ui

// The tabs of a window, each {number, text, icon} and perhaps a badge. The owner sets current.
Item {
    id: root

    property var tabs: []
    property int current: 1
    readonly property int selectedIndex: Math.max(0, Array.from(tabs).findIndex(tab => tab.number === current))
    readonly property real room: width - row.spacing * (tabs.length - 1)
    // Each text as measured at full size, once for each set of tabs rather than on every change of width.
    readonly property var textWidths: Array.from(tabs).map(tab => measure(tab.text))
    readonly property var fullWidths: Array.from(tabs).map((tab, i) => textWidths[i] + 42 + (tab.icon ? 36 : 0))
    // Crowded tabs drop their icons and use smaller type, on two lines if need be.
    readonly property bool crowded: sum(fullWidths) > room
    readonly property var widths: {
        // A window being laid out passes through sizes that leave no room at all.
        if (room <= 0)
            return fullWidths.map(() => 0);
        // Judged here as well, so that a change of room takes one pass rather than two.
        if (sum(fullWidths) <= room)
            return fullWidths;
        // Multiplied before it is divided, so that a width that comes out whole stays whole.
        const oneLine = textWidths.map(width => width * Theme.captionSize / Theme.bodySize + 22);
        if (sum(oneLine) <= room)
            return oneLine.map(width => width + Math.min(40, (room - sum(oneLine)) / tabs.length));
        const smaller = text => measure(text) * Theme.captionSize / Theme.bodySize + 22;
        const twoLines = Array.from(tabs).map(tab => {
                const words = tab.text.split(" ");
                return Math.min(...words.map((word, i) => Math.max(smaller(words.slice(0, i).join(" ")), smaller(words.slice(i).join(" ")))));
            });
        return twoLines.map(width => width * room / sum(twoLines));
    }

    signal picked(int number)

    function measure(text: string): real {
        // Reading the font makes the widths follow it; advanceWidth() alone is no dependency.
        return metrics.font.pixelSize > 0 ? Math.ceil(metrics.advanceWidth(text.toUpperCase())) : 0;
    }

    function sum(numbers: var): real {
        return numbers.reduce((total, number) => total + number, 0);
    }

    implicitWidth: sum(fullWidths) + row.spacing * (tabs.length - 1)
    implicitHeight: 68

    FontMetrics {
        id: metrics

        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.weight: Font.ExtraBold
        font.hintingPreference: Font.PreferNoHinting
    }
    Row {
        id: row

        spacing: Theme.tight

        Repeater {
            model: root.tabs.length

            Tappable {
                id: tab

                required property int index
                readonly property var entry: root.tabs[index] ?? ({})
                readonly property bool selected: index === root.selectedIndex

                objectName: "tab" + entry.number
                y: selected ? 0 : 8
                width: Math.floor(root.widths[index] ?? 0)
                height: root.height - y
                text: entry.text ?? ""
                Accessible.role: Accessible.PageTab
                Accessible.selected: selected
                onClicked: root.picked(entry.number)

                Rectangle {
                    id: face

                    anchors.fill: parent
                    radius: Theme.buttonRadius
                    color: tab.selected ? Theme.paper : tab.hovered ? Qt.lighter(Theme.slate, 1.25) : Theme.slate
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: tab.width
                    height: face.radius
                    color: face.color
                }
                Emblem {
                    id: emblem

                    anchors.verticalCenter: label.verticalCenter
                    x: 20
                    icon: root.crowded ? "" : tab.entry.icon ?? ""
                    color: tab.selected ? Theme.blue : Theme.mist
                }
                Strong {
                    id: label

                    x: emblem.present ? 56 : Theme.tight
                    y: tab.selected ? 9 : 5
                    width: tab.width - x - (emblem.present ? 18 : Theme.tight)
                    height: 50
                    text: tab.text
                    size: root.crowded ? Theme.captionSize : Theme.bodySize
                    color: tab.selected ? Theme.ink : Theme.white
                    upper: true
                    fit: true
                    centered: true
                }
                Rectangle {
                    x: 20
                    y: tab.height - 8
                    width: tab.width - 2 * x
                    height: 5
                    visible: tab.selected
                    radius: 2.5
                    color: Theme.amber
                }
                // Made only for a tab that has something to count.
                Repeater {
                    model: ["", "0"].includes(String(tab.entry.badge ?? "")) ? 0 : 1

                    Badge {
                        x: tab.width - width + 4
                        y: -12
                        text: tab.entry.badge ?? ""
                    }
                }
            }
        }
    }
}
