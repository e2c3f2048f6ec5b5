/*
 * Creates players, signs them in and keeps their settings and saved progress in two tables. Most
 * requests go through Row, directly or by way of Require or Describe, and that is where an unknown
 * id is refused. Signing in looks up the digest of provider and token with FindOwner, and Attach
 * writes it to a player. The handlers hold a pointer to this object, so it must outlive its
 * endpoints.
 */
#include "Apps/Services/Server/UserService.h"

#include "Apps/Services/Server/Secrets.h"

namespace Lanternfold::Services
{
namespace
{
constexpr std::size_t ReferralKeyLength = 8;
constexpr std::string_view PicturePath = "/pictures/";

// What identifies the social account of a request.
std::string SocialDigest(const Call& call)
{
    const std::string provider = call.RequiredText("provider");
    if (provider != "GOOGLE" && provider != "FACEBOOK")
        throw Refusal::BadRequest("provider must be GOOGLE or FACEBOOK");
    // The provider is part of the digest, so the same token under GOOGLE and FACEBOOK gives two
    // different sign-ins. Attach builds the other provider's digest in this same form, so the two
    // must change together.
    return Secrets::Digest(provider + ":" + call.RequiredText("token"));
}

// Our own pictures are stored without host and port, which change from run to run.
std::string StoredImage(const std::string& address)
{
    // A loopback address ending in /pictures/7 is stored as /pictures/7, and Describe puts the
    // present base address in front again. Any other address is kept whole.
    const std::size_t path = address.find(PicturePath);
    return address.starts_with("http://127.0.0.1:") && path != std::string::npos ? address.substr(path) : address;
}
}

UserService::UserService(Database& database, Json localAccounts, std::string baseUri)
    : _Database(database), _LocalAccounts(std::move(localAccounts)), _BaseUri(std::move(baseUri))
{
    // SQLite lets many rows hold NULL in a UNIQUE column, so any number of players can be without
    // a sign-in while no two share one.
    _Database.Run(R"(CREATE TABLE IF NOT EXISTS users (
        id TEXT PRIMARY KEY, social TEXT UNIQUE, referralKey TEXT NOT NULL UNIQUE, invitedBy TEXT,
        name TEXT NOT NULL DEFAULT '', nickname TEXT NOT NULL DEFAULT '', image TEXT NOT NULL DEFAULT '',
        oneSignalId TEXT NOT NULL DEFAULT '', test INTEGER NOT NULL DEFAULT 0, logEnabled INTEGER NOT NULL DEFAULT 0,
        subscriptionVIP INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 1,
        avatarIndex INTEGER NOT NULL DEFAULT 0))");
    _Database.Run(R"(CREATE TABLE IF NOT EXISTS progress (
        id TEXT PRIMARY KEY, progress TEXT NOT NULL, updatedAt INTEGER NOT NULL, version INTEGER NOT NULL))");
}

std::vector<Endpoint> UserService::Endpoints()
{
    const auto segment = [this](const Call& call) -> Json {
        Require(call.PlayerID);
        // Ids that begin with 0 to 7 fall into a, those with 8, 9 or a letter into b. The split
        // depends on the id alone, so a player stays in the same segment. Require has run first,
        // so an id that belongs to nobody does not get this far.
        return {{"segment", call.PlayerID.front() < '8' ? "a" : "b"}};
    };
    const auto setPushID = [this](const Call& call) {
        // An UPDATE for an unknown id matches no row and raises no error, so without this check
        // the request would be answered as if it had worked.
        Require(call.PlayerID);
        _Database.Run("UPDATE users SET oneSignalId = ? WHERE id = ?",
                      {call.RequiredText("oneSignalId"), call.PlayerID});
        return Json::object();
    };
    return {
        {Method::Post, "/user/auth", std::bind_front(&UserService::Authenticate, this)},
        {Method::Get, "/user/{player}", [this](const Call& call) { return Describe(call.PlayerID); }},
        {Method::Post, "/user/{player}/social", std::bind_front(&UserService::Bind, this)},
        {Method::Delete, "/user/{player}/social", std::bind_front(&UserService::Unbind, this)},
        {Method::Post, "/user/{player}/edit", std::bind_front(&UserService::Edit, this)},
        {Method::Post, "/user/{player}/progress", std::bind_front(&UserService::SaveProgress, this)},
        {Method::Get, "/user/{player}/progress", std::bind_front(&UserService::LoadProgress, this)},
        {Method::Get, "/user/{player}/referral", std::bind_front(&UserService::Referral, this)},
        {Method::Get, "/user/{player}/segment", segment},
        {Method::Post, "/user/{player}/onesignal", setPushID},
        {Method::Get, "/user/{player}/onesignal",
         [this](const Call& call) -> Json {
             return {{"oneSignalId", Row(call.PlayerID)["oneSignalId"]}};
         }},
        {Method::Post, "/user/{player}/test",
         [this](const Call& call) { return SetFlag(call, "UPDATE users SET test = ? WHERE id = ?", "test"); }},
        {Method::Post, "/user/{player}/logEnabled",
         [this](const Call& call) {
             return SetFlag(call, "UPDATE users SET logEnabled = ? WHERE id = ?", "logEnabled");
         }},
    };
}

