#include "engine/system/Callback.h"

namespace Zeb::Engine {

bool CallbackIdentity::Matches(const CallbackIdentity& other) const {
    const bool isLambda = operation == decltype(operation){};
    // A destroyed object's address may have been given to a new one.
    return !isLambda && object == other.object && operation == other.operation && isAlive() == other.isAlive();
}

template class Callback<>;
template class Callback<bool>;
template class Callback<int>;
template class Callback<float>;

}  // namespace Zeb::Engine
