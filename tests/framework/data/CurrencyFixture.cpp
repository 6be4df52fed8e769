/*
 * Converts the currency records to and from JSON, with the collection handing its shared fields to
 * the base class and adding only its list; InjectCount is skipped both ways, so a reloaded
 * collection starts again at 0.
 */
#include "CurrencyFixture.h"

#include "framework/data/ZJson.h"

namespace datatest {

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const CurrencyData& d) {
    j = Json::object();
    j["Type"] = ZJson::ByName(d.Type);
    j["Value"] = d.Value;
}

void from_json(const Json& j, CurrencyData& d) {
    ZJson::RequireObject(j, "CurrencyData");
    ZJson::Read(j, "Type", d.Type);
    ZJson::Read(j, "Value", d.Value);
}

void to_json(Json& j, const CurrencyDataCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["CurrencyDataList"] = c.CurrencyDataList;
}

void from_json(const Json& j, CurrencyDataCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ZJson::Read(j, "CurrencyDataList", c.CurrencyDataList);
}

}  // namespace datatest
