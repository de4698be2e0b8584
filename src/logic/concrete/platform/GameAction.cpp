/*
 * Picks the story row for a game event and posts it in two steps: first the object, then the
 * action, which refers to the object by the id from the first answer. callOpenGraph() chooses the
 * row by the event's dynamic type, and post() chains the two requests through nested callbacks. An
 * empty onDone is allowed throughout.
 */
#include "logic/concrete/platform/GameAction.h"

#include "foundation/StringUtil.h"
#include "platform/social/GraphClient.h"
#include "services/ActionsDetails.h"

#include <optional>

namespace zarrow {

GameAction::GameAction(std::string socialId, std::string playerName, std::shared_ptr<platform::GraphClient> graph,
                       std::string appNamespace)
    : m_socialId(std::move(socialId)), m_playerName(std::move(playerName)), m_graph(std::move(graph)),
      m_namespace(std::move(appNamespace)) {}

// Applied to the title and description only; the image goes out as it is in the row.
std::string GameAction::withPlayer(const std::string& text) const {
    return StringUtil::replace(text, "[Player]", m_playerName);
}

void GameAction::callOpenGraph(const IOGEvent& event, const ActionsDetails& details, OnDone onDone) {
    std::optional<ActionVO> row;
    if (const auto* win = dynamic_cast<const OGEventWinLevel*>(&event)) {
        if (details.hasCountry(win->level())) row = details.getCountry(win->level());
        // A scene's story wins over the country's: one story per won level.
        if (details.hasScene(win->level())) row = details.getScene(win->level());
    } else if (const auto* ask = dynamic_cast<const OGEventAskFriend*>(&event)) {
        if (details.hasAskFriends(ask->type())) row = details.getAskFriends(ask->type());
    }
    // Nothing to post counts as success, and this comes before the test for a graph client, so
    // such an event reports true even without one.
    if (!row) {
        if (onDone) onDone(true);
        return;
    }
    post(*row, std::move(onDone));
}

void GameAction::post(const ActionVO& row, OnDone onDone) {
    if (!m_graph) {
        if (onDone) onDone(false);
        return;
    }
    const platform::ObjectValue object = {
        {"title", withPlayer(row.title)}, {"description", withPlayer(row.description)}, {"image", row.image}};
    const platform::ObjectValue privacy = {{"value", "EVERYONE"}};
    const std::string prefix = m_namespace + ":";
    // The callbacks hold copies and not this or the row, so an answer may come after both are
    // gone; the captured pointer keeps the client alive for the second post.
    auto graph = m_graph;
    const std::string actionPath = "/me/" + prefix + row.action;
    const std::string objType = row.objType;
    graph->post("/me/objects/" + prefix + row.objType, {{"privacy", privacy.dump()}, {"object", object.dump()}},
                [graph, actionPath, objType, onDone](const std::optional<platform::ObjectValue>& answer) {
                    std::string objectId;
                    if (answer && answer->is_object()) {
                        // The id is accepted as text or as a whole number, so "123" and 123 both
                        // give "123". Any other kind leaves it empty.
                        const auto id = answer->find("id");
                        if (id != answer->end() && id->is_string()) objectId = id->get<std::string>();
                        else if (id != answer->end() && id->is_number_integer()) objectId = id->dump();
                    }
                    // An object the network did not take ends the post unposted.
                    if (objectId.empty()) {
                        if (onDone) onDone(false);
                        return;
                    }
                    graph->post(actionPath, {{objType, objectId}},
                                [onDone](const std::optional<platform::ObjectValue>& result) {
                                    // No answer, an answer that is not an object, or one with an
                                    // "error" key all report false.
                                    if (onDone) onDone(result && result->is_object() && !result->contains("error"));
                                });
                });
}

} // namespace zarrow
