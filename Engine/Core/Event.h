// A notification with any number of listeners. Add, Set and Remove take whatever makes a Callback:
//
//     dialog->HidedEvent.Add(this, &MapDialog::HidedHandler);
//     dialog->HidedEvent.Remove(this, &MapDialog::HidedHandler);
//     HidedEvent.Raise();
//
// A raise works on a snapshot, so handlers may add, remove, raise again or destroy the event. A listener dies with its
// owner. Listeners belong to one event: copying a record that holds an event does not copy them.
#pragma once

#include "Engine/Core/Callback.h"

#include <algorithm>
#include <vector>

namespace Lanternfold
{
template <class... Args>
class Event
{
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    Event& operator=(const Event& other)
    {
        if (this != &other)
            Clear();
        return *this;
    }

    template <class... Parts>
    void Add(Parts&&... parts)
    {
        std::erase_if(_Listeners, [](const Listener& listener) { return !listener; });
        _Listeners.emplace_back(std::forward<Parts>(parts)...);
    }

    // Makes this the only listener.
    template <class... Parts>
    void Set(Parts&&... parts)
    {
        _Listeners = {Listener(std::forward<Parts>(parts)...)};
    }

    // Removes the latest such listener, if there is one.
    template <class... Parts>
    void Remove(Parts&&... parts)
    {
        const Listener wanted(std::forward<Parts>(parts)...);
        for (std::size_t i = _Listeners.size(); i-- > 0;)
            if (_Listeners[i].IsSameAs(wanted))
                return void(_Listeners.erase(_Listeners.begin() + std::ptrdiff_t(i)));
    }

    // Removes all of one owner's listeners, lambdas too.
    void RemoveAllOf(const Referable* owner)
    {
        std::erase_if(_Listeners, [owner](const Listener& listener) { return listener.BelongsTo(*owner); });
    }

    void Clear() { _Listeners.clear(); }

    bool HasListeners() const
    {
        return std::any_of(_Listeners.begin(), _Listeners.end(), [](const Listener& each) { return bool(each); });
    }

    void Raise(Args... args) const
    {
        for (const Listener& listener : std::vector<Listener>(_Listeners))
            listener(args...);
    }

    // Listeners are no part of a record's value.
    bool operator==(const Event&) const { return true; }

private:
    std::vector<Listener> _Listeners;
};
}
