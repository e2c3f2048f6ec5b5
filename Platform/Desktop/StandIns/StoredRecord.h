// What a stand-in remembers between runs, kept as JSON in the settings store. Include this from .cpp files only.
#pragma once

#include "Engine/Serialization/Serializer.h"
#include "Platform/SettingsStore.h"

#include <map>

namespace Lanternfold
{
// A damaged record is logged and reads as empty.
template <class T>
T LoadStoredRecord(const std::string& key)
{
    try
    {
        if (SettingsStore::Current().Has(key))
            return FromJson<T>(SettingsStore::Current().Get(key));
    }
    catch (const SerializationError& failure)
    {
        Log::ErrorOnce(Format("Setting <{0}>: {1}", key, failure.what()));
    }
    return {};
}

template <class T>
bool SaveStoredRecord(const std::string& key, const T& record)
{
    SettingsStore::Current().Set(key, ToJson(record));
    return SettingsStore::Current().Flush();
}
}
