#pragma once
// Plays an input script into the running game. Each step goes through the input injector's window path:
// the SDL events a mouse and keyboard would send to the window (canvas points mapped to window pixels
// through the letterboxing), pushed before the frame's event poll, so the interface's real hit tests
// and event routing see them.
// Pointer, key and text steps take their frames (a tap is a press, then a release on the next frame);
// a wait that is over goes on with the next step in the same frame; screenshots and dumps are taken
// once the frame is drawn. A wait-until that runs out fails the run with status 3, a file that cannot
// be written with status 1.
#include <cstdint>
#include <string>

#include "engine/input/InputScript.h"

namespace engine {

class InputScriptPlayer {
public:
    static constexpr int kTimedOut = 3;

    // Files of screenshot and dump steps go to outputFolder.
    InputScriptPlayer(InputScript script, std::string outputFolder);
    ~InputScriptPlayer();
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    // More steps, after those given so far (a script read as it comes); they start with the next frame.
    void Append(InputScript more);

    // Every step given so far has run.
    bool finished() const { return _finished; }
    bool failed() const { return _status != 0; }
    // 0 while all is well; kTimedOut or 1 once a step has failed.
    int status() const { return _status; }
    // Names the step that failed: "input script line N (step): why".
    const std::string& failure() const { return _failure; }
    // The real seconds spent writing screenshots and dumps since the last call: the script's own work,
    // which a frame's measured time leaves out.
    double TakeFileSeconds();

private:
    void OnInput();
    void OnDrawn();
    void Next();
    void Fail(int status, const std::string& why);

    InputScript _script;
    std::string _folder;
    std::size_t _index = 0;
    int _phase = 0;  // progress within the current step
    bool _started = false;
    double _startedAt = 0;
    bool _finished = false;
    int _status = 0;
    std::string _failure;
    double _fileSeconds = 0;
    std::uint64_t _inputHook = 0, _drawHook = 0;
};

}  // namespace engine
