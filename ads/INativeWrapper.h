#pragma once
// A loaded native ad handed to the game for display.
#include "ads/AdDef.h"

namespace Ad {

class INativeWrapper {
public:
    virtual ~INativeWrapper() = default;
    virtual void Show() = 0;
    virtual void Dispose() = 0;
    virtual AD_CHANNEL GetAdChannel() const = 0;
};

}  // namespace Ad
