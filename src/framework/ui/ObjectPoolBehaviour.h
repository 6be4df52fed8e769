#pragma once
// A pool of copies of one object, made up front so play does not create and destroy them. The game's
// pools derive from it: they place the copies in OnCreatePool and, in OnGetObject, follow a copy's hide
// notification to put it back.
//
// GetObject hands out the first copy that is neither active in the scene nor already handed out, and
// makes a new one (raising PoolExpandedEvent) when there is none: the pool always grows when empty. The
// copy comes back inactive; the caller activates it. ReturnObject takes a copy back and kills the tweens
// and routines still running on it, so nothing of its last use plays on into the next; deactivating
// and re-parenting it stay with the caller. The pool never destroys its copies and never shrinks; a copy
// destroyed from outside drops out of its lists.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/ZEvent.h"
#include "framework/ui/ObjectPoolData.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace framework {

class ObjectPoolBehaviour : public engine::Component {
public:
    using ZPoolExpandedEvent = ZEvent<ObjectPoolBehaviour*, engine::GameObject*>;

    explicit ObjectPoolBehaviour(std::shared_ptr<const ObjectPoolData> data) : _data(std::move(data)) {}

    ZPoolExpandedEvent& PoolExpandedEvent() { return _poolExpandedEvent; }
    // Every live copy in creation order, and those handed out, in the order they were handed out.
    std::vector<engine::GameObject*> PooledObjects() const;
    std::vector<engine::GameObject*> ActivePooledObjects() const;

    // Runs when the component wakes: amountToPool inactive copies, then OnCreatePool.
    void CreatePool();
    // Null only when there is nothing to copy.
    engine::GameObject* GetObject();
    void ReturnObject(engine::GameObject* copy);

protected:
    void Awake() override { CreatePool(); }
    bool WantsUpdate() const override { return false; }
    virtual void OnCreatePool() {}
    virtual void OnGetObject(engine::GameObject* copy) { (void)copy; }

    std::shared_ptr<const ObjectPoolData> _data;

private:
    engine::GameObject* MakeCopy();
    void Prune();

    std::vector<engine::Ref<engine::GameObject>> _pooledObjects;
    std::vector<engine::Ref<engine::GameObject>> _activePooledObjects;
    ZPoolExpandedEvent _poolExpandedEvent;
};

}  // namespace framework
