#pragma once

#include "resources/kinds/BaseRes.h"

namespace Zeb {

/// A built-in asset: "Resources/" and its path.
class InternalRes final : public BaseRes<InternalRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "Resources/";

    static std::string Name2Path(std::string_view name);

    bool LoadSync() override;
    Task StartIEnumeratorTask() override;
};

}  // namespace Zeb
