import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

// A truck's state in a word and a colour; hidden for one that just stands in some city.
Chip {
    id: root

    required property truckView entry
    readonly property var styleTones: [Theme.slate, Theme.slate, Theme.teal, Theme.green, Theme.red, Theme.red]

    objectName: entry.onRoute ? "drivingStyle" : entry.mayUnload ? "unloadGo" : "hometownGo"
    visible: text !== ""
    upper: true
    text: {
        if (entry.onRoute)
            return entry.drivingStyle;
        if (entry.mayUnload)
            return Labels.more.ready_to_unload;
        return entry.hometown ? Labels.more.home_city : "";
    }
    tone: entry.onRoute ? styleTones[entry.style + 1] ?? Theme.slate : entry.mayUnload ? Theme.green : Theme.blue
}
