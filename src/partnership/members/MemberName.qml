import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Partnership

RowLayout {
    id: root

    required property memberView member
    property int size: 76

    spacing: Theme.gap

    Avatar {
        code: root.member.avatar
        size: root.size
    }
    ColumnLayout {
        Layout.fillHeight: false
        spacing: 0

        Strong {
            objectName: "username"
            Layout.fillWidth: true
            text: root.member.username
            shrink: true
        }
        Caption {
            objectName: "nickname"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.member.nickname
            shrink: true
        }
    }
}
