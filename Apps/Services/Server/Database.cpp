/*
 * Runs SQL on one SQLite connection and returns rows as JSON objects keyed by column name. Run
 * does the work: it prepares a statement, binds the values through Bind, steps to the end and
 * reads each row through ReadColumn; First and Transaction are built on it. SQLite's failures come
 * out of Run as std::runtime_error. When another connection holds the file's lock, SQLite calls
 * WaitForTurn, while the mutex in Transaction keeps threads from mixing their transactions on the
 * shared connection.
 */
#include "Apps/Services/Server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace Lanternfold::Services
{
namespace
{
constexpr auto LongestWait = std::chrono::minutes(1);

// Two games on one machine each start the services on the same file. A write waits for the other's to end, asking
// often so that a busy neighbour cannot keep it out for long, and gives up only after a minute, long after any game.
int WaitForTurn(void*, int attempt)
{
    // SQLite passes 0 as the attempt when a new wait begins, which restarts the clock. Each thread
    // has its own start, so waits in different threads do not disturb each other.
    thread_local std::chrono::steady_clock::time_point start;
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0)
        start = now;
    // Returning 0 makes SQLite stop trying and report that the database is busy.
    if (now - start > LongestWait)
        return 0;
    // The pauses grow from 1 to 10 ms and stay there, so the first ten add up to 55 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(attempt + 1, 10)));
    return 1;
}

int Bind(sqlite3_stmt* statement, int index, const Json& value)
{
    if (value.is_null())
        return sqlite3_bind_null(statement, index);
    if (value.is_string())
    {
        const auto& text = value.get_ref<const std::string&>();
        // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the string must live
        // until the statement is finalized. The list passed to Run does.
        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    // A boolean is stored as 1 or 0 and comes back from ReadColumn as a number.
    return sqlite3_bind_int64(statement, index, value.is_boolean() ? value.get<bool>() : value.get<std::int64_t>());
}

Json ReadColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column))
    {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    default:
        // The text must be fetched before its length, because fetching may convert the value and
        // the length is that of the converted form. A floating-point column therefore arrives as a
        // string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
}
}

Database::Database(const std::filesystem::path& file) : _Connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, so it is taken over before
    // the check and closed when the exception leaves.
    _Connection.reset(connection);
    if (result != SQLITE_OK)
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    sqlite3_busy_handler(connection, WaitForTurn, nullptr);
}

std::vector<Json> Database::Run(std::string_view sql, std::initializer_list<Json> values)
{
    const auto expect = [this](int result, int expected) {
        if (result != expected)
            throw std::runtime_error(fmt::format("Database: {}", sqlite3_errmsg(_Connection.get())));
    };

    sqlite3_stmt* prepared = nullptr;
    expect(sqlite3_prepare_v2(_Connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr),
           SQLITE_OK);
    // Owned from here on, so the statement is also finalized when a bind or a step throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    // SQLite counts parameters from 1, but columns from 0.
    int index = 1;
    for (const Json& value : values)
        expect(Bind(prepared, index++, value), SQLITE_OK);

    std::vector<Json> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
    {
        // Two result columns with the same name share one key and the later one wins, so joined
        // queries need distinct names.
        Json& row = rows.emplace_back(Json::object());
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row[sqlite3_column_name(prepared, column)] = ReadColumn(prepared, column);
    }
    // The loop also stops on an error; the rows read so far are then dropped with the exception.
    expect(result, SQLITE_DONE);
    return rows;
}

std::optional<Json> Database::First(std::string_view sql, std::initializer_list<Json> values)
{
    // The whole query runs and its rows are all read, even though one is kept.
    std::vector<Json> rows = Run(sql, values);
    if (rows.empty())
        return std::nullopt;
    return std::make_optional<Json>(std::move(rows.front()));
}

void Database::Transaction(const std::function<void()>& work)
{
    const std::scoped_lock lock(_Turn);
    // IMMEDIATE takes the write lock now, so the wait for another process falls before the work
    // and not in the middle of it. The work must not begin a transaction itself, as SQLite does
    // not nest them.
    Run("BEGIN IMMEDIATE");
    try
    {
        work();
        Run("COMMIT");
    }
    catch (...)
    {
        // Called directly and with its result ignored, so that a failing rollback cannot replace
        // the exception being passed on.
        sqlite3_exec(_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
}
