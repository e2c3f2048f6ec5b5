/*
 * Plays through the office rooms from the map: cleaning, repairing and furnishing them, and the
 * panels, gauge and tutorial around that. RoomsRun adds the recurring taps to ShellRun, while
 * KateSpot and MendKatesOffice write straight into the profile to start from a later state.
 * Results are read from coins and saved groups, from the visible picture layers and from the
 * errors a test declares with ExpectErrors. The last two tests check the room data itself, its
 * layers, icons and picture files.
 */
#include "Engine/Core/Files.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Features/Customization/CustomizationDialog.h"
#include "Scripts/Features/Customization/CustomizationLocationDialog.h"
#include "Scripts/Features/Customization/CustomizationScene.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Products/ShopPanel.h"
#include "Scripts/Story/Tutorial/TutorialName.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
using enum CustomizationName;

class RoomsRun : public ShellRun
{
public:
    using ShellRun::ShellRun;

    // Waits up to 5 seconds for the control, then gives its effect 1.2 seconds. A failed ASSERT
    // ends only this call, not the test.
    void Click(std::string_view control)
    {
        ASSERT_TRUE(WaitUntil([&] { return FindControl(control).has_value(); }, 5)) << control;
        TapControl(control);
        Wait(1.2);
    }

    // From the map to the edit view.
    void Edit(CustomizationName room)
    {
        Click("Office");
        Click(EnumName(room));
        Click("Edit");
    }

    // The action opens the panel and a second click pays. The panel is part of the name because
    // other panels have a Buy control too.
    void Fix(const char* action)
    {
        Click(action);
        Click("CleanRepairPanel/Buy");
    }

    // The entry is the number in the control's name, so 2 clicks "Object2/ForSale/Buy".
    void Buy(std::string_view action, int entry)
    {
        Click(action);
        Click(Format("Object{0}/ForSale/Buy", entry));
    }

    // Only layers that are active and fully opaque count, so one that is still fading is left out.
    // The order is that of the scene's children, and the tests compare it exactly.
    static std::vector<std::string> Layers()
    {
        std::vector<std::string> seen;
        for (const Node& layer : CustomizationScene::Instance->ActiveContent().GO->Children())
            if (layer->IsActive() && layer->Alpha == 1)
                seen.push_back(layer->Name);
        return seen;
    }
};

// Returns a reference into the live profile, so tests can write through it. The group must exist,
// as the result of GetGroup is dereferenced unchecked.
CustomizationGroupData& KateSpot(int groupID)
{
    return *Profile::CustomizationData().GetLocation(KateOffice).GetGroup(groupID);
}

// Marks both fixes as done without paying. It has to run before the room is opened, which is why
// tests pass it through OpenMap.
void MendKatesOffice()
{
    KateSpot(1).Fixed = KateSpot(2).Fixed = true;
}
}

TEST(Rooms, ARoomIsCleanedRepairedAndFurnishedAndStaysSo)
{
    using Names = std::vector<std::string>;
    RoomsRun game;
    // Exactly enough for the cleaning, the repair and two objects, so the balance must end at 0.
    game.OpenMap(1, [] { Profile::Data().Coins = 240; });
    game.Edit(KateOffice);
    EXPECT_EQ(game.Layers(), (Names{"mended", "broken", "dirty"}));
    // Repair is offered only after the cleaning.
    EXPECT_FALSE(game.FindControl("Repair"));
    game.Fix("Clean");
    game.Fix("Repair");
    game.Buy("NewObject", 1);
    game.Buy("Change3", 2);
    EXPECT_EQ(Profile::Coins(), 0);
    EXPECT_EQ(game.Layers(), (Names{"mended", "objects/2"}));
    EXPECT_FLOAT_EQ(Profile::OneEnergyRecoveryTime(), 117.9f);

    // Object 1 is already owned, so it is selected and not bought. The recovery time follows the
    // object in place: 117.9 with object 2, 118.8 with object 1.
    game.Click("Change3");
    game.Click("Object1/Select");
    EXPECT_EQ(game.Layers(), (Names{"mended", "objects/1"}));

    game.Quit();
    game.Launch();
    ASSERT_TRUE(game.WaitForScene("Lobby"));
    EXPECT_FLOAT_EQ(Profile::OneEnergyRecoveryTime(), 118.8f);
    Progress::EnterLobby(game);
    game.Click("Office");
    // Four purchases count as three, because both objects belong to the same spot.
    EXPECT_TRUE(game.Shows("3/8"));
    game.Click("KateOffice");
    EXPECT_EQ(game.Layers(), (Names{"mended", "objects/1"}));
    game.Back();
    EXPECT_TRUE(game.WaitForScene(SceneName::CustomizationPreview));
}

