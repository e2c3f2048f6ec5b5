/*
 * Remembers a sign-in as just the chosen account's ID, kept in the settings store under the
 * network's own key. Ask writes that ID when a line of the sheet is chosen, SignOut removes it,
 * and Account looks it up in the account list again on each call. Token builds on Account, so it
 * turns empty as soon as the player signs out.
 */
#include "Platform/Desktop/StandIns/LocalSignIn.h"

#include "Engine/Scene/Application.h"
#include "Engine/Serialization/Serializer.h"
#include "Platform/Deployment.h"
#include "Platform/Desktop/StandIns/StandInSheet.h"
#include "Platform/SettingsStore.h"

namespace Lanternfold
{
BOOST_DESCRIBE_STRUCT(LocalAccount, (), (ID, Name, Picture))

namespace
{
using AccountList = std::vector<LocalAccount>;

const AccountList& Accounts()
{
    static const AccountList accounts =
        LoadJsonResource<AccountList>("Config/LocalAccounts.json").value_or(AccountList());
    return accounts;
}

std::string FailureMode()
{
    return Deployment::Current().Get("StandIns.SignIn");
}
}

void LocalSignIn::Ask(Callback<const std::string&> answered)
{
    // Every outcome passes through here, even the immediate one for a player already signed in, so
    // the caller's code does not run inside Ask. The text is copied because it must outlive the
    // sheet's callback.
    const auto answer = [answered](const std::string& error) {
        Application::Post([answered, error] { answered(error); });
    };
    if (Account())
        return answer("");

    const auto sheet = StandInSheet::Open("SignIn", [answer] { answer(StandInSheet::Text("SignInCancelled")); });
    for (const LocalAccount& account : Accounts())
        sheet->AddChoice(account.ID, account.Name, account.Picture,
                         {this, [this, answer, id = account.ID] {
                              // Checked before anything is stored, so a refused choice leaves the
                              // player signed out.
                              if (FailureMode() == "refuse")
                                  return answer(StandInSheet::Text("SignInRefused"));
                              SettingsStore::Current().Set(_Key, id);
                              SettingsStore::Current().Flush();
                              answer("");
                          }});
    sheet->AddCloseButton("Cancel");
}

void LocalSignIn::SignOut()
{
    SettingsStore::Current().Remove(_Key);
    SettingsStore::Current().Flush();
}

std::optional<LocalAccount> LocalSignIn::Account() const
{
    // A stored ID that is not in the list counts as signed out.
    const auto chosen = std::ranges::find(Accounts(), SettingsStore::Current().Get(_Key), &LocalAccount::ID);
    return chosen == Accounts().end() ? std::nullopt : std::optional(*chosen);
}

// The local services know these tokens, and give a new player the account's name and picture.
std::string LocalSignIn::Token() const
{
    const auto account = Account();
    return account && FailureMode() != "no-token" ? "local-account-" + account->ID : "";
}
}
