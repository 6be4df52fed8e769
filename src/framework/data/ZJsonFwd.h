#pragma once
// The JSON value type of every record, without the weight of the full JSON header: headers declare
// `void to_json(framework::Json&, const T&)` and `void from_json(const framework::Json&, T&)` next to
// their records and define them in their sources, which include "framework/data/ZJson.h".
// Objects keep their members in insertion order: member order is observable in several records.
#include <nlohmann/json_fwd.hpp>

namespace framework {
using Json = nlohmann::ordered_json;
}  // namespace framework
