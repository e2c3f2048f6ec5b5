// What the engine throws when it is asked for the impossible. The frame loop logs it and the game goes on.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Lanternfold
{
class EngineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A class's name as the source spells it, without namespaces. A pointer type gives the class pointed to.
std::string TypeName(const std::type_info& type);
}