TEST(Rooms, EverySpotOfEveryRoomCanBeFurnishedOnTheNarrowestAndTheWidestScreen)
{
    for (const int width : {1024, 1792})
    {
        RoomsRun game({.Width = width, .Height = 768});
        game.OpenMap(1, [] { Profile::Data().Coins = 100'000; });
        game.Click("Office");
        for (const CustomizationLocationConfig& room : DataBase::MetagameConfig().CustomizationLocations)
        {
            SCOPED_TRACE(Format("{0} at {1}", room.Name, width));
            game.Click(EnumName(room.Name));
            game.Click("Edit");
            game.Fix("Clean");
            game.Fix("Repair");
            // Groups without a first item have nothing to sell and are skipped. Once the first
            // object is bought, the spot's button changes from NewObject to Change with the
            // group's number, so NewObject is free to mean the next empty spot.
            for (const CustomizationGroupConfig& group : room.Groups)
                if (group.GetFirstItem())
                {
                    game.Buy("NewObject", 1);
                    game.Buy(Format("Change{0}", group.GroupID), 2);
                }
            game.Back();
            // After this room the run has to go through Office again before the next room can be
            // clicked.
            if (room.Name == KateOffice)
                game.Click("Office");
        }
        EXPECT_EQ(Profile::CustomizationData().GetTotalNotificationCount(), 0);
    }
}

TEST(Rooms, APanelOpensBesideItsButtonNearTheMiddleAndClearOfTheCorners)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}})
        for (const bool mended : {false, true})
        {
            SCOPED_TRACE(Format("{0}x{1}, {2}", width, height, mended ? "objects" : "cleaning"));
            RoomsRun game({.Width = width, .Height = height});
            game.OpenMap(1, [mended] {
                if (mended)
                    MendKatesOffice();
            });
            game.Edit(KateOffice);
            const Ref<CustomizationLocationDialog> editor = CustomizationLocationDialog::Instance;
            const Node button = editor->TutorialButton()->Owner();
            const Node panel = mended ? editor->ObjectsPanel->Owner() : editor->CleanRepairPanel->Owner();
            // The limit shrinks on the wider window. For the cleaning panel it is 240 at 1024x768
            // and about 175.8 at 1280x720, so the spot at -230 keeps its height in the first and
            // is held at -175.8 in the second.
            const float margin = (width == 1280 ? 1 / 1.365f : 1) * (mended ? 220 : 240);
            for (const Vec2 spot : {Vec2(0, 180), {0, -230}, {-470, -230}, {470, -230}})
            {
                // One button is moved from spot to spot, so the placing is tried at positions no
                // room needs to have. The panel must be closed again before the next move, as a
                // second tap on the button closes it.
                button->Position = spot;
                ASSERT_TRUE(game.Tap(button)) << spot.x;
                game.Settle();
                ASSERT_TRUE(panel->IsActive()) << spot.x;
                const Rect area = panel->WorldRect();
                for (const Node& corner : editor->CornerButtons)
                    EXPECT_TRUE(area.Intersection(corner->WorldRect()).IsEmpty()) << spot.x << " " << corner->Name;
                // The objects panel is too tall to stand that far from the middle.
                if (spot.x == 0 && !mended)
                {
                    EXPECT_NEAR(panel->Position.y, std::clamp(spot.y, -margin, margin), 0.01f) << spot.y;
                }
                game.Tap(button);
                game.Settle();
                EXPECT_FALSE(panel->IsActive()) << spot.x;
            }
        }
}

