// The system's share sheet. The game gets its pause step when the sheet opens and its resume step when it closes.
#pragma once

#include "Platform/Service.h"

#include <filesystem>
#include <string>

namespace Lanternfold
{
class Sharing : public Service<Sharing>
{
public:
    virtual void ShareText(const std::string& title, const std::string& subject, const std::string& text) = 0;
    virtual void SharePicture(const std::string& title, const std::filesystem::path& png) = 0;
};
}
