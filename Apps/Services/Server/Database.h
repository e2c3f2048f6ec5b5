#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Lanternfold::Services
{
using Json = nlohmann::ordered_json;

// The SQLite file in which the services keep accounts, cloud copies and scores. Values reach a statement only as
// bound parameters, and a row comes back as an object keyed by column name. Failures throw std::runtime_error.
class Database
{
public:
    explicit Database(const std::filesystem::path& file);

    std::vector<Json> Run(std::string_view sql, std::initializer_list<Json> values = {});
    std::optional<Json> First(std::string_view sql, std::initializer_list<Json> values = {});

    // Runs the work alone, and undoes all of it when it throws.
    void Transaction(const std::function<void()>& work);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _Connection;
    std::mutex _Turn;
};
}
