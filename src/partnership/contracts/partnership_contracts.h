/*
 * Declares the tab for the partnership's own contracts and its log, which share one screen:
 * logType_ decides which list is shown, and the contracts come first when the tab starts.
 */
#pragma once

#include "partnership/contracts/eachauction.h"
#include "partnership/partnership.h"

// A log entry as received; its text may hold the placeholder {c} for the currency.
struct PartLog {
    RECORD(PartLog)
    FIELD(QString, log)
    FIELD(qint64, time)

    static QList<PartLog> storeJson(const Json& reply) { return reply.list<PartLog>("data.logs"); }
};

// A log entry ready for display, with the currency filled in and the time turned into text.
struct eachPartLog {
    ROW(eachPartLog)
    FIELD(QString, text)
    FIELD(QString, date)
};

/// The partnership's own contracts, and its log.
class partnership_contracts : public PartnershipTab {
    Q_OBJECT
    QML_NAMED_ELEMENT(PartnershipContracts)

public:
    /// Empty while the contracts are shown.
    SHOWN(QString, logType)
    {
        return logType_;
    }
    ROWS(eachAuction, contracts);
    ROWS(eachPartLog, logs);

    Q_INVOKABLE void getPartnershipContracts();
    Q_INVOKABLE void getPartnershipLogs(const QString& type);

private:
    void start() override { getPartnershipContracts(); }
    void clearContracts();

    // Set by both loaders before they post, so the screen changes over without waiting for the
    // reply.
    QString logType_;
};
