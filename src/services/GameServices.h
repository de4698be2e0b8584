#pragma once

#include "DynamicCache/ContentServices.h"
#include "logic/LogicServices.h"
#include "progress/ProgressContent.h"

namespace zarrow {

// What the content layer reads of the running game: the central object's facade, book and progress, and level
// queues made over the loader queue.
class GameContentServices : public ContentServices {
public:
    bool hasLogicFacade() const override;
    bool connected() const override;
    std::string book() const override;
    const Progress* playerProgress() const override;
    std::unique_ptr<LevelAssetsQueue> makeLevelQueue(const LevelVO& level, const std::string& name,
                                                     const std::string& suffix) override;
};

// The book records' files through the content path resolver (cache, shipped copy or remote store) and the loader
// queue.
class GameProgressContent : public ProgressContent {
public:
    std::string getPath(const std::string& logicalPath) override;
    void loadText(const std::string& path, TextCallback onText, TextCallback onError) override;
};

// What the logic facade and the account read of the running game: the central object's values.
class GameLogicServices : public LogicServices {
public:
    std::string book() const override;
    void setBook(const std::string& book) override {}
    LogicFacade* playerIO() const override;
    int32_t totalLifes() const override;
    void setTotalLifes(int32_t lives) override;
    std::string countryResidence() const override;
    void setCountryResidence(const std::string& country) override;
    int32_t totalKeys() const override;
    void setTotalKeys(int32_t keys) override;
    bool isMapDisplayed() const override;
    bool isNetworkConnected() const override;
    // Told to the player in the window's dialog as well as on stderr.
    void accountSetAside(const AccountSetAside& report) override;
};

} // namespace zarrow
