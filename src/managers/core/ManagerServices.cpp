/*
 * Holds the single set of services shared by the managers, and resets it on the first read after
 * its owner has expired.
 */
#include "managers/core/ManagerServices.h"

#include <utility>

namespace {

struct Held {
    ManagerServices services;
    bool guarded = false;
    engine::LifetimeToken owner;
};

Held& Storage() {
    static Held held;
    return held;
}

}  // namespace

const ManagerServices& ManagerServices::Current() {
    Held& held = Storage();
    if (held.guarded && held.owner.expired())
        held = Held{};
    return held.services;
}

void ManagerServices::Use(ManagerServices services, engine::LifetimeToken owner) {
    Held& held = Storage();
    held.services = std::move(services);
    // Without a live owner the set is unguarded, and Current never drops it by itself.
    held.guarded = !owner.expired();
    held.owner = std::move(owner);
}

void ManagerServices::Clear() {
    Storage() = Held{};
}
