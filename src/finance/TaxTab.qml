import QtQuick
import Dunvarel.Core
import Dunvarel.Finance

OfficePage {
    title: Labels.tax_duty
    picture: "finance/tax"
    loading: tax.loading

    AccountancyTax {
        id: tax
    }
    FigureCard {
        objectName: "next_tax"
        picture: "finance/calendar"
        caption: Labels.next_tax
        text: tax.next_tax
    }
    FigureCard {
        objectName: "tax_amount"
        picture: "rewards/money"
        caption: Labels.tax_duty
        upper: true
        text: tax.tax_amount
    }
    ButtonPair {
        note: Labels.postpone_warning
        busy: tax.settling
        minor.objectName: "postponeTax"
        minor.icon: "update"
        minor.text: Labels.postpone
        minor.onClicked: tax.postponeTax()
        major.objectName: "payTax"
        major.text: Labels.pay
        major.onClicked: tax.payTax()
    }
}
