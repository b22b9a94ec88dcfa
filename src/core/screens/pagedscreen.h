#pragma once

#include "core/screens/screen.h"

/// A screen that shows a list a page at a time. A ListPager draws its page buttons.
class PagedScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of screens")

public:
    SHOWN(bool, hasPrevPage)
    {
        return page_ > 0;
    }
    SHOWN(bool, hasNextPage)
    {
        return page_ + 1 < pages_;
    }
    SHOWN(QString, pageText)
    {
        return QString("%1 / %2").arg(page_ + 1).arg(pages_);
    }

    Q_INVOKABLE void prev() { turnTo(page_ - 1); }
    Q_INVOKABLE void next() { turnTo(page_ + 1); }

protected:
    explicit PagedScreen(int pageSize) : pageSize_(pageSize) {}

    /// Runs when a page is turned to, before it is drawn: the place to clear() the rows.
    virtual void printList() = 0;

    void turnTo(int page)
    {
        page_ = page;
        printList();
        refresh();
    }

    /// The items of the current page, for draw(). A page that has become empty gives way to the last one with rows.
    template <class T>
    QList<T> pageOf(const QList<T>& items)
    {
        pages_ = std::max(1, int((items.size() + pageSize_ - 1) / pageSize_));
        page_ = std::clamp(page_, 0, pages_ - 1);
        return items.mid(page_ * pageSize_, pageSize_);
    }

private:
    int pageSize_;
    int page_ = 0;
    int pages_ = 1;
};