// Id 0 matches no object, but the saved list isn't empty, so the spot must offer Change3 in spite
// of the reported error.
TEST(Rooms, ASavedObjectThatIsNoneStillLeavesTheSpotItsButton)
{
    RoomsRun game;
    game.OpenMap(1, [] {
        MendKatesOffice();
        KateSpot(3).ObjectIDs = {0};
    });
    game.Edit(KateOffice);
    game.ExpectErrors("Unkown object <0>");
    EXPECT_TRUE(game.FindControl("Change3"));
}

TEST(Rooms, NothingIsChargedForWhatCannotBeHad)
{
    RoomsRun game;
    game.OpenMap(1, [] {
        // Too little for object 1, so the shop opens and the spot stays empty.
        Profile::Data().Coins = 59;
        MendKatesOffice();
    });
    game.Edit(KateOffice);
    game.Buy("NewObject", 1);
    EXPECT_TRUE(ShopPanel::Instance->IsVisible());
    game.Back();
    game.Settle();
    EXPECT_TRUE(KateSpot(3).ObjectIDs.empty());

    Profile::Data().Coins = 1000;
    game.Click("Object3/ForSale/Buy");
    EXPECT_TRUE(game.Shows("only found in gift boxes"));
    game.Back();
    game.Settle();

    // The object is given behind the back of the open panel, whose Buy control is still there. The
    // purchase must then be refused with an error.
    KateSpot(3).ObjectIDs = {1};
    game.Click("Object1/ForSale/Buy");
    game.ExpectErrors("Already have object <1> in group <3>");
    // Raised directly, since a repaired room offers no button for it. All three refusals must
    // leave the 1000 coins untouched.
    CustomizationLocationDialog::Instance->CleanRepairPanel->ClickEvent(2);
    game.ExpectErrors("Already fixed <2>");
    EXPECT_EQ(Profile::Coins(), 1000);
}

TEST(Rooms, ALootboxCardPutsAPremiumObjectOnSaleInTheOpenPanel)
{
    RoomsRun game;
    game.OpenMap(1, MendKatesOffice);
    game.Edit(KateOffice);
    game.Click("NewObject");
    EXPECT_TRUE(game.Shows("Premium"));

    Profile::CustomizationData().UnlockPremiumItem({KateOffice, 2, 3});
    // Unlocking changes only the profile; the event is what makes the open panel refresh. It must
    // therefore come second.
    TopDialog::Instance->LootboxPanel->CustomizationCardGivenEvent.Raise();
    EXPECT_FALSE(game.Shows("Premium"));
    EXPECT_TRUE(CustomizationLocationDialog::Instance->TutorialButton()->Premium->IsActive());
    game.Click("Object3/ForSale/Buy");
    EXPECT_EQ(KateSpot(3).ObjectID, 3);
    // The purchase uses up the unlocked entry.
    EXPECT_TRUE(KateSpot(3).AvailablePremiumIDs.empty());
}

