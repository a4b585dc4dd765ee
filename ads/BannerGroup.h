#pragma once
// The kind of group built for units that include banners; banner-specific group policies belong here.
#include "ads/ADGroup.h"

namespace Ad {

class BannerGroup : public ADGroup {};

}  // namespace Ad
