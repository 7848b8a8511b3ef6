/*
 * Writes the translation of a term into the label beside it, when the component is enabled, when
 * the term is set and whenever a relabelling is announced. It listens for that announcement only
 * while enabled.
 */
#include "engine/ui/localised_text.h"

#include "engine/localisation/localisation.h"
#include "engine/scene/type.h"
#include "engine/ui/text_label.h"

namespace Brackwood {

void LocalisedText::Describe(Type<LocalisedText>& type) {
    type.Field("term", &LocalisedText::term).Operation("SetTerm", &LocalisedText::SetTerm);
}

std::string LocalisedText::FindFault() const {
    return GetComponent<TextLabel>() ? "" : "LocalisedText needs a TextLabel on its object";
}

void LocalisedText::OnEnable() {
    Localisation::RelabelNeeded().Add(this, &LocalisedText::Localise);
    // Catches up with a relabelling that was announced while this was not listening.
    Localise();
}

void LocalisedText::OnDisable() {
    Localisation::RelabelNeeded().Remove(this, &LocalisedText::Localise);
}

void LocalisedText::SetTerm(const std::string& newTerm) {
    term.term = newTerm;
    Localise();
}

void LocalisedText::Localise() {
    if (!Localisation::HasTerm(term.term)) return;
    GetComponent<TextLabel>()->SetText(term.Text());
    Localised.Raise();
}

}  // namespace Brackwood
