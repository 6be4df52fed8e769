#pragma once
// The six steps shared by modules and managers, each one running its hook of the same name. Owners drive
// them: create and Build every member, then Begin all and Register all, and at shutdown UnRegister all
// and End all, in creation order both times.
namespace framework::detail {

struct ZNoBase {};

template <class TInterface, class TBase = ZNoBase>
class ZLifecycleSteps : public TBase, public TInterface {
public:
    void Build() final { OnBuild(); }
    void Begin() final { OnBegin(); }
    void ReBegin() final { OnReBegin(); }
    void Register() final { OnRegister(); }
    void UnRegister() final { OnUnRegister(); }
    void End() final { OnEnd(); }

protected:
    virtual void OnBuild() = 0;
    virtual void OnBegin() = 0;
    virtual void OnReBegin() = 0;
    virtual void OnRegister() = 0;
    virtual void OnUnRegister() = 0;
    virtual void OnEnd() = 0;
};

}  // namespace framework::detail
