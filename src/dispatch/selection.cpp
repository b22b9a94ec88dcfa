/*
 * Turns truck ids into comma-separated text and gives access to one process-wide selection.
 */
#include "dispatch/selection.h"

#include "core/state.h"

QString joined(const TruckIds& ids)
{
    QStringList texts;
    for (const int id : ids)
        texts.append(QString::number(id));
    return texts.join(',');
}

Selection& selection()
{
    return processState<Selection>();
}
