import QtQuick
import Dunvarel.Core
import Dunvarel.Startup

// The wizard's first step: whoever has an account leaves it here.
WizardStep {
    objectName: "easy1"
    step: 1
    dialog: Labels.easyStep1
    cancelName: "haveAccount"
    cancelText: Labels.yes_i_have_acc
    nextName: "createNew"
    nextText: Labels.no_i_dont_have
    onSendEnter: {
        Panels.open("Startup/WizardName");
        close();
    }
}
