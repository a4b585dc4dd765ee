#pragma once
// A unit that delivers native ads.
#include <memory>

#include "ads/INativeWrapper.h"

namespace Ad {

class INativeUnit {
public:
    virtual ~INativeUnit() = default;
    virtual std::shared_ptr<INativeWrapper> PopAsWrapper() = 0;
};

}  // namespace Ad
