/*
 * Fetches one picture and reports every outcome through the same callback, with a default record
 * for a failure, another status or an empty body.
 */
#include "Scripts/Services/Web/PictureDownload.h"

#include "Scripts/Services/Web/WebRequestHelper.h"

namespace Lanternfold
{
void PictureDownload::Start(const std::string& url, Callback<const PictureDownload&> done)
{
    // 2 × 1,048,576 = 2,097,152 bytes, or 2 MiB.
    constexpr std::size_t LargestPicture = 2 << 20;
    const HttpRequest request{
        .Url = url, .TimeoutSeconds = WebRequestHelper::TimeoutSeconds(), .MaxAnswerBytes = LargestPicture};
    HttpClient::Current().Send(request, [url, done](const HttpResponse& response) {
        if (response.Failure == NetworkFailure::None && response.Status == 200 && !response.Body.empty())
            done({true, Sprite::FromBytes(url, response.Body)});
        else
            done({});
    });
}
}
