/*
 * Sends a proposed name to the server and keeps it once the server agrees.
 */
#include "startup/company/selectcompanyname.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"

void selectCompanyName::start()
{
    presentName_ = User::company.company_name;
}

void selectCompanyName::checkCompanyName(const QString& name)
{
    // A name that was accepted stays, and a running check is not doubled.
    if (checking_ || accepted())
        return;
    GLOBAL::online("checkCompanyName", ENV::URL_LOGISTICS, {{"company_name", name}}, "checkCompanyNameWait")
        .busy(checking_)
        .then(this, [this, name](const Reply&) { saveCompanyName(name); });
}
