#pragma once
// The executable's windows into a running game, for tests and CI: a scene dump (at a frame or at
// exit), the event log, and an input script played into the window. main() gives the options; this
// checks them, opens what they name at the right moments and says when a script has ended the run.
// --start-derby stands in for the lobby's way into a derby (a derby card's Play and the play-level
// popup): once the lobby has come up and settled, it asks the derby manager to start that derby.
// An input script named "-" is read from standard input as it comes, for a tool that decides each step
// from what the last dump showed: whenever every step so far has run, the game prints "input-script:
// ready" on standard output and waits, between frames, for the next line; the end of the input ends the
// run. A fixed-step run is then the same however long the tool takes to answer.
#include <memory>
#include <optional>
#include <string>

namespace engine {
class InputScriptPlayer;
struct InputScript;
}  // namespace engine

namespace app {

struct TestAidOptions {
    std::string dumpScene;       // --dump-scene FILE
    std::optional<long> dumpAt;  // --dump-at N (else at exit)
    std::string eventLog;        // --event-log FILE
    std::string inputScript;     // --input-script FILE
    std::string scriptOut;       // --script-out DIR (else the script's folder)
    std::string startDerby;      // --start-derby ID
};

class TestAids {
public:
    TestAids();
    ~TestAids();

    // Before anything starts: checks the options and reads the script. False with the reason, a
    // usage error (a malformed script names its line).
    bool Prepare(const TestAidOptions& options, std::string* usage);
    // Before the game boots, so its first scene change is in the log.
    bool OpenEventLog(std::string* error);
    // Once the window is open: the script starts with the next frame.
    void StartScript();
    // Before each frame: with a script read as it comes and all its steps run, waits for the next step
    // (or the input's end). True when it waited, so the time spent is no frame's.
    bool WaitForSteps();
    // After each frame: the scene dump at its frame. True when the script has ended or failed and the
    // run should stop here (only while no frame or time limit was given, or on a failure).
    bool AfterFrame(long frame, bool runHasLimit);
    // The real seconds the script's screenshots and dumps took since the last call, for frame times
    // that leave them out.
    double TakeScriptFileSeconds();
    // At exit: the scene dump if not taken, the script's failure reported. The exit status to use
    // instead of `status` (3 for a step that timed out).
    int Finish(int status);

private:
    TestAidOptions _o;
    std::unique_ptr<engine::InputScript> _script;
    std::unique_ptr<engine::InputScriptPlayer> _player;
    bool _live = false;        // the script comes from standard input
    bool _inputEnded = false;  // ... and it has ended
    int _lines = 0;            // lines read from it so far
    bool _dumped = false;
    int _status = 0;
    // --start-derby: when the lobby settled (-1 until then), and whether the derby was asked for.
    double _lobbySettledAt = -1;
    bool _derbyStarted = false;

    void StartDerbyWhenLobbySettled();
};

}  // namespace app
