#pragma once
// The board rule record handed to each derby's match state and switch verification.
#include "framework/data/ZJsonFwd.h"

class MatchConfigData {
public:
    int MinTileCountToBlast = 0;
};

void to_json(framework::Json& j, const MatchConfigData& match);
void from_json(const framework::Json& j, MatchConfigData& match);
