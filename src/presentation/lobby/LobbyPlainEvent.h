#pragma once
// The plain events the lobby's screens relay upwards (the horse page's requests, the slot spin's end,
// the Back button): empty arguments, and a sender of any screen, so each level passes the event on with
// the sender it got.
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

using LobbyPlainEvent = framework::ZEvent<const void*, const framework::ZEventArgs&>;
