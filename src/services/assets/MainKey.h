#pragma once
// The keys of the five asset groups, which are also the labels each group asks the asset store for.
// The order of the list is the order groups are registered, counted and launched.
#include <array>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace app {

struct MainKey {
    static inline const std::string LocalCommon = "Local_Common";
    static inline const std::string RemoteCommon = "Remote_Common";
    static inline const std::string Init = "Init";
    static inline const std::string Lobby = "Lobby";
    static inline const std::string Game = "Game";
};

struct AddressableHelper {
    // The six kinds a group holds, in the one order every per-kind walk follows.
    static std::vector<engine::AssetKind> GetAddressableItemTypes() {
        return {engine::kGroupItemKinds.begin(), engine::kGroupItemKinds.end()};
    }
};

}  // namespace app
