#pragma once
// The keys of the player's eight saved collections, in creation, load and save order. Each is saved in the
// preferences store under "Data/User/" + key + ".json", with its packaged default at "Data/User/" + key.

struct UserRepositoryName {
    static constexpr const char* Folder = "Data/User/";
    static constexpr const char* Profile = "Profile";
    static constexpr const char* Currency = "Currency";
    static constexpr const char* Energy = "Energy";
    static constexpr const char* Booster = "Booster";
    static constexpr const char* Horse = "Horse";
    static constexpr const char* Store = "Store";
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* Trophy = "Trophy";
};
