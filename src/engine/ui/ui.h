#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/ui_canvas.h"

namespace Brackwood {

class DrawList;
class TypeRegistry;

void RegisterUITypes(TypeRegistry& registry);

/// What can be asked of all canvases together.
namespace UI {

/// Fills `hits` with every raycast target under a point, topmost first.
void Raycast(Vec2 screenPoint, std::vector<UIHit>& hits);
bool IsOverUI(Vec2 screenPoint);
/// True while a text field has the keyboard: letter keys are then not shortcuts.
bool IsTyping();

/// Lays out now what would be laid out before this frame is drawn.
void UpdateLayout();

struct TextBoxStyle {
    float fontSize = 16;
    Vec2 padding{6, 4};

    bool operator==(const TextBoxStyle&) const = default;
};

/// Shows a text at the top left of a dark box above everything else, for this frame only. All in screen pixels.
void DrawTextBox(const Rect& box, std::string_view text, const TextBoxStyle& style = {});

/// The steps of a frame, for the application.
void ProcessInput();
/// Refreshes the controls, advances the cross-fades and lays out.
void PrepareDrawing();
void Draw(DrawList& list);

}  // namespace UI
}  // namespace Brackwood