TEST(Rooms, TheGaugeStaysOnItsScaleWhateverTheBonus)
{
    RoomsRun game;
    game.OpenMap();
    game.Click("Office");
    const Ref<CustomizationDialog> chooser = CustomizationDialog::Instance;
    // The arrow's share of its path isn't simply bonus / 7000: 4000 gives exactly half. From 7000
    // on it stays at ArrowMax.
    for (const auto& [bonus, share] : {std::pair{0.0f, 0.0f}, {4000, 0.5f}, {7000, 1}, {12'000, 1}, {13'000, 1}})
    {
        Profile::CustomizationData().DecreaseTime = bonus;
        // Shown again in each round so that the new bonus is read.
        chooser->Show();
        game.Settle();
        EXPECT_FLOAT_EQ(chooser->ArrowRT->Position.x, std::lerp(chooser->ArrowMin, chooser->ArrowMax, share)) << bonus;
        EXPECT_FALSE(game.Shows("time: -")) << bonus;
    }
}

TEST(Rooms, TheTutorialLeadsThroughTheFreeCleaningAndBackToTheMap)
{
    RoomsRun game;
    game.OpenMap(1, [] { Profile::Data().Tutorial = int(TutorialName::OfficeCustomization); });
    game.Click("Office");
    game.Settle();
    // Back must not leave the tutorial: the other room stays out of reach and Kate's office can
    // still be clicked.
    game.Back();
    EXPECT_FALSE(game.FindControl("Garage"));
    game.Click("KateOffice");
    game.Click("Clean");
    EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::CustomizationLocation));
    game.Click("CleanRepairPanel/Buy");
    game.Click("CustomizationLocationDialog/Close");
    EXPECT_TRUE(game.WaitForScene("Lobby"));
}

TEST(Rooms, EveryObjectHasItsLayerAndItsIcon)
{
    RoomsRun game;
    game.OpenMap();
    game.Click("Office");
    for (const CustomizationLocationConfig& room : DataBase::MetagameConfig().CustomizationLocations)
        for (const CustomizationGroupConfig& group : room.Groups)
            for (const CustomizationItemConfig& item : group.Items)
                if (item.ItemType == CustomizationItemType::Object)
                {
                    const CustomizationContent& content = CustomizationScene::Instance->Contents[int(room.Name)];
                    const auto* layer = content.GetGroup(group.GroupID)->GetLayer(item.ObjectID);
                    ASSERT_TRUE(layer);
                    // Folder and layer name are joined as they are, so GetFolder has to supply any
                    // separator.
                    EXPECT_TRUE(Sprite::Exists(CustomizationScene::GetFolder(room.Name) + layer->Name));
                    EXPECT_GT(CustomizationScene::GetIcon(room.Name, item.ObjectID).PixelSize().x, 0);
                }
}

TEST(Rooms, APictureFileIsReadAtHalfItsScale)
{
    RoomsRun game;
    const auto file = game.DataFolder() / "room.xml";
    Files::WriteAtomically(file, "<CustomizationContent><Groups><Group><ID>4</ID><Layers><Layer><LayerType>Shared"
                                 "</LayerType><X>400</X><Y>-120</Y><Width>300</Width><Height>90</Height></Layer>"
                                 "</Layers></Group></Groups></CustomizationContent>");
    const auto content = CustomizationContent::Load(file);
    const auto* layer = content.value().GetGroup(4)->GetLayer(CustomizationContent::LayerType::Shared);
    // Positions and sizes are both halved: 400, -120, 300 and 90 become 200, -60, 150 and 45.
    // Halves are exact in a float, so plain equality will do.
    EXPECT_EQ((std::array{layer->X, layer->Y, layer->Width, layer->Height}), (std::array{200.f, -60.f, 150.f, 45.f}));
    EXPECT_FALSE(content->GetGroup(4)->GetLayer(7));
    game.ExpectErrors("Object not found <7> in group 4");

    CustomizationContent::SaveTemplate(game.DataFolder());
    const auto blank = game.DataFolder() / "CustomizationContentTemplate.xml";
    EXPECT_TRUE(CustomizationContent::Load(blank).value().Groups.empty());
    // An empty list is left out of the written file, so loading has to accept a file without a
    // Groups element.
    EXPECT_EQ(Files::Read(blank).value().find("Groups"), std::string::npos);
}
}
