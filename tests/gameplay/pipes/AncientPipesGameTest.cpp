/*
 * Tests the pipe grid by itself, without the controller: which nodes it takes, how neighbours are
 * found, when two ports connect and what counts as flooded. The game works with pointers to nodes
 * that the tests own, and adding a node gives it its first state and its place in the grid. Cells
 * are addressed by row and then column, and node ports are given in the order top, bottom, right,
 * left.
 */
#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/NodeState.h"
#include "gameplay/core/Model/AncientPipes/SourceNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace zarrow {
namespace {

constexpr int32_t N = Node::NO_PORT;
constexpr int32_t G = Node::PORT_GENERIC;

// Makes a node with a generic port on each side. The caller owns it and hands the game a plain
// pointer, so it has to stay alive while the game uses it.
std::unique_ptr<Node> join(AncientPipesGame& game, int32_t id, int32_t row, int32_t column) {
    return std::make_unique<Node>(game, id, row, column, G, G, G, G);
}

// Rows and columns run from 0 to 199. A refused node never gets a state, so its state pointer
// stays null, and asking isFlooded about a place outside the grid answers false.
TEST(AncientPipesGame, RefusesNodesOutsideTheGridAndStartsTheOthersWaitingEmpty) {
    AncientPipesGame game;
    for (auto [row, column] : {std::pair{-1, 0}, {200, 0}, {0, -1}, {0, 200}}) {
        Node outside(game, 0, row, column, G, G, G, G);
        EXPECT_FALSE(game.addNode(&outside)) << row << "," << column;
        EXPECT_EQ(outside.state(), nullptr);
        EXPECT_FALSE(game.isFlooded(row, column));
    }
    auto inside = join(game, 1, 199, 199);
    EXPECT_TRUE(game.addNode(inside.get()));
    EXPECT_EQ(inside->stateID(), NodeState::WAITING_EMPTY_STATE);
    EXPECT_EQ(game.nodes().size(), 1u);
    EXPECT_FALSE(game.isFlooded(199, 199));
    EXPECT_FALSE(game.isFlooded(10, 10));
    EXPECT_FALSE(game.removeNode(nullptr));
}

// Cells (4,199) and (5,0) would be next to each other in a flat row-by-row index, 4 * 200 + 199 =
// 999 and 5 * 200 + 0 = 1000. They must not become neighbours, so the column has to be checked
// before stepping sideways.
TEST(AncientPipesGame, NeighboursStopAtTheGridEdgesWithoutWrapping) {
    AncientPipesGame game;
    auto edgeLeft = join(game, 0, 5, 0);
    auto previousRowEnd = join(game, 1, 4, 199);
    auto bottomRow = join(game, 2, 199, 3);
    auto topRow = join(game, 3, 0, 3);
    auto below = join(game, 4, 6, 0);
    for (Node* n : {edgeLeft.get(), previousRowEnd.get(), bottomRow.get(), topRow.get(), below.get()})
        ASSERT_TRUE(game.addNode(n));
    EXPECT_EQ(edgeLeft->left(), nullptr);
    EXPECT_EQ(previousRowEnd->right(), nullptr);
    EXPECT_EQ(bottomRow->bottom(), nullptr);
    EXPECT_EQ(topRow->top(), nullptr);
    EXPECT_EQ(edgeLeft->bottom(), below.get());
    EXPECT_EQ(below->top(), edgeLeft.get());
}

// A generic port is not enough by itself; the neighbour must have a port on the side that faces
// it. The node above has its second port, the bottom one, closed, while the node to the right has
// just its left port open.
TEST(AncientPipesGame, AJoinConnectsOnlyWhereTheNeighbourHasAPortTowardsIt) {
    AncientPipesGame game;
    auto centre = join(game, 0, 5, 5);
    // Above: closed towards the join; right: open towards it; below and left: empty cells.
    Node above(game, 1, 4, 5, G, N, G, G);
    Node right(game, 2, 5, 6, N, N, N, G);
    for (Node* n : {centre.get(), &above, &right}) ASSERT_TRUE(game.addNode(n));
    EXPECT_EQ(centre->connected(Node::TOP), nullptr);
    EXPECT_EQ(centre->connected(Node::RIGHT), &right);
    EXPECT_EQ(centre->connected(Node::BOTTOM), nullptr);
    EXPECT_EQ(centre->connected(Node::LEFT), nullptr);
    EXPECT_FALSE(centre->canRotate());
}

// The cell points to the node added last, while the node list keeps both. Removing that node
// leaves the cell empty and does not hand it back to the first one, although the first is still
// listed.
TEST(AncientPipesGame, ALaterNodeInTheSameCellTakesTheGridCellAndBothStayListed) {
    AncientPipesGame game;
    auto first = join(game, 0, 2, 2);
    auto second = join(game, 1, 2, 2);
    auto neighbour = join(game, 2, 2, 3);
    for (Node* n : {first.get(), second.get(), neighbour.get()}) ASSERT_TRUE(game.addNode(n));
    EXPECT_EQ(neighbour->left(), second.get());
    EXPECT_EQ(game.nodes().size(), 3u);
    EXPECT_TRUE(game.removeNode(second.get()));
    EXPECT_EQ(neighbour->left(), nullptr);
    EXPECT_EQ(game.nodes().size(), 2u);
}

TEST(AncientPipesGame, StampsRiseFromOne) {
    AncientPipesGame game;
    EXPECT_EQ(game.stamp(), 1);
    EXPECT_EQ(game.stamp(), 2);
}

// handleMagic fills the source at once, with no update needed.
TEST(AncientPipesGame, AMagicFloodedSourceIsFullAndCountsAsFlooded) {
    AncientPipesGame game;
    SourceNode source(game, 0, 3, 4, N, N, Node::PORT_SOURCE, Node::PORT_DESTINATION);
    ASSERT_TRUE(game.addNode(&source));
    EXPECT_FALSE(source.canRotate());
    source.handleMagic();
    EXPECT_TRUE(game.isFlooded(3, 4));
    // Sources stay full.
    for (int i = 0; i < 10; ++i) game.update();
    EXPECT_TRUE(source.isFull());
}

// The base class can be constructed and reports step 0, but update and stateID throw until a
// derived state overrides them. The node needs no place in the game for this.
TEST(NodeState, TheBaseStateRefusesUpdateAndStateId) {
    AncientPipesGame game;
    Node node(game, 0, 0, 0, G, G, G, G);
    NodeState base(node);
    EXPECT_EQ(base.currentStep(), 0);
    try {
        base.update();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "update, need to be implemented");
    }
    try {
        (void)base.stateID();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "get stateID, need to be implemented");
    }
}

} // namespace
} // namespace zarrow
