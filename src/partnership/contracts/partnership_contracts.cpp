/*
 * Shows the partnership's contracts or one type of its log in the same tab. Each loader empties
 * both lists, sets logType_ to tell the screen which of them is meant, and fills its own list when
 * the reply arrives.
 */
#include "partnership/contracts/partnership_contracts.h"

#include "core/session/user.h"
#include "core/text/labels.h"
#include "core/text/timeago.h"

void partnership_contracts::clearContracts()
{
    contracts.clear();
    logs.clear();
}

void partnership_contracts::getPartnershipContracts()
{
    clearContracts();
    // An empty type is the sign for the contracts view, so it is reset before the request and not
    // with the reply.
    logType_.clear();
    partnership::post("getPartnershipContracts/", "getPartnershipContractsWait", {{"part_id", User::me.part_id}})
        .loads(response)
        .then(this,
              [this](const Reply& reply) { contracts.show(PartContract::storeJson(reply), eachAuction::ownUpdateUI); });
}

void partnership_contracts::getPartnershipLogs(const QString& type)
{
    clearContracts();
    logType_ = type;
    partnership::post("getPartnershipLogs", "getPartnershipLogsWait", {{"type", type}})
        .loads(response)
        .then(this, [this](const Reply& reply) {
            // The entry is taken by value because replace() changes the text in place, here
            // putting the currency where the log has {c}.
            logs.show(PartLog::storeJson(reply), [](PartLog entry) {
                return eachPartLog{entry.log.replace("{c}", labels::currency), timeAgo::logEntry(entry.time)};
            });
        });
}
