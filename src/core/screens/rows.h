#pragma once

#include "core/records/record.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// Opens a value that a layout shows, such as a list's row: FIELDs of finished texts, and ids rather than pointers.
/// Its name must begin in lower case, as QML demands of value types.
#define ROW(name)                                                                                                      \
    QML_VALUE_TYPE(name)                                                                                               \
    RECORD(name)

class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

signals:
    void countChanged();
};

template <class Row>
class Rows : public RowModel {
public:
    using RowModel::RowModel;

    const QList<Row>& all() const { return rows_; }
    int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
    QVariant data(const QModelIndex& at, int) const override { return QVariant::fromValue(rows_.value(at.row())); }

    /// Shows these rows, touching only those that differ: the view keeps its place and its delegates.
    void show(QList<Row> rows)
    {
        const int before = rowCount();
        const int after = int(rows.size());
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            rows_.resize(after);
            endRemoveRows();
        }
        for (int at = 0; at < std::min(before, after); ++at) {
            if (rows_[at] != rows[at]) {
                rows_[at] = rows[at];
                emit dataChanged(index(at), index(at));
            }
        }
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            rows_ = std::move(rows);
            endInsertRows();
        }
        if (after != before)
            emit countChanged();
    }

    /// Shows one row for each record.
    template <class Records, class MakeRow>
    void show(const Records& records, MakeRow makeRow)
    {
        QList<Row> rows;
        for (const auto& record : records)
            rows.append(makeRow(record));
        show(std::move(rows));
    }

    /// Empties the list, so that the view is back at its start for the rows that come next.
    void clear()
    {
        beginResetModel();
        rows_.clear();
        endResetModel();
        emit countChanged();
    }

private:
    QList<Row> rows_;
};
