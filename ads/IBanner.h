#pragma once
// What a banner unit offers beyond the unit contract.
namespace Ad {

class IBanner {
public:
    virtual ~IBanner() = default;
    // Closes the banner if it is up and gives up its slot.
    virtual void CloseOnShow() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowCollapsibleBanner() = 0;
    virtual void HideCollapsibleBanner() = 0;
};

}  // namespace Ad
