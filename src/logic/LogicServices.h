#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class LogicFacade;
class StatsVO;

namespace platform {
class BackendClient;
}

// An account record that could not be used, and where its bytes were kept instead of being overwritten.
struct AccountSetAside {
    std::string reason;
    std::string keptAs;
};

// What the logic facade and the account use of the rest of the game: the central object's values (current book,
// installed facade, lives and keys totals, country), the book catalogue's keys, the connection monitor, the
// tracker's attribution actions, the external save synchronisation, the map's reactions and the bus event of new
// stats. The default keeps the central values itself, knows the books in play order, reports no network and
// tracks, synchronises and shows nothing; start-up installs the game's services.
class LogicServices {
public:
    static inline const std::string INITIAL_BOOK = "Vellumar";
    static inline const std::string BOOK_VELLUMAR = "Vellumar";
    static inline const std::string BOOK_PAVINA = "Pavina";
    // The books in play order.
    static const std::vector<std::string>& BOOKS_AVAILABLE();
    // The bus event of every new StatsVO, which travels as the event's data.
    static inline const std::string STATS_UPDATED = "UPDATE_LIFE";

    virtual ~LogicServices() = default;

    static LogicServices& i();
    // Replaces the installed services (null restores the default); returns the previous ones.
    static std::unique_ptr<LogicServices> install(std::unique_ptr<LogicServices> services);

    // ---- the central object ----
    virtual std::string book() const { return m_book; }
    virtual void setBook(const std::string& book) { m_book = book; }
    // The installed logic facade; null before start-up installs one.
    virtual LogicFacade* playerIO() const { return m_playerIO.get(); }
    virtual void setPlayerIO(std::shared_ptr<LogicFacade> facade) { m_playerIO = std::move(facade); }
    virtual int32_t totalLifes() const { return m_totalLifes; }
    virtual void setTotalLifes(int32_t lives) { m_totalLifes = lives; }
    virtual std::string countryResidence() const { return m_countryResidence; }
    virtual void setCountryResidence(const std::string& country) { m_countryResidence = country; }
    virtual int32_t totalKeys() const { return m_totalKeys; }
    virtual void setTotalKeys(int32_t keys) { m_totalKeys = keys; }
    // The map mode's map screen is on screen.
    virtual bool isMapDisplayed() const { return false; }

    // ---- the book catalogue ----
    // The catalogue's book keys in file order, each once; the books in play while the catalogue is empty (not yet
    // read, or failed to load).
    virtual std::vector<std::string> bookKeys() const;

    // ---- the connection monitor ----
    virtual bool isNetworkConnected() const { return false; }

    // ---- tracker and external save ----
    virtual void onInstall() {}
    virtual void onUpdate() {}
    virtual void onOpen() {}
    // Called after every save with the whole record.
    virtual void synchronizeExternalSave(const platform::ObjectValue& record) {}

    // ---- reports ----
    // Sends a MapScreenEvent STATS_UPDATED on the global bus with the stats as its first parameter.
    virtual void statsUpdated(const StatsVO& stats);
    // The stored account could not be used and a new one starts; the player must be told. The default writes the
    // report to the error stream.
    virtual void accountSetAside(const AccountSetAside& report);
    // After a social account was merged while the map is shown: the notice "MergeReload", whose closing rebuilds
    // the map.
    virtual void showMergeReload() {}
    // A merge that could not reach the server: log out of the social network and show the map again.
    virtual void mergeFailed() {}
    // The in-screen loading indicator, before the server's own item and level updates reach their listeners.
    virtual void showLoadingIndicator() {}
    // The message popup in its critical form: no buttons, never closes.
    virtual void showCriticalError(const std::string& text) {}

    // ---- the map after a synchronisation ----
    // The map mode's UI facade has a map screen and the map is the display mode.
    virtual bool hasMapScreen() const { return false; }
    // Shows or hides the map screen's sync button, when there is a map screen.
    virtual void enableSyncBtn(bool enabled) {}
    // The stats read after a merged synchronisation: the map screen's star widget and the gates take them.
    virtual void statsSynchronised(const StatsVO& stats) {}

    // ---- content sources ----
    // Content from the cache and the shipped files only.
    virtual void useLocalContent() {}
    // Content also from the backend's file store: loads its descriptor, then the current book's progress file;
    // exactly one callback runs. The default has nothing to load.
    virtual void useBackendContent(std::shared_ptr<platform::BackendClient> client, std::function<void()> onOk,
                                   std::function<void()> onError) {
        if (onOk) onOk();
    }

    // ---- the synchronisation's status picture in the screen's corner ----
    enum class StatusPicture { Online, Offline, Loading };
    // Whether a picture can be shown now (the display has a GPU context).
    virtual bool canShowStatus() const { return false; }
    // Puts the picture on top of the stage at (10, 10) unless it is there; takes another one off.
    virtual void showStatus(StatusPicture picture) {}
    virtual void setStatusAlpha(double alpha) {}
    virtual void hideStatus() {}

private:
    std::string m_book = INITIAL_BOOK;
    std::shared_ptr<LogicFacade> m_playerIO;
    int32_t m_totalLifes = 0;
    std::string m_countryResidence;
    int32_t m_totalKeys = 0;
};

} // namespace zarrow
