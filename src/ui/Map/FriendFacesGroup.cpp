/*
 * Runs one progress value from 0 to 1 and back and hands it to the faces of a list it does not
 * own. Each step reads the frame clock, moves the time, places the faces and queues the next step,
 * so one tap carries the whole cycle.
 */
#include "ui/Map/FriendFacesGroup.h"

#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"
#include "ui/Map/FriendFace.h"

namespace zarrow {

FriendFacesGroup::FriendFacesGroup(std::vector<std::shared_ptr<FriendFace>>* faces) : m_faces(faces) {}

// Sets the state without placing any face; onTap starts from STATIONARY alone, so later taps are
// ignored.
void FriendFacesGroup::adviseSingleFriend() { m_state = DEPLOYED; }

void FriendFacesGroup::onTap() {
    if (m_state != STATIONARY) return;
    m_state = MOVING;
    m_deploymentTime = 0;
    deployStep();
}

void FriendFacesGroup::place(double t) {
    if (!m_faces) return;
    for (auto& face : *m_faces) {
        if (face) face->setDeploymentStatus(t);
    }
}

void FriendFacesGroup::deployStep() {
    m_deploymentTime += Time::i().elapsedTime();
    auto alive = m_lifetime.token();
    // Steps rarely land on the end exactly: 0.49 plus 0.03 gives 0.52, which is cut to 0.5 so that
    // folding starts from the full time.
    if (m_deploymentTime > DEPLOYMENT_TIME) {
        m_deploymentTime = DEPLOYMENT_TIME;
        Time::i().deferredProcesses().addProcess(HOLD, [this, alive] {
            if (alive) foldStep();
        });
        m_state = DEPLOYED;
        place(1);
        return;
    }
    m_state = MOVING;
    place(m_deploymentTime / DEPLOYMENT_TIME);
    Time::i().deferredProcesses().addProcess(STEP, [this, alive] {
        if (alive) deployStep();
    });
}

void FriendFacesGroup::foldStep() {
    m_deploymentTime -= Time::i().elapsedTime();
    if (m_deploymentTime < 0) {
        m_deploymentTime = 0;
        m_state = STATIONARY;
        place(0);
        return;
    }
    m_state = MOVING;
    place(m_deploymentTime / DEPLOYMENT_TIME);
    Time::i().deferredProcesses().addProcess(STEP, [this, alive = m_lifetime.token()] {
        if (alive) foldStep();
    });
}

} // namespace zarrow
