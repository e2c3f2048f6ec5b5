// The client of the admin service, which knows the versions of the game that the services still support.
#pragma once

#include "Scripts/Services/Web/ApiProviderBase.h"

namespace Lanternfold
{
class AdminServiceApiProvider : public ApiProviderBase
{
public:
    Event<const std::vector<std::string>&> ClientVersionsReceivedEvent;
    ErrorEvent ClientVersionsErrorEvent;

    AdminServiceApiProvider() : ApiProviderBase("Admin") {}

    void GetClientVersions();
};
}
