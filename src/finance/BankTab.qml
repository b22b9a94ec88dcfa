import QtQuick
import Dunvarel.Core
import Dunvarel.Finance

OfficePage {
    title: Labels.bank
    picture: "finance/bank"
    loading: bank.loading

    AccountancyBank {
        id: bank
    }
    LoanOffer {
        visible: bank.offering
        teller: bank
    }
    FigureCard {
        objectName: "amount_to_pay"
        visible: bank.repaying
        picture: "rewards/money"
        caption: Labels.total_loan
        text: bank.amount_to_pay
        unit: Labels.currency
    }
    FigureCard {
        objectName: "amount_daily"
        visible: bank.repaying
        picture: "finance/calendar"
        caption: Labels.daily_rate
        text: bank.amount_daily
        unit: Labels.currency
    }
    ButtonPair {
        visible: bank.repaying
        note: Labels.more.loan_collected_daily
        busy: bank.sending
        minor.objectName: "payOneRate"
        minor.icon: "today"
        minor.text: Labels.pay_one_rate
        minor.onClicked: bank.payLoan("one")
        major.objectName: "payAllRates"
        major.text: Labels.pay_all_rates
        major.onClicked: bank.payLoan("all")
    }
}
