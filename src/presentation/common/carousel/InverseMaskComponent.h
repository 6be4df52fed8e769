#pragma once
// An image that draws only outside the mask above it, placed on templates: the framework's inverse
// mask under the name the templates use.
#include "framework/ui/InverseMaskUI.h"

class InverseMaskComponent : public framework::InverseMaskUI {};
