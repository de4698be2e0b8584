#pragma once

#include "platform/core/Lifetime.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow {

class FriendFace;

// The fan-out of one level's stacked friend photos: a tap spreads them over DEPLOYMENT_TIME, they stay two seconds
// and fold back. Steps follow the frame clock's capped elapsed time.
class FriendFacesGroup {
public:
    static constexpr int32_t STATIONARY = 0;
    static constexpr int32_t DEPLOYED = 1;
    static constexpr int32_t MOVING = 2;
    static constexpr double DEPLOYMENT_TIME = 0.5;
    static constexpr double STEP = 1.0 / 30.0;
    static constexpr double HOLD = 2;

    explicit FriendFacesGroup(std::vector<std::shared_ptr<FriendFace>>* faces);

    // A single friend: fanned out for good.
    void adviseSingleFriend();
    void onTap();
    int32_t state() const { return m_state; }
    double deploymentTime() const { return m_deploymentTime; }

private:
    void deployStep();
    void foldStep();
    void place(double t);

    std::vector<std::shared_ptr<FriendFace>>* m_faces;
    int32_t m_state = STATIONARY;
    double m_deploymentTime = 0;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
