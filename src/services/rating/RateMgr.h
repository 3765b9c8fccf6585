#pragma once

#include <memory>
#include <string>

#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

/// How one platform asks for a review.
class RateHandler {
public:
    virtual ~RateHandler() = default;

    virtual void RequestReview() {}
    virtual void OpenRatingPage() {}
    virtual bool IsInSandbox() const { return false; }
};

class RateHandler_Android : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

/// Shows the same prompt, but has no store to go to.
class RateHandler_Editor final : public RateHandler_Android {
public:
    void OpenRatingPage() override;
};

class RateHandler_iOS final : public RateHandler {};

/// Offers the rating prompt, at once or on every so many requests.
class RateMgr final : public TMonoSingleton<RateMgr> {
public:
    /// Whether the player has ever chosen a star.
    static bool HasRated();
    static void RecordRated();
    /// What the game calls at a good moment: opens the rating panel, unless the player has rated.
    static void OpenPanelUnlessRated();

    /// Counts a request, and asks for a review on every `frequency`th: always for -1, never for 0. True if it asked.
    bool RequestReviewCount(int frequency);
    void RequestReview() { m_Handler->RequestReview(); }
    void OpenRatingPage() { m_Handler->OpenRatingPage(); }
    bool IsInSandbox() const { return m_Handler->IsInSandbox(); }

    static const std::string& iOS_App_ID();
    static const std::string& Android_App_ID();

private:
    std::unique_ptr<RateHandler> m_Handler = std::make_unique<RateHandler_Android>();
    int m_RateCount = 0;
};

}  // namespace Zeb
