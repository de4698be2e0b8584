#pragma once

#include "logic/concrete/platform/IOGEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

class ActionsDetails;
class ActionVO;
namespace platform {
class GraphClient;
}

// Posts the stories of one player: the object of the event's row, then the action on it.
class GameAction {
public:
    // ok is false when the object or the action could not be posted; an event without a row is done, unposted.
    using OnDone = std::function<void(bool ok)>;

    GameAction(std::string socialId, std::string playerName, std::shared_ptr<platform::GraphClient> graph,
               std::string appNamespace);

    void callOpenGraph(const IOGEvent& event, const ActionsDetails& details, OnDone onDone);

    const std::string& socialId() const { return m_socialId; }
    const std::string& playerName() const { return m_playerName; }
    // Every "[Player]" of the text replaced by the player's name.
    std::string withPlayer(const std::string& text) const;

private:
    void post(const ActionVO& row, OnDone onDone);

    std::string m_socialId;
    std::string m_playerName;
    std::shared_ptr<platform::GraphClient> m_graph;
    std::string m_namespace;
};

} // namespace zarrow
