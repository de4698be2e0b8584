/*
 * Builds the board from a decoded level and fills the level-start record with what it made. parse
 * first collects the goal and pipe cells, then sets colours, flow and mode, then walks the grid
 * placing a tile and perhaps a piece per cell, and last lays goal and pipe states over those
 * tiles. The order matters: the piece step reads the collected cells, the valid colours and the
 * pets mode. The member lists only grow and one is moved into the record at the end, so a parser
 * serves a single parse.
 */
#include "gameplay/core/Model/Setup/GameBoardParser.h"

#include "gameplay/core/Model/BoardLogic/Pipes/PipeBoardData.h"
#include "gameplay/core/Model/Boosters/PremiumBoosterFactory.h"
#include "gameplay/core/Model/Commands/InitializationCommand.h"
#include "gameplay/core/Model/Fall/FallManager.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/GameModes/PetsModelGamemode.h"
#include "gameplay/core/Model/GameModes/PotionsModelGameMode.h"
#include "gameplay/core/Model/GameModes/ScoreModelGameMode.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/IMagicFlow.h"
#include "gameplay/core/Model/IPets.h"
#include "gameplay/core/Model/LoseConditions/LoseConditionFactory.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/Setup/LevelText.h"
#include "gameplay/core/Model/Setup/OGMO.h"
#include "gameplay/core/Model/States/Pieces/NormalState.h"
#include "gameplay/core/Model/States/Pieces/PetState.h"
#include "gameplay/core/Model/States/Tiles/BackgroundState.h"
#include "gameplay/core/Model/States/Tiles/BoardTileStateFactory.h"
#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/Model/States/Tiles/PipeState.h"
#include "gameplay/core/Model/States/Tiles/PotionState.h"
#include "gameplay/core/Model/States/Tiles/PrizeState.h"
#include "gameplay/core/Model/States/Tiles/SourcePipeState.h"
#include "gameplay/core/Model/States/Tiles/TreasureChestState.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/JewelColorFactory.h"
#include "gameplay/core/util/PipeType.h"
#include "progress/GameMode.h"

#include <algorithm>

