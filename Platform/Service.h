// Everything that a phone would supply is reached through a small interface, as in Clock::Current().Now(). The program
// installs a form of each before the game starts; tests install their own. Answers arrive on the main thread, in a
// later frame, exactly once.
#pragma once

#include "Engine/Core/Error.h"

#include <memory>

namespace Lanternfold
{
// Takes all services down, the latest first.
void UninstallServices();
void RememberInstalledService(void (*uninstall)());

template <class Interface>
class Service
{
public:
    virtual ~Service() = default;

    static Interface& Current()
    {
        if (!_Current)
            throw EngineError("No " + TypeName(typeid(Interface)) + " is installed");
        return *_Current;
    }
    static bool IsInstalled() { return _Current != nullptr; }

    // Replaces the form that was installed before.
    template <class Form, class... Args>
    static Form& Install(Args&&... args)
    {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& installed = *form;
        _Current = std::move(form);
        RememberInstalledService([] { _Current.reset(); });
        return installed;
    }

private:
    static inline std::unique_ptr<Interface> _Current;
};
}
