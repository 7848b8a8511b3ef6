#pragma once

namespace Brackwood {

/// What has changed in the UI besides the hierarchy, so that a UI at rest is left alone. A service.
struct UIChanges {
    bool sizes = true;
    bool sorting = true;
    /// How often stacks were arranged and texts shaped or wrapped, for those who watch the cost.
    int layoutWork = 0;
};

}  // namespace Brackwood
