// HTTP through libcurl's multi interface, polled once a frame. Time limits follow the game clock.
#pragma once

#include "Platform/HttpClient.h"

#include <list>

namespace Lanternfold
{
class CurlHttpClient : public HttpClient, public Referable
{
public:
    // Simulated time outruns any server, so a simulated run holds its frame for up to `patience` real seconds while a
    // new request is under way, and while an answer that has begun comes in, up to the request's time limit.
    explicit CurlHttpClient(double patience = 0);
    ~CurlHttpClient() override;

    void Send(HttpRequest request, Callback<const HttpResponse&> answered) override;
    int PendingCount() const override;

private:
    struct Transfer;

    void Poll();
    void Perform();

    double _Patience;
    std::shared_ptr<void> _Multi;
    std::list<Transfer> _Transfers;
};
}
