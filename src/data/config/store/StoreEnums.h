#pragma once
// Enumerations of the store configuration, with the name tables their JSON uses.
#include "framework/core/ZEnum.h"

// The kind of a store item; also its discriminator in JSON.
enum class StoreProductType { Product = 0, Offer = 1, DailyDeal = 2, Bundle = 3, BoosterOffer = 4 };
// How a store item is paid: with gold, or not at all.
enum class ProductPurchaseType { VC = 1, Free = 2 };

template <>
struct framework::ZEnumTable<StoreProductType> {
    static constexpr ZEnumEntry<StoreProductType> entries[] = {
        {StoreProductType::Product, "Product"},
        {StoreProductType::Offer, "Offer"},
        {StoreProductType::DailyDeal, "DailyDeal"},
        {StoreProductType::Bundle, "Bundle"},
        {StoreProductType::BoosterOffer, "BoosterOffer"}};
};

template <>
struct framework::ZEnumTable<ProductPurchaseType> {
    static constexpr ZEnumEntry<ProductPurchaseType> entries[] = {{ProductPurchaseType::VC, "VC"},
                                                                  {ProductPurchaseType::Free, "Free"}};
};
