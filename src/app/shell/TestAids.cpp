/*
 * Checks the test options, then serves the frame loop with scene dumps, scripted input and a derby
 * start. Prepare comes first, as the other steps read the options it stores. It leaves a script in
 * _script, empty when the input is live; StartScript moves that into _player, and WaitForSteps
 * feeds the player further lines. A bad input line, a failed dump or an unknown derby sets _status
 * to 1, which AfterFrame and Finish take into account.
 */
#include "app/shell/TestAids.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/scenes/PresentationLayer.h"
#include "app/shell/LayerContainer.h"
#include "engine/core/EventLog.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/debug/SceneDump.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"

namespace app {

namespace {

constexpr const char* kLobbyScene = "02 - Lobby";
// The lobby's pages and start-up popups settle in this time after its curtain lifts.
constexpr double kLobbySettleSeconds = 1.0;

}  // namespace

TestAids::TestAids() = default;
TestAids::~TestAids() {
    _player.reset();
    engine::EventLog::Close();
}

bool TestAids::Prepare(const TestAidOptions& options, std::string* usage) {
    _o = options;
    if (_o.dumpAt && _o.dumpScene.empty()) {
        *usage = "--dump-at needs --dump-scene FILE";
        return false;
    }
    if (!_o.scriptOut.empty() && _o.inputScript.empty()) {
        *usage = "--script-out needs --input-script FILE";
        return false;
    }
    if (_o.inputScript.empty())
        return true;
    if (_o.inputScript == "-") {
        _live = true;
        _script = std::make_unique<engine::InputScript>();
        // Live input has no file whose folder could be used, so the output goes to the working
        // directory.
        if (_o.scriptOut.empty())
            _o.scriptOut = ".";
        return true;
    }
    std::string why;
    auto script = engine::InputScript::Load(_o.inputScript, &why);
    if (!script) {
        *usage = "--input-script: " + why;
        return false;
    }
    _script = std::make_unique<engine::InputScript>(std::move(*script));
    if (_o.scriptOut.empty()) {
        // "in/a.txt" gives "in"; a bare "a.txt" has an empty parent path, which becomes ".".
        std::filesystem::path folder = std::filesystem::path(_o.inputScript).parent_path();
        _o.scriptOut = folder.empty() ? "." : folder.string();
    }
    return true;
}

bool TestAids::OpenEventLog(std::string* error) {
    return _o.eventLog.empty() || engine::EventLog::Open(_o.eventLog, error);
}

void TestAids::StartScript() {
    // The player takes the script over, so _script is dropped and a second call leaves the running
    // player alone.
    if (_script)
        _player = std::make_unique<engine::InputScriptPlayer>(std::move(*_script), _o.scriptOut);
    _script.reset();
}

bool TestAids::WaitForSteps() {
    if (!_live || _inputEnded || !_player || !_player->finished() || _player->failed())
        return false;
    std::fputs("input-script: ready\n", stdout);
    // Without the flush the line could stay in the buffer of a pipe, and both sides would wait for
    // each other.
    std::fflush(stdout);
    for (std::string line; !_inputEnded;) {
        if (!std::getline(std::cin, line)) {
            _inputEnded = true;
            break;
        }
        // Blank lines and comments count too, so the numbers match the input as the tool wrote it.
        ++_lines;
        std::string why;
        auto steps = engine::InputScript::Parse(line, &why);
        if (!steps) {
            std::fprintf(stderr, "stridemix: input script from standard input, %s\n",
                         why.replace(0, why.find(':'), "line " + std::to_string(_lines)).c_str());
            _status = 1;
            _inputEnded = true;
            break;
        }
        if (steps->steps.empty())
            continue;  // a blank line or a comment
        for (engine::InputStep& step : steps->steps)
            step.line = _lines;
        _player->Append(std::move(*steps));
        break;
    }
    return true;
}

void TestAids::StartDerbyWhenLobbySettled() {
    if (_o.startDerby.empty() || _derbyStarted)
        return;
    LayerContainer* layers = LayerContainer::Instance();
    PresentationLayer* presentation = layers ? layers->Presentation() : nullptr;
    if (!presentation || presentation->IsChanging() ||
        engine::SceneManager::ActiveSceneName() != kLobbyScene) {
        // A scene change, or any scene but the lobby, starts the settling time afresh.
        _lobbySettledAt = -1;
        return;
    }
    const double now = engine::Time::unscaledTime();
    if (_lobbySettledAt < 0)
        _lobbySettledAt = now;
    // Settled at 12.0 s, the lobby lets the derby start on the first frame at 13.0 s or later.
    if (now - _lobbySettledAt < kLobbySettleSeconds)
        return;
    // Set before the lookups, so the derby is tried once even if no manager or matching entry is
    // found.
    _derbyStarted = true;
    auto* managers = ::AppManagerContainer::Instance();
    DerbyManager* derbies = managers ? managers->Derby() : nullptr;
    if (!derbies)
        return;
    for (const auto& config : derbies->DerbyConfigDataList())
        if (config && config->Id == _o.startDerby) {
            derbies->InitiateDerby(config);
            return;
        }
    std::fprintf(stderr, "stridemix: --start-derby: no derby '%s'\n", _o.startDerby.c_str());
    _status = 1;
}

bool TestAids::AfterFrame(long frame, bool runHasLimit) {
    StartDerbyWhenLobbySettled();
    if (!_o.dumpScene.empty() && !_dumped && _o.dumpAt && frame == *_o.dumpAt) {
        _dumped = true;
        std::string why;
        if (!engine::SceneDump::Write(_o.dumpScene, &why)) {
            std::fprintf(stderr, "stridemix: %s\n", why.c_str());
            _status = 1;
        }
    }
    if (!_player)
        return false;
    // With live input still open, a finished player only means that the next line is due, so just
    // a failure stops the run here.
    if (_live && !_inputEnded && _status == 0)
        return _player->failed();
    return _player->failed() || _status != 0 || (_player->finished() && !runHasLimit);
}

double TestAids::TakeScriptFileSeconds() {
    return _player ? _player->TakeFileSeconds() : 0;
}

int TestAids::Finish(int status) {
    // Covers both a run without --dump-at and one that ended before reaching that frame.
    if (!_o.dumpScene.empty() && !_dumped) {
        _dumped = true;
        std::string why;
        if (!engine::SceneDump::Write(_o.dumpScene, &why)) {
            std::fprintf(stderr, "stridemix: %s\n", why.c_str());
            _status = 1;
        }
    }
    if (_player && _player->failed()) {
        std::fprintf(stderr, "stridemix: %s\n", _player->failure().c_str());
        return _player->status();
    }
    // Only a message: the exit status stays as it is.
    if (_player && !_player->finished() && status == 0)
        std::fprintf(stderr, "stridemix: the run ended before the input script did\n");
    // The caller's own error wins; Finish(0) after a failed dump gives 1.
    return status != 0 ? status : _status;
}

}  // namespace app
