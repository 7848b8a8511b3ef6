/*
 * Declares the call that adds the bug report components to a registry.
 */
#pragma once

namespace Brackwood {

class TypeRegistry;

void RegisterBugReportTypes(TypeRegistry& registry);

}  // namespace Brackwood
