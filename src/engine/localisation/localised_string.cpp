/*
 * Looks the text up anew at each call, so it follows a change of language, and checks terms as
 * they are read.
 */
#include "engine/localisation/localised_string.h"

#include "engine/localisation/localisation.h"

namespace Brackwood {

const std::string& LocalisedString::Text() const {
    return Localisation::Translate(term);
}

void Codec<LocalisedString>::Read(const Node& node, Scope, LocalisedString& value) {
    // A null node becomes the empty term, which is exempt from the check.
    value.term = node.IsNull() ? "" : node.Text();
    if (!value.term.empty() && !Localisation::HasTerm(value.term)) node.Fail("unknown term '" + value.term + "'");
}

}  // namespace Brackwood
