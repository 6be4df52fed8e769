/*
 * Converts a currency's starting amount to and from a JSON object. The type is written by name, so
 * the text does not depend on the enum's numbers.
 */
#include "data/config/economy/CurrencyConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const CurrencyConfigData& currency) {
    j = Json::object();
    j["Type"] = ZJson::ByName(currency.Type);
    j["InitialValue"] = currency.InitialValue;
}

void from_json(const Json& j, CurrencyConfigData& currency) {
    ZJson::RequireObject(j, "CurrencyConfigData");
    ZJson::Read(j, "Type", currency.Type);
    ZJson::Read(j, "InitialValue", currency.InitialValue);
}
