#pragma once
// The checks the game and its tools put on their command-line values, and the one way they answer a bad
// one: the reason and the usage on stderr, exit status 2.
//
// The library's own conversions are lenient where it matters to us: "nan" and "inf" pass its range
// checks, "-1" wraps to the largest unsigned value, and a number beyond the type's range is cut to the
// largest one. These checks read the text themselves first (include in executables only: this pulls in
// the command-line library).
#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

namespace app {

struct CommandLine {
    // Parses the arguments. Returns the exit status when the program should stop here: 0 after --help
    // or --version (the usage or the version on stdout), 2 after a bad argument (the reason and the usage on
    // stderr).
    static std::optional<int> Parse(CLI::App& cli, int argc, char** argv, const char* program) {
        try {
            cli.parse(argc, argv);
        } catch (const CLI::CallForHelp&) {
            std::printf("%s", cli.help().c_str());
            return 0;
        } catch (const CLI::CallForVersion& e) {
            std::printf("%s\n", e.what());
            return 0;
        } catch (const CLI::ParseError& e) {
            return Usage(cli, program, e.what());
        }
        return std::nullopt;
    }

    // A bad value found after parsing: the same answer as a bad argument. Returns 2.
    static int Usage(const CLI::App& cli, const char* program, const std::string& message) {
        std::fprintf(stderr, "%s: %s\n\n%s", program, message.c_str(), cli.help().c_str());
        return 2;
    }

    // A whole decimal integer of T within [min, max]; the text is rewritten in plain decimal so the
    // library's own conversion (which would read "010" as octal) reads the same number. Use with
    // Option::transform.
    template <class T>
    static CLI::Validator Integer(T min = std::numeric_limits<T>::min(),
                                  T max = std::numeric_limits<T>::max()) {
        static_assert(std::is_integral_v<T>);
        const std::string range = "[" + std::to_string(min) + " - " + std::to_string(max) + "]";
        return CLI::Validator(
            [min, max, range](std::string& text) -> std::string {
                T value{};
                const char* first = text.data();
                const char* last = text.data() + text.size();
                auto [end, ec] = std::from_chars(first, last, value);
                if (text.empty() || ec == std::errc::invalid_argument || end != last)
                    return "'" + text + "' is not a whole number";
                if (ec == std::errc::result_out_of_range || value < min || value > max)
                    return "'" + text + "' is not in " + range;
                text = std::to_string(value);
                return {};
            },
            "INT in " + range, "Integer");
    }

    // A finite number within [min, max] ("nan", "inf" and overflowing texts are refused).
    static CLI::Validator Number(double min, double max) {
        auto shortest = [](double d) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", d);
            return std::string(buf);
        };
        const std::string range = "[" + shortest(min) + " - " + shortest(max) + "]";
        return CLI::Validator(
            [min, max, range](std::string& text) -> std::string {
                char* end = nullptr;
                errno = 0;
                const double value = std::strtod(text.c_str(), &end);
                if (text.empty() || end != text.c_str() + text.size())
                    return "'" + text + "' is not a number";
                if (errno == ERANGE || !std::isfinite(value) || !(value >= min && value <= max))
                    return "'" + text + "' is not in " + range;
                return {};
            },
            "NUMBER in " + range, "Number");
    }

    // A finite positive number.
    static CLI::Validator Positive() {
        return Number(std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max())
            .description("POSITIVE");
    }

    // Text that is not empty (an empty path would mean the current folder or the root).
    static CLI::Validator NotEmpty() {
        return CLI::Validator(
            [](std::string& text) -> std::string {
                return text.empty() ? "the value is empty" : std::string();
            },
            "", "NotEmpty");
    }
};

}  // namespace app
