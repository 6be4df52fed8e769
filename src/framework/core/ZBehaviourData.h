#pragma once
// The records around small presentation components: the base of their data records (popup data too)
// and the empty arguments of their show and hide notifications.
namespace framework {

class ZBehaviourData {
public:
    virtual ~ZBehaviourData() = 0;
};
inline ZBehaviourData::~ZBehaviourData() = default;

// A new one goes out with every notification.
struct ZBehaviourShowEventArgs {};
struct ZBehaviourHideEventArgs {};

}  // namespace framework
