#pragma once
// Reading and writing helpers shared by the configuration records (include in sources only).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/ZJson.h"

struct ConfigJson {
    // The array member `name`, each entry turned into a record by readOne; false (out untouched) when
    // absent or null. A null entry fails the read: every lookup over the list would have to step over it.
    template <class T, class ReadOne>
    static bool ReadList(const framework::Json& object, std::string_view name,
                         std::vector<std::shared_ptr<T>>& out, ReadOne&& readOne) {
        const framework::Json* m = framework::ZJson::Find(object, name);
        if (!m || m->is_null())
            return false;
        try {
            if (!m->is_array())
                framework::ZJson::Fail("expected an array, found " + framework::ZJson::Describe(*m));
            std::vector<std::shared_ptr<T>> list;
            list.reserve(m->size());
            std::size_t i = 0;
            for (const auto& item : *m) {
                try {
                    if (item.is_null())
                        framework::ZJson::Fail("the entry is null");
                    list.push_back(readOne(item));
                } catch (const std::exception& e) {
                    framework::ZJson::Fail("[" + std::to_string(i) + "]: " + e.what());
                }
                ++i;
            }
            out = std::move(list);
        } catch (const std::exception& e) {
            framework::ZJson::Fail("\"" + std::string(name) + "\": " + e.what());
        }
        return true;
    }

    // The array member `name` as records of one type held by shared pointers (see ReadList).
    template <class T>
    static bool ReadRecords(const framework::Json& object, std::string_view name,
                            std::vector<std::shared_ptr<T>>& out) {
        return ReadList(object, name, out, [](const framework::Json& item) {
            auto record = std::make_shared<T>();
            from_json(item, *record);
            return record;
        });
    }

    // One record member held by a shared pointer; false (out untouched) when absent; null when null.
    template <class T>
    static bool ReadRecord(const framework::Json& object, std::string_view name, std::shared_ptr<T>& out) {
        const framework::Json* m = framework::ZJson::Find(object, name);
        if (!m)
            return false;
        if (m->is_null()) {
            out = nullptr;
            return true;
        }
        try {
            auto record = std::make_shared<T>();
            from_json(*m, *record);
            out = std::move(record);
        } catch (const std::exception& e) {
            framework::ZJson::Fail("\"" + std::string(name) + "\": " + e.what());
        }
        return true;
    }

    // A record or null.
    template <class T>
    static framework::Json Write(const std::shared_ptr<T>& record) {
        if (!record)
            return nullptr;
        framework::Json j;
        to_json(j, *record);
        return j;
    }

    template <class T>
    static framework::Json WriteAll(const std::vector<std::shared_ptr<T>>& records) {
        framework::Json a = framework::Json::array();
        for (const auto& r : records)
            a.push_back(Write(r));
        return a;
    }

    template <class T>
    static framework::Json WriteValues(const std::vector<T>& values) {
        framework::Json a = framework::Json::array();
        for (const auto& v : values) {
            framework::Json j;
            to_json(j, v);
            a.push_back(std::move(j));
        }
        return a;
    }
};
