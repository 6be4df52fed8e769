/*
 * Turns a booster announcement on the bus into a play of the overlay and passes the overlay's
 * callbacks on as this view's own events. InitializeBoosterOverlayUI has to run first: it makes
 * the overlay and remembers its type, and a play uses the overlay only when the types match. The
 * bus event merely triggers the play; the booster, its effect and its position are read from the
 * model at that moment. When there is no usable overlay or record, a zero-delay sequence raises
 * the events instead. The overlay class chosen at build and the record kind chosen at play must
 * agree, so those two switches change together.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayView.h"

#include "engine/anim/Tween.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "framework/data/EnumCodec.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/board/boosters/GameplayBoosterOverlayArsenalUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayBombUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayBuffaloRushUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayColorHazeUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayDiceKingUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayDuckUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayFantasyFourUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayFirecrackersUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayKrakenUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayPaintBallUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayStormUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayTNTUI.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/MainKey.h"
#include "services/assets/MaterialResourceProvider.h"

// Both containers are children of the view's object, so they move and are destroyed with it. The
// caller gets the root, not the view, and has to activate it.
engine::GameObject* GameplayBoosterOverlayView::BuildTemplate(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("BoosterOverlayView", parent);
    engine::Transform* ui =
        &engine::GameObject::Create("BoosterUIContainer", &root->transform())->transform();
    engine::Transform* vfx =
        &engine::GameObject::Create("BoosterVFXContainer", &root->transform())->transform();
    // Switched off before the component is added, so the view joins an inactive object and has its
    // containers before it can be activated.
    root->SetActive(false);
    auto* view = root->AddComponent<GameplayBoosterOverlayView>();
    view->SetParts(ui, vfx);
    return root;
}

// The fallback in PlayProcessActivatedBoosterAnimation asks this because it has no overlay to do
// the reporting. Duck, for example, gets initiated and then completed, while Bomb gets completed
// alone.
bool GameplayBoosterOverlayView::RaisesInitiated(BoosterType boosterType) {
    switch (boosterType) {
        case BoosterType::Duck:
        case BoosterType::FantasyFour:
        case BoosterType::Storm:
        case BoosterType::Arsenal:
        case BoosterType::BuffaloRush:
        case BoosterType::Paintball:
        case BoosterType::DiceKing:
            return true;
        default:
            return false;
    }
}

// The template name is the shared prefix, an underscore and the booster's enum name, or its number
// if it has none, so Duck's ends in "_Duck". Renaming an enum value therefore changes which
// template is looked up.
template <class TOverlay>
void GameplayBoosterOverlayView::InitializeOverlay(BoosterType boosterType) {
    const std::string name = std::string(PresentationConfig::GAMEPLAY_OVERLAY_BOOSTER) + "_" +
                             framework::EnumCodec::NameOrNumber(boosterType);
    TOverlay* overlay =
        ViewFactory::Instantiate<TOverlay>(name, app::MainKey::Game, _transformBoosterUIContainer);
    // A first build that fails leaves both members null, so BoosterOverlayUI returns null and
    // plays resolve through the fallback.
    if (!overlay)
        return;
    // Two handles to one object: calls go through the interface pointer, which cannot tell whether
    // the overlay still exists, while the Ref beside it is what BoosterOverlayUI tests. They must
    // be set together.
    _boosterOverlayUI = overlay;
    _boosterOverlayComponent = overlay;
    overlay->Hide();
}

// The type is recorded before the overlay is made and whatever the outcome, so _built means that a
// build was tried, not that an overlay exists. BoosterOverlayUI answers the second question.
void GameplayBoosterOverlayView::InitializeBoosterOverlayUI(BoosterType boosterType) {
    _builtBoosterType = boosterType;
    _built = true;
    switch (boosterType) {
        case BoosterType::Arsenal:
            InitializeOverlay<GameplayBoosterOverlayArsenalUI>(boosterType);
            break;
        case BoosterType::Bomb:
            InitializeOverlay<GameplayBoosterOverlayBombUI>(boosterType);
            break;
        case BoosterType::BuffaloRush:
            InitializeOverlay<GameplayBoosterOverlayBuffaloRushUI>(boosterType);
            break;
        case BoosterType::ColorHaze:
            InitializeOverlay<GameplayBoosterOverlayColorHazeUI>(boosterType);
            break;
        case BoosterType::DiceKing:
            InitializeOverlay<GameplayBoosterOverlayDiceKingUI>(boosterType);
            break;
        case BoosterType::Duck:
            InitializeOverlay<GameplayBoosterOverlayDuckUI>(boosterType);
            break;
        case BoosterType::FantasyFour:
            InitializeOverlay<GameplayBoosterOverlayFantasyFourUI>(boosterType);
            break;
        case BoosterType::Firecrackers:
            InitializeOverlay<GameplayBoosterOverlayFirecrackersUI>(boosterType);
            break;
        case BoosterType::Kraken:
            InitializeOverlay<GameplayBoosterOverlayKrakenUI>(boosterType);
            break;
        case BoosterType::Paintball:
            InitializeOverlay<GameplayBoosterOverlayPaintBallUI>(boosterType);
            break;
        case BoosterType::Storm:
            InitializeOverlay<GameplayBoosterOverlayStormUI>(boosterType);
            break;
        case BoosterType::TNT:
            InitializeOverlay<GameplayBoosterOverlayTNTUI>(boosterType);
            break;
        default:
            // This booster's overlay is not drawn yet: its plays resolve the board at once.
            engine::Console::Log("GameplayBoosterOverlayView: no overlay for " +
                                 framework::EnumCodec::NameOrNumber(boosterType));
            break;
    }
}

// Goes through the Ref before handing out the raw pointer, so callers should ask again for each
// use rather than keep the result.
IGameplayBoosterOverlayUI* GameplayBoosterOverlayView::BoosterOverlayUI() const {
    return _boosterOverlayComponent ? _boosterOverlayUI : nullptr;
}

// Settles the booster type, wraps this view's two raising methods as callbacks, makes the record
// that fits the type, then either runs the overlay or raises the events itself. Without a model,
// or with neither a booster record nor an effect in it, it returns and raises nothing.
void GameplayBoosterOverlayView::PlayProcessActivatedBoosterAnimation() {
    if (!_model)
        return;
    const std::shared_ptr<const GameplayBoosterAffectData> affect = _model->BoosterAffectData();
    // Without the racer's booster record the effect still names its booster, and the board must resolve.
    if (!_model->BoosterData() && !affect)
        return;
    // The racer's record wins over the effect when both are present. The check above guarantees
    // that affect is not null when the record is missing.
    const BoosterType type =
        _model->BoosterData() ? _model->BoosterData()->GetBoosterType() : affect->BoosterType;
    const engine::Vec2 position = _model->GameplayProgressInfoBoosterPosition();
    // Both callbacks hold a bare pointer to this view, so whatever keeps them must not call them
    // after the view is gone.
    BoosterAnimationCallback initiated = [this](BoosterEffectType e, BoosterType b) {
        OnBoosterAnimationInitiated(e, b);
    };
    BoosterAnimationCallback completed = [this](BoosterEffectType e, BoosterType b) {
        OnBoosterAnimationCompleted(e, b);
    };
    // An overlay built for another booster is not used: if Duck was built and the type is now
    // Storm, this is null and the fallback reports for Storm.
    IGameplayBoosterOverlayUI* overlay = _built && type == _builtBoosterType ? BoosterOverlayUI() : nullptr;
    std::shared_ptr<GameplayBoosterOverlayUIData> data;
    // Each record must be of the kind its overlay class is declared with, because SetData casts it
    // dynamically and a different kind would arrive as null. The constructors differ: Bomb takes
    // no effect container, and Bomb, ColorHaze, Firecrackers and TNT take no initiated callback.
    switch (type) {
        case BoosterType::Arsenal:
            data = std::make_shared<GameplayBoosterOverlayArsenalUIData>(
                affect, position, _transformBoosterVFXContainer, initiated, completed);
            break;
        case BoosterType::Bomb:
            data = std::make_shared<GameplayBoosterOverlayBombUIData>(affect, position, completed);
            break;
        case BoosterType::BuffaloRush:
            data = std::make_shared<GameplayBoosterOverlayBuffaloRushUIData>(
                affect, position, _transformBoosterVFXContainer, initiated, completed);
            break;
        case BoosterType::ColorHaze:
            data = std::make_shared<GameplayBoosterOverlayColorHazeUIData>(
                affect, position, _transformBoosterVFXContainer, completed);
            break;
        case BoosterType::DiceKing:
            data = std::make_shared<GameplayBoosterOverlayDiceKingUIData>(
                affect, position, _transformBoosterVFXContainer, initiated, completed);
            break;
        case BoosterType::Duck:
            data = std::make_shared<GameplayBoosterOverlayDuckUIData>(
                affect, position, _transformBoosterVFXContainer, initiated, completed);
            break;
        case BoosterType::FantasyFour:
            data = std::make_shared<GameplayBoosterOverlayFantasyFourUIData>(
                affect, position, _transformBoosterVFXContainer, initiated, completed);
            break;
        case BoosterType::Firecrackers:
            data = std::make_shared<GameplayBoosterOverlayFirecrackersUIData>(
                affect, position, _transformBoosterVFXContainer, completed);
            break;
        case BoosterType::Kraken:
            data = std::make_shared<GameplayBoosterOverlayKrakenUIData>(
                affect, position, _transformBoosterVFXContainer, initiated, completed);
            break;
        case BoosterType::Paintball:
            data = std::make_shared<GameplayBoosterOverlayPaintBallUIData>(
                affect, position, _transformBoosterVFXContainer, initiated, completed);
            break;
        case BoosterType::Storm:
            data = std::make_shared<GameplayBoosterOverlayStormUIData>(
                affect, position, _transformBoosterVFXContainer, initiated, completed);
            break;
        case BoosterType::TNT:
            data = std::make_shared<GameplayBoosterOverlayTNTUIData>(
                affect, position, _transformBoosterVFXContainer, completed);
            break;
        // Leaves data null, which sends the booster to the fallback below even if an overlay were
        // present.
        default:
            break;
    }
    if (!overlay || !data) {
        // Nothing to draw: the moments this booster's overlay would report, at once, so the board resolves.
        const BoosterEffectType effect = affect ? affect->BoosterEffectType : BoosterEffectType::Blast;
        const bool raisesInitiated = RaisesInitiated(type);
        // One callback raises both events, so initiated comes before completed. Going through a
        // sequence lets the bus handler that started the play return before listeners react.
        engine::Sequence::Create()
            .InsertCallback(0,
                            [this, effect, type, raisesInitiated] {
                                if (raisesInitiated)
                                    OnBoosterAnimationInitiated(effect, type);
                                OnBoosterAnimationCompleted(effect, type);
                            })
            .SetTarget(this);
        return;
    }
    // The order matters. Hide ends the earlier play and drops its record, so it must come before
    // SetData or it would drop the new one; Show runs the overlay's OnShow, which prepares from
    // the record, so it must follow SetData.
    overlay->Hide();
    overlay->SetData(std::move(data));
    overlay->Show();
    overlay->PlayBoosterAnimation();
}

// Reached from the overlay's callback or from the fallback, so listeners get the same event with
// this view as sender whether or not anything was drawn.
void GameplayBoosterOverlayView::OnBoosterAnimationInitiated(BoosterEffectType effect, BoosterType booster) {
    framework::ZExtensions::Raise(BoosterAnimationInitiatedEvent, this,
                                  BoosterAnimationInitiatedEventArgs(effect, booster));
}

void GameplayBoosterOverlayView::OnBoosterAnimationCompleted(BoosterEffectType effect, BoosterType booster) {
    framework::ZExtensions::Raise(BoosterAnimationCompletedEvent, this,
                                  BoosterAnimationCompletedEventArgs(effect, booster));
}

// Works on one material shared by name. The asset's properties are copied only when the material
// is first made, but the tile values are written again on each call because the board may have
// changed size.
void GameplayBoosterOverlayView::ApplyMaterialSettings() {
    std::shared_ptr<engine::Material> material = engine::Material::Find(MaterialName);
    if (!material) {
        // The shared material is made once from the group's asset, then found by name.
        material = std::make_shared<engine::Material>(MaterialName);
        if (auto asset = app::MaterialResourceProvider::GetBoosterOverlayMaterial())
            for (const auto& [name, value] : asset->properties()) {
                // A property holds one of several value types, and each goes to its matching
                // setter. A type other than these three is passed over.
                if (const float* f = std::get_if<float>(&value))
                    material->SetFloat(name, *f);
                else if (const int* i = std::get_if<int>(&value))
                    material->SetInt(name, *i);
                else if (const auto* v = std::get_if<engine::MaterialAsset::Vector>(&value))
                    material->SetVector(name, {(*v)[0], (*v)[1], (*v)[2], (*v)[3]});
            }
        // Registered after the copy, so a lookup by name finds the asset's values already in
        // place.
        engine::Material::Register(material);
    }
    // Columns go in x and rows in y: a board of 9 columns and 8 rows gives {9, 8, 0, 0}. With no
    // model or no board, both are 0.
    const ::BoardData* board = _model ? _model->CurrentBoard() : nullptr;
    const float columns = board ? static_cast<float>(board->CurrentTileDataArray.ColumnCount()) : 0.0f;
    const float rows = board ? static_cast<float>(board->CurrentTileDataArray.RowCount()) : 0.0f;
    material->SetVector(PresentationConfig::BOOSTER_OVERLAY_TILESIZE_MATERIAL_REFERANCE,
                        {columns, rows, 0, 0});
    material->SetFloat(PresentationConfig::BOOSTER_OVERLAY_TILEOFFSET_MATERIAL_REFERANCE,
                       presentation::BoardHelper::GetTileDefaultOffset());
}

// Done at each show rather than once at build, so the material follows the board the model holds
// now.
void GameplayBoosterOverlayView::OnShow() {
    ApplyMaterialSettings();
}

// The overlay is a separate behaviour with its own shown state, so it is hidden explicitly, which
// also drops its record.
void GameplayBoosterOverlayView::OnHide() {
    if (IGameplayBoosterOverlayUI* overlay = BoosterOverlayUI())
        overlay->Hide();
}

// The model's own bus comes first, and the scene's serves when the model is absent or carries
// none. The result can change once a model is set, which is why subscriptions remember the bus
// they used.
framework::IEventBusService* GameplayBoosterOverlayView::Bus() const {
    if (_model && _model->Data->EventBus)
        return _model->Data->EventBus;
    return GameSceneContext::Current().EventBus();
}

void GameplayBoosterOverlayView::OnAddEvents() {
    // Clears any earlier subscription first, so a repeated call cannot register the handlers twice
    // and play the booster twice for one event.
    OnRemoveEvents();
    // The assignment is intended: the bus is stored for OnRemoveEvents and tested for null at
    // once.
    if ((_subscribedBus = Bus())) {
        _subscribedBus->Register<BoosterBlastGameplayActionEvent>(
            this, &GameplayBoosterOverlayView::OnBoosterBlastGameplayActionEvent);
        _subscribedBus->Register<BoosterColorChangeGameplayActionEvent>(
            this, &GameplayBoosterOverlayView::OnBoosterColorChangeGameplayActionEvent);
    }
}

void GameplayBoosterOverlayView::OnRemoveEvents() {
    if (!_subscribedBus)
        return;
    // Unregisters from the stored bus, not from Bus(), which might by now return a different one
    // and leave the old handlers in place.
    _subscribedBus->Unregister<BoosterBlastGameplayActionEvent>(
        this, &GameplayBoosterOverlayView::OnBoosterBlastGameplayActionEvent);
    _subscribedBus->Unregister<BoosterColorChangeGameplayActionEvent>(
        this, &GameplayBoosterOverlayView::OnBoosterColorChangeGameplayActionEvent);
    // Makes a second removal do nothing.
    _subscribedBus = nullptr;
}

// The event serves only as a signal: its type is checked, its contents are not read, and the
// effect comes from the model.
void GameplayBoosterOverlayView::OnBoosterBlastGameplayActionEvent(const framework::IEvent& busEvent) {
    if (!dynamic_cast<const BoosterBlastGameplayActionEvent*>(&busEvent))
        return;
    PlayProcessActivatedBoosterAnimation();
}

// Starts the same play as a blast does; the difference lies in the effect held by the model.
void GameplayBoosterOverlayView::OnBoosterColorChangeGameplayActionEvent(const framework::IEvent& busEvent) {
    if (!dynamic_cast<const BoosterColorChangeGameplayActionEvent*>(&busEvent))
        return;
    PlayProcessActivatedBoosterAnimation();
}
