// The base of the developer console's screens: a player id, and a text that shows each answer in green and each error
// in red. A check that fails sends nothing. A screen goes on listening while it is hidden.
#pragma once

#include "Engine/UI/InputField.h"
#include "Scripts/Services/Web/UserServiceApiProvider.h"

namespace Lanternfold
{
class WebServicesTestScreen : public Component
{
public:
    Ref<Label> InfoText;
    Ref<InputField> PlayerIdInput;

    void OnGetProfile();
    void OnLoadPlayerId();
    void OnSavePlayerId();
    virtual void OnClearAllFields();
    void OnClose() { Owner()->SetActive(false); }

protected:
    void OnStarted() override;

    // Shows the caption, a line break and what `describe` makes of each answer; and shows the errors.
    template <class... Values, class Describe>
    void Display(Event<Values...>& success, ApiProviderBase::ErrorEvent& error, std::string caption, Describe describe)
    {
        success.Add(this,
                    [this, caption, describe](Values... values) { ShowInfo(caption + "\n" + describe(values...)); });
        error.Add(this, &WebServicesTestScreen::HandleError);
    }
    void Display(Event<>& success, ApiProviderBase::ErrorEvent& error);
    void Display(Event<const UserDTO&>& success, ApiProviderBase::ErrorEvent& error);

    // Ways to describe an answer.
    static std::string Lines(const std::vector<std::string>& texts) { return Join(texts, "\n"); }
    static constexpr auto IdLines = [](const auto& records) {
        std::vector<std::string> ids;
        for (const auto& record : records)
            ids.push_back(record.id);
        return Join(ids, "\n");
    };

    void ShowInfo(const std::string& text);
    void HandleError(const std::string& error);

    // Each shows its message and gives nothing when the check fails.
    bool Require(const Ref<InputField>& field, const std::string& message);
    bool RequirePlayerId() { return Require(PlayerIdInput, "Player Id is required"); }
    template <class T>
    std::optional<T> RequireNumber(const Ref<InputField>& field, const std::string& name)
    {
        if (!Require(field, name + " is required"))
            return std::nullopt;
        const std::optional<T> number = ParseNumber<T>(field->Text());
        if (!number)
            HandleError(name + " must be a number");
        return number;
    }

    const std::string& PlayerId() const { return PlayerIdInput->Text(); }

    Ref<UserServiceApiProvider> UserApiProvider;

private:
    void UpdateUserInfo(const UserDTO& user);
};
}
