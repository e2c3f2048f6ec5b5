/*
 * Keeps achievements and best scores as one JSON record per account in the settings store.
 * Operations load the record afresh and store it again after a change, so no copy is held between
 * calls. A content file says which achievements exist and how many steps each needs, and progress
 * is measured against it. The achievement list and the answer to a score are posted to the
 * application.
 */
#include "Platform/Desktop/StandIns/LocalGamesService.h"

#include "Engine/Scene/Application.h"
#include "Platform/Deployment.h"
#include "Platform/Desktop/StandIns/StandInSheet.h"
#include "Platform/Desktop/StandIns/StoredRecord.h"

namespace Lanternfold
{
namespace
{
using StepTable = std::map<std::string, int>;

struct AccountRecord
{
    StepTable Steps;
    // The leaderboards hold times, so the lowest is the best.
    std::map<std::string, std::int64_t> Scores;
};
BOOST_DESCRIBE_STRUCT(AccountRecord, (), (Steps, Scores))

const StepTable& RequiredSteps()
{
    // Loaded at the first call and kept for the rest of the run. Without the resource the table is
    // empty, so there are no achievements and Increment changes nothing.
    static const StepTable steps = LoadJsonResource<StepTable>("Config/LocalGamesService.json").value_or(StepTable());
    return steps;
}
}

void LocalGamesService::SignIn(Callback<bool, const std::string&> answered)
{
    if (_Initialized)
        _SignIn.Ask([answered](const std::string& error) { answered(error.empty(), error); });
    else
        Application::Post([answered] { answered(false, StandInSheet::Text("SignInRefused")); });
}

std::string LocalGamesService::PictureUrl() const
{
    // The account is dereferenced below, so a player who is not signed in must leave here.
    if (!IsSignedIn())
        return "";
    return Format("{0}/pictures/{1}", Deployment::Current().Get("Services.User.BaseUri"), _SignIn.Account()->ID);
}

void LocalGamesService::Unlock(const std::string& achievementID)
{
    // Increment stops at the required number, so the largest int completes an achievement of any
    // length.
    Increment(achievementID, std::numeric_limits<int>::max());
}

// Steps come with every item that is found, so they wait for the next flush instead of forcing one.
void LocalGamesService::Increment(const std::string& achievementID, int steps)
{
    const auto required = RequiredSteps().find(achievementID);
    if (!IsSignedIn() || required == RequiredSteps().end())
        return;
    AccountRecord record = LoadStoredRecord<AccountRecord>(RecordKey());
    int& done = record.Steps[achievementID];
    // The sum is made in 64 bits because Unlock passes the largest int. With 7 of 10 steps done,
    // Unlock gives the lesser of 7 + 2147483647 and 10, so 10. Negative steps count as 0.
    done = static_cast<int>(std::min<std::int64_t>(std::int64_t(done) + std::max(steps, 0), required->second));
    SettingsStore::Current().Set(RecordKey(), ToJson(record));
}

void LocalGamesService::LoadAchievements(Callback<const std::vector<Achievement>&> loaded)
{
    // The list is made now, so the callback gets the progress as it was at the call.
    Application::Post([loaded, achievements = Achievements()] { loaded(achievements); });
}

void LocalGamesService::ReportScore(const std::string& leaderboardID, std::int64_t score, Callback<bool> answered)
{
    bool kept = false;
    if (IsSignedIn())
    {
        AccountRecord record = LoadStoredRecord<AccountRecord>(RecordKey());
        // The first score is stored as it is; compared with a default of 0, it could never be the
        // lowest. After a best of 95, a score of 90 replaces it and 120 does not.
        std::int64_t& best = record.Scores.try_emplace(leaderboardID, score).first->second;
        best = std::min(best, score);
        kept = SaveStoredRecord(RecordKey(), record);
    }
    // The answer says whether the record was saved, not whether the score was a new best. It is
    // false for a player who is not signed in.
    Application::Post([answered, kept] { answered(kept); });
}

void LocalGamesService::ShowAchievements()
{
    std::vector<std::string> begun;
    for (const Achievement& achievement : Achievements())
        if (achievement.PercentCompleted > 0)
            begun.push_back(Format("{0}\u00A0{1}%", achievement.ID, FloorToInt(achievement.PercentCompleted)));
    const auto sheet = StandInSheet::Open("Games", nullptr);
    sheet->AddText(begun.empty() ? StandInSheet::Text("GamesEmpty") : Join(begun, ",  "), 20);
    sheet->AddCloseButton("Close");
}

void LocalGamesService::ShowLeaderboards()
{
    // Held by value, since the record it comes from is a temporary.
    const auto scores = LoadStoredRecord<AccountRecord>(RecordKey()).Scores;
    const auto sheet = StandInSheet::Open("Games", nullptr);
    for (const auto& [leaderboardID, score] : scores)
        sheet->AddText(Format("{0}: {1}", leaderboardID, score));
    if (scores.empty())
        sheet->AddText(StandInSheet::Text("GamesEmpty"));
    sheet->AddCloseButton("Close");
}

std::string LocalGamesService::RecordKey() const
{
    // Each account has its own key. With nobody signed in the local account's record is read, so
    // the lists can still be shown.
    return "StandIns.GamesService.Record." + _SignIn.Account().value_or(LocalAccount()).ID;
}

std::vector<GamesService::Achievement> LocalGamesService::Achievements() const
{
    StepTable done = LoadStoredRecord<AccountRecord>(RecordKey()).Steps;
    std::vector<Achievement> achievements;
    // Going through the required table leaves out stored steps whose achievement is not in it. One
    // never begun gets 0 from done[id], which inserts into this local copy alone. With 3 of 8
    // steps the percentage is 37.5.
    for (const auto& [id, required] : RequiredSteps())
        achievements.push_back({id, done[id] >= required, 100.0 * done[id] / required});
    return achievements;
}
}
