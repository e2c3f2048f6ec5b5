/*
 * Asks the admin service for the supported client versions; the JSON body is read into a private
 * record, and only its list of version strings goes out through the event.
 */
#include "Scripts/Services/Web/AdminServiceApiProvider.h"

#include "Scripts/Services/Web/WebServicesExtensions.h"

namespace Lanternfold
{
namespace
{
struct ClientVersionsResponse
{
    std::vector<std::string> supportedClientVersions;
};
BOOST_DESCRIBE_STRUCT(ClientVersionsResponse, (), (supportedClientVersions))

std::vector<std::string> ReadVersions(const std::string& body)
{
    return WebServicesExtensions::FromObject<ClientVersionsResponse>(body).supportedClientVersions;
}
}

void AdminServiceApiProvider::GetClientVersions()
{
    Get(Address("/admin/version"), Expect(ReadVersions, ClientVersionsReceivedEvent, ClientVersionsErrorEvent));
}
}
