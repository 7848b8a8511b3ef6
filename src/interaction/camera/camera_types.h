/*
 * Declares the single call that adds the camera components to a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& registry);

}  // namespace Brackwood
