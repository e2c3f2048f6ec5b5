// Whatever a script or the configuration names, the content has.
#include "Engine/Core/Resources.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/UI/Localization/TextTable.h"
#include "Tests/Support/StoryRun.h"

namespace Lanternfold
{
namespace
{
// The lookups log what they miss, which fails the test. What is checked here is named once, however often it is used.
class ContentIds : public testing::Test
{
protected:
    // ADD_FAILURE records the miss and lets the test go on, so one run lists them all. The set is
    // asked only when something is absent, and its insert succeeds just the first time for a given
    // wording, so two misses must differ in their wording to be told apart.
    void Require(bool present, const std::string& what)
    {
        if (!present && _Missing.insert(what).second)
            ADD_FAILURE() << "Missing: " << what;
    }

    void Text(const std::string& table, const std::string& id)
    {
        // try_emplace builds a TextTable from the name only when the map has no entry under it
        // yet, so later calls for the same table reuse the first one. Names made by Own hold the
        // episode's ID, which keeps the tables of two episodes apart here.
        Require(_Tables.try_emplace(table, table).first->second.Find(id), Format("text {0} in {1}", id, table));
    }

    // An empty path means that no picture was named, and it passes.
    void Picture(const std::string& path) { Require(path.empty() || Sprite::Exists(path), "picture " + path); }
    void Scene(const std::string& name) { Require(SceneManager::Exists(name), "scene " + name); }
    // Reads the active episode at the moment of the call, so LoadEpisode has to come first.
    static std::string Own(const char* table) { return Profile::ActiveEpisode().ID + "/" + table; }

    void Character(const std::string& id)
    {
        // A null result needs no Require of its own, since the lookup reports the miss. The return
        // only keeps the lines below from reading through null.
        const EpisodeCharacterConfig* character = EpisodeScriptConfig::Instance->GetCharacter(id);
        if (!character)
            return;
        Picture(character->DefaultPicture);
        Picture(character->DefaultPhonePicture);
        Picture(character->ResearchPicture);
        for (const FaceConfig& face : character->FaceConfigs)
            Picture(face.Picture);
        // Both tables belong to the active episode, so the same character is checked anew against
        // each episode that is loaded.
        Text(Own("Character"), id);
        Text(Own("CharacterPhoneName"), id);
    }

    void Face(const std::string& characterID, const std::string& face)
    {
        // Two cases end in a null character and therefore pass below: no face was named, or the
        // character is unknown, which GetCharacter reports itself. Only a known character that
        // lacks the named face counts as a miss here.
        const auto* character = face.empty() ? nullptr : EpisodeScriptConfig::Instance->GetCharacter(characterID);
        Require(!character || FindByID(character->FaceConfigs, face), Format("face {0} of {1}", face, characterID));
    }

    void Conversation(const MessageConfig* message, const std::string& table)
    {
        if (!message)
            return;
        Picture(message->BackPicture);
        // Without this check a conversation with no lines would pass, as the loop over the lines
        // would have nothing to look at.
        Require(!message->Records.empty(), "lines of " + message->ID);
        // Either side may be left empty. A side without an ID has no character, phone picture or
        // face to look for.
        for (const MessageCharacterConfig& side : {message->LeftCharacter, message->RightCharacter})
            if (!side.ID.empty())
            {
                Character(side.ID);
                Picture(side.PhonePicture);
                Face(side.ID, side.Face);
            }
        for (const MessageRecordConfig& line : message->Records)
        {
            Text(table, line.Phrase);
            // The player may speak without standing on either side, so only the phrase is checked
            // for such a line. This has to stay ahead of the speaker check, which would otherwise
            // demand the player's ID on one of the sides.
            if (line.Character == Globals::Player)
                continue;
            Require(line.Character == message->LeftCharacter.ID || line.Character == message->RightCharacter.ID,
                    Format("speaker {0} in {1} of {2}", line.Character, message->ID, table));
            Face(line.Character, line.FaceIn);
            Face(line.Character, line.FaceOut);
        }
    }

