#pragma once

#include "gameplay/core/Controller/View/ITutorialManager.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::platform {
class XmlDocument;
}

namespace zarrow {

class BoosterType;
class Tutorial;
class TutorialScreen;

// The tutorials of the running level: made from the book's description when the level view is built, each with
// its triggers registered at once in file order; shown one at a time in the order their display triggers fire.
class TutorialManager : public ITutorialManager {
public:
    static inline const std::string MINIMAP_TUTORIAL_FIRST = "minimapTutorialFirst";
    static inline const std::string MINIMAP_TUTORIAL_SECOND = "minimapTutorialSecond";
    static inline const std::string HAMMER_TUTORIAL = "hammerTutorial";
    static inline const std::string PAVINA_TUTORIAL = "pavinaTutorial";
    static inline const std::string MOVES_EXTENSION = "movesExtensionTutorial";
    static inline const std::string MOVES_EXTENSION_TUTORIAL_CONGRATULATION = "movesExtensionTutorial_congratulation";
    // The loaded description of the book.
    static inline const std::string ITEM = "tutorialXML";

    // What the tutorials read of the running level.
    struct Level {
        int32_t index = 0;
        std::function<bool(const BoosterType&)> hasStock;
        EventHub* hub = nullptr;
    };
    // The running level's loaded description, index and stock, over the level view's hub.
    explicit TutorialManager(EventHub* hub);
    TutorialManager(std::shared_ptr<const platform::XmlDocument> description, Level level, std::string source = "tutorial.xml");
    ~TutorialManager() override;
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    static TutorialManager* current();
    // The ids already shown, as the map read them; none before the first map.
    static const std::optional<std::vector<std::string>>& shownTutorials();
    static void setShownTutorials(std::optional<std::vector<std::string>> ids);

    void queueTutorial(std::shared_ptr<Tutorial> tutorial, std::shared_ptr<TutorialScreen> screen);
    bool displayingTutorial() override { return m_displayed != nullptr; }
    const std::string& id() override;
    bool isCoreTutorial() const;
    // Drops the displayed tutorial (it stays on screen until its own hide) and shows the next queued one.
    bool forceClose();
    void registerTransitionTutorial(const std::string& id, std::shared_ptr<TutorialScreen> screen);
    std::shared_ptr<TutorialScreen> consumeTransitionTutorial(const std::string& id) const;

    // The controller as a tutorial leaves it: nothing starts play before the start animation has ended.
    void activateController();
    void deactivateController();
    bool playStarted() const { return m_playStarted; }

    // Ends every chain of the tutorials: time reports, trigger delays, fades. Called when the level goes.
    void dispose();
    bool disposed() const { return m_disposed; }
    platform::Lifetime::Token token() const { return m_lifetime.token(); }

    EventHub& hub() { return *m_hub; }
    int32_t levelIndex() const { return m_level.index; }
    bool hasStock(const BoosterType& type) const { return m_level.hasStock && m_level.hasStock(type); }
    const std::vector<std::shared_ptr<Tutorial>>& tutorials() const { return m_tutorials; }
    Tutorial* displayed() const { return m_displayed.get(); }
    Tutorial* find(const std::string& id) const;
    size_t queued() const { return m_queue.size(); }
    // The entries skipped for faults of the description, as logged.
    const std::vector<std::string>& skipped() const { return m_skipped; }

private:
    using Entry = std::pair<std::shared_ptr<Tutorial>, std::shared_ptr<TutorialScreen>>;
    void build(const platform::XmlDocument& description, const std::string& source);
    void takeNext();
    bool onClosed(const ViewEvent& event);

    Level m_level;
    std::unique_ptr<EventHub> m_ownHub;
    EventHub* m_hub = nullptr;
    std::shared_ptr<const platform::XmlDocument> m_description;
    std::vector<std::shared_ptr<Tutorial>> m_tutorials;
    std::shared_ptr<Tutorial> m_displayed;
    std::deque<Entry> m_queue;
    std::map<std::string, std::shared_ptr<TutorialScreen>> m_transitions;
    std::vector<std::string> m_skipped;
    std::vector<EventHub::Handle> m_listeners;
    bool m_playStarted = false;
    bool m_pausedPlay = false;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
