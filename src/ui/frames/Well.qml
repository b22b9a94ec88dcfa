import QtQuick
import Dunvarel.Ui

// A flat paper patch inside a card.
Card {
    color: Theme.paper
    radius: Theme.buttonRadius
    lip: 0
}
