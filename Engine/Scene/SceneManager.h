// The open scenes, and the registry of all that can be opened. Every load is queued and carried out in order at the
// end of the frame; the caller runs on, and by the next frame the scene is live.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
// Fills a scene's root, which is as large as the canvas.
using SceneBuilder = std::function<void(Node root)>;

class SceneManager
{
public:
    static void Register(std::string name, SceneBuilder builder);
    // For scenes that come from content. A resolver is asked about names that nobody registered, and gives an empty
    // builder for a name that is not its own.
    static void AddResolver(std::function<SceneBuilder(const std::string& name)> resolver);
    static bool Exists(const std::string& name);

    // Replaces all open scenes. An unknown name is logged and changes nothing.
    static void Load(std::string name);
    static void LoadAdditive(std::string name);
    // Lets one more frame be seen first, for a busy indicator.
    static void LoadAsync(std::string name);
    static bool IsLoadPending();

    // In the order of loading, which is the order of drawing.
    static std::vector<std::string> OpenScenes();
    static bool IsOpen(std::string_view name);
    // The first open scene.
    static Node ActiveRoot();

    // Keeps the object, with its children and routines, for the rest of the run. It is drawn in front of the scenes.
    static void Persist(Node object);
    static Node PersistentRoot();
    // Holds the scenes' roots and, last, the persistent one.
    static Node World();

private:
    friend class Application;

    static void Start();
    static void CarryOutLoads();
};
}
