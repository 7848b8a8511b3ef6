#pragma once

#include "menus/sliding_panel.h"

namespace Brackwood {

enum class PopupResult { Closed, Confirmed, Cancelled };
constexpr const char* EnumNames(PopupResult) {
    return "Closed Confirmed Cancelled";
}

/// A dialog over the menu's page.
class PopupPanel : public SlidingPanel {
public:
    static void Describe(Type<PopupPanel>& type);

    virtual void Open();
    void Close(PopupResult result);
    void CloseImmediate(PopupResult result);
    bool IsOpen() const { return Owner()->IsActive(); }
    float FadeDuration() const { return fadeDuration; }
    float CloseFadeDuration() const { return GetCloseFadeDuration(); }

    /// An inner frame that slides and fades in place of the whole.
    Ref<UIRect> openAnimationTarget;
    Event<> onOpened;
    Event<> onClosed;
    /// With the seconds that closing will take.
    Event<float> ClosingStarted;
    Event<PopupResult> Closed;

protected:
    void OnCreate() override;
    virtual void OnOpen() {}
    virtual float GetCloseFadeDuration() const { return fadeDuration; }
    virtual void OnClose(PopupResult /*result*/) {}

private:
    void FinishClosing(PopupResult result);
};

/// A question with two answers. It can be answered while it still fades in.
class ConfirmPopupPanel : public PopupPanel {
public:
    static void Describe(Type<ConfirmPopupPanel>& type);

    void Confirm();
    void Cancel();

private:
    void OnOpen() override;
    float GetCloseFadeDuration() const override { return fadeDuration / 2; }
};

}  // namespace Brackwood
