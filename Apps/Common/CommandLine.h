// What the programs share: a bad option or a failed start is one sentence and a non-zero exit.
#pragma once

#include "Engine/Core/Strings.h"

#include <CLI/CLI.hpp>

namespace Lanternfold
{
// The option keeps references to width and height and writes them while the command line is
// parsed, so both must outlive the parsing. Without the option they keep their values.
inline void AddSizeOption(CLI::App& app, const std::string& name, int& width, int& height, const std::string& help)
{
    const auto parse = [&width, &height, name](const std::string& text) {
        const auto sides = Split(text, 'x');
        width = ParseNumber<int>(sides.front()).value_or(0);
        height = ParseNumber<int>(sides.back()).value_or(0);
        // A side that is not a number has become 0 and fails the lower limit. 1280x720 passes,
        // 1280x100 does not, and 1x2x3 is refused for its three sides.
        if (sides.size() != 2 || std::min(width, height) < 120 || std::max(width, height) > 8192)
            throw CLI::ValidationError(name, "'" + text + "' is not a size like 1280x720");
    };
    app.add_option_function<std::string>(name, parse, help)->type_name("WxH");
}

inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run)
{
    try
    {
        app.parse(argc, argv);
        return run();
    }
    catch (const CLI::Success& help)
    {
        // CLI11 reports a request for help as an exception too. It derives from std::exception, so
        // this handler must stand before the general one.
        return app.exit(help);
    }
    catch (const std::exception& failure)
    {
        std::cerr << app.get_name() << ": " << failure.what() << '\n';
        return 1;
    }
}
}
