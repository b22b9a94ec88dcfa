import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

ColumnLayout {
    spacing: Theme.gap

    GarageTrailers {
        id: screen
    }
    PageHeading {
        visible: !screen.buying
        text: Labels.trailers
        count: screen.total

        Spacer {
        }
        ListPager {
            list: screen
        }
        GameButton {
            objectName: "buy_new_trailer_button"
            Layout.preferredHeight: 60
            icon: "add_shopping_cart"
            text: Labels.buy_new_trailer
            onClicked: screen.openBuyTrailerPanel()
        }
    }
    TrailerList {
        objectName: "trailers"
        visible: !screen.buying
        model: screen.rows
        reason: "own"
    }
    PageHeading {
        visible: screen.buying
        text: Labels.buy_new_trailer
        upper: true
        backName: "closeBuyTrailerPanel"
        onBackClicked: screen.closeBuyTrailerPanel()

        Spacer {
        }
        Chip {
            objectName: "ownedTrailers"
            icon: "rv_hookup"
            text: Labels.trailers + ": " + screen.total
            tone: Theme.blue
            solid: true
        }
    }
    TrailerList {
        objectName: "buyTrailerPanel"
        visible: screen.buying
        model: screen.catalogue
        reason: "buy"
    }
}