Json UserService::Describe(const std::string& id)
{
    const Json row = Row(id);
    const std::string image = row["image"];
    return {{"id", id},
            {"name", row["name"]},
            {"gender", ""},
            {"region", "local"},
            {"image", image.starts_with(PicturePath) ? _BaseUri + image : image},
            {"nickname", row["nickname"]},
            {"test", row["test"] != 0},
            {"logEnabled", row["logEnabled"] != 0},
            {"subscriptionVIP", row["subscriptionVIP"] != 0},
            {"subscriptionEnergy", false},
            {"purchaser", false},
            {"disableLeaderboard", false},
            {"level", row["level"]},
            {"avatarIndex", row["avatarIndex"]}};
}

void UserService::Require(const std::string& id)
{
    // The row is dropped; the call is made for the refusal that Row throws.
    Row(id);
}

Json UserService::Authenticate(const Call& call)
{
    std::string id = call.Text("id");
    // Without token and provider this is a plain login: a given id must exist already, and no id
    // makes a new player.
    if (call.Text("token").empty() && call.Text("provider").empty())
        return Describe(id.empty() ? Create(call.Text("referralKey")) : id);

    const std::optional<std::string> owner = FindOwner(call);
    // An empty owner differs from any id too, so a sign-in that nobody has yet is also refused
    // here when the request names a player. Binding it to an existing player is the work of Bind.
    if (!id.empty() && owner != id)
        throw Refusal(401, "WRONG_ACCOUNT", "That sign-in does not belong to this player");
    if (owner)
        return Describe(*owner);

    // Here the request names no player and the sign-in has no owner, so both are made together.
    id = Create(call.Text("referralKey"));
    Attach(id, call);
    return Describe(id);
}

Json UserService::Bind(const Call& call)
{
    Require(call.PlayerID);
    // A sign-in without an owner counts as the player's own, so it passes, and so does binding the
    // same one again.
    if (FindOwner(call).value_or(call.PlayerID) != call.PlayerID)
        throw Refusal(409, "ALREADY_BOUND", "That sign-in belongs to another player");
    Attach(call.PlayerID, call);
    return Describe(call.PlayerID);
}

Json UserService::Unbind(const Call& call)
{
    // Name and picture stay as they are. An unknown id changes nothing here and is refused by
    // Describe.
    _Database.Run("UPDATE users SET social = NULL WHERE id = ?", {call.PlayerID});
    return Describe(call.PlayerID);
}

// Only the fields that the request names are changed.
Json UserService::Edit(const Call& call)
{
    const auto has = [&](const char* name) { return call.Body.contains(name); };
    // A field missing from the request is passed as null, and coalesce then keeps the stored
    // value. A request with only a level of 5 passes null for the other four. An empty nickname is
    // not null, so it clears the stored one.
    _Database.Run(R"(UPDATE users SET nickname = coalesce(?, nickname), image = coalesce(?, image),
        subscriptionVIP = coalesce(?, subscriptionVIP), level = coalesce(?, level),
        avatarIndex = coalesce(?, avatarIndex) WHERE id = ?)",
                  {has("nickname") ? Json(call.Text("nickname")) : Json(),
                   has("image") ? Json(StoredImage(call.Text("image"))) : Json(),
                   has("subscriptionVIP") ? Json(call.Flag("subscriptionVIP")) : Json(),
                   has("level") ? Json(call.SmallNumber("level")) : Json(),
                   has("avatarIndex") ? Json(call.SmallNumber("avatarIndex")) : Json(), call.PlayerID});
    return Describe(call.PlayerID);
}

