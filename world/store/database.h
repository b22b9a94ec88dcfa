#pragma once

#include "world/store/record.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace world {

/// A piece of SQL. Only a literal converts to it, so that a value can reach a statement in no other way than bound.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// The world's one SQLite file. Each `?` in a piece of SQL takes the next of the values that follow it.
class Database {
public:
    enum class Durability { Full, NoneForTests };

    /// Refuses a file that is not a whole database, and leaves it as it is.
    Database(const std::filesystem::path& file, Durability durability);
    ~Database();

    enum class Trouble { None, DiskFull, Damaged, Unwritable };
    /// What a failure says of the file, where it comes from the file.
    static Trouble troubleOf(const std::exception& fault);
    /// One line for the player, for a failure to open `file`.
    static Text explain(const std::filesystem::path& file, const std::exception& fault);

    /// Runs a statement and tells how many rows it changed.
    Int run(Sql sql, const auto&... values) { return execute(sql.text, {Value(values)...}); }

    /// The first column of the first row; 0 without one.
    Int integer(Sql sql, const auto&... values) { return firstInteger(sql.text, {Value(values)...}); }

    /// An array with an object per row, keyed by column name: for joins and sums that go straight into a reply.
    Json rows(Sql sql, const auto&... values) { return readRows(sql.text, {Value(values)...}); }

    /// The records that meet a condition, which may end in ORDER BY and LIMIT; by id unless it does.
    template <Record R>
    std::vector<R> all(Sql condition, const auto&... values)
    {
        std::vector<R> records;
        R blank;
        select(R::table, fieldsOf(blank), condition.text, {Value(values)...}, [&] {
            R& record = records.emplace_back();
            return Slots{fieldsOf(record), record.stored};
        });
        return records;
    }

    template <Record R>
    std::optional<R> first(Sql condition, const auto&... values)
    {
        auto records = all<R>(condition, values...);
        return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
    }

    template <Record R>
    std::optional<R> find(Int id)
    {
        return first<R>("id = ?", id);
    }

    /// A record that is known to exist.
    template <Record R>
    R get(Int id)
    {
        return find<R>(id).value();
    }

    /// Stores a new record and returns it with its id, which is chosen here unless it has one.
    template <Record R>
    R insert(R record)
    {
        record.id = insertRow(R::table, {fieldsOf(record), record.stored});
        return record;
    }

    /// Writes the fields that have changed since the record was read, and so undoes nobody's change to the others.
    template <Record R>
    void save(R& record)
    {
        updateRow(R::table, {fieldsOf(record), record.stored});
    }

    template <Record R>
    void remove(const R& record)
    {
        removeWhere(R::table, "id", record.id);
    }

    /// Makes the record's table, or adds the columns that an older data folder lacks.
    template <Record R>
    void createTable()
    {
        R blank;
        createTable(R::table, fieldsOf(blank));
    }

    void createIndex(const char* table, const char* column);
    void removeWhere(const char* table, const char* column, Int value);

    /// Runs `work` so that all of its changes are kept or, if it throws, none. Calls may be nested.
    void atomically(const std::function<void()>& work);

private:
    using Values = std::vector<Value>;
    struct Slots {
        Fields fields;
        Snapshot& stored;
    };

    void step(const Text& sql, const Values& values, const std::function<void(SQLite::Statement&)>& onRow);
    Int execute(const Text& sql, const Values& values = {});
    Int firstInteger(const Text& sql, const Values& values);
    Json readRows(const Text& sql, const Values& values);
    void select(const char* table, const Fields& columns, std::string_view condition, const Values& values,
                const std::function<Slots()>& nextRecord);
    Int insertRow(const char* table, const Slots& record);
    void updateRow(const char* table, const Slots& record);
    void createTable(const char* table, const Fields& fields);

    std::unique_ptr<SQLite::Database> m_file;
    std::unordered_map<Text, std::unique_ptr<SQLite::Statement>> m_statements;
    int m_depth = 0;
};

} // namespace world
