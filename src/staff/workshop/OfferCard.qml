import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Staff

// A repair, a replacement in one quality, or the revision.
Card {
    id: root

    required property workshopOffer entry
    property string picture
    readonly property bool repair: objectName === "repair"
    readonly property bool premium: objectName === "premium"
    readonly property bool revision: objectName === "revision_list"
    readonly property color tone: [Theme.green, Theme.slate, Theme.blue, Theme.violet, Theme.blue][entry.work]

    signal ordered

    objectName: ["repair", "standard", "superior", "premium", "revision_list"][entry.work]
    padding: 14

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tight

        Strong {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            text: root.repair ? Labels.repairs : root.revision ? Labels.next_control : Labels.replace_part
            upper: true
            centered: true
            shrink: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.pictureRadius
            color: root.entry.impossible ? Theme.paper : Theme.tint(root.tone)

            Picture {
                anchors.fill: parent
                anchors.margins: Theme.tight
                anchors.bottomMargin: root.revision ? Theme.tight : 48
                name: (root.repair ? "workshop/tools" : root.picture) + (root.entry.impossible ? "?grey=1" : "")
            }
            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - Theme.tight
                visible: !root.revision && !root.entry.impossible
                text: [Labels.repair, Labels.more.quality_standard, Labels.more.quality_superior, Labels.premium, ""][root.entry.work]
                tone: root.tone
                solid: true
            }
        }
        Body {
            objectName: "unreparable_part"
            Layout.fillWidth: true
            Layout.preferredHeight: 264
            visible: root.entry.impossible
            text: Labels.not_reparable
            color: Theme.muted
            centered: true
            fit: true
        }
        GridLayout {
            Layout.fillHeight: false
            visible: !root.entry.impossible
            columns: root.revision ? 3 : 1
            rowSpacing: Theme.tight

            OfferFigure {
                objectName: "price"
                visible: !root.revision
                caption: Labels.price
                picture: root.premium ? "icons/gem" : "icons/coin"
                value: root.entry.price
            }
            OfferFigure {
                objectName: "time"
                caption: Labels.time
                icon: "schedule"
                value: root.entry.time
            }
            OfferFigure {
                objectName: "mechanics"
                caption: Labels.mechanics_needed
                icon: root.entry.staffed ? "check_circle" : "engineering"
                tone: root.entry.staffed ? Theme.green : Theme.red
                value: root.entry.mechanics
            }
            GameButton {
                objectName: "order"
                Layout.fillWidth: true
                implicitWidth: 1
                enabled: root.entry.priced
                text: root.repair ? Labels.repair : root.revision ? Labels.next_control : Labels.replace
                kind: root.premium ? "premium" : root.repair || root.revision ? "primary" : "secondary"
                onClicked: root.ordered()
            }
        }
    }
}
