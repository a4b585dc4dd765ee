#pragma once
namespace Store {

enum class StoreEvent { SUBSCRIPTION_UPDATE = 0 };

}  // namespace Store
