#pragma once
// An analytics back end that records the events it is sent and whose dependency check answers when the
// test says so (or at once), for the tests of the services and of the start-up.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsBackend.h"

namespace testing_support {

// An app back end whose dependency check answers when the test says so (or at once).
class FakeBackend : public engine::IAnalyticsBackend {
public:
    // With answerAtOnce the check answers before it returns, with the next status in `answers`
    // (the last one repeats); otherwise the answer waits for Answer().
    bool answerAtOnce = true;
    std::vector<engine::DependencyStatus> answers{engine::DependencyStatus::Available};
    int checks = 0;
    struct Event {
        std::string name;
        std::vector<engine::AnalyticsParameter> parameters;
    };
    std::vector<Event> events;

    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> done) override {
        ++checks;
        if (answerAtOnce)
            done(Next());
        else
            _pending = std::move(done);
    }
    void Answer() {
        if (auto done = std::move(_pending))
            done(Next());
    }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void GetAnalyticsInstanceId(std::function<void(std::string)> done) override { done("instance-id"); }
    void LogEvent(const std::string& name,
                  const std::vector<engine::AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (auto& e : events)
            names.push_back(e.name);
        return names;
    }

private:
    engine::DependencyStatus Next() {
        engine::DependencyStatus s = answers.front();
        if (answers.size() > 1)
            answers.erase(answers.begin());
        return s;
    }
    std::function<void(engine::DependencyStatus)> _pending;
};

}  // namespace testing_support
