#pragma once

#include "core/requests/form.h"
#include "core/session/env.h"
#include "core/session/user.h"

/// What sets drivers and mechanics apart on the screens that serve both.
struct Profession {
    static const Profession driver;
    static const Profession mechanic;

    bool drives() const { return this == &driver; }
    FormField idField(int id) const { return {noun + "_id", id}; }

    /// Calls `work` with the session's list of these people.
    template <class Work>
    auto withStaff(Work work) const
    {
        return drives() ? work(User::drivers) : work(User::mechanics);
    }

    /// Calls `work` with the session's record of this id, if there is one.
    template <class Work>
    void withPerson(int id, Work work) const
    {
        withStaff([&](auto& staff) {
            if (auto* person = findById(staff, id))
                work(*person);
        });
    }

    /// Adds the person of a hire's reply to the company.
    void employ(const Json& reply) const;

    /// The stem of form fields and reply keys.
    QString noun;
    QString listOperation, listBlock, hireOperation, directHireOperation;
    QString fireOperation, skipOperation, clocksOperation, upgradeOperation;
    /// The price of a direct hire, by rating - 2.
    ENV::Table<int, 4> krz;
    qint64 UserDB::*lastHire;
    int pageSize;
};
