#pragma once
// Checks of a configuration collection while it loads, for what its records leave open (links that name
// nothing, ranges upside down, distances a race cannot be run with). A problem the game can run with is
// logged on the console as an error naming the record; a problem it cannot run with is collected and
// fails the collection's load with every such problem in the message.
#include <string>
#include <string_view>
#include <vector>

#include "data/config/MinMaxComponent.h"

class ConfigValidation {
public:
    // The repository's type name, which starts every line.
    explicit ConfigValidation(std::string repositoryName) : _repositoryName(std::move(repositoryName)) {}

    // "[<repository>] - Validate: <kind> "<id>": <problem>" on the console, as an error.
    void Problem(std::string_view recordKind, std::string_view id, std::string_view problem);
    // Logs when the range's Min is above its Max; what names the range.
    void CheckRange(std::string_view recordKind, std::string_view id, std::string_view what,
                    const MinMaxComponent& range);
    // Collects a problem the collection cannot load with.
    void Reject(std::string_view recordKind, std::string_view id, std::string_view problem);
    // Throws std::runtime_error listing the collected problems, when there are any.
    void ThrowIfRejected() const;

    int ProblemCount() const { return _problemCount; }

    // A float as the shortest text that reads back the same.
    static std::string Number(float value);

private:
    static std::string Line(std::string_view recordKind, std::string_view id, std::string_view problem);

    std::string _repositoryName;
    int _problemCount = 0;
    std::vector<std::string> _rejected;
};
