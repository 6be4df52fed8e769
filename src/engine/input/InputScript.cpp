/*
 * Reads a script of input steps, one per line, into a list of InputStep; it checks the steps but
 * does not run them. Load reads the file and passes its text to Parse, which sends each line
 * through Tokenize and then ParseLine. Those two return false with a reason, to which Parse adds
 * the line number and Load the path. The first bad line rejects the whole script, so a caller
 * never gets half of one.
 */
#include "engine/input/InputScript.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/render/Display.h"

namespace engine {
namespace {

// The quoted flag outlives the quotes themselves: it lets "" count as a word, and keeps "12" from
// passing as a number.
struct Token {
    std::string text;
    bool quoted = false;
};

// Words split at spaces; "..." is one word with \" and \\ inside. A # outside quotes ends the line.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& why) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // This is also reached straight after a word, since # ends one: a#b gives the word a and a
        // comment.
        if (c == '#')
            break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.text += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += d;
                }
            }
            if (!closed) {
                why = "a quote is not closed";
                return false;
            }
        } else {
            // A quote inside a word is an ordinary character; it opens a quoted word only at the
            // start.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return true;
}

// The whole word must be a finite number: 12px reads 12 but leaves px behind and fails. The
// classic locale keeps the point as the decimal mark whatever the program's locale is.
bool Number(const Token& t, double& out) {
    if (t.quoted || t.text.empty())
        return false;
    std::istringstream in(t.text);
    in.imbue(std::locale::classic());
    in >> out;
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

bool Point(const Token& tx, const Token& ty, float& x, float& y, std::string& why) {
    double a = 0, b = 0;
    if (!Number(tx, a) || !Number(ty, b)) {
        why = "a point is two numbers, X Y";
        return false;
    }
    // The edges belong to the canvas, so 0 and the full width or height pass.
    if (a < 0 || a > kCanvasWidth || b < 0 || b > kCanvasHeight) {
        why = "the point (" + tx.text + ", " + ty.text + ") is off the 1080x1920 canvas";
        return false;
    }
    x = static_cast<float>(a);
    y = static_cast<float>(b);
    return true;
}

// A file name of the output folder: never a path, so a script cannot write elsewhere.
bool FileName(const Token& t, const std::string& extension, std::string& out, std::string& why) {
    const std::string& n = t.text;
    // Refusing a leading dot rules out "..", and the loop below rules out slashes.
    bool ok = !n.empty() && n.front() != '.';
    for (char c : n)
        ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.');
    if (!ok) {
        why = "a file name is letters, digits, '_', '-' and '.' (not first)";
        return false;
    }
    // The extension is added unless already there: for .png, start and start.png both give
    // start.png, while start.json gives start.json.png. The comparison is case-sensitive.
    bool hasExtension = n.size() > extension.size() &&
                        n.compare(n.size() - extension.size(), extension.size(), extension) == 0;
    out = hasExtension ? n : n + extension;
    return true;
}

// Also removes the \r that getline leaves on lines ending in \r\n. A blank string gives an empty
// one.
std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Needs at least one token, since t[0] is read and the count is size() - 1; Parse skips empty
// lines for that reason. On false, s may be half filled and must be thrown away.
bool ParseLine(const std::vector<Token>& t, InputStep& s, std::string& why) {
    const std::string& verb = t[0].text;
    const std::size_t args = t.size() - 1;
    // Must come before any t[1] and beyond is read: the && and || chains below stop at a wrong
    // count, so no missing token is touched.
    auto want = [&](std::size_t n, const char* form) {
        if (args == n)
            return true;
        why = std::string("'") + verb + "' takes " + form;
        return false;
    };
    if (t[0].quoted) {
        why = "a line starts with a step's name";
        return false;
    }
    if (verb == "tap" || verb == "press" || verb == "release") {
        s.kind = verb == "tap"     ? InputStepKind::Tap
                 : verb == "press" ? InputStepKind::Press
                                   : InputStepKind::Release;
        return want(2, "X Y") && Point(t[1], t[2], s.x1, s.y1, why);
    }
    if (verb == "drag") {
        s.kind = InputStepKind::Drag;
        if (!want(5, "X1 Y1 X2 Y2 S") || !Point(t[1], t[2], s.x1, s.y1, why) ||
            !Point(t[3], t[4], s.x2, s.y2, why))
            return false;
        if (!Number(t[5], s.seconds) || s.seconds < 0) {
            why = "the drag's seconds are a number, 0 or more";
            return false;
        }
        return true;
    }
    if (verb == "key") {
        s.kind = InputStepKind::Key;
        if (!want(1, "a key name"))
            return false;
        s.arg = t[1].text;
        // Looked up here so that a misspelt key fails when the script is read and not in the
        // middle of a run. Names with a space, such as "Left Shift", need quotes to be one word.
        if (SDL_GetKeyFromName(s.arg.c_str()) == SDLK_UNKNOWN) {
            why = "'" + s.arg + "' is not a key name";
            return false;
        }
        return true;
    }
    if (verb == "text") {
        s.kind = InputStepKind::Text;
        if (!want(1, "one \"quoted text\""))
            return false;
        // Quotes are required even for a single word; an empty "" is accepted.
        if (!t[1].quoted) {
            why = "the text goes in quotes";
            return false;
        }
        s.arg = t[1].text;
        return true;
    }
    if (verb == "wait") {
        s.kind = InputStepKind::Wait;
        if (!want(1, "seconds"))
            return false;
        if (!Number(t[1], s.seconds) || s.seconds < 0) {
            why = "the seconds are a number, 0 or more";
            return false;
        }
        return true;
    }
    if (verb == "wait-until") {
        s.kind = InputStepKind::WaitUntil;
        if (args != 1 && args != 2) {
            why = "'wait-until' takes an object's name or path and an optional timeout";
            return false;
        }
        s.arg = t[1].text;
        if (s.arg.empty()) {
            why = "the object's name is empty";
            return false;
        }
        s.seconds = InputScript::kDefaultTimeout;
        // Unlike a wait or a drag, a timeout of 0 is refused. The default set above stays when
        // none is given.
        if (args == 2 && (!Number(t[2], s.seconds) || s.seconds <= 0)) {
            why = "the timeout is a number of seconds above 0";
            return false;
        }
        return true;
    }
    if (verb == "screenshot" || verb == "dump") {
        bool shot = verb == "screenshot";
        s.kind = shot ? InputStepKind::Screenshot : InputStepKind::Dump;
        return want(1, "a file name") && FileName(t[1], shot ? ".png" : ".json", s.arg, why);
    }
    why = "'" + verb +
          "' is not a step (tap, press, release, drag, key, text, wait, wait-until, screenshot, dump)";
    return false;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        std::vector<Token> tokens;
        std::string why;
        InputStep step;
        if (Tokenize(line, tokens, why) && (tokens.empty() || ParseLine(tokens, step, why))) {
            if (tokens.empty())
                continue;
            step.line = number;
            step.source = Trim(line);
            script.steps.push_back(std::move(step));
            continue;
        }
        if (error)
            *error = "line " + std::to_string(number) + ": " + why + " (" + Trim(line) + ")";
        return std::nullopt;
    }
    return script;
}

// An empty file is no error and gives a script without steps. The reason is collected in a local
// string, so error may be null.
std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot read the input script '" + path + "'";
        return std::nullopt;
    }
    std::ostringstream all;
    all << in.rdbuf();
    std::string why;
    auto script = Parse(all.str(), &why);
    if (!script && error)
        *error = path + ": " + why;
    return script;
}

}  // namespace engine
