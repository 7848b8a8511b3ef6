#pragma once

#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/ui.h"

namespace Brackwood {

/// The boxes of `UI::DrawTextBox` that were asked for in this frame. One that stays the same is not shaped again.
class TextBoxes {
public:
    void Clear() { count = 0; }
    void Add(const Rect& area, std::string_view text, const UI::TextBoxStyle& style);
    void Draw(DrawList& list);

private:
    struct Box {
        Rect area;
        std::string text;
        UI::TextBoxStyle style;
        TextLayout layout;
        TextMesh mesh;
    };

    std::vector<Box> boxes;
    size_t count = 0;
};

}  // namespace Brackwood
