#pragma once
// The social SDK. Initialising it again once it is up reports success at once; otherwise the SDK is
// started and its completion decides between the two events. While the SDK's own screens cover the
// game, game time stands still.
#include <string>

#include "engine/platform/SocialSdk.h"
#include "framework/core/ZService.h"
#include "services/ServiceEvent.h"

namespace app {

class SocialSdkService : public framework::ZService {
public:
    // SocialAppId: the product's application id for the SDK (copied when the service is made).
    SocialSdkService(engine::ISocialSdk* sdk, std::string socialAppId)
        : _sdk(sdk), _socialAppId(std::move(socialAppId)) {}

    ServiceEvent OnSocialSdkInitializeSuccessEvent;
    ServiceEvent OnSocialSdkInitializeFailEvent;

    bool IsSocialSdkReady() const { return _isSocialSdkReady; }
    const std::string& SocialAppId() const { return _socialAppId; }

    void InitializeSocialSdkServices();

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    void OnSocialSdkInitializeRequestCompleted();
    void OnHideApp(bool isGameShown);

    engine::ISocialSdk* _sdk;
    std::string _socialAppId;
    bool _isSocialSdkReady = false;
    ServiceLifetime _lifetime;
};

}  // namespace app
