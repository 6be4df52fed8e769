#pragma once
// A pool of one kind of board view or effect (TItem: a component with a hide notification, a ZView or a
// ZBehaviour). Nobody gives an item back by hand: the pool follows each item it hands out and takes it
// back the moment the item hides.
//
//   Creation: every copy made up front is given back at once, so each starts under the pool, not handed
//             out.
//   Take:     the copy is still inactive; the pool follows its hide notification. The caller sets its
//             data, parents it, places it and shows it.
//   Hide:     the pool stops following it, parents it under itself and counts it free again; the base
//             kills the tweens and routines still running on it, so nothing of its last use plays on
//             into the next. A second hide finds nobody following and changes nothing.
//
// The pool grows when it runs dry (a caller that asks for an item always gets one).
#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/ZEvent.h"
#include "framework/ui/ObjectPoolBehaviour.h"

namespace detail {

// The arguments of an item's hide notification (the views' and the small components' differ).
template <class TEvent>
struct PoolHideEventArgs;
template <class TArgs>
struct PoolHideEventArgs<framework::ZEvent<engine::Component*, const TArgs&>> {
    using Type = TArgs;
};

}  // namespace detail

template <class TItem>
class GamePoolBehaviour : public framework::ObjectPoolBehaviour {
    using HideEvent = std::remove_reference_t<decltype(std::declval<TItem&>().OnHideEvent())>;
    using HideArgs = typename detail::PoolHideEventArgs<HideEvent>::Type;

public:
    explicit GamePoolBehaviour(std::shared_ptr<const framework::ObjectPoolData> data)
        : ObjectPoolBehaviour(std::move(data)) {}

    // An item to use: inactive, followed until it hides. Null only when the pool has nothing to copy.
    TItem* ActivateItem() {
        engine::GameObject* copy = GetObject();
        return copy ? copy->GetComponent<TItem>() : nullptr;
    }
    // The give-back step; runs by itself when an item hides.
    void DeActivateItem(engine::GameObject& copy) {
        if (TItem* item = copy.GetComponent<TItem>())
            item->OnHideEvent().Remove(this, &GamePoolBehaviour::OnItemHide);
        copy.transform().SetParent(&transform(), false);
        ReturnObject(&copy);
    }

protected:
    void OnCreatePool() override {
        for (engine::GameObject* copy : PooledObjects())
            DeActivateItem(*copy);
    }
    void OnGetObject(engine::GameObject* copy) override {
        if (TItem* item = copy->GetComponent<TItem>()) {
            // Remove first, so an item is never followed twice.
            item->OnHideEvent().Remove(this, &GamePoolBehaviour::OnItemHide);
            item->OnHideEvent().Add(this, &GamePoolBehaviour::OnItemHide);
        }
    }

private:
    void OnItemHide(engine::Component* sender, const HideArgs&) {
        if (sender)
            DeActivateItem(sender->gameObject());
    }
};
