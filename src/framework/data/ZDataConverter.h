#pragma once
// Data converters turn a record into text and back. Records take part through their JSON functions
// (to_json / from_json found next to the record type), so this header needs no JSON library.
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/data/ZJsonFwd.h"

namespace framework {

// The converter's failures carry only their message; Detail() keeps the cause for diagnostics.
class DataConvertSerializeFailException : public std::runtime_error {
public:
    explicit DataConvertSerializeFailException(std::string detail = {})
        : std::runtime_error("Data Serialization Fail!"), _detail(std::move(detail)) {}
    const std::string& Detail() const { return _detail; }

private:
    std::string _detail;
};

class DataConvertDeSerializeFailException : public std::runtime_error {
public:
    explicit DataConvertDeSerializeFailException(std::string detail = {})
        : std::runtime_error("Data DeSerialization Fail!"), _detail(std::move(detail)) {}
    const std::string& Detail() const { return _detail; }

private:
    std::string _detail;
};

class IZDataConverter {
public:
    virtual ~IZDataConverter() = default;

    template <class T>
    std::string Serialize(const T& record) {
        return SerializeRecord(&record, &WriteRecord<T>);
    }
    // None for empty text (or a JSON null). T must be constructible without arguments.
    template <class T>
    std::shared_ptr<T> Deserialize(const std::string& text) {
        auto out = std::make_shared<T>();
        if (!DeserializeRecord(text, out.get(), &ReadRecord<T>))
            return nullptr;
        return out;
    }
    virtual std::string GetExtension() = 0;

    using RecordWriter = void (*)(Json&, const void*);
    using RecordReader = void (*)(const Json&, void*);
    virtual std::string SerializeRecord(const void* record, RecordWriter write) = 0;
    // False when the text holds no record.
    virtual bool DeserializeRecord(const std::string& text, void* record, RecordReader read) = 0;

private:
    template <class T>
    static void WriteRecord(Json& j, const void* record) {
        to_json(j, *static_cast<const T*>(record));
    }
    template <class T>
    static void ReadRecord(const Json& j, void* record) {
        from_json(j, *static_cast<T*>(record));
    }
};

class ZDataConverter : public IZDataConverter {
public:
    std::string GetExtension() final { return OnGetExtension(); }
    std::string SerializeRecord(const void* record, RecordWriter write) final {
        return OnSerialize(record, write);
    }
    bool DeserializeRecord(const std::string& text, void* record, RecordReader read) final {
        return OnDeserialize(text, record, read);
    }

protected:
    virtual std::string OnSerialize(const void* record, RecordWriter write) = 0;
    virtual bool OnDeserialize(const std::string& text, void* record, RecordReader read) = 0;
    virtual std::string OnGetExtension() = 0;
};

}  // namespace framework
