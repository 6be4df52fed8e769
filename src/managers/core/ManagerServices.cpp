#include "managers/core/ManagerServices.h"

#include <utility>

ManagerServices& ManagerServices::Current() {
    static ManagerServices services;
    return services;
}

void ManagerServices::Use(ManagerServices services) { Current() = std::move(services); }

void ManagerServices::Clear() { Current() = ManagerServices{}; }
