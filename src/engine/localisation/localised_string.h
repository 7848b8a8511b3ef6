#pragma once

#include <string>

#include "engine/scene/codec.h"

namespace Brackwood {

/// A term that stands for a text in the player's language. In a scene file it is written as the term.
struct LocalisedString {
    std::string term;

    /// Empty when the term is empty or unknown.
    const std::string& Text() const;

    bool operator==(const LocalisedString&) const = default;
};

template <>
struct Codec<LocalisedString> {
    /// Fails on a term that English lacks.
    static void Read(const Node& node, Scope scope, LocalisedString& value);
};

}  // namespace Brackwood
