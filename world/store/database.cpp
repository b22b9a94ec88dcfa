/*
 * Maps records to SQLite tables without knowing their types. A record is passed as a list of
 * fields, with names and pointers to its members; the SQL is built from the names, and the members
 * are read or filled in the same order. The first field is taken to be the id. Loading and
 * inserting leave a snapshot on the record, against which updateRow later finds the changed
 * columns. Statements with values run through step, which prepares each SQL text once, and
 * atomically wraps work in a transaction that can be nested.
 */
#include "world/store/database.h"

#include "world/store/text.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace world {
namespace {

constexpr int busyTimeoutMs = 5000;

Text quoted(const char* name)
{
    return Text("`") + name + '`';
}

Text columnList(const Fields& fields)
{
    Text list;
    for (size_t i = 0; i < fields.size(); ++i)
        list.append(i ? ",`" : "`").append(fields[i].name).append("`");
    return list;
}

// The types must stand in the order of the alternatives of field.member, whose index picks one.
// The defaults let createTable extend an existing table, since SQLite refuses to add a NOT NULL
// column without one.
Text definition(const Field& field)
{
    constexpr std::array types{" INTEGER NOT NULL DEFAULT 0", " REAL NOT NULL DEFAULT 0", " TEXT NOT NULL DEFAULT ''"};
    return quoted(field.name) + types.at(field.member.index());
}

Snapshot snapshotOf(const Fields& fields)
{
    auto values = std::make_shared<std::vector<Value>>();
    values->reserve(fields.size());
    for (const Field& field : fields)
        values->push_back(field.value());
    return values;
}

void read(const SQLite::Column& column, const Field& field)
{
    if (const auto whole = std::get_if<Int*>(&field.member))
        **whole = column.getInt64();
    else if (const auto decimal = std::get_if<double*>(&field.member))
        **decimal = column.getDouble();
    else
        *std::get<Text*>(field.member) = column.getString();
}

Json toJson(const SQLite::Column& column)
{
    if (column.isFloat())
        return column.getDouble();
    return column.isInteger() ? Json(column.getInt64()) : column.isNull() ? Json() : Json(column.getString());
}

} // namespace

Database::Database(const std::filesystem::path& file, Durability durability)
    : m_file(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                busyTimeoutMs))
{
    m_file->exec(durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // Before anything is written. Damage in a page that starting does not read would otherwise show only in some
    // later operation, whose writes could spread it.
    if (m_file->execAndGet("PRAGMA quick_check").getString() != "ok")
        throw SQLite::Exception("database disk image is malformed", SQLITE_CORRUPT);
    // Comes after the check because switching the journal mode can write to the file.
    m_file->exec("PRAGMA journal_mode = WAL");
}

Database::Trouble Database::troubleOf(const std::exception& fault)
{
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&fault);
    // The mask keeps the primary code: 778, a failed write, becomes 10, which is SQLITE_IOERR.
    // Exceptions that are not SQLite's count as SQLITE_OK and so as None.
    switch (failure ? failure->getErrorCode() & 0xff : SQLITE_OK) {
    case SQLITE_FULL:
        return Trouble::DiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Trouble::Damaged;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
        return Trouble::Unwritable;
    default:
        return Trouble::None;
    }
}

Text Database::explain(const std::filesystem::path& file, const std::exception& fault)
{
    const Text name = file.string();
    switch (troubleOf(fault)) {
    case Trouble::DiskFull:
        return "cannot write to " + name + ": the disk is full";
    case Trouble::Damaged:
        return name + " is damaged (" + fault.what() + ") and was left as it is: move it away to start a new world";
    case Trouble::Unwritable:
        return "cannot write to " + name + " (" + fault.what() + ")";
    case Trouble::None:
        break;
    }
    return fault.what();
}

Database::~Database() = default;

