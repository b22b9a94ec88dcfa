/*
 * Keeps the pending operation names without a trailing "Wait", so "sellWait" and "sell" count as
 * one.
 */
#include "core/requests/blocks.h"

namespace {

QString withoutWait(const QString& block)
{
    return block.endsWith("Wait") ? block.chopped(4) : block;
}

} // namespace

bool Blocks::taken(const QString& block) const
{
    return !block.isEmpty() && !getOnlineBlock.filter(withoutWait(block)).isEmpty();
}

void Blocks::add(const QString& block)
{
    if (!block.isEmpty())
        getOnlineBlock.append(withoutWait(block));
}

void Blocks::remove(const QString& block)
{
    // Only one entry goes, so a name added twice stays taken until its second removal.
    if (getOnlineBlock.removeOne(withoutWait(block)))
        emit freed();
}

void Blocks::clear()
{
    getOnlineBlock.clear();
    emit freed();
}
