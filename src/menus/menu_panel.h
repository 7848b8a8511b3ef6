#pragma once

#include "menus/sliding_panel.h"

namespace Brackwood {

class MenuController;

/// A page of the menu.
class MenuPanel : public SlidingPanel {
public:
    static void Describe(Type<MenuPanel>& type);

    /// A page that has settled is only refreshed.
    void Show();
    void Hide();
    void HideImmediate();
    void ReplayOpenAnimation();
    /// Brings its content up to date.
    virtual void Refresh() {}
    bool IsVisible() const { return Owner()->IsActive(); }

    Ref<MenuController> Controller() const { return controller; }
    void SetController(Ref<MenuController> owner) { controller = std::move(owner); }

    Event<> onShown;
    Event<> onHidden;

protected:
    void OnCreate() override;
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    bool IsSettled() const;
    void FinishHiding();

    Ref<MenuController> controller;
};

}  // namespace Brackwood