namespace zarrow {

namespace {
constexpr int32_t PRIZE_SIZE = 4;
constexpr int32_t POTION_SIZE = 2;
constexpr int32_t OBSTACLE_WAND_STAR = 2;
constexpr int32_t OBSTACLE_FIRST_BROOM = 5;
constexpr int32_t OBSTACLE_LAST_BROOM = 8;
constexpr int32_t TILE_EMPTY = 1;

// The far edges are exclusive: a corner at x = 3 with size 4 covers columns 3 to 6.
bool inBlock(const GridPoint& corner, int32_t size, int32_t x, int32_t y) {
    return x >= corner.x && x < corner.x + size && y >= corner.y && y < corner.y + size;
}

bool contains(const std::vector<GridPoint>& cells, int32_t x, int32_t y) {
    return std::find(cells.begin(), cells.end(), GridPoint{x, y}) != cells.end();
}

IPets* levelPets() {
    ILevelController* controller = GameResolver::controller();
    return controller ? &controller->pets() : nullptr;
}
} // namespace

// The flow is looked up once, here, and may be null; each later use checks it.
GameBoardParser::GameBoardParser(GameBoard& board, ModelManager* model)
    : m_board(board), m_model(model ? model : &ModelManager::current()), m_flow(GameResolver::flow()) {}

void GameBoardParser::parse(const BinaryLevelData& level, InitializationCommand& record) {
    const int32_t columns = level.columns();
    const int32_t rows = level.rows();

    // Editor units become cells by whole division, so a stored 24 is column 3.
    if (level.prize()) m_prize = GridPoint{OGMO::toGridX(level.prize()->x()), OGMO::toGridY(level.prize()->y())};

    // Stays without a value for a missing and for an empty list alike, so the record gets no
    // potions in both cases. Chests and pipes below work the same way.
    std::optional<std::vector<Waypoint>> potions;
    if (level.potions() && !level.potions()->empty()) {
        potions.emplace();
        for (const BinaryTileData& p : *level.potions()) {
            potions->emplace_back(p.id(), OGMO::toGridX(p.x()), OGMO::toGridY(p.y()));
            // A potion covers 2 x 2 cells from its corner. They are collected before the grid walk
            // because coveredByGoal reads them to keep pieces off.
            for (int32_t dx = 0; dx < POTION_SIZE; ++dx)
                for (int32_t dy = 0; dy < POTION_SIZE; ++dy)
                    m_potionCells.push_back({potions->back().x() + dx, potions->back().y() + dy});
        }
    }
    std::optional<std::vector<TreasureChestData>> chests;
    if (level.treasureChests() && !level.treasureChests()->empty()) {
        chests.emplace();
        for (const BinaryChestData& c : *level.treasureChests()) {
            chests->emplace_back(c.id(), OGMO::toGridX(c.x()), OGMO::toGridY(c.y()), c.boosterRewardLimit());
            m_chestCells.push_back({chests->back().x(), chests->back().y()});
        }
    }
    std::optional<std::vector<PipeBoardData>> pipes;
    if (level.pipes() && !level.pipes()->empty()) {
        pipes.emplace();
        // Pipe records are in cells already; their id field holds the pipe's code.
        for (const BinaryTileData& p : *level.pipes()) {
            pipes->emplace_back(p.id(), p.x(), p.y());
            m_pipeCells.push_back({p.x(), p.y()});
        }
    }

    // Indexed as x + y * columns, row after row, although the walk below goes column by column:
    // with 9 columns, cell (2, 3) is at 2 + 3 * 9 = 29.
    std::vector<BoardTile*> tiles(static_cast<size_t>(rows) * static_cast<size_t>(columns), nullptr);
    std::vector<BoardPiece*> pieces;
    m_board.createBoard(columns, rows);

    // Has to run before the grid walk, where placePiece checks the valid colours and draws random
    // ones from them.
    JewelColor::setRandomColors(level.colors());
    FallManager::petMode = level.mode() == GameMode::PETS;

    if (level.magic()) {
        m_flowStart = GridPoint{level.magic()->x() / OGMO::TILE_WIDTH, level.magic()->y() / OGMO::TILE_HEIGHT};
        // The flow takes row before column, here and in breakTile, unlike the x, y order used
        // elsewhere in this class. It is initialised before the first tile can be broken.
        if (m_flow) m_flow->init(m_flowStart->y, m_flowStart->x, rows, columns);
    }

    // Comes before the grid walk because in a pets level it initialises the pets, and placePiece
    // reports each spawned pet to them.
    setUpMode(level, record);

    // The pieces are listed in this column-by-column order and random colours are drawn in it too,
    // so swapping the loops would hand the same draws to other cells.
    for (int32_t x = 0; x < columns; ++x)
        for (int32_t y = 0; y < rows; ++y) {
            BoardTile& tile = placeTile(level, x, y);
            tiles[static_cast<size_t>(x + y * columns)] = &tile;
            if (BoardPiece* piece = placePiece(level, tile)) pieces.push_back(piece);
        }

    // Goal cells and pipes replace what the grids gave their cells.
    if (m_prize)
        for (int32_t dx = 0; dx < PRIZE_SIZE; ++dx)
            for (int32_t dy = 0; dy < PRIZE_SIZE; ++dy)
                if (BoardTile* tile = m_board.tileAt(m_prize->x + dx, m_prize->y + dy)) {
                    // The state is switched before the cell is reported broken to the flow, as in
                    // the other goal blocks. Cells for which the board returns no tile are
                    // skipped.
                    tile->switchToState(std::make_shared<PrizeState>());
                    breakTile(tile->x(), tile->y());
                }
    if (potions)
        for (const Waypoint& potion : *potions)
            for (int32_t dx = 0; dx < POTION_SIZE; ++dx)
                for (int32_t dy = 0; dy < POTION_SIZE; ++dy)
                    if (BoardTile* tile = m_board.tileAt(potion.x() + dx, potion.y() + dy)) {
                        tile->switchToState(std::make_shared<PotionState>(potion.id()));
                        breakTile(tile->x(), tile->y());
                    }
    if (chests)
        for (const TreasureChestData& chest : *chests)
            if (BoardTile* tile = m_board.tileAt(chest.x(), chest.y())) {
                tile->switchToState(std::make_shared<TreasureChestState>(chest.id(), chest.boosterRewardLimit()));
                breakTile(tile->x(), tile->y());
            }
    if (pipes)
        for (const PipeBoardData& pipe : *pipes)
            if (BoardTile* tile = m_board.tileAt(pipe.column(), pipe.row())) {
                // Pipe types are single shared objects compared by address. Only a source pipe
                // opens its cell to the flow at the start; other pipes just take their state.
                if (pipe.type() == &PipeType::SOURCE_PIPE) {
                    tile->switchToState(std::make_shared<SourcePipeState>(pipe.id()));
                    breakTile(tile->x(), tile->y());
                } else {
                    tile->switchToState(std::make_shared<PipeState>(pipe.id()));
                }
            }

    // Waypoints and triggers go to board view pixels, not cells: a stored 12 becomes 12 / 8 * 88 =
    // 132.
    std::vector<Waypoint> waypoints;
    for (const BinaryTileData& w : level.waypoints())
        waypoints.emplace_back(w.id(), OGMO::translateX(w.x()), OGMO::translateY(w.y()));
    std::vector<Trigger> triggers;
    for (const BinaryTriggerData& t : level.triggers())
        triggers.emplace_back(t.id(), OGMO::translateX(t.x()), OGMO::translateY(t.y()), OGMO::translateX(t.width()),
                              OGMO::translateY(t.height()), t.waypoint(), t.disableTriggers());

    std::vector<std::shared_ptr<PremiumBooster>> boosters;
    // The push order is the slot order, which decides the winner when a type is looked up.
    boosters.push_back(PremiumBoosterFactory::getBooster(level.booster_1()));
    boosters.push_back(PremiumBoosterFactory::getBooster(level.booster_2()));
    boosters.push_back(PremiumBoosterFactory::getBooster(level.booster_3()));

    record.setLoseCondition(
        LoseConditionFactory::getCondition(level.loseCondition(), level.loseWarning(), level.loseLimit()));
    record.setPricePosition(m_prize);
    // The record gets the magic position in editor units, while m_flowStart holds the same point
    // in cells.
    if (level.magic()) record.setMagic(GridPoint{level.magic()->x(), level.magic()->y()});
    // From here on the local lists are moved out, so the overlay loops that read them must stay
    // above.
    record.setPotions(std::move(potions));
    record.setTreasureChests(std::move(chests));
    record.setPipes(std::move(pipes));
    record.setBoardDimension({columns, rows});
    record.setWaypoints(std::move(waypoints));
    record.setTriggers(std::move(triggers));
    record.setStarScores(std::vector<int32_t>(level.mastery().begin(), level.mastery().end()));
    record.setMaxScore(level.maxScore());
    record.setBoosters(std::move(boosters));
    record.setAvailableTiles(std::move(tiles));
    record.setPieces(std::move(pieces));
    record.setPavinaStars(std::move(m_pavinaStars));
}

void GameBoardParser::setUpMode(const BinaryLevelData& level, InitializationCommand& record) {
    ModelManager& model = *m_model;
    // MAGIC is set first as the default, and a mode name that matches none of the branches below
    // keeps it.
    record.setMode(GameMode::MAGIC, std::nullopt);
    model.gameMode().setMode(GameMode::MAGIC);
    model.gameMode().setModeGoal(LevelText::toInt(level.modeGoal()));
    const std::string& mode = level.mode();
    if (mode == GameMode::PETS) {
        record.setMode(GameMode::PETS, std::nullopt);
        model.setGameMode(std::make_unique<PetsModelGamemode>());
        if (IPets* pets = levelPets()) pets->init(LevelText::leadingInt(level.modeGoal()), level.petSpawnInterval());
    } else if (mode == GameMode::SCORE) {
        // The record keeps the goal as text, while the game mode gets its leading number.
        record.setMode(GameMode::SCORE, level.modeGoal());
        model.setGameMode(std::make_unique<ScoreModelGameMode>(LevelText::leadingInt(level.modeGoal())));
    } else if (mode == GameMode::ELIXIRS) {
        if (!level.potions())
            throw LevelSetupError("A level in the elixir mode needs a POTIONS block");
        // The goal shown to the record is the number of potions, not the level's goal text. The
        // game mode takes the stored potions, still in editor units.
        record.setMode(GameMode::ELIXIRS, std::to_string(level.potions()->size()));
        model.setGameMode(std::make_unique<PotionsModelGameMode>(*level.potions()));
    }
}

// The first match decides the tile: flow start, then obstacle, then tile data, then a plain
// background. An obstacle therefore hides the tile data of its cell, though placePiece still looks
// at that data.
BoardTile& GameBoardParser::placeTile(const BinaryLevelData& level, int32_t x, int32_t y) {
    BoardTile& tile = m_board.createAndAddTile(x, y);
    if (m_flowStart && m_flowStart->x == x && m_flowStart->y == y) {
        tile.switchToState(std::make_shared<MagicState>());
    } else if (const BinaryTileData* obstacle = level.getObstacle(x, y)) {
        const int32_t code = obstacle->id();
        tile.switchToState(BoardTileStateFactory::getObstacle(code));
        // Obstacle codes 5 to 8 count as broken from the start, so the flow can pass them at once.
        if (code >= OBSTACLE_FIRST_BROOM && code <= OBSTACLE_LAST_BROOM) breakTile(x, y);
        // These cells are only remembered here; parse hands them to the record at the end.
        if (code == OBSTACLE_WAND_STAR) m_pavinaStars.push_back({x, y});
    } else if (const BinaryTileData* record = level.getTileData(x, y)) {
        tile.switchToState(BoardTileStateFactory::getTile(record->id()));
        if (record->id() == TILE_EMPTY) breakTile(x, y);
    } else {
        tile.switchToState(std::make_shared<BackgroundState>(false));
    }
    return tile;
}

// Answers from the collected cells, not from tile states, because the goal states are laid only
// after the pieces.
bool GameBoardParser::coveredByGoal(int32_t x, int32_t y) const {
    if (m_prize && inBlock(*m_prize, PRIZE_SIZE, x, y)) return true;
    // Pipe cells get their hollow pipe tile after the pieces, which would strand a piece placed there.
    return contains(m_potionCells, x, y) || contains(m_chestCells, x, y) || contains(m_pipeCells, x, y);
}

// Returns null for a cell that takes no piece: a hollow tile, no tile data, or a goal or pipe on
// top. It needs the tile's final grid state, so placeTile comes first.
BoardPiece* GameBoardParser::placePiece(const BinaryLevelData& level, BoardTile& tile) {
    const int32_t x = tile.x();
    const int32_t y = tile.y();
    if (tile.isHollow() || !level.getTileData(x, y) || coveredByGoal(x, y)) return nullptr;
    const JewelColor* color = nullptr;
    if (const BinaryTileData* gem = level.getGemData(x, y)) {
        color = JewelColorFactory::getColor(gem->id());
    } else {
        // Checked only when a random colour is needed, so a level that names a gem for each of its
        // piece cells loads without any valid colour.
        if (JewelColor::validColors().empty())
            throw LevelSetupError("The level's colours name no playable colour, so the cell (" + std::to_string(x) +
                                  ", " + std::to_string(y) + ") cannot take a random piece");
        color = JewelColor::getRandomColor();
    }
    BoardPiece& piece = m_board.createAndAddPiece(x, y, color);
    if (color == &JewelColor::PET) {
        // The piece gets its pet state before the pets are told, so they receive a piece that is
        // already set up.
        piece.setState(std::make_shared<PetState>(&piece));
        if (IPets* pets = levelPets()) pets->petSpawned(piece);
    } else {
        piece.setState(std::make_shared<NormalState>(&piece));
    }
    return &piece;
}

void GameBoardParser::breakTile(int32_t x, int32_t y) {
    // Without a flow start the flow stays unstarted and opens nothing.
    if (m_flow && m_flowStart) m_flow->breakTile(y, x);
}

} // namespace zarrow
