/*
 * Adds the talk components to the registry it is given, each under a text name that equals its
 * class name.
 */
#include "interaction/talk/talk_types.h"

#include "engine/scene/type_registry.h"
#include "interaction/talk/random_mouth_sprite_talk.h"
#include "interaction/talk/random_mouth_talk.h"
#include "interaction/talk/talk_interactable.h"
#include "interaction/talk/talk_progression_done_listener.h"
#include "interaction/talk/ui_space_text.h"

namespace Brackwood {

void RegisterTalkTypes(TypeRegistry& registry) {
    // The names are separate literals, so renaming a class does not change the name it is
    // registered under.
    registry.Add<TalkInteractable>("TalkInteractable");
    registry.Add<Day_1_CarriageTalkInteractable>("Day_1_CarriageTalkInteractable");
    registry.Add<TalkProgressionDoneListener>("TalkProgressionDoneListener");
    registry.Add<UISpaceText>("UISpaceText");
    registry.Add<RandomMouthTalk>("RandomMouthTalk");
    registry.Add<RandomMouthSpriteTalk>("RandomMouthSpriteTalk");
}

}  // namespace Brackwood
