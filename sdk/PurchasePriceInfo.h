#pragma once
// A product's price as the store reports it.
#include <string>

namespace ThirdSdk {

struct PurchasePriceInfo {
    PurchasePriceInfo() = default;
    PurchasePriceInfo(double price, std::string currencyCode, std::string priceString)
        : Price(price), CurrencyCode(std::move(currencyCode)), PriceString(std::move(priceString)) {}

    double Price = 0;
    std::string CurrencyCode;
    std::string PriceString;  // the store's localised text
};

}  // namespace ThirdSdk
