import QtQuick
import Dunvarel.Core
import Dunvarel.Ui

// The page buttons of a PagedScreen; hidden while everything fits one page.
Pager {
    required property PagedScreen list

    visible: hasPrevious || hasNext
    text: list.pageText
    hasPrevious: list.hasPrevPage
    hasNext: list.hasNextPage
    previousText: Labels.more.previous_page
    nextText: Labels.more.next_page
    previousName: "prevPage"
    nextName: "nextPage"
    onPreviousClicked: list.prev()
    onNextClicked: list.next()
}
