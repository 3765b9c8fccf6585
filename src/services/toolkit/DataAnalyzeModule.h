#pragma once

#include <string_view>

#include "core/singleton/TSingleton.h"

namespace Zeb {

/// Puts this installation on one side of an A/B test, at random and for good.
class DataAnalyzeModule final : public TSingleton<DataAnalyzeModule> {
public:
    void Init() {}

    bool GetDataSignByID(int id);
    bool GetRecordSignByID(std::string_view key);

private:
    void OnSingletonInit() override;
};

}  // namespace Zeb