    void Task(const TaskConfig* task, const std::string& table)
    {
        if (!task)
            return;
        // The task's own ID is the key of its text, in whichever table the caller passes: the
        // episode's for scripts, a shared one for tutorials and events.
        Text(table, task->ID);
        Picture(task->Picture);
        Picture(task->Back);
    }

    void Popup(const PopupConfig* popup, const std::string& table)
    {
        if (!popup)
            return;
        // Captions and prints are optional, so an empty ID is passed over instead of being sought
        // in the table. Both branches are of type void, which lets the conditional stand as a
        // statement.
        const auto text = [&](const std::string& id) { id.empty() ? void() : Text(table, id); };
        // Frames come in two forms, and a popup may use either. Both loops below run, and the one
        // whose list is empty does nothing, so a popup with neither would go unnoticed without
        // this line.
        Require(!popup->FrameList.empty() || !popup->Frames.empty(), "frames of " + popup->Name);
        Picture(popup->Back);
        for (const PopupRecordDesc& frame : popup->FrameList)
        {
            Picture(frame.Picture);
            text(frame.ID);
            text(frame.Print.ID);
        }
        for (const Popup2RecordDesc& frame : popup->Frames)
        {
            Picture(frame.Picture);
            for (const StringFloatPair& caption : frame.Captions)
                text(caption.ID);
        }
    }

    // The first parameter is the kind of window and the rest are its arguments. The kinds that
    // name one thing read p[1] and need at least two parameters; EpisodeSplash reads none, and
    // MessageBox takes however many follow.
    void Window(const std::vector<std::string>& p)
    {
        const auto story = EpisodeScriptConfig::Instance;
        // Compares the name with those of the WindowType entries, so a kind that has no branch
        // below still has its name checked.
        Require(Contains(EnumEntries<WindowType> | std::views::transform(&EnumEntry<WindowType>::Name), p[0]),
                "window " + p[0]);
        // Most kinds look in a table of the active episode. FullscreenText tries Interface first
        // and falls back to the episode's Fullscreen table, so an ID that is in neither is
        // reported as missing from the latter.
        if (p[0] == "Message")
            Conversation(story->GetMessage(p[1]), Own("Message"));
        else if (p[0] == "Task")
            Task(story->GetTask(p[1]), Own("Task"));
        else if (p[0] == "Popup")
            Popup(story->GetPopup(p[1]), Own("Popup"));
        else if (p[0] == "Video")
            Require(Resources::Exists("Video/" + p[1] + ".mp4"), "video " + p[1]);
        else if (p[0] == "FullscreenText")
            Text(TextTable("Interface").Find(p[1]) ? "Interface" : Own("Fullscreen"), p[1]);
        else if (p[0] == "EpisodeSplash")
            Picture("Art/Story/" + Own("splash"));
        else if (p[0] == "MessageBox")
            for (const std::string& id : p | std::views::drop(1))
                Text("Interface", id);
    }

    // Returns null when location.json is absent, so that the caller doesn't go on to check
    // variants of a location already reported. The configuration is looked up in both cases, so a
    // gap there shows up as well.
    const LocationConfig* Location(const std::string& episodeID, const std::string& id)
    {
        const bool drawn = Resources::Exists("Locations/" + id + "/location.json");
        Require(drawn, "location " + id);
        const LocationConfig* location = DataBase::Instance->GetLocationConfig(episodeID, id);
        return drawn ? location : nullptr;
    }

