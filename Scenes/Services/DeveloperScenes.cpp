/*
 * Builds four scenes for trying the services by hand and registers each builder under its name
 * with SceneManager. The largest is a console: BuildConsole makes a menu page, then for each
 * service a Form adds a page, a menu button that opens it by index and the controls that the pages
 * share, and a Fill overload adds the rest. Controls are wired by storing references in the screen
 * component and by binding its handlers to buttons, so the component has to be on its page before
 * the controls are made. The other three scenes are one screen each, wired to a single component.
 */
#include "Scenes/Services/DeveloperScenes.h"

#include "Engine/Scene/SceneManager.h"
#include "Scenes/Kit/Kit.h"
#include "Scripts/Services/Console/AdminTestScreen.h"
#include "Scripts/Services/Console/AuthenticationTestScreen.h"
#include "Scripts/Services/Console/GooglePlayServicesTest.h"
#include "Scripts/Services/Console/LobbyTestScreen.h"
#include "Scripts/Services/Console/ShopTestScreen.h"
#include "Scripts/Services/Console/StatisticTestScreen.h"
#include "Scripts/Services/Console/SubscriptionTest.h"
#include "Scripts/Services/Console/UserDataTestScreen.h"
#include "Scripts/Services/Console/VideoTest.h"
#include "Scripts/Services/Console/WebServicesTestScreenManager.h"

