#pragma once
// Reading and writing of one polymorphic record family (include in sources only: it pulls in the JSON
// library). Every record of the family carries a discriminator property, an enumeration value written by
// name, which names its concrete type.
//
// Reading an object declared with the family's base type: when the read in progress has settings that
// include the family, the discriminator (a name or a number) picks the registered reader of its value;
// a missing discriminator, or a value without a reader, reads the declared base type. A discriminator
// that is no value of its enumeration fails the read. A base that cannot be built (abstract) fails the
// read too, so the whole collection fails its load.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/config/json/ConfigJson.h"
#include "framework/data/ZJson.h"
#include "framework/data/ZJsonSerializerSettings.h"

template <class TBase, class TEnum>
class JsonSubtypeConverter {
public:
    using Reader = std::function<std::shared_ptr<TBase>(const framework::Json&)>;
    struct Entry {
        TEnum value;
        Reader read;
    };

    // An empty base reader marks an abstract base.
    JsonSubtypeConverter(std::string baseName, std::string discriminator, Reader baseReader,
                         std::vector<Entry> table)
        : _baseName(std::move(baseName)),
          _discriminator(std::move(discriminator)),
          _baseReader(std::move(baseReader)),
          _table(std::move(table)) {}

    const std::string& BaseName() const { return _baseName; }
    const std::string& DiscriminatorName() const { return _discriminator; }
    bool IsAbstract() const { return !_baseReader; }

    // Adds or replaces the reader of one value; answers the reader it replaced (empty when none).
    Reader Register(TEnum value, Reader read) {
        for (auto& e : _table)
            if (e.value == value)
                return std::exchange(e.read, std::move(read));
        _table.push_back({value, std::move(read)});
        return {};
    }
    // Forgets the reader of one value.
    void Unregister(TEnum value) {
        std::erase_if(_table, [&](const Entry& e) { return e.value == value; });
    }
    bool Has(TEnum value) const {
        for (const auto& e : _table)
            if (e.value == value && e.read)
                return true;
        return false;
    }

    std::shared_ptr<TBase> Read(const framework::Json& j) const {
        framework::ZJson::RequireObject(j, _baseName);
        if (framework::ZJsonSerializerSettings::CurrentHas<TBase>()) {
            if (const framework::Json* d = framework::ZJson::Find(j, _discriminator); d && !d->is_null()) {
                TEnum value{};
                try {
                    value = framework::ZJson::As<TEnum>(*d);
                } catch (const std::exception& e) {
                    framework::ZJson::Fail("\"" + _discriminator + "\": " + e.what());
                }
                for (const auto& entry : _table)
                    if (entry.value == value && entry.read)
                        return entry.read(j);
                if (!_baseReader)
                    framework::ZJson::Fail(_baseName + " cannot be built: \"" + _discriminator + "\" " +
                                           framework::EnumCodec::NameOrNumber(value) +
                                           " names no record type");
            }
        }
        if (!_baseReader)
            framework::ZJson::Fail(_baseName + " cannot be built: its concrete type is not known here");
        return _baseReader(j);
    }

    // The array member `name` of object into out, every entry read as above (see ConfigJson::ReadList).
    bool ReadList(const framework::Json& object, std::string_view name,
                  std::vector<std::shared_ptr<TBase>>& out) const {
        return ConfigJson::ReadList(object, name, out,
                                    [this](const framework::Json& item) { return Read(item); });
    }

private:
    std::string _baseName;
    std::string _discriminator;
    Reader _baseReader;
    std::vector<Entry> _table;
};
