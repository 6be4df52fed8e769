#pragma once
// The operating system's tracking permission. A desktop asks nothing: the answer is given at once.
#include <functional>

namespace app {

struct IOSTrackingPermission {
    static void RequestTrackingPermission(const std::function<void()>& onCompleteCallback) {
        if (onCompleteCallback)
            onCompleteCallback();
    }
};

}  // namespace app
