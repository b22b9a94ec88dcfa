pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Core
import Dunvarel.Startup
import Dunvarel.Ui

// The start scene: the landscape, the game's name, and one page at a time in front of them.
FocusScope {
    id: root

    readonly property int page: start.page

    focus: true
    // A hidden form would go on taking the keys.
    onPageChanged: {
        if (page !== SelectServer.Login && page !== SelectServer.Popup)
            stage.forceActiveFocus();
    }
    Keys.onEscapePressed: start.backToServers()

    SelectServer {
        id: start
    }
    Picture {
        anchors.fill: parent
        name: "start/backdrop"
        crop: true
    }
    Item {
        id: stage

        anchors.centerIn: parent
        width: 1600
        height: 900

        Brand {
            id: brand

            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            visible: root.page !== SelectServer.Popup
        }
        Item {
            y: 164
            width: parent.width
            height: 650

            Repeater {
                model: root.page === SelectServer.ChooseServer ? 1 : 0

                RegionChoice {
                    server: start
                }
            }
            Repeater {
                model: root.page === SelectServer.ChooseLang ? 1 : 0

                LanguageChoice {
                    server: start
                }
            }
            Repeater {
                model: start.formOpened ? 1 : 0

                LoginForm {
                    visible: root.page === SelectServer.Login
                    server: start
                }
            }
            Repeater {
                model: root.page === SelectServer.ChooseWorld ? 1 : 0

                WorldChoice {
                }
            }
            Card {
                objectName: "autoLoginPanel"
                anchors.centerIn: parent
                visible: root.page === SelectServer.EnteringWorld
                padding: 2 * Theme.wide

                Spinner {
                    objectName: "spinnerToScene"
                    text: Labels.more.loading
                }
            }
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - Theme.margin
        width: links.width + 2 * Theme.wide
        height: 52
        visible: root.page !== SelectServer.Popup
        radius: height / 2
        color: Theme.ink

        Row {
            id: links

            anchors.centerIn: parent
            spacing: 40

            FooterLink {
                objectName: "openToS"
                text: Labels.more.terms
                onClicked: ToS.openToS()
            }
            FooterLink {
                objectName: "openPP"
                text: Labels.more.privacy
                onClicked: ToS.openPP()
            }
            FooterLink {
                objectName: "about"
                text: Labels.ABOUT_BUTTON
                onClicked: Panels.open("Startup/AboutPopup")
            }
        }
    }
    LogoCurtain {
        home: Qt.rect(stage.x + brand.x, stage.y + brand.y, brand.height, brand.height)
    }

    component FooterLink: LinkButton {
        size: Theme.captionSize
        color: Theme.white
    }
}
