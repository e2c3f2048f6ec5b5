// The rooms as the player sees them. It shows the layers that the saved progress calls for, and plays the change when a
// spot is fixed or another object is chosen.
#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Features/Customization/CustomizationContent.h"
#include "Scripts/Features/Customization/CustomizationData.h"
#include "Scripts/UI/Dialogs/InputHold.h"

namespace Lanternfold
{
class ParticleSystem;

class CustomizationScene : public Singleton<CustomizationScene>
{
public:
    // A motion that any layer can be given.
    struct LayerClip
    {
        float Length = 0;
        std::function<Clip(Node layer, float length)> Make;
    };

    static constexpr const char* ShowClipName = "show";
    static constexpr const char* HideClipName = "hide";
    static constexpr const char* ShowFastClipName = "show_fast";
    static constexpr const char* HideFastClipName = "hide_fast";

    // By room. Those that the scene does not show have no objects.
    std::array<CustomizationContent, std::size_t(CustomizationName::Count)> Contents;
    LayerClip ShowObjectClip;
    LayerClip HideObjectClip;
    LayerClip ShowFastObjectClip;
    LayerClip HideFastObjectClip;
    // Bursts where something was paid for.
    Ref<ParticleSystem> Sparks;

    static std::string GetFolder(CustomizationName name);
    static Sprite GetIcon(CustomizationName name, int id);
    const CustomizationContent& ActiveContent() const;

    void ShowPreview();
    void ShowFullscreen();

    // Both block input until the room has changed.
    void ShowHideCleanRepairGroup(int groupID, Action endAnimationCallback);
    // Also stores the choice.
    void ShowObject(int groupID, int newObjectID, Action endAnimationCallback, bool fast);

private:
    using Layer = CustomizationContent::Layer;

    void OnCreated() override;
    static void SetupGroup(const CustomizationContent& content, CustomizationLocationData& locationData, int groupID);
    static void SetupRoom(const CustomizationContent& content);
    void ShowLayer(const Layer* layer, bool fast);
    void HideLayer(const Layer* layer, bool fast);
    void PlayAnim(Node object, const char* clipName);
    void Celebrate(const Layer* layer);
    Routine DeactivateAfter(Node object, float seconds);
    Routine WaitForClips(bool fast, Action then);

    Ref<InputHold> _Hold;
};
}
