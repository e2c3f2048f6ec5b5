// A letter, a newspaper, a file or a photo held up to the player, with one remark about it for each tap.
#pragma once

#include "Scripts/Story/Popups/PopupDialog.h"
#include "Scripts/UI/Adaptation/UIBackImage.h"

namespace Lanternfold
{
class PopupSimpleDialog : public Singleton<PopupSimpleDialog, PopupDialog>
{
public:
    Ref<UIBackImage> BackImage;
    // Sets a frame's printed text on the picture.
    std::function<Ref<Label>(Node picture, const PopupPrint& print)> PrintTemplate;
    // Lays a new picture down.
    Ref<Animation> PictureAnim;
    // What a frame can show moving over its picture, by name. Each builds itself under the window, ready to play.
    std::map<std::string, Template<Animation>, std::less<>> AnimatedPrefabs;
    Node CaptionPanel;
    Node NextCaption;
    float NextCaptionTime = 5;

    using Dialog::Show;
    void Show(const PopupConfig& config);
    void OnNext();

private:
    void OnCreated() override;
    void OnFrame() override;
    void SetupFrame();
    void SetupAnimatedObject(const PopupRecordDesc& frame);
    void StartAnimatedObject();
    std::string GetText(const std::string& id) const;
    void Finish();

    Ref<Label> _Print;
    Ref<Animation> _PrevAnimatedObject;
    float _DisabledTimer = 0;
    float _Timer = 0;
    std::size_t _State = 0;
};
}
