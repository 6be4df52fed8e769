#pragma once
// The JSON converter of every repository: ".json", compact one-line text unless told otherwise.
// Writing uses no settings; reading uses the converter's settings when it has them.
#include <optional>

#include "framework/data/ZDataConverter.h"
#include "framework/data/ZJsonSerializerSettings.h"

namespace framework {

enum class JsonFormatting { Compact, Indented };

class ZDataConverterJson : public ZDataConverter {
public:
    ZDataConverterJson() = default;
    explicit ZDataConverterJson(JsonFormatting formatting) : _formatting(formatting) {}
    explicit ZDataConverterJson(ZJsonSerializerSettings settings) : _settings(std::move(settings)) {}
    ZDataConverterJson(ZJsonSerializerSettings settings, JsonFormatting formatting)
        : _formatting(formatting), _settings(std::move(settings)) {}

    void SetFormatting(JsonFormatting formatting) { _formatting = formatting; }
    JsonFormatting Formatting() const { return _formatting; }
    const ZJsonSerializerSettings* Settings() const { return _settings ? &*_settings : nullptr; }

protected:
    // Every failure, including text that is not UTF-8 and numbers that are not finite (JSON has no
    // form for them, and writing null would make the saved copy unreadable), becomes
    // DataConvertSerializeFailException.
    std::string OnSerialize(const void* record, RecordWriter write) override;
    // Empty or blank text and a JSON null give no record; every failure becomes
    // DataConvertDeSerializeFailException.
    bool OnDeserialize(const std::string& text, void* record, RecordReader read) override;
    std::string OnGetExtension() override { return ".json"; }

private:
    JsonFormatting _formatting = JsonFormatting::Compact;
    std::optional<ZJsonSerializerSettings> _settings;
};

}  // namespace framework
