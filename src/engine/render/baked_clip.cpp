/*
 * Tells the type system which fields baked clips, their sequences and their frames have; a frame's
 * mesh and a clip's sequences are declared Required, unlike the rest.
 */
#include "engine/render/baked_clip.h"

#include "engine/scene/type.h"

namespace Brackwood {

void BakedClip::Frame::Describe(Type<Frame>& type) {
    type.Required("mesh", &Frame::mesh).Field("materials", &Frame::materials);
}

void BakedClip::Sequence::Describe(Type<Sequence>& type) {
    type.Field("name", &Sequence::name).Field("frames", &Sequence::frames);
}

void BakedClip::Describe(Type<BakedClip>& type) {
    type.Field("sprite", &BakedClip::sprite).Required("sequences", &BakedClip::sequences);
}

}  // namespace Brackwood