    // Checks what one script record names. Calls must follow the order of the script, because
    // SetClue leaves its clue in _Clue for a later LoadLocation to be compared with.
    void Record(ScriptActionType action, const std::vector<std::string>& p)
    {
        const auto story = EpisodeScriptConfig::Instance;
        switch (action)
        {
        case ScriptActionType::ShowWindow:
            return Window(p);
        case ScriptActionType::SetClue:
            // The minigame clue has no configuration to look up, so it clears _Clue. A
            // LoadLocation that came next, with no other SetClue between, would be reported.
            _Clue = p[0] == Globals::MinigameClue ? nullptr : story->GetClue(p[0]);
            if (!_Clue)
                return;
            Picture(_Clue->Picture);
            return Text(Own("Clue"), p[0]);
        case ScriptActionType::LoadLocation:
            // The location has to be the one that the current clue points to, by both episode and
            // ID. The message is put together even when the check passes, so it takes nothing from
            // _Clue, which may be null.
            return Require(_Clue && _Clue->EpisodeID == p[0] && _Clue->LocationID == p[1],
                           Format("the clue that {0} looks for in {1}", story->EpisodeID, p[1]));
        case ScriptActionType::SetVariant:
            // The third parameter is a position in the location's list of variants. Text that
            // isn't a number makes std::stoi throw, which ends the test at once instead of adding
            // a miss.
            if (const LocationConfig* location = Location(p[0], p[1]))
                Require(IsIndexOf(location->LocationVariants(), std::stoi(p[2])),
                        Format("variant {0} of {1}", p[2], p[1]));
            return;
        case ScriptActionType::GiveResearch:
            if (const ResearchConfig* research = story->GetResearch(p[0]))
            {
                Picture(research->Picture);
                // Called only for the report it makes when the character is unknown; the result is
                // dropped. The lookup goes to the shared configuration and not to the episode's.
                if (research->CharacterID != Globals::Player)
                    DefaultEpisodeConfig::Instance->GetCharacter(research->CharacterID);
            }
            return Text(Own("Research"), p[0]);
        case ScriptActionType::LoadMinigame:
            // One ID serves three purposes: it finds the configuration, names the scene and is the
            // key of the text. The last two are checked even if the first is not found.
            if (const MinigameConfig* minigame = story->GetMinigames(p[0]))
                Picture(minigame->Back);
            Scene(p[0]);
            return Text(Own("Minigame"), p[0]);
        case ScriptActionType::Journal:
            // The table is built from the first parameter and not through Own, so a record may
            // name the journal of another episode than the active one. The two names are required
            // along with the entry.
            for (const std::string& id : {p[1], std::string("ShortName"), std::string("FullName")})
                Text(p[0] + "/Journal", id);
            return;
        case ScriptActionType::ShowSale:
            return Require(DataBase::MetagameConfig().GetSaleOfferConfig(p[0]), "sale " + p[0]);
        default:
            return;
        }
    }

    void LoadEpisode(int episode)
    {
        // The episode is loaded before the scene is opened. The root then holds the
        // DefaultEpisodeConfig that the tests reach through its Instance.
        Game.LoadEpisode(episode);
        Game.Open([](Node root) { root->Add<DefaultEpisodeConfig>(); });
    }

