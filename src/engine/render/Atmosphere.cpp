/*
 * Keeps the enabled atmospheres in the order they were enabled and offers the last as the current
 * lighting, so disabling it brings back the one before.
 */
#include "engine/render/Atmosphere.h"

#include <vector>

#include "engine/scene/Fields.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

std::vector<const Atmosphere*>& Enabled() {
    return Immortal<std::vector<const Atmosphere*>>();
}

}  // namespace

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    fields.Add("backdropTop", &Atmosphere::backdropTop);
    fields.Add("backdropBottom", &Atmosphere::backdropBottom);
    fields.Add("fogStart", &Atmosphere::fogStart);
    fields.Add("fogEnd", &Atmosphere::fogEnd);
    fields.Add("ambient", &Atmosphere::ambient);
    fields.Add("keyColor", &Atmosphere::keyColor);
    fields.Add("fillColor", &Atmosphere::fillColor);
    fields.Add("keyDirection", &Atmosphere::keyDirection);
    fields.Add("fillDirection", &Atmosphere::fillDirection);
}

// The result refers to the component itself, so changes to its fields show at once. Ask again
// after atmospheres are enabled or disabled instead of keeping the reference.
const Lighting& Atmosphere::Current() {
    static const Lighting daylight;
    return Enabled().empty() ? daylight : *Enabled().back();
}

void Atmosphere::OnEnable() {
    Enabled().push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace Zeb::Engine