void Database::atomically(const std::function<void()>& work)
{
    // Taking the write lock at once lets SQLite wait for another writer, where a later upgrade would just fail.
    const bool outermost = m_depth == 0;
    // The depth rises only after this has succeeded, so a failed BEGIN leaves it as it was. Nested
    // savepoints can share one name, as SQLite acts on the newest.
    execute(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT work");
    ++m_depth;
    try {
        work();
        execute(outermost ? "COMMIT" : "RELEASE work");
        --m_depth;
    } catch (...) {
        --m_depth;
        // ROLLBACK TO undoes the work but keeps the savepoint, hence the RELEASE. tryExec does not
        // throw, so the caller gets the first exception.
        m_file->tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work");
        throw;
    }
}

void Database::step(const Text& sql, const Values& values, const std::function<void(SQLite::Statement&)>& onRow)
{
    // Keyed by the whole SQL text, so values belong in the marks and not in the text. As the
    // statement is shared, onRow must not run the same SQL again.
    auto& cached = m_statements[sql];
    if (!cached)
        cached = std::make_unique<SQLite::Statement>(*m_file, sql);
    SQLite::Statement& statement = *cached;
    if (statement.getBindParameterCount() != std::ssize(values))
        throw std::logic_error("wrong number of values for " + sql);

    // Ends an earlier run that an exception may have cut short; SQLite binds values only to a
    // statement that has been reset.
    statement.tryReset();
    int position = 0;
    for (const Value& value : values)
        std::visit([&](const auto& held) { statement.bind(++position, held); }, value.held);
    while (statement.executeStep())
        onRow(statement);
}

Int Database::execute(const Text& sql, const Values& values)
{
    step(sql, values, [](SQLite::Statement&) {});
    // Counts the rows of the last INSERT, UPDATE or DELETE, so it says nothing after a BEGIN or
    // COMMIT.
    return m_file->getChanges();
}

Int Database::firstInteger(const Text& sql, const Values& values)
{
    std::optional<Int> first;
    // Later rows are stepped through but ignored. No row gives 0, the same as a stored 0.
    step(sql, values, [&](SQLite::Statement& row) { first = first.value_or(row.getColumn(0).getInt64()); });
    return first.value_or(0);
}

Json Database::readRows(const Text& sql, const Values& values)
{
    Json rows = Json::array();
    step(sql, values, [&](SQLite::Statement& row) {
        Json& object = rows.emplace_back(Json::object());
        for (int i = 0; i < row.getColumnCount(); ++i)
            object[row.getColumnName(i)] = toJson(row.getColumn(i));
    });
    return rows;
}

void Database::select(const char* table, const Fields& columns, std::string_view condition, const Values& values,
                      const std::function<Slots()>& nextRecord)
{
    Text sql = "SELECT " + columnList(columns) + " FROM " + table + " WHERE " + Text(condition);
    // An ORDER BY after a LIMIT would be invalid SQL. The search minds case, so conditions must
    // spell both in capitals.
    if (condition.find("ORDER BY") == Text::npos && condition.find("LIMIT") == Text::npos)
        sql += " ORDER BY id";
    step(sql, values, [&](SQLite::Statement& row) {
        const Slots record = nextRecord();
        int column = 0;
        for (const Field& field : record.fields)
            read(row.getColumn(column++), field);
        record.stored = snapshotOf(record.fields);
    });
}

Int Database::insertRow(const char* table, const Slots& record)
{
    // An id of 0 turns into NULL, for which SQLite picks a new id; any other id is kept. The new
    // id is only returned: the record's own id field is not changed here.
    Text marks = "NULLIF(?, 0)";
    for (size_t i = 1; i < record.fields.size(); ++i)
        marks += ",?";
    record.stored = snapshotOf(record.fields);
    execute(Text("INSERT INTO ") + table + " (" + columnList(record.fields) + ") VALUES (" + marks + ")",
            *record.stored);
    return m_file->getLastInsertRowid();
}

void Database::updateRow(const char* table, const Slots& record)
{
    if (!record.stored)
        throw std::logic_error(Text("saving a record that was never stored in ") + table);

    const Snapshot current = snapshotOf(record.fields);
    std::vector<Text> assignments;
    Values values;
    // Starts at 1, as the id is not updated. Unchanged columns are left out, so a value that
    // another statement wrote to them since loading survives. If only km and revision differ, the
    // statement sets just these two.
    for (size_t i = 1; i < current->size(); ++i) {
        if ((*current)[i] == (*record.stored)[i])
            continue;
        assignments.push_back(quoted(record.fields[i].name) + " = ?");
        values.push_back((*current)[i]);
    }
    if (values.empty())
        return;
    values.push_back(current->front());
    execute(Text("UPDATE ") + table + " SET " + join(assignments, ", ") + " WHERE id = ?", values);
    // Only after the UPDATE went through: after a failure the old snapshot still shows the
    // changes, and saving again writes them.
    record.stored = current;
}

void Database::removeWhere(const char* table, const char* column, Int value)
{
    execute(Text("DELETE FROM ") + table + " WHERE " + quoted(column) + " = ?", {value});
}

void Database::createTable(const char* table, const Fields& fields)
{
    std::vector<Text> present;
    // A table that does not exist gives no rows, which is how creating is told from extending.
    // Columns are only added; one that is no longer among the fields stays.
    step("SELECT name FROM pragma_table_info(?)", {table},
         [&](SQLite::Statement& row) { present.push_back(row.getColumn(0).getString()); });

    std::vector<Text> missing;
    for (size_t i = 1; i < fields.size(); ++i)
        if (std::ranges::find(present, fields[i].name) == present.end())
            missing.push_back(definition(fields[i]));

    // Ids are never used twice, so a late request cannot hit the record that came after the one it meant.
    if (present.empty())
        m_file->exec(Text("CREATE TABLE ") + table + " (id INTEGER PRIMARY KEY AUTOINCREMENT, " + join(missing, ", ") +
                     ")");
    else
        for (const Text& column : missing)
            m_file->exec(Text("ALTER TABLE ") + table + " ADD COLUMN " + column);
}

void Database::createIndex(const char* table, const char* column)
{
    // The name is derived from table and column, as in mended_parts_by_truck_id, so a repeated
    // call finds the index and does nothing.
    m_file->exec(Text("CREATE INDEX IF NOT EXISTS ") + table + "_by_" + column + " ON " + table + " (" +
                 quoted(column) + ")");
}

} // namespace world
