#pragma once

#include "core/records/cargo.h"
#include "core/screens/rows.h"
#include "dispatch/selection.h"

/// What a row shows of a job, with the figures for the selected truck. An empty text is not shown.
struct jobView {
    ROW(jobView)
    FIELD(int, id)
    FIELD(int, destinationId)
    FIELD(QString, cargo)
    /// The picture of its load type.
    FIELD(QString, picture)
    FIELD(QString, trailers)
    FIELD(bool, fragile)
    FIELD(bool, danger)
    FIELD(bool, partnership)
    FIELD(QString, supply)
    FIELD(double, progress)
    FIELD(QString, expire)
    FIELD(QString, destination)
    FIELD(QString, country)
    FIELD(QString, distance)
    FIELD(QString, revenue)
    FIELD(QString, price)
    FIELD(QString, weight)
    FIELD(QString, xp)
    FIELD(QString, estimation)
    FIELD(QString, incompatibleDistribution)
    FIELD(bool, fits)
    FIELD(bool, needsTrailer)
};

jobView viewOf(const Transport& job, const Selection& chosen);

/// Whether the selected trailer may carry the job.
bool fits(const Transport& job, const Selection& chosen);

/// The jobs that the player may see, in their order, but with the own partnership's first.
QList<Transport> visibleJobs(const QList<Transport>& jobs);

/// "+28": what carrying this many tonnes this far brings.
QString experienceText(const QString& loadType, float weight, float km);
