#pragma once

#include "engine/core/component.h"
#include "engine/localisation/localised_string.h"

namespace Brackwood {

/// Keeps the `TextLabel` on its object showing a term in the current language.
class LocalisedText : public Component {
public:
    static void Describe(Type<LocalisedText>& type);

    const std::string& Term() const { return term.term; }
    /// Relabels at once.
    void SetTerm(const std::string& newTerm);
    /// Writes the translation into the label. An empty or unknown term leaves the label alone.
    void Localise();

    std::string FindFault() const override;

    /// Raised after the label has been written.
    Event<> Localised;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LocalisedString term;
};

}  // namespace Brackwood
