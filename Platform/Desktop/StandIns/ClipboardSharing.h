// The desktop's share sheet: it shows what there is to share and copies it to the clipboard.
#pragma once

#include "Platform/Sharing.h"

namespace Lanternfold
{
class ClipboardSharing : public Sharing
{
public:
    void ShareText(const std::string& title, const std::string& subject, const std::string& text) override;
    // Shares the picture's path.
    void SharePicture(const std::string& title, const std::filesystem::path& png) override;
};
}
