/*
 * Filters an address before the platform's Launch gets it, passes a wish to quit on to the
 * application, and turns a locale's name into a language by a fixed table.
 */
#include "Platform/Device.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Application.h"

namespace Lanternfold
{
bool Device::OpenUrl(const std::string& url)
{
    const bool known = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    // Control characters are refused too. Bytes are compared as unsigned, or non-ASCII ones could
    // count as negative and be refused with them.
    if (!known || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; }))
    {
        Log::Warning("Not opened: {0}", url);
        return false;
    }
    Launch(url);
    return true;
}

void Device::Quit()
{
    Application::RequestQuit();
}

std::string Device::LanguageOfLocale(std::string_view locale)
{
    static const std::map<std::string_view, std::string> Languages{
        {"C", "English"},   {"POSIX", "English"}, {"en", "English"},    {"ru", "Russian"},   {"fr", "French"},
        {"ja", "Japanese"}, {"pt", "Portuguese"}, {"ko", "Korean"},     {"es", "Spanish"},   {"de", "German"},
        {"it", "Italian"},  {"zh", "Chinese"},    {"be", "Belarusian"}, {"uk", "Ukrainian"}, {"pl", "Polish"},
        {"nl", "Dutch"},    {"tr", "Turkish"},    {"sv", "Swedish"}};
    // "pt_BR.UTF-8" is cut at the underscore to "pt"; without a separator the whole text is looked
    // up.
    const auto found = Languages.find(locale.substr(0, locale.find_first_of("_-.@:")));
    return found == Languages.end() ? "Unknown" : found->second;
}
}
