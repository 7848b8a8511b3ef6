/*
 * Fits text in two ways: one component gives a group of labels a common font size, the other sets
 * an underline's width from its label. Both subscribe on enable and unsubscribe on disable, the
 * first to the labels' own localisation events, the second to the global language change. The
 * group is fitted at the end of the frame, while the underline is measured at once.
 */
#include "menus/widgets/text_fitting.h"

#include <algorithm>
#include <limits>

#include "engine/localisation/localisation.h"
#include "engine/scene/type.h"
#include "engine/ui/localised_text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"

namespace Brackwood {

void FontAutoSizePair::Describe(Type<FontAutoSizePair>& type) {
    using Self = FontAutoSizePair;
    type.Field("texts", &Self::texts)
        .Field("autoSizeOnEnable", &Self::autoSizeOnEnable)
        .Field("resyncWhenLocalizedStringUpdates", &Self::resyncWhenLocalizedStringUpdates)
        .Operation("AutoSizeList", &Self::AutoSizeList);
}

void FontAutoSizePair::OnEnable() {
    for (const Ref<TextLabel>& text : texts) {
        const auto localised = resyncWhenLocalizedStringUpdates && text ? text->GetComponent<LocalisedText>() : nullptr;
        // The count keeps a label that is listed twice, or a second enable, from adding the
        // handler again.
        if (!localised || std::ranges::count(subscribedLocalizeEvents, localised) > 0) continue;
        subscribedLocalizeEvents.push_back(localised);
        localised->Localised.Add(this, &FontAutoSizePair::AutoSizeList);
    }
    if (autoSizeOnEnable) AutoSizeList();
}

void FontAutoSizePair::OnDisable() {
    // Taking the list out leaves the member empty, so the next enable counts nothing as subscribed
    // and adds the handlers anew.
    for (const Ref<LocalisedText>& localised : std::exchange(subscribedLocalizeEvents, {})) {
        if (localised) localised->Localised.RemoveAll(this);
    }
    autoSizeRoutine.Stop();
}

void FontAutoSizePair::AutoSizeList() {
    // A request made while the component is inactive is dropped, not kept for later.
    if (!IsActiveAndEnabled()) return;
    autoSizeRoutine.Stop();
    autoSizeRoutine = StartRoutine(FitAtEndOfFrame());
}

Routine FontAutoSizePair::FitAtEndOfFrame() {
    co_await EndOfFrame();
    float smallest = std::numeric_limits<float>::infinity();
    for (const Ref<TextLabel>& text : texts) {
        if (!text) continue;
        // Auto sizing is on just long enough to read the size that each label would choose. Labels
        // that choose 30, 24 and 28 all end at 24.
        text->SetAutoSize(true);
        smallest = std::min(smallest, text->FontSize());
        text->SetAutoSize(false);
    }
    for (const Ref<TextLabel>& text : texts) {
        // With no labels at all `smallest` is still infinity, but then this loop has nothing to
        // give it to.
        if (text) text->SetFontSize(smallest);
    }
}

void ResizeToTextWidth::Describe(Type<ResizeToTextWidth>& type) {
    using Self = ResizeToTextWidth;
    type.Field("textLabel", &Self::textLabel)
        .Field("underline", &Self::underline)
        .Field("extraPadding", &Self::extraPadding)
        .Operation("RefreshUnderlineWidth", &Self::RefreshUnderlineWidth);
}

void ResizeToTextWidth::OnEnable() {
    Localisation::LanguageChanged().Add(this, &ResizeToTextWidth::RefreshUnderlineWidth);
    RefreshUnderlineWidth();
}

void ResizeToTextWidth::OnStart() {
    RefreshUnderlineWidth();
}

void ResizeToTextWidth::OnDisable() {
    Localisation::LanguageChanged().RemoveAll(this);
}

void ResizeToTextWidth::RefreshUnderlineWidth() {
    if (!textLabel || !underline) return;
    float width = textLabel->RenderedSize().x;
    // When the label reports no rendered width, its preferred one stands in. A width of 180 with a
    // padding of 12 makes the underline 192 wide, and its height is kept.
    if (width <= 0) width = textLabel->PreferredSize(0);
    underline->SetSize({width + extraPadding, underline->Size().y});
}

}  // namespace Brackwood
