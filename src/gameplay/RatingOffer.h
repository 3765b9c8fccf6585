#pragma once

namespace Zeb {

/// Opens the rating panel, unless the player has rated the game already.
void OfferRating();

}  // namespace Zeb
