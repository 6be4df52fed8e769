#pragma once
// The names the computer racers' horses are given at random when a derby is set up.
#include <string>
#include <vector>

#include "framework/data/ZJsonFwd.h"

class OpponentNameConfigData {
public:
    std::vector<std::string> NameList;
};

void to_json(framework::Json& j, const OpponentNameConfigData& names);
void from_json(const framework::Json& j, OpponentNameConfigData& names);
