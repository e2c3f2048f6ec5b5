// One function to call later, usually tied to an owner: once the owner is gone, calling it does nothing.
//
//     Action done{this, &MapDialog::FadedHandler};
//     Callback<bool> answer{this, [this](bool yes) { ... }};
//
// An empty callback may be called, and a callback may replace itself while it runs.
#pragma once

#include "Engine/Core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Lanternfold
{
// Tells callbacks apart: the same method of the same owner, or the same free function. Lambdas have no identity.
struct CallbackIdentity
{
    LifeFlag Owner;
    std::array<char, 2 * sizeof(void*)> Function{};

    template <class Pointer>
    void SetFunction(Pointer pointer)
    {
        static_assert(sizeof(pointer) <= sizeof(Function));
        std::memcpy(Function.data(), &pointer, sizeof(pointer));
    }
    bool IsSameAs(const CallbackIdentity& other) const
    {
        return Function != decltype(Function){} && Function == other.Function && Owner == other.Owner;
    }
};

template <class... Args>
class Callback
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Callback> && std::invocable<F&, Args...>) Callback(F function)
        : _Target(std::make_shared<Target>())
    {
        if constexpr (std::is_pointer_v<F>)
            _Target->Identity.SetFunction(function);
        _Target->Function = std::move(function);
    }

    // `function` is a method of the owner, or anything callable.
    template <class T, class F>
    Callback(T* owner, F function) : _Target(std::make_shared<Target>())
    {
        _Target->Identity.Owner = owner->Life();
        if constexpr (std::is_member_function_pointer_v<F>)
        {
            _Target->Identity.SetFunction(function);
            _Target->Function = [owner, function](Args... args) { (owner->*function)(args...); };
        }
        else
            _Target->Function = std::move(function);
    }

    template <class T, class F>
    Callback(const Ref<T>& owner, F function) : Callback(&*owner, std::move(function))
    {
    }

    explicit operator bool() const { return _Target && (!_Target->Identity.Owner || *_Target->Identity.Owner); }

    void operator()(Args... args) const
    {
        if (*this)
            std::shared_ptr<Target>(_Target)->Function(args...);
    }

    bool IsSameAs(const Callback& other) const
    {
        return _Target == other._Target ||
               (_Target && other._Target && _Target->Identity.IsSameAs(other._Target->Identity));
    }
    bool BelongsTo(const Referable& owner) const { return _Target && _Target->Identity.Owner == owner.Life(); }

private:
    struct Target
    {
        std::function<void(Args...)> Function;
        CallbackIdentity Identity;
    };

    std::shared_ptr<Target> _Target;
};

using Action = Callback<>;
}