    StoryRun Game;

private:
    std::map<std::string, TextTable> _Tables;
    std::set<std::string> _Missing;
    // The clue of the latest SetClue, or null after a minigame clue or an ID that was not found.
    const ClueConfig* _Clue = nullptr;
};

TEST_F(ContentIds, OfTheScripts)
{
    // Counting starts at 1, so episode 0 is not examined.
    for (int episode = 1; episode < Profile::EpisodeCount(); ++episode)
    {
        LoadEpisode(episode);
        for (const ScriptRecordConfig& record : EpisodeScriptConfig::Instance->Script->Records)
            Record(record.ScriptAction, record.ActionParams);
    }
}

// These can come up during any episode, and take their speakers' names from that episode's table.
TEST_F(ContentIds, OfTheSharedStories)
{
    for (int episode = 1; episode < Profile::EpisodeCount(); ++episode)
    {
        LoadEpisode(episode);
        const auto shared = DefaultEpisodeConfig::Instance;
        // A phrase missing from a shared table is worded alike in each pass and reported once,
        // while a speaker's name missing from several episodes is reported for each, since the
        // table's name differs.
        for (const MessageConfig& message : shared->MetagameDialogs)
            Conversation(&message, "Metagame");
        for (const MessageConfig& message : shared->TutorialDialogs)
            Conversation(&message, "Tutorial");
        for (const TaskConfig& task : shared->TutorialTasks)
            Task(&task, "Tutorial");
        for (const MessageConfig& message : shared->EventHalloweenDialogs)
            Conversation(&message, "Event");
        for (const TaskConfig& task : shared->EventHalloweenTasks)
            Task(&task, "Event");
        for (const PopupConfig& popup : shared->EventPopups)
            Popup(&popup, "Event");
    }
    // The call is the whole check, as the lookup reports an ID it can't find.
    DefaultEpisodeConfig::Instance->GetTutorialMessageConfig("Miner");
}

TEST_F(ContentIds, OfTheConfiguration)
{
    // The lists below don't depend on the episode, but one has to be loaded for the shared
    // configuration to exist and for Character to have tables to look in. Event characters are
    // thus checked against episode 1.
    LoadEpisode(1);
    const MetagameConfig& config = DataBase::MetagameConfig();
    const auto shared = DefaultEpisodeConfig::Instance;
    const auto places = [&](const EpisodeLocationConfig& list) {
        for (const LocationConfig& location : list.Configs)
        {
            Require(Resources::Exists("Locations/" + location.ID + "/location.json"), "location " + location.ID);
            Picture(location.Preview());
        }
    };
    // One ID gives a picture path and two keys: "x" needs Art/Characters/x/photo and the texts "x"
    // and "x_description".
    const auto criminal = [&](const std::string& id) {
        Picture("Art/Characters/" + id + "/photo");
        Text("MostWanted", id);
        Text("MostWanted", id + "_description");
    };

    for (const EpisodeDesc& episode : DataBase::Instance->Episodes)
        places(episode.EpisodeLocationConfig);
    places(DataBase::Instance->DailyChallengeConfig);
    for (const MostWantedRecordConfig& record : config.MostWantedConfig.Records)
        criminal(record.Id);
    for (const JackConfigRecord& clue : config.JackConfig.Records)
    {
        Picture("Art/Story/Case/" + clue.ID);
        Text("Metagame", clue.ID + "_metagame");
        Text("Metagame", clue.ID + "_profile");
        // The dialog goes by the clue's own ID. As with the event lookups further down, the result
        // is dropped and only the report of a miss matters.
        shared->GetMetagameMessageConfig(clue.ID);
    }
    for (const auto& achievement : config.AchievementConfigs)
    {
        // The secret ones share a title.
        Text("Achievements", (achievement.Secret ? "a_secret" : achievement.AchievementID) + "_title");
        // This text is kept under the achievement's own ID for the secret ones too; only their
        // title is shared.
        Text("Achievements", achievement.AchievementID);
    }
    for (const auto& card : config.CollectionConfigs)
    {
        Text("Collection", card.CardID + "_title");
        Text("Collection", card.CardID + "_desc");
    }
    for (const auto& quest : config.CityQuestsConfig.Configs)
    {
        Text("CityQuests", quest.TitleID);
        Text("CityQuests", quest.DescriptionID);
    }
    for (const SaleConfig& page : config.SaleConfigs)
    {
        Text("Interface", page.Title);
        Text("Interface", page.Motto);
    }
    for (const EventConfig& event : config.EventConfigs)
    {
        for (const std::string& id : {event.InitialDialogID, event.AboutDialogID, event.FinalDialogID})
            shared->GetEventMessageConfig(id);
        shared->GetEventPopup(event.PopupID);
        Text("Event", event.TaskConfig.TaskID);
        Character(event.TaskConfig.CharacterID);
        criminal(event.MostWantedID);
        for (const EventMinigameConfig& step : event.MinigameConfigs)
        {
            // A step's ID is also the name of its scene.
            Scene(step.Id);
            shared->GetEventMessageConfig(step.DialogID);
            shared->GetEventTaskConfig(step.TaskID);
        }
    }
}
}
}
