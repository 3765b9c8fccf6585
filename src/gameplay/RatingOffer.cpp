/*
 * Opens the rating panel unless HasRate is stored as 1; a missing entry counts as 0.
 */
#include "gameplay/RatingOffer.h"

#include "engine/system/Preferences.h"
#include "ui/panels/UIMgr.h"
#include "ui/registry/UIID.h"

namespace Zeb {

void OfferRating() {
    if (Preferences::GetInt("HasRate", 0) != 1) UIMgr::S()->OpenPanel(EngineUI::RatePanel);
}

}  // namespace Zeb
