#include "app/notifications/EnergyRefill_LocalNotification.h"

namespace app {

// Counts whole refill periods from the moment of leaving; the part of a period already run is not
// taken off, so the notice may come up to one period after the energy is full.
double EnergyRefill_LocalNotification::MinutesFromNow() const {
    if (!Sources() || !Sources()->SlotEnergy)
        return 0;
    const std::optional<SlotEnergyFigures> energy = Sources()->SlotEnergy();
    if (!energy)
        return 0;
    const double seconds = static_cast<double>(energy->RefreshDuration) *
                           (static_cast<double>(energy->MaxValue) - energy->Value);
    return seconds / 60.0;
}

}  // namespace app
