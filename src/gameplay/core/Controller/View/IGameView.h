#pragma once

#include "gameplay/core/Model/ILevelView.h"
#include "gameplay/core/util/GridPoint.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zarrow {

class BombMatchMember;
class BoosterType;
class ICamera;
class IPiecesManager;
class IPipesView;
class IPotionsGameModeView;
class IScoreGameModeView;
class ITutorialManager;
class JewelColor;
class PieceVO;
class PipeType;
class ReshufleMoveVO;
class SwipeMatchMember;
class TileVO;

// The running level's view facade: the controller and its handlers tell it what changed, and it queues the
// animations. Parts it owns are reached through the getters; a part that does not exist yet answers null.
class IGameView : public ILevelView {
public:
    // The running level's view, or null while no level with a view is registered.
    static IGameView* current();

    // Builds the level's layers, camera, managers, HUD and tutorial engine.
    virtual void init() = 0;
    // Steps the piece views, tile views, camera, flying bubbles and decorations.
    virtual void update(double dt) = 0;
    // Takes the level's layers down; harmless twice.
    virtual void dispose() = 0;

    // Parts.
    virtual ICamera* camera() = 0;
    virtual IPiecesManager* piecesManager() = 0;
    virtual IPipesView* pipesView() = 0;
    virtual IScoreGameModeView* scoreGameModeView() = 0;
    virtual IPotionsGameModeView* potionsGameModeView() = 0;
    virtual ITutorialManager* tutorialManager() = 0;
    // The HUD exists (from the view's init until its dispose).
    virtual bool hasGui() = 0;
    // The level screen's popups and HUD states; a view without a level screen ignores them.
    virtual void openPurchasePopup(const BoosterType& type, int32_t stock) {}
    virtual void openRestartPopup() {}
    virtual void openExitToMapPopup() {}
    virtual void openBoostersUsageHelpers(const BoosterType& type) {}
    virtual void enabledSettings() {}
    // No piece view holds its piece (false before the pieces are placed); no piece view animates at all.
    virtual bool allPiecesStatic() = 0;
    virtual bool noPieceAnimated() = 0;

    // Board set-up.
    virtual void informBackground(int32_t stage) = 0;
    virtual void informBoardFrame(const std::vector<const TileVO*>& tiles) = 0;
    virtual void setPieces(const std::vector<PieceVO>& pieces) = 0;
    virtual void informStarScores(const std::vector<int32_t>& starScores, int32_t maxScore) = 0;
    virtual void informPriceLocation(int32_t column, int32_t row) = 0;
    virtual void informPetLocation(int32_t x, int32_t y) = 0;
    virtual void informPotionLocation(int32_t id, int32_t column, int32_t row) = 0;
    virtual void informTreasureChestLocation(bool opened, int32_t id, int32_t column, int32_t row) = 0;
    virtual void informPipeLocation(int32_t id, const PipeType& type, int32_t rotation, int32_t column,
                                    int32_t row) = 0;
    virtual void setLoseCondition(const std::string& name) = 0;
    virtual void unlockBoosters() = 0;

    // Pieces.
    virtual void swapPiece(int32_t idA, int32_t aStartX, int32_t aStartY, int32_t aEndX, int32_t aEndY, int32_t idB,
                           int32_t bStartX, int32_t bStartY, int32_t bEndX, int32_t bEndY, bool valid) = 0;
    virtual void createPiece(const PieceVO& piece) = 0;
    virtual void makePieceFall(int32_t pieceId, const std::vector<GridPoint>& cells, int32_t fadeInRow = -1) = 0;
    virtual void removePieceFromMatch(const PieceVO& piece) = 0;
    virtual void removePieceFromPowerupMatch(const PieceVO& piece, const GridPoint& destination) = 0;
    virtual void removePet(const PieceVO& pet) = 0;
    virtual void create4Powerup(const PieceVO& piece) = 0;
    virtual void create5Powerup(const PieceVO& piece) = 0;
    virtual void createPavinaMatch(const PieceVO& piece) = 0;
    virtual void bombMatchPowerup(const PieceVO& bomb, const std::vector<BombMatchMember>& cells) = 0;
    virtual void swipeMatchPowerup(const PieceVO& bomb, const std::vector<SwipeMatchMember>& cells) = 0;
    virtual void pavinaMatchPowerup(const PieceVO& bomb, const std::vector<int32_t>& pieceIds,
                                    const std::vector<int32_t>& tileIds, const JewelColor* color) = 0;
    virtual void reshufle(const std::vector<ReshufleMoveVO>& moves) = 0;
    // (-1, -1, -1) removes the selection highlight.
    virtual void setHighlighted(int32_t column, int32_t row, int32_t pieceId) = 0;
    virtual void hintPiece(int32_t column, int32_t row) = 0;
    virtual void activateHighlightning() = 0;
    virtual void deactivateHighlightning() = 0;
    virtual void displayScore(int32_t column, int32_t row, int32_t matchedPieceId, int32_t pieceScore,
                              int32_t totalScore, double mastery, int32_t stars) = 0;

    // Tiles and obstacles.
    virtual void breakRock(const TileVO& tile, int32_t pieceId) = 0;
    virtual void popBubble(const TileVO& tile, int32_t pieceId) = 0;
    virtual void openCage(const TileVO& tile, int32_t pieceId) = 0;
    virtual void matchWandStar(const TileVO& tile, int32_t pieceId) = 0;
    virtual void breakMetalBlock(const TileVO& tile) = 0;
    virtual void forceBreakGraniteBlock(const TileVO& tile, int32_t pieceId) = 0;
    virtual void bubbleTile(const TileVO& tile, bool success) = 0;
    virtual void matchBroom(const GridPoint& direction, const TileVO& tile,
                            const std::vector<SwipeMatchMember>& cells) = 0;
    virtual void spawnBubble(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) = 0;

    // HUD (the clock, the moves counter, the extra-moves highlight, potions and chests come from ILevelView).
    virtual void boosterStock(const BoosterType& type, int32_t count) = 0;
    virtual void boosterUsed(const BoosterType& type, double cooldown) = 0;
    virtual void hideBoostersUsageHelpers() = 0;
    virtual void disableSettings() = 0;
    virtual void displayExtendLooseConditionAnimation(const std::string& condition, int32_t amount) = 0;
    virtual void displayHammerAnimation(int32_t column, int32_t row) = 0;
    virtual void displayMachineAnimation(const std::vector<int32_t>& pieceIds, const std::vector<int32_t>& tileIds) = 0;
    virtual void displayBonusScore(double startX, double startY, double targetX, double targetY,
                                   std::function<void()> done) = 0;

    // End of the level.
    virtual void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left,
                                     int32_t cleared, const std::string& condition) = 0;
    virtual void displayLoseAnimation(int32_t targetScore, int32_t stars, int32_t left,
                                      const std::string& condition) = 0;
    virtual void displayLoseAnimationFailedScore(int32_t targetScore, int32_t stars, int32_t left,
                                                 const std::string& condition) = 0;
    // Reports the achievements earned during the level, last first.
    virtual void processAchievementsDoneInLevel() = 0;
};

} // namespace zarrow
