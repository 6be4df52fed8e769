/*
 * Words problems in one pattern and sorts them by gravity. Problem and CheckRange print at once
 * and let the load go on, while Reject stores its line until ThrowIfRejected, called after the
 * checks, throws them together. Both kinds raise the problem count.
 */
#include "data/config/ConfigValidation.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Console.h"

std::string ConfigValidation::Line(std::string_view recordKind, std::string_view id,
                                   std::string_view problem) {
    return std::string(recordKind) + " \"" + std::string(id) + "\": " + std::string(problem);
}

void ConfigValidation::Problem(std::string_view recordKind, std::string_view id, std::string_view problem) {
    ++_problemCount;
    engine::Console::Error("[" + _repositoryName + "] - Validate: " + Line(recordKind, id, problem));
}

void ConfigValidation::CheckRange(std::string_view recordKind, std::string_view id, std::string_view what,
                                  const MinMaxComponent& range) {
    // Equal ends pass. Min 1.3 with Max 1.2 logs "has Min 1.3 above Max 1.2".
    if (range.Min > range.Max)
        Problem(recordKind, id,
                std::string(what) + " has Min " + Number(range.Min) + " above Max " + Number(range.Max));
}

void ConfigValidation::Reject(std::string_view recordKind, std::string_view id, std::string_view problem) {
    ++_problemCount;
    _rejected.push_back(Line(recordKind, id, problem));
}

void ConfigValidation::ThrowIfRejected() const {
    if (_rejected.empty())
        return;
    std::string message = "The configuration cannot be used: ";
    // Two lines a and b end as "a; b" after the opening words.
    for (std::size_t i = 0; i < _rejected.size(); ++i)
        message += (i ? "; " : "") + _rejected[i];
    throw std::runtime_error(message);
}

std::string ConfigValidation::Number(float value) {
    return fmt::format("{}", value);
}
