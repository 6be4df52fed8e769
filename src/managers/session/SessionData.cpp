/*
 * Works out the session's length afresh at each call from its stored start.
 */
#include "managers/session/SessionData.h"

#include "framework/core/ZExtensions.h"

int SessionData::SessionDuration() const {
    return framework::ZExtensions::GetPassedSecondsUTC(SessionStartDateTime);
}
