/*
 * Ties each particle setting, and the two values of a burst, to the name it goes by in a
 * description, here always the member's own name.
 */
#include "engine/particles/ParticleSettings.h"

namespace Zeb::Engine {

void ParticleSettings::Burst::Describe(Fields<Burst>& fields) {
    fields.Add("time", &Burst::time);
    fields.Add("count", &Burst::count);
}

// Lists every data member of the struct, so a new setting needs a line here besides its
// declaration, or the description will lack it. The pointers to members carry the types, which
// lets numbers, ranges, lists and the shape go through the same call.
void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
    fields.Add("startDelay", &ParticleSettings::startDelay);
    fields.Add("duration", &ParticleSettings::duration);
    fields.Add("loop", &ParticleSettings::loop);
    fields.Add("playOnEnable", &ParticleSettings::playOnEnable);
    fields.Add("rate", &ParticleSettings::rate);
    fields.Add("bursts", &ParticleSettings::bursts);
    fields.Add("maxParticles", &ParticleSettings::maxParticles);
    fields.Add("shape", &ParticleSettings::shape);
    fields.Add("radius", &ParticleSettings::radius);
    fields.Add("angle", &ParticleSettings::angle);
    fields.Add("box", &ParticleSettings::box);
    fields.Add("lifetime", &ParticleSettings::lifetime);
    fields.Add("speed", &ParticleSettings::speed);
    fields.Add("size", &ParticleSettings::size);
    fields.Add("rotation", &ParticleSettings::rotation);
    fields.Add("spin", &ParticleSettings::spin);
    fields.Add("colors", &ParticleSettings::colors);
    fields.Add("gravity", &ParticleSettings::gravity);
    fields.Add("drag", &ParticleSettings::drag);
    fields.Add("worldSpace", &ParticleSettings::worldSpace);
    fields.Add("stretch", &ParticleSettings::stretch);
    fields.Add("sizeOverLife", &ParticleSettings::sizeOverLife);
    fields.Add("colorOverLife", &ParticleSettings::colorOverLife);
}

}  // namespace Zeb::Engine
