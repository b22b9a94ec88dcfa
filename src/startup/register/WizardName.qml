import QtQuick
import Dunvarel.Core
import Dunvarel.Startup

WizardStep {
    id: root

    objectName: "easy2"
    step: 2
    dialog: Labels.easyStep2
    onSendEnter: logic.nextEasy(user.text)

    questions: LabelledField {
        id: user

        objectName: "user"
        focus: true
        icon: "person"
        caption: Labels.username
    }

    Easy2 {
        id: logic

        onCloseRequested: root.close()
    }
}
