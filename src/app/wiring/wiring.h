#pragma once

#include "core/entries.h"
#include "core/screens/panels.h"

/// Says who answers an entry point.
template <class Entry, class Answer>
void answer(Entry entry, Answer answer)
{
    QObject::connect(&entries(), entry, std::move(answer));
}

/// Answers an entry point by opening a panel.
inline void answerWithPanel(void (Entries::*entry)(), const QString& layout)
{
    answer(entry, [layout] { Panels::open(layout); });
}

/// The same for an entry point with a number, which goes into this property of the panel.
inline void answerWithPanel(void (Entries::*entry)(int), const QString& layout, const QString& property)
{
    answer(entry, [layout, property](int value) { Panels::open(layout, {{property, value}}); });
}

// Each feature has a file here that puts its screens into the buildings' tabs and answers its entry points.
void wireStartup();
void wireBuildings();
void wireWarehouse();
void wireFinance();
void wireStaff();
void wirePartnership();
void wireFleet();
void wireDispatch();
void wireRewards();
void wireSocial();