// The games compare update times to tell whose copy is newer, so the time rises even when the clock does not.
// A request without a copy would wipe the one stored.
Json UserService::SaveProgress(const Call& call)
{
    Require(call.PlayerID);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(call.Now.time_since_epoch()).count();
    // With 1000 stored and the clock at 900 the new time is 1001; with the clock at 5000 it is
    // 5000. RETURNING gives a row after an insert and after an update alike, so the result can be
    // dereferenced.
    return *_Database.First(R"(INSERT INTO progress VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO UPDATE
        SET progress = ?2, updatedAt = max(?3, updatedAt + 1), version = ?4 RETURNING updatedAt)",
                            {call.PlayerID, call.RequiredText("progress"), now, call.SmallNumber("version")});
}

Json UserService::LoadProgress(const Call& call)
{
    // A game can ask for the time alone and compare it before it fetches the whole copy.
    const auto row =
        _Database.First(call.Parameter("onlyUpdatedAt") == "true" ? "SELECT updatedAt FROM progress WHERE id = ?"
                                                                  : "SELECT * FROM progress WHERE id = ?",
                        {call.PlayerID});
    if (!row)
        throw Refusal::NotFound("This player has no saved progress");
    return *row;
}

Json UserService::Referral(const Call& call)
{
    const Json key = Row(call.PlayerID)["referralKey"];
    Json invited = Json::array();
    // Here invitedBy holds the inviter's id, not the referral key, since Create has already
    // translated it.
    for (const Json& row : _Database.Run("SELECT id FROM users WHERE invitedBy = ? ORDER BY rowid", {call.PlayerID}))
        invited.push_back(row["id"]);
    return {{"referralKey", key}, {"invited", invited}};
}

// A column name cannot be bound as a parameter, so the caller passes the whole statement. It must
// take the flag first and the id second, and should stay a fixed text, never one built from a
// request.
Json UserService::SetFlag(const Call& call, std::string_view sql, const std::string& name)
{
    Require(call.PlayerID);
    _Database.Run(sql, {call.Flag(name), call.PlayerID});
    return Json::object();
}

Json UserService::Row(const std::string& id)
{
    const auto row = _Database.First("SELECT * FROM users WHERE id = ?", {id});
    if (!row)
        throw Refusal::NotFound("There is no such player");
    return *row;
}

std::string UserService::Create(const std::string& referralKey)
{
    std::string id = Secrets::RandomGuid();
    // The inner SELECT turns the referral key into the inviter's id. A key that matches nobody
    // gives NULL, so the player is still created, only without an inviter.
    _Database.Run(
        "INSERT INTO users (id, referralKey, invitedBy) VALUES (?, ?, (SELECT id FROM users WHERE referralKey = ?))",
        {id, Secrets::RandomKey(ReferralKeyLength), referralKey});
    return id;
}

std::optional<std::string> UserService::FindOwner(const Call& call)
{
    const auto row = _Database.First("SELECT id FROM users WHERE social = ?", {SocialDigest(call)});
    return row ? std::optional((*row)["id"].get<std::string>()) : std::nullopt;
}

// A local account is one person whichever provider brings it: under the other provider it would be a second player
// with the first one's name and picture.
void UserService::Attach(const std::string& id, const Call& call)
{
    const std::string provider = call.RequiredText("provider");
    const std::string token = call.RequiredText("token");
    for (const Json& account : _LocalAccounts)
    {
        const std::string accountID = account.at("ID");
        if (token != "local-account-" + accountID)
            continue;
        const std::string other = provider == "GOOGLE" ? "FACEBOOK" : "GOOGLE";
        // For the token local-account-3 under GOOGLE this looks for the same token under FACEBOOK.
        // The player's own row is left out, so one player may move from one provider to the other.
        // The check comes before the updates, so a refusal leaves this player's row as it was.
        if (_Database.First("SELECT 1 FROM users WHERE social = ? AND id != ?",
                            {Secrets::Digest(other + ":" + token), id}))
            throw Refusal(409, "ALREADY_BOUND", "That account belongs to another player under the other provider");
        // Bind comes through here as well, so an existing player's name and picture are
        // overwritten too. Tokens of other accounts leave both alone.
        _Database.Run("UPDATE users SET name = ?, image = ? WHERE id = ?",
                      {account.at("Name"), std::string(PicturePath) + accountID, id});
    }
    // The column holds one digest, so a new sign-in takes the place of the former one.
    _Database.Run("UPDATE users SET social = ? WHERE id = ?", {SocialDigest(call), id});
}
}
