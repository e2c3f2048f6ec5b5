// A weak handle. It reads as empty once its target is gone, and using an empty one throws an EngineError instead of
// touching freed memory. A header may hold a Ref to a class that it only declares.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Lanternfold
{
// Shared by a target and its handles: true while the target lives.
using LifeFlag = std::shared_ptr<const bool>;

// The base of whatever a Ref can point to or a listener can belong to. A copy has a life of its own.
class Referable
{
public:
    Referable() = default;
    Referable(const Referable&) {}
    Referable& operator=(const Referable&) { return *this; }
    ~Referable() { EndLife(); }

    LifeFlag Life() const { return _Alive; }
    bool IsAlive() const { return *_Alive; }
    bool operator==(const Referable&) const { return true; }

protected:
    void EndLife() { *_Alive = false; }

private:
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _Target(target), _Life(target ? target->Life() : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _Life && *_Life ? _Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (T* target = Get())
            return target;
        ThrowEmptyRef(typeid(T*));
    }

    // Empty when the target is no U.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const T* other) const { return Get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }

private:
    T* _Target = nullptr;
    LifeFlag _Life;
};
}
