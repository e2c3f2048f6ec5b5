/*
 * Keeps a queue of scene requests and turns each into a root object under one world. Load,
 * LoadAdditive and LoadAsync only add to the queue; CarryOutLoads takes requests from its front,
 * finds the builder and lets it fill a new root. The persistent root is a sibling of the scenes'
 * roots, left out of every list of scenes and spared when they are closed. Start must come first,
 * since the rest works on the world that it creates.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunReset.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Lifecycle.h"

namespace Lanternfold
{
namespace
{
enum class Change
{
    Replace,
    Add
};

struct Request
{
    Change Kind;
    std::string Name;
    std::int64_t Frame = 0;
};

struct Registry
{
    std::map<std::string, SceneBuilder> Builders;
    std::vector<std::function<SceneBuilder(const std::string&)>> Resolvers;
    std::deque<Request> Requests;
    std::unique_ptr<Object> World;
    Node Persistent;
};

Registry State;
const RunReset Reset([] { State = {}; });

SceneBuilder Resolve(const std::string& name)
{
    // A registered name wins over the resolvers, which are asked in the order they were added
    // until one gives a builder.
    if (const auto found = State.Builders.find(name); found != State.Builders.end())
        return found->second;
    for (const auto& resolver : State.Resolvers)
        if (SceneBuilder builder = resolver(name))
            return builder;
    return nullptr;
}

std::vector<Node> SceneRoots()
{
    // A copy, so that CloseAll does not walk the world's own list while roots are being destroyed.
    std::vector<Node> roots = State.World->Children();
    std::erase(roots, State.Persistent);
    return roots;
}

void CloseAll()
{
    for (const Node& root : SceneRoots())
        if (root)
            root->DestroyNow();
}

void CarryOut(const Request& request)
{
    // Resolved before anything is closed, so an unknown name leaves the open scenes as they were.
    const SceneBuilder builder = Resolve(request.Name);
    if (!builder)
        return Log::Error("Scene not found: {0}", request.Name);
    if (request.Kind == Change::Replace)
    {
        CloseAll();
        Input::DragThreshold = Input::DefaultDragThreshold;
        Input::MultiTouch = true;
    }
    Build([&] {
        const Node root = State.World->AddChild(request.Name)->Stretch();
        // The new root was added behind the persistent one in the list. Moving that to the end
        // again, before the builder runs, keeps the order right even if the builder throws.
        State.Persistent->BringToFront();
        builder(root);
    });
}
}

void SceneManager::Start()
{
    State.World = std::make_unique<Object>("World");
    State.World->SetSize(Screen::CanvasSize());
    State.World->Layer = Object::InterfaceLayer;
    State.Persistent = State.World->AddChild("Persistent")->Stretch();

    const auto camera = State.World->Add<Camera>();
    camera->OrthographicSize = Screen::CanvasHeight / 2;
    camera->Depth = 0;
}

void SceneManager::Register(std::string name, SceneBuilder builder)
{
    State.Builders[std::move(name)] = std::move(builder);
}

void SceneManager::AddResolver(std::function<SceneBuilder(const std::string&)> resolver)
{
    State.Resolvers.push_back(std::move(resolver));
}

bool SceneManager::Exists(const std::string& name)
{
    return bool(Resolve(name));
}

void SceneManager::Load(std::string name)
{
    State.Requests.push_back({Change::Replace, std::move(name)});
}

void SceneManager::LoadAdditive(std::string name)
{
    State.Requests.push_back({Change::Add, std::move(name)});
}

void SceneManager::LoadAsync(std::string name)
{
    State.Requests.push_back({Change::Replace, std::move(name), Time::Frame() + 1});
}

bool SceneManager::IsLoadPending()
{
    return !State.Requests.empty();
}

void SceneManager::CarryOutLoads()
{
    // What a creation step asks for waits for the next frame, so that scenes cannot load each other without end.
    std::size_t due = State.Requests.size();
    bool changed = false;
    // A request that is not due also holds back those behind it, which keeps the order. A
    // LoadAsync made in frame 10 carries frame 11, so a Load queued after it waits too. Plain
    // requests carry frame 0 and are due at once.
    for (; due > 0 && State.Requests.front().Frame <= Time::Frame(); --due)
    {
        // Taken off the queue before it is carried out, so a scene that fails is not tried again.
        const Request request = std::move(State.Requests.front());
        State.Requests.pop_front();
        Lifecycle::Guard("Scene " + request.Name, [&] { CarryOut(request); });
        changed = true;
    }
    // These run on every call, loads or not. Textures are released last, after the destructions
    // that may have ended their use.
    Lifecycle::RunStarts();
    Lifecycle::RunDestructions();
    if (changed)
        Texture::ReleaseUnused();
}

std::vector<std::string> SceneManager::OpenScenes()
{
    std::vector<std::string> names;
    for (const Node& root : SceneRoots())
        names.push_back(root->Name);
    return names;
}

bool SceneManager::IsOpen(std::string_view name)
{
    return std::ranges::any_of(SceneRoots(), [name](const Node& root) { return root->Name == name; });
}

Node SceneManager::ActiveRoot()
{
    return State.World->Child(0);
}

void SceneManager::Persist(Node object)
{
    object->SetParent(State.Persistent);
}

Node SceneManager::PersistentRoot()
{
    return State.Persistent;
}

Node SceneManager::World()
{
    return State.World.get();
}
}
