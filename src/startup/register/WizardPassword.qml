import QtQuick
import Dunvarel.Core
import Dunvarel.Startup

WizardStep {
    id: root

    property alias new_user: logic.new_user

    objectName: "easy3"
    step: 3
    dialog: Labels.easyStep3
    onSendEnter: logic.nextEasy(pass1.text, pass2.text)
    questions: [
        LabelledField {
            id: pass1

            objectName: "pass1"
            focus: true
            icon: "lock"
            password: true
            caption: Labels.password
        },
        LabelledField {
            id: pass2

            objectName: "pass2"
            icon: "lock"
            password: true
            caption: Labels.password_confirm
        }
    ]

    Easy3 {
        id: logic

        onCloseRequested: root.close()
    }
}
