#pragma once

#include "interaction/camera/camera_2d_view.h"

namespace Brackwood {

class ItemDefinitionSO;

/// Takes its object along to every new view, until it is first disabled.
class FollowCameraOnViewChanged : public Component {
public:
    static void Describe(Type<FollowCameraOnViewChanged>& type);

    Vec3 offset{0};

private:
    void OnStart() override;
    void OnDisable() override;
    void HandleViewChanged();
};

/// Raises a bound event each time the camera enters a view.
class OnViewChangedEvent : public Component {
public:
    static void Describe(Type<OnViewChangedEvent>& type);

    Ref<Camera2DView> camera2DView;
    Event<> onViewChanged;

private:
    void OnStart() override;
    void OnViewChanged(Ref<Camera2DView> view);
};

/// Raises a bound event the first time the camera enters a view, unless a loaded game already has the razor.
class OnViewChangedMorningEvent : public Component {
public:
    static void Describe(Type<OnViewChangedMorningEvent>& type);

    Ref<Camera2DView> camera2DView;
    Ref<ItemDefinitionSO> razor;
    Event<> onViewChanged;

private:
    void OnStart() override;
    void OnViewChanged(Ref<Camera2DView> view);
    void DataLoaded();
    void StopListening();
};

}  // namespace Brackwood
