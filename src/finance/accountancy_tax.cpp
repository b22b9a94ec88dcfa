/*
 * Sends the query, the payment and the postponement through one method, since each reply brings
 * the sum paid, the next due time and the tax.
 */
#include "finance/accountancy_tax.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

QString accountancy_tax::timeUntilTax(qint64 remaining)
{
    // Covers a due time already past as well.
    if (remaining < 3600)
        return labels::now;
    if (remaining < 86400)
        return QString::number(remaining / 3600) + " " + labels::hours;
    // Days round up while hours round down: 90000 seconds show as 2 days, 7199 as 1 hour.
    return format::plain(std::ceil(float(remaining) / 86400)) + " " + labels::days;
}

// Paying and postponing pass the same flag, so each blocks the other; the first query has its own.
void accountancy_tax::ask(const QString& operation, Pending& pending)
{
    if (pending)
        return;
    GLOBAL::online(operation, ENV::URL_LOGISTICS)
        .busy(pending)
        .then([](const Reply& reply) {
            User::company.money -= reply.whole("data.paid");
            UI::updateHeader();
        })
        .then(this, [this](const Reply& reply) {
            next_tax = timeUntilTax(reply.whole("data.next_tax") - GLOBAL::server_time);
            tax_amount = format::money(reply.whole("data.tax"));
        });
}
