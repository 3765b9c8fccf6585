#pragma once

#include <memory>

namespace Zeb {

struct TDAdPlacement;

/// A row of the placement table, and when it last showed an ad.
class AdPlacement {
public:
    explicit AdPlacement(std::shared_ptr<const TDAdPlacement> data) : m_Data(std::move(data)) {}

    const TDAdPlacement& data() const { return *m_Data; }
    /// Logs an error for each slot that the row names in vain.
    void CheckAdInterfaceValid() const;

    /// Whether its interval has passed; the first one counts from the start of the program.
    bool IsTimeShowAble() const;
    void RecordShowTime();
    /// The real time of its last show, or of its group's.
    double lastShowTime() const;

private:
    std::shared_ptr<const TDAdPlacement> m_Data;
    double m_RecordShowTime = 0;
};

}  // namespace Zeb
