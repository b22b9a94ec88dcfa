pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// Founds a company, or renames and moves one: first the name, then the home city.
Panel {
    id: root

    objectName: "companyPopup"
    modal: true
    closable: !naming.founding

    SelectCompanyName {
        id: naming
    }
    // Before the founding there is no base to look at.
    Picture {
        anchors.fill: parent
        name: naming.founding ? "start/backdrop" : ""
        crop: true
    }
    DialogFrame {
        objectName: "rootName"
        visible: !naming.accepted
        title: Labels.name_your_company
        closable: root.closable
        closeText: Labels.more.close
        onCloseClicked: root.close()

        buttons: GameButton {
            objectName: "checkCompanyName"
            text: Labels.next
            busy: naming.checking
            onClicked: naming.checkCompanyName(name.text)
        }

        Picture {
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            name: "backdrops/stage"
            crop: true
            radius: Theme.cardRadius

            Picture {
                anchors.fill: parent
                anchors.margins: Theme.tight
                name: "base/headquarter"
            }
        }
        Field {
            id: name

            objectName: "name"
            focus: true
            icon: "business"
            placeholder: Labels.company_name
            text: naming.presentName
            onAccepted: naming.checkCompanyName(text)
        }
    }
    Repeater {
        model: naming.accepted ? 1 : 0

        CityChoice {
            companyName: naming.companyName
            founding: naming.founding
            onCloseClicked: root.close()
        }
    }
}