namespace Lanternfold
{
namespace
{
// The answer panel's left inset is derived from this, 640 + 32 = 672, so a wider form pushes the
// answer to the right.
constexpr float FormWidth = 640;
// Three cells in a row take 3 * 208 = 624 of the form's 640, which leaves 16 for the spaces
// between them.
constexpr Vec2 FormCell{208, 64};

// The caption doubles as the node's name, so two buttons with one caption under the same parent
// also share a name.
Kit::Piece<Button> AddButton(Node parent, const std::string& caption, Action clicked, Kit::Tone tone = Kit::Tone::Blue)
{
    return Kit::TextButton(parent, caption, tone).FontSize(20).Named(caption).OnClick(std::move(clicked));
}

Kit::Piece<Dropdown> AddDropdown(Node parent, const std::string& name, std::vector<std::string> options)
{
    const auto plate = Kit::Panel(parent, Kit::Skin::Slot).Size(FormCell.x, FormCell.y).Named(name);
    Kit::Picture(plate, Kit::Glyph("down"), 24).At(Anchor::Right, {-14, 0});
    const auto dropdown = plate.With<Dropdown>();
    dropdown->Target = plate;
    // The right inset of 40 keeps the text clear of the arrow, which is 24 wide and 14 from the
    // edge: 14 + 24 = 38.
    dropdown->Caption = Kit::Text(plate).Fill({16, 4, 40, 4}).FontSize(22);
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

// A page with a title, and a column in its middle.
Node BuildPage(Node parent, const std::string& title)
{
    const Node page = Kit::Box(parent, "Page").Fill();
    Kit::Backdrop(page, Kit::Backdrops::Wall);
    const auto column = Kit::Column(page, 10).Size(520, 740).At(Anchor::Center);
    Kit::Text(column, title, Kit::Title).Height(64);
    // The column is returned, not the page, so what the caller adds lands below the title.
    return column;
}

// One screen of the console: fields and buttons on the left, the answer on the right.
template <class T>
class Form
{
public:
    // Fill takes the Form as const and still sets the screen's fields: the constness covers this
    // reference, not the component behind it.
    Ref<T> Screen;

    // T has to offer InfoText, PlayerIdInput, OnClose and the four handlers bound at the end, or
    // the template does not compile for it. The menu's Screens list grows by one page with each
    // Form.
    Form(Ref<WebServicesTestScreenManager> menu, Node menuGrid, const std::string& title)
    {
        const auto page = Kit::Panel(menu->Owner(), Kit::Colors::Night).Named(TypeName(typeid(T)));
        // The page takes pointer hits itself, so a click between its controls does not fall
        // through to the menu page behind it.
        page->RaycastTarget = true;
        Screen = page.With<T>();
        // The lambda copies the list's size before the page is pushed, so the first Form gets
        // index 0 and the next one 1. The push has to follow, and pages may only be appended, or
        // the buttons open the wrong page.
        AddButton(menuGrid, title, {menu, [menu, index = menu->Screens.size()] { menu->ShowScreen(index); }});
        menu->Screens.push_back(page);

        Kit::Text(page, title, Kit::Title).Size(FormWidth, 64).At(Anchor::TopLeft, {20, -8}).Align(Anchor::Left);
        Kit::RoundButton(page, Kit::Glyph("close"), Kit::Tone::Red, 64)
            .At(Anchor::TopRight, {-16, -8})
            .Named("Close")
            .OnClick(Screen, &T::OnClose);

        const auto answer = Kit::Panel(page, Kit::Skin::Inset).Fill({FormWidth + 32, 80, 16, 16});
        // The answer goes into the list's Content, so a reply longer than the panel can be
        // scrolled.
        const auto list = Kit::ScrollList(answer).Fill(14);
        Screen->InfoText = Kit::Paragraph(list->Content, "", Kit::Small).Align(Anchor::TopLeft).Plain();

        const auto form = Kit::Column(page, 8, Anchor::Top).Dock(Anchor::Left, FormWidth, {16, 80, 0, 16});
        Screen->PlayerIdInput = Kit::TextField(form, "Player id").Size(FormWidth, FormCell.y).Named("Player id");
        // Fields and buttons have a grid each, so the fields stay above the buttons in whatever
        // order Fill makes its calls.
        _Fields = Kit::Grid(form, FormCell, 3);
        _Buttons = Kit::Grid(form, FormCell, 3);
        // Button uses both Screen and _Buttons, so these calls have to come after the two are set.
        // The four shared buttons fill the first row of three and one cell of the next, where the
        // service's own buttons go on.
        Button("Load id", &T::OnLoadPlayerId, Kit::Tone::Grey);
        Button("Save id", &T::OnSavePlayerId, Kit::Tone::Grey);
        Button("Clear", &T::OnClearAllFields, Kit::Tone::Grey);
        Button("Get profile", &T::OnGetProfile);
    }

    Ref<InputField> Field(const std::string& name) const { return Kit::TextField(_Fields, name).Named(name); }
    Ref<Dropdown> Choice(const std::string& name, std::vector<std::string> options) const
    {
        return AddDropdown(_Fields, name, std::move(options));
    }
    // The picture takes a cell of the button grid, so its place depends on how many buttons were
    // added before it.
    Ref<Image> Picture() const { return Kit::Picture(_Buttons); }
    void Button(const std::string& caption, void (T::*handler)(), Kit::Tone tone = Kit::Tone::Blue) const
    {
        AddButton(_Buttons, caption, {Screen, handler}, tone);
    }

private:
    Node _Fields;
    Node _Buttons;
};

// The Form's template argument selects the overload, so a new service needs a Fill here and a line
// in BuildConsole. The Form itself is a temporary there; the nodes and the references stored in
// the screen outlive it.
void Fill(const Form<AuthenticationTestScreen>& form)
{
    using T = AuthenticationTestScreen;
    form.Screen->ReferralKeyInput = form.Field("Referral key");
    // The list is built empty, so the choices have to be set on the component afterwards.
    form.Screen->SocialDropdown = form.Choice("Network", {});
    form.Screen->TokenInput = form.Field("Token");
    form.Button("Get token", &T::OnGetSocialToken);
    form.Button("Create guest", &T::OnCreateGuest);
    form.Button("Create social", &T::OnCreateFromSocial);
    form.Button("Log in by id", &T::OnLoginWithId);
    form.Button("Log in social", &T::OnLoginWithSocial);
    form.Button("Bind", &T::OnBindSocial);
    form.Button("Unbind", &T::OnUnbindSocial);
    // Added last, after 4 shared and 7 own buttons, so the avatar is the twelfth cell and closes
    // the fourth row.
    form.Screen->AvatarImage = form.Picture();
}

// The tallest page: 5 fields take two rows, and 4 shared plus 13 own buttons take six. Look at
// this one first when the cell height changes.
void Fill(const Form<UserDataTestScreen>& form)
{
    using T = UserDataTestScreen;
    form.Screen->ProgressInput = form.Field("Progress");
    form.Screen->VersionInput = form.Field("Version");
    form.Screen->OneSignalInput = form.Field("Push id");
    form.Screen->NickNameInput = form.Field("Nickname");
    form.Screen->LevelInput = form.Field("Level");
    form.Button("Save progress", &T::OnSaveUserProgress);
    form.Button("Load progress", &T::OnLoadUserProgress);
    form.Button("Timestamp", &T::OnGetUserProgressTimestamp);
    form.Button("Referral", &T::OnGetReferral);
    form.Button("Segment", &T::OnGetTestSegment);
    form.Button("Set push id", &T::OnSetOneSignalID);
    form.Button("Get push id", &T::OnGetOneSignalID);
    form.Button("Set nickname", &T::OnSetNickname);
    form.Button("Test on", &T::OnEnableTest);
    form.Button("Test off", &T::OnDisableTest);
    form.Button("Level and VIP", &T::OnLevelVipSubscription);
    form.Button("Log on", &T::OnEnableLog);
    form.Button("Log off", &T::OnDisableLog);
}

void Fill(const Form<ShopTestScreen>& form)
{
    using T = ShopTestScreen;
    form.Screen->ActionIdInput = form.Field("Action id");
    form.Button("Items", &T::OnGetShopItems);
    form.Button("Offers", &T::OnGetSpecialOffers);
    form.Button("Player offers", &T::OnGetOffersForUser);
    form.Button("Actions", &T::OnGetRewardedActions);
    form.Button("Action state", &T::OnGetRewardedActionState);
    form.Button("Use action", &T::OnUseRewardedAction);
}

void Fill(const Form<StatisticTestScreen>& form)
{
    using T = StatisticTestScreen;
    form.Screen->MetricIdInput = form.Field("Metric id");
    form.Screen->RegionInput = form.Field("Region");
    form.Screen->ScoreInput = form.Field("Score");
    // The order gives each option its position, DAY 0, WEEK 1 and MONTH 2, which matters to code
    // that reads the choice by index.
    form.Screen->RangeDropdown = form.Choice("Range", {"DAY", "WEEK", "MONTH"});
    form.Button("Metrics", &T::OnGetMetrics);
    form.Button("Leaderboard", &T::OnGetLeaderboard);
    form.Button("Post score", &T::OnUpdateLeaderboard);
}

void Fill(const Form<LobbyTestScreen>& form)
{
    using T = LobbyTestScreen;
    form.Screen->LocaleInput = form.Field("Locale");
    form.Screen->LevelInput = form.Field("Level");
    form.Screen->VersionInput = form.Field("Version");
    form.Screen->NewsEntryIdInput = form.Field("News id");
    form.Button("News", &T::OnGetNews);
    form.Button("Claim reward", &T::OnClaimNewsReward);
    form.Button("Initial values", &T::OnGetInitialValues);
    form.Button("Video settings", &T::OnGetRewardedVideo);
    form.Button("Features", &T::OnGetAvailableFeatures);
}

// This service has no field of its own, so the field grid stays empty and the page shows the
// player id and five buttons.
void Fill(const Form<AdminTestScreen>& form)
{
    form.Button("Versions", &AdminTestScreen::OnGetClientVersions);
}

void BuildConsole(Node root)
{
    root->Add<WebServicesTest>();
    const Node screens = Kit::BuildStage(root).Screens;
    const Node column = BuildPage(screens, "Web services");
    // The manager sits on the screens node, not on the menu page. Each Form adds its page to the
    // manager's owner, so those pages become siblings of the menu page and come after it in child
    // order.
    const auto menu = screens->Add<WebServicesTestScreenManager>();

    const auto options = Kit::Row(column);
    Kit::Text(options, "Segment");
    // Width replaces the 208 that AddDropdown sets, so that the whole row has room in the 520 wide
    // column.
    menu->SegmentDropdown = AddDropdown(options, "Segment", {"a", "b", "c"}).Width(120);
    const auto logBox = Kit::Panel(options, Kit::Skin::Slot).Size(64).Named("Log");
    menu->LogEnabledToggle = logBox.With<Toggle>();
    menu->LogEnabledToggle->Check = Kit::Picture(logBox, Kit::Glyph("check"), 36);
    Kit::Text(options, "Log (F12)");

    const Node grid = Kit::Grid(column, {250, 76}, 2);
    // The order of these lines sets both the menu buttons and the page indices: Authentication is
    // 0 and Admin is 5.
    Fill(Form<AuthenticationTestScreen>(menu, grid, "Authentication"));
    Fill(Form<UserDataTestScreen>(menu, grid, "User data"));
    Fill(Form<ShopTestScreen>(menu, grid, "Shop"));
    Fill(Form<StatisticTestScreen>(menu, grid, "Statistic"));
    Fill(Form<LobbyTestScreen>(menu, grid, "Lobby"));
    Fill(Form<AdminTestScreen>(menu, grid, "Admin"));
}

void BuildGamesServiceTest(Node root)
{
    using T = GooglePlayServicesTest;
    const Node column = BuildPage(Kit::BuildStage(root).Screens, "Games service");
    const auto test = root->Add<T>();
    const Node grid = Kit::Grid(column, {250, 76}, 2);
    // Buttons and counters alternate for the first four cells, so in two columns each counter
    // stands beside the button it belongs to. An odd number of cells added before them would break
    // the pairs.
    AddButton(grid, "Report a score", {test, &T::UpdateLeaderboard});
    test->LeaderboardText = Kit::Text(grid, "0", Kit::Heading);
    AddButton(grid, "Add a step", {test, &T::UpdateAchievement});
    test->StepsText = Kit::Text(grid, "0", Kit::Heading);
    AddButton(grid, "Unlock all", {test, &T::UnlockAchievement});
    AddButton(grid, "Synchronize", {test, &T::SyncAchievements});
    AddButton(grid, "Leaderboards", {test, &T::ShowLeaderboard});
    AddButton(grid, "Achievements", {test, &T::ShowAchievements});
}

void BuildSubscriptionTest(Node root)
{
    const Node column = BuildPage(Kit::BuildStage(root).Screens, "Store");
    Kit::Text(column, "The store's answers go to the log (F12).");
    // The component is created inside the action, which holds the reference; nothing else in this
    // builder needs it.
    AddButton(column, "Subscribe", {root->Add<SubscriptionTest>(), &SubscriptionTest::OnSubscription}, Kit::Tone::Gold);
}

void BuildVideoTest(Node root)
{
    const Node screen = Kit::Panel(root, Color::Black);
    // The right side of an assignment is evaluated first, so the player exists before VideoTest
    // joins the root.
    root->Add<VideoTest>()->Video = Kit::Box(screen, "Video").Fill().With<VideoPlayer>();
}
}

// Only function pointers are handed over, so no node is built by this call.
void RegisterDeveloperScenes()
{
    SceneManager::Register("WebServicesTest", BuildConsole);
    SceneManager::Register("GooglePlayServicesTest", BuildGamesServiceTest);
    SceneManager::Register("SubscriptionTest", BuildSubscriptionTest);
    SceneManager::Register("VideoTest", BuildVideoTest);
}
}
