/*
 * Turns records into JSON text and back through the function pointers the base class hands over.
 * Both directions catch whatever is thrown and rethrow it as the converter's own exception,
 * keeping the cause's message as its detail when there is one.
 */
#include "framework/data/ZDataConverterJson.h"

#include "framework/data/ZJson.h"

namespace framework {

namespace {
// Walks nested arrays and objects and stops at the first NaN or infinity.
bool AllFinite(const Json& j) {
    switch (j.type()) {
        case Json::value_t::number_float:
            return std::isfinite(j.get<double>());
        case Json::value_t::array:
        case Json::value_t::object:
            for (const auto& v : j)
                if (!AllFinite(v))
                    return false;
            return true;
        default:
            return true;
    }
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
}  // namespace

std::string ZDataConverterJson::OnSerialize(const void* record, RecordWriter write) {
    try {
        Json j;
        write(j, record);
        // Must come before dump, which would write such a number as null without failing.
        if (!AllFinite(j))
            throw std::domain_error("a number is not finite");
        return _formatting == JsonFormatting::Indented ? j.dump(2) : j.dump();
    } catch (const std::exception& e) {
        throw DataConvertSerializeFailException(e.what());
    } catch (...) {
        throw DataConvertSerializeFailException();
    }
}

bool ZDataConverterJson::OnDeserialize(const std::string& text, void* record, RecordReader read) {
    // Parsing blank text would throw, but it counts as no record.
    if (IsBlank(text))
        return false;
    try {
        Json j = Json::parse(text);
        if (j.is_null())
            return false;
        // Stays alive through read and is released even if read throws; Settings() is null when
        // the converter has none.
        ZJsonSerializerSettings::Scope scope(Settings());
        read(j, record);
        return true;
    } catch (const std::exception& e) {
        throw DataConvertDeSerializeFailException(e.what());
    } catch (...) {
        throw DataConvertDeSerializeFailException();
    }
}

}  // namespace framework
