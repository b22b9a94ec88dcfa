pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Social

// The drawer of friends, which rises over the table.
Rectangle {
    id: root

    required property CoffeeShopTable table
    readonly property real handleHeight: 68
    // The strip is made as the drawer first opens, and kept: it opens again where the player left it.
    property bool opened: false

    height: handleHeight + (table.friendsCollapsed ? 0 : 276)
    onHeightChanged: {
        if (height > handleHeight)
            opened = true;
    }
    radius: Theme.cardRadius
    color: Theme.slate
    clip: true

    Behavior on height  {
        NumberAnimation {
            duration: Theme.barDuration
            easing.type: Easing.OutCubic
        }
    }

    InputShield {
    }
    Tappable {
        objectName: "toggleFriends"
        width: root.width
        height: root.handleHeight
        text: Labels.friends
        onClicked: root.table.toggleFriends()

        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.gap

            IconText {
                icon: "people"
                text: Labels.friends
                size: Theme.figureSize
                weight: Font.ExtraBold
                upper: true
                color: Theme.white
            }
            Badge {
                text: root.table.friendsBadge
            }
            Icon {
                name: root.table.friendsCollapsed ? "expand_less" : "expand_more"
                size: 40
                color: Theme.amber
            }
        }
    }
    Repeater {
        model: root.opened ? 1 : 0

        Well {
            x: Theme.tight
            y: root.handleHeight
            width: root.width - 2 * x
            height: 268
            visible: root.height > root.handleHeight
            padding: Theme.tight

            PickStrip {
                id: strip

                objectName: "friends"
                anchors.fill: parent
                model: root.table.friends
                emptyPicture: "empty/drivers"
                emptyTitle: Labels.you_have_no_friends
                emptyText: Labels.invite_friends_by_profile

                delegate: FriendTile {
                    width: 200
                    height: strip.tileHeight
                    table: root.table
                }
            }
        }
    }
}
