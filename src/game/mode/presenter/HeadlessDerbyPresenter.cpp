#include "game/mode/presenter/HeadlessDerbyPresenter.h"

#include "game/mode/manager/NormalModeManager.h"

HeadlessDerbyPresenter::HeadlessDerbyPresenter(ManagerSource managerSource,
                                               framework::IEventBusService& eventBus,
                                               engine::RandomSource& random,
                                               std::function<bool()> coreTutorialComplete,
                                               HeadlessPresenterTimings timings)
    : _managerSource(std::move(managerSource)),
      _eventBus(eventBus),
      _random(random),
      _coreTutorialComplete(std::move(coreTutorialComplete)),
      _timings(timings) {
    if (!s_active)
        s_active = this;
    // Every message is first checked against the hosted derby: one published by a derby that has just
    // replaced the followed one must reach the new derby's views.
    _switchToken = _eventBus.Register<SwitchGameplayActionEvent>([this](const SwitchGameplayActionEvent& e) {
        if (Follow() && _board)
            _board->OnSwitchAction(e);
    });
    _autoMatchToken =
        _eventBus.Register<AutoMatchGameplayActionEvent>([this](const AutoMatchGameplayActionEvent& e) {
            if (Follow() && _board)
                _board->OnAutoMatchAction(e);
        });
    _boosterBlastToken =
        _eventBus.Register<BoosterBlastGameplayActionEvent>([this](const BoosterBlastGameplayActionEvent& e) {
            if (Follow() && _board)
                _board->OnBoosterBlastAction(e);
        });
    _colorChangeToken = _eventBus.Register<BoosterColorChangeGameplayActionEvent>(
        [this](const BoosterColorChangeGameplayActionEvent& e) {
            if (Follow() && _board)
                _board->OnBoosterColorChangeAction(e);
        });
    _regenerateToken =
        _eventBus.Register<RegenerateBoardGameplayEvent>([this](const RegenerateBoardGameplayEvent& e) {
            if (Follow() && _board)
                _board->OnRegenerateBoard(e);
        });
    _beginGameplayToken =
        _eventBus.Register<RequestBeginGameplayEvent>([this](const RequestBeginGameplayEvent&) {
            if (Follow())
                _screens->OnBeginGameplay();
        });
}

HeadlessDerbyPresenter::~HeadlessDerbyPresenter() {
    // Only the registered instance clears the pointer, so destroying a second presenter leaves the
    // first one active.
    if (s_active == this)
        s_active = nullptr;
    // The handlers capture this and have to leave a living bus, but after ForgetEventBus the
    // reference may no longer be used at all.
    if (!_eventBusGone) {
        _eventBus.Unregister<SwitchGameplayActionEvent>(_switchToken);
        _eventBus.Unregister<AutoMatchGameplayActionEvent>(_autoMatchToken);
        _eventBus.Unregister<BoosterBlastGameplayActionEvent>(_boosterBlastToken);
        _eventBus.Unregister<BoosterColorChangeGameplayActionEvent>(_colorChangeToken);
        _eventBus.Unregister<RegenerateBoardGameplayEvent>(_regenerateToken);
        _eventBus.Unregister<RequestBeginGameplayEvent>(_beginGameplayToken);
    }
    // Pending callbacks hold raw pointers to the views, so they are dropped before the views are
    // destroyed.
    _timeline.Clear();
    _screens.reset();
    _board.reset();
}

// Returns whether there are screens to drive. The manager and data are compared as a pair, so new
// data under the same manager also counts as a new derby, and a manager seen before its data
// existed is picked up once the data appears.
bool HeadlessDerbyPresenter::Follow() {
    NormalModeManager* manager = _managerSource ? _managerSource() : nullptr;
    const NormalModeDataPtr data = manager ? manager->NormalModeData() : nullptr;
    if (manager == _manager && data == _data)
        return _screens != nullptr;
    // Another derby (or none): what was pending for the old one is dropped with its views.
    _timeline.Clear();
    _screens.reset();
    _board.reset();
    // Stored before the views are built: a message handled during the building finds nothing
    // changed here and does not start a second set.
    _manager = manager;
    _data = data;
    if (!manager || !data)
        return false;
    ++_derbyCount;
    if (!_boardByViews)
        _board = std::make_unique<HeadlessBoardPresenter>(*manager, _timeline, _random, _timings);
    _screens = std::make_unique<HeadlessGameScreens>(*manager, _timeline, _coreTutorialComplete, _timings,
                                                     _lineUpByViews, _roundEndByViews);
    _screens->Show();
    return true;
}

void HeadlessDerbyPresenter::Update(float deltaTime) {
    // A derby found in this call also gets this frame's time, because the waits its Show() asked
    // for were queued before the advance began.
    if (Follow())
        _timeline.Advance(deltaTime);
}

void HeadlessDerbyPresenter::OnResultsRequestedByViews() {
    if (Follow())
        _screens->OnResultsRequested();
}
