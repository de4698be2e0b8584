// The record-and-replay form of the model's records and of the values they carry (tiles, pieces, trajectories, the
// members of sweeps, blasts and reshuffles). Each record has one writer and one reader here, side by side, and the
// reader restores exactly what the writer wrote.
#include "gameplay/core/Model/Commands/ModelCommand.h"

#include "gameplay/core/Model/Commands/BombMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/BoosterStockCommand.h"
#include "gameplay/core/Model/Commands/BoosterUsedCommand.h"
#include "gameplay/core/Model/Commands/BreakGraniteCagedBubbleCommand.h"
#include "gameplay/core/Model/Commands/BreakQuorGraniteBlockCommand.h"
#include "gameplay/core/Model/Commands/BreakQuorMetalBlockCommand.h"
#include "gameplay/core/Model/Commands/BrokenRockCommand.h"
#include "gameplay/core/Model/Commands/BroomMatchCommand.h"
#include "gameplay/core/Model/Commands/BubblePopCommand.h"
#include "gameplay/core/Model/Commands/BubbleTileCommand.h"
#include "gameplay/core/Model/Commands/CageOpenedCommand.h"
#include "gameplay/core/Model/Commands/ConvertToBombMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/ConvertToPavinaMatchCommand.h"
#include "gameplay/core/Model/Commands/ConvertToSwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/DebugCommand.h"
#include "gameplay/core/Model/Commands/ExecuteHammerCommand.h"
#include "gameplay/core/Model/Commands/ExecuteMachineCommand.h"
#include "gameplay/core/Model/Commands/ExtendLoseConditionCommand.h"
#include "gameplay/core/Model/Commands/FallCommand.h"
#include "gameplay/core/Model/Commands/FillCommand.h"
#include "gameplay/core/Model/Commands/HintCommand.h"
#include "gameplay/core/Model/Commands/InitializationCommand.h"
#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/MatchWandStarCommand.h"
#include "gameplay/core/Model/Commands/MergeMatchCommand.h"
#include "gameplay/core/Model/Commands/PavinaMatchCommand.h"
#include "gameplay/core/Model/Commands/ReshufleCommand.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/Commands/SpawnBubbleCommand.h"
#include "gameplay/core/Model/Commands/SpawnPieceCommand.h"
#include "gameplay/core/Model/Commands/StandardMatchCommand.h"
#include "gameplay/core/Model/Commands/SwapCommand.h"
#include "gameplay/core/Model/Commands/SwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/TimeWarningCommand.h"
#include "gameplay/core/Model/Commands/WinCommand.h"
#include "gameplay/core/Model/Fall/FallTrajectory.h"
#include "gameplay/core/Model/ModelXml.h"
#include "gameplay/core/util/BoosterType.h"

#include <functional>

namespace zarrow {

namespace {

using platform::XmlElement;
using X = ModelXml;

// Values.

void writeTile(XmlElement parent, const TileVO& tile) {
    // The tile gets a child element of its own, which keeps its id, x and y apart from attributes
    // the record itself carries.
    XmlElement e = parent.appendChild("tile");
    X::setInt(e, "id", tile.tileID());
    X::setInt(e, "x", tile.xPosition());
    X::setInt(e, "y", tile.yPosition());
    e.setAttribute("state", tile.state());
}

// The attribute names must match those in writeTile(). The cell and state come back as stored,
// without a look at any board.
TileVO readTile(const XmlElement& record) {
    const XmlElement e = X::requiredChild(record, "tile");
    return TileVO(X::intAttribute(e, "id"), X::intAttribute(e, "x"), X::intAttribute(e, "y"), X::textAttribute(e, "state"));
}

// Writes one "swipeData" element per member directly under the record, in list order. A record
// without members gets no such element, and readSwiped() then adds nothing.
void writeSwiped(XmlElement parent, const std::vector<SwipeMatchMember>& members) {
    for (const SwipeMatchMember& m : members) {
        XmlElement e = parent.appendChild("swipeData");
        X::setInt(e, "tileID", m.tileID());
        X::setInt(e, "pieceID", m.pieceID());
        X::setInt(e, "order", m.order());
    }
}

// A template because the sweep and broom records are filled through the same addSwipedTile() call
// on their own types. Members are added in the order of the elements, so the list keeps its
// sequence as well as each member's order value.
template <typename Record>
void readSwiped(const XmlElement& record, Record& into) {
    for (const XmlElement& e : record.children("swipeData"))
        into.addSwipedTile(X::intAttribute(e, "tileID"), X::intAttribute(e, "pieceID"), X::intAttribute(e, "order"));
}

// Pairs with the toXML(e) calls on pieces below, which put the piece under the record as a "piece"
// child. Only one piece per parent element can be read this way, so a trajectory wraps each of its
// pieces in its own element.
BoardPiece readPiece(const XmlElement& record) { return BoardPiece::fromXML(X::requiredChild(record, "piece")); }

// The trajectory's first and last cells: all a replayed view needs to move the piece.
void writeTrajectories(XmlElement parent, const std::vector<FallTrajectory>& trajectories) {
    // Each trajectory is self-contained: its fade-in row, its piece and its points sit under one
    // element, so that several pieces can fall in one record.
    for (const FallTrajectory& t : trajectories) {
        XmlElement e = parent.appendChild("trajectory");
        X::setInt(e, "fir", t.fadeInRow());
        t.piece().toXML(e);
        // Appended even for a trajectory without cells, because readTrajectories() requires this
        // child.
        XmlElement points = e.appendChild("cps");
        const std::vector<GridPoint>& cells = t.trajectory();
        for (size_t i = 0; i < cells.size(); ++i) {
            // Skips the inner cells. Of five cells, indexes 0 and 4 are written; of two, both; a
            // single cell passes as index 0 and is written once, not twice.
            if (i != 0 && i + 1 != cells.size()) continue;
            X::setPoint(points.appendChild("cp"), "pos", cells[i]);
        }
    }
}

// Rebuilds each trajectory from its piece, then its row, then its points in document order. A path
// of five cells comes back with two control points, so code working on a replayed record must not
// count on the cells between.
void readTrajectories(const XmlElement& record, TrajectoryCommand& into) {
    for (const XmlElement& e : record.children("trajectory")) {
        FallTrajectory trajectory(readPiece(e));
        trajectory.setFadeInRow(X::intAttribute(e, "fir"));
        for (const XmlElement& point : X::requiredChild(e, "cps").children("cp"))
            trajectory.addControlPoint(X::pointAttribute(point, "pos"));
        // The trajectory is moved into the record, so it has to be complete by here.
        into.addTrajectory(std::move(trajectory));
    }
}

// One record class's form.
struct Form {
    // Points at the record class's static NAME and serves both directions: toXML() compares the
    // address, fromXML() the text behind it.
    const std::string* name;
    // Used for writing only. fromXML() picks the form by the "type" attribute and does not look at
    // the element's name.
    std::string element;
    // Fills an element that toXML() has already appended and given its "type", so a writer must
    // not set an attribute of that name.
    std::function<void(const ModelCommand&, XmlElement&)> write;
    // Builds a new record from the element. It runs after the type has been matched and does not
    // check it again.
    std::function<ModelCommandPtr(const XmlElement&)> read;
};

// Wraps a typed writer and reader so that forms of different record classes fit in one table. The
// writer and reader are given the concrete T, and the casts to and from the base stay here.
template <typename T, typename Write, typename Read>
Form form(Write write, Read read, std::string element = "command") {
    // as<T>() returns null for a record of another class, and the result is dereferenced at once.
    // The write function may therefore be called only with a record whose name pointer equals this
    // entry's, which is how formOf() selects it.
    return {&T::NAME, std::move(element),
            [write](const ModelCommand& record, XmlElement& e) { write(*record.as<T>(), e); },
            [read](const XmlElement& e) -> ModelCommandPtr { return read(e); }};
}

// A record of one piece: the piece's form is all of it.
template <typename T>
Form pieceForm() {
    // T must offer matchPiece() and a constructor from a single piece. A record with further
    // values needs a form of its own, or they would be lost on replay.
    return form<T>([](const T& c, XmlElement& e) { c.matchPiece().toXML(e); },
                   [](const XmlElement& e) { return makePooled<T>(readPiece(e)); });
}

// A tile that changed, and the piece whose match changed it.
template <typename T>
Form tileChangeForm() {
    // The tile goes into a child and the piece id onto the record's element. T must be
    // constructible from the tile and the id, in that order.
    return form<T>(
        [](const T& c, XmlElement& e) {
            writeTile(e, c.tile());
            X::setInt(e, "pieceId", c.matchPieceID());
        },
        [](const XmlElement& e) { return makePooled<T>(readTile(e), X::intAttribute(e, "pieceId")); });
}

template <typename T>
Form trajectoryForm() {
    // Falls and fills share this form and differ only in the "type" that toXML() writes.
    return form<T>([](const T& c, XmlElement& e) { writeTrajectories(e, c.pieceTrajectories()); },
                   [](const XmlElement& e) {
                       // The record starts empty and is filled through its TrajectoryCommand base,
                       // so readTrajectories() need not know T.
                       auto record = makePooled<T>();
                       readTrajectories(e, *record);
                       return record;
                   });
}

// The table of all forms, built on the first call and kept for the rest of the run; C++ makes the
// initialisation of the local static happen once even with several threads. A new record class
// takes part in recording and replay by getting an entry here. The NAME texts of the entries must
// differ, because fromXML() takes the first one whose text matches.
const std::vector<Form>& forms() {
    static const std::vector<Form> all = [] {
        std::vector<Form> f;
        // Both pieces are stored with start and end cells, so a replay can move them without
        // knowing the board. The valid flag keeps a refused swap distinct from one that held.
        f.push_back(form<SwapCommand>(
            [](const SwapCommand& c, XmlElement& e) {
                X::setInt(e, "aId", c.pieceAID());
                X::setPoint(e, "aStart", c.pieceAStart());
                X::setPoint(e, "aEnd", c.pieceAEnd());
                X::setInt(e, "bId", c.pieceBID());
                X::setPoint(e, "bStart", c.pieceBStart());
                X::setPoint(e, "bEnd", c.pieceBEnd());
                X::setFlag(e, "valid", c.validSwap());
            },
            [](const XmlElement& e) {
                return makePooled<SwapCommand>(X::intAttribute(e, "aId"), X::pointAttribute(e, "aStart"),
                                               X::pointAttribute(e, "aEnd"), X::intAttribute(e, "bId"),
                                               X::pointAttribute(e, "bStart"), X::pointAttribute(e, "bEnd"),
                                               X::flagAttribute(e, "valid"));
            }));
        // Both entries have the same layout, but each needs its own line, since the table is
        // searched by NAME.
        f.push_back(trajectoryForm<FallCommand>());
        f.push_back(trajectoryForm<FillCommand>());
        f.push_back(pieceForm<StandardMatchCommand>());
        // Not a pieceForm, because the destination cell has to be kept as well. It is an attribute
        // of the record, while the piece is a child.
        f.push_back(form<MergeMatchCommand>(
            [](const MergeMatchCommand& c, XmlElement& e) {
                X::setPoint(e, "destination", c.destination());
                c.matchPiece().toXML(e);
            },
            [](const XmlElement& e) {
                return makePooled<MergeMatchCommand>(readPiece(e), X::pointAttribute(e, "destination"));
            }));
        f.push_back(pieceForm<ConvertToSwipeMatchPowerupCommand>());
        f.push_back(pieceForm<ConvertToBombMatchPowerupCommand>());
        f.push_back(pieceForm<ConvertToPavinaMatchCommand>());
        // The piece is needed to construct the record, so it is read first and the swept members
        // are added to the finished record.
        f.push_back(form<SwipeMatchPowerupCommand>(
            [](const SwipeMatchPowerupCommand& c, XmlElement& e) {
                c.piece().toXML(e);
                writeSwiped(e, c.swipedTiles());
            },
            [](const XmlElement& e) {
                auto record = makePooled<SwipeMatchPowerupCommand>(readPiece(e));
                readSwiped(e, *record);
                return record;
            }));
        f.push_back(form<BombMatchPowerupCommand>(
            [](const BombMatchPowerupCommand& c, XmlElement& e) {
                c.piece().toXML(e);
                // The members use the element name of the sweeps but carry no order value. That is
                // why this loop stands here instead of a call to writeSwiped(), and why the reader
                // does not use readSwiped().
                for (const BombMatchMember& m : c.blownTiles()) {
                    XmlElement member = e.appendChild("swipeData");
                    X::setInt(member, "tileID", m.tileID());
                    X::setInt(member, "pieceID", m.pieceID());
                }
            },
            [](const XmlElement& e) {
                auto record = makePooled<BombMatchPowerupCommand>(readPiece(e));
                for (const XmlElement& member : e.children("swipeData"))
                    record->addBlownTile(X::intAttribute(member, "tileID"), X::intAttribute(member, "pieceID"));
                return record;
            }));
        // Pieces and tiles are two separate id lists paired by position only. With pieces 7,9 and
        // tiles 3,4, tile 4 belongs to piece 9, so neither list may be sorted or filtered on its
        // own.
        f.push_back(form<PavinaMatchCommand>(
            [](const PavinaMatchCommand& c, XmlElement& e) {
                X::setIntList(e, "pieces", c.affectedPieceIds());
                X::setIntList(e, "tiles", c.matchedTilesIds());
                c.piece().toXML(e);
            },
            [](const XmlElement& e) {
                auto record = makePooled<PavinaMatchCommand>(readPiece(e));
                for (int32_t id : X::intListAttribute(e, "pieces")) record->addAffetedPieceID(id);
                for (int32_t id : X::intListAttribute(e, "tiles")) record->addMatchedTileID(id);
                return record;
            }));
        // The totals are stored as they stood after this score and are not recomputed on reading,
        // so a replay shows the recorded score even if the scoring rules change.
        f.push_back(form<ScoreCommand>(
            [](const ScoreCommand& c, XmlElement& e) {
                X::setInt(e, "x", c.x());
                X::setInt(e, "y", c.y());
                X::setInt(e, "pieceId", c.matchedPieceID());
                X::setInt(e, "score", c.pieceScore());
                X::setInt(e, "total", c.totalScore());
                // Mastery is a double and goes through the number helpers; the integer ones used
                // for its neighbours would not fit it.
                X::setNumber(e, "mastery", c.mastery());
                X::setInt(e, "stars", c.starsAchieved());
            },
            [](const XmlElement& e) {
                return makePooled<ScoreCommand>(X::intAttribute(e, "x"), X::intAttribute(e, "y"),
                                                X::intAttribute(e, "pieceId"), X::intAttribute(e, "score"),
                                                X::intAttribute(e, "total"), X::numberAttribute(e, "mastery"),
                                                X::intAttribute(e, "stars"));
            }));
        f.push_back(tileChangeForm<BrokenRockCommand>());
        f.push_back(tileChangeForm<BubblePopCommand>());
        f.push_back(tileChangeForm<CageOpenedCommand>());
        // The stored type is the NAME text "MatchStarCommand", which differs from the class name.
        // Changing that text would make records already written unreadable.
        f.push_back(tileChangeForm<MatchWandStarCommand>());
        f.push_back(tileChangeForm<BreakQuorGraniteBlockCommand>());
        f.push_back(tileChangeForm<BreakGraniteCagedBubbleCommand>());
        // Not a tileChangeForm, because this record is built from the tile alone and has no piece
        // id to store.
        f.push_back(form<BreakQuorMetalBlockCommand>(
            [](const BreakQuorMetalBlockCommand& c, XmlElement& e) { writeTile(e, c.tile()); },
            [](const XmlElement& e) { return makePooled<BreakQuorMetalBlockCommand>(readTile(e)); }));
        // The reader looks values up by name, so it can pass the tile before the direction
        // although the writer stores them the other way round. The swept members follow once the
        // record exists.
        f.push_back(form<BroomMatchCommand>(
            [](const BroomMatchCommand& c, XmlElement& e) {
                X::setPoint(e, "direction", c.direction());
                writeTile(e, c.tile());
                writeSwiped(e, c.swipedTiles());
            },
            [](const XmlElement& e) {
                auto record = makePooled<BroomMatchCommand>(readTile(e), X::pointAttribute(e, "direction"));
                readSwiped(e, *record);
                return record;
            }));
        // The two cells are four plain integers, as the record's constructor takes them; the
        // attribute names keep source and target apart.
        f.push_back(form<SpawnBubbleCommand>(
            [](const SpawnBubbleCommand& c, XmlElement& e) {
                X::setInt(e, "fromX", c.fromX());
                X::setInt(e, "fromY", c.fromY());
                X::setInt(e, "toX", c.toX());
                X::setInt(e, "toY", c.toY());
            },
            [](const XmlElement& e) {
                return makePooled<SpawnBubbleCommand>(X::intAttribute(e, "fromX"), X::intAttribute(e, "fromY"),
                                                      X::intAttribute(e, "toX"), X::intAttribute(e, "toY"));
            }));
        // The flag is stored beside the tile, so an attempt that did not succeed is replayed as
        // such.
        f.push_back(form<BubbleTileCommand>(
            [](const BubbleTileCommand& c, XmlElement& e) {
                X::setFlag(e, "success", c.success());
                writeTile(e, c.tile());
            },
            [](const XmlElement& e) {
                return makePooled<BubbleTileCommand>(readTile(e), X::flagAttribute(e, "success"));
            }));
        f.push_back(form<ExecuteHammerCommand>(
            [](const ExecuteHammerCommand& c, XmlElement& e) {
                X::setInt(e, "x", c.xGrid());
                X::setInt(e, "y", c.yGrid());
            },
            [](const XmlElement& e) {
                return makePooled<ExecuteHammerCommand>(X::intAttribute(e, "x"), X::intAttribute(e, "y"));
            }));
        // No piece or tile is needed to construct this record, so it begins empty and both id
        // lists are appended in their stored order.
        f.push_back(form<ExecuteMachineCommand>(
            [](const ExecuteMachineCommand& c, XmlElement& e) {
                X::setIntList(e, "pieces", c.affectedPieceIds());
                X::setIntList(e, "tiles", c.matchedTileIds());
            },
            [](const XmlElement& e) {
                auto record = makePooled<ExecuteMachineCommand>();
                for (int32_t id : X::intListAttribute(e, "pieces")) record->addAffetedPieceID(id);
                for (int32_t id : X::intListAttribute(e, "tiles")) record->addMatchedTileID(id);
                return record;
            }));
        // Shared by the two booster readers below. They capture it by copy, because the forms
        // outlive the function that builds the table and a reference to this local would dangle.
        // It returns a reference to the BoosterType, not a copy.
        auto booster = [](const XmlElement& e) -> const BoosterType& {
            try {
                return BoosterType::fromXML(X::textAttribute(e, "booster"));
            } catch (const UnknownBoosterError& error) {
                // Turns an unknown booster name into the failure that other malformed elements
                // report, tied to the element. The call must not return, since the lambda has no
                // booster to give back after it.
                X::fail(e, error.what());
            }
        };
        // The booster is stored by name and looked up again through BoosterType::fromXML(), so
        // name() and that lookup have to agree on the text.
        f.push_back(form<BoosterStockCommand>(
            [](const BoosterStockCommand& c, XmlElement& e) {
                e.setAttribute("booster", c.type().name());
                X::setInt(e, "stock", c.stock());
            },
            [booster](const XmlElement& e) {
                // The last argument of form() replaces the default element name "command". The
                // "type" attribute is written all the same and is what the reader is chosen by.
                return makePooled<BoosterStockCommand>(booster(e), X::intAttribute(e, "stock"));
            },
            "boosterStock"));
        // The cooldown is kept as a number with a fraction, unlike the stock above.
        f.push_back(form<BoosterUsedCommand>(
            [](const BoosterUsedCommand& c, XmlElement& e) {
                e.setAttribute("booster", c.type().name());
                X::setNumber(e, "cooldown", c.cooldown());
            },
            [booster](const XmlElement& e) {
                return makePooled<BoosterUsedCommand>(booster(e), X::numberAttribute(e, "cooldown"));
            },
            "boosterUsed"));
        f.push_back(form<ExtendLoseConditionCommand>(
            [](const ExtendLoseConditionCommand& c, XmlElement& e) {
                // Stored as "condition" although the getter is type(): "type" already holds the
                // record's name, and overwriting it would leave fromXML() unable to find this
                // form.
                e.setAttribute("condition", c.type());
                X::setInt(e, "amount", c.amount());
            },
            [](const XmlElement& e) {
                return makePooled<ExtendLoseConditionCommand>(X::textAttribute(e, "condition"),
                                                              X::intAttribute(e, "amount"));
            }));
        // Written out because the getter is hintPiece(), while pieceForm() calls matchPiece(). The
        // stored layout is the same.
        f.push_back(form<HintCommand>([](const HintCommand& c, XmlElement& e) { c.hintPiece().toXML(e); },
                                      [](const XmlElement& e) { return makePooled<HintCommand>(readPiece(e)); }));
        f.push_back(form<ReshufleCommand>(
            [](const ReshufleCommand& c, XmlElement& e) {
                // One child per moved piece, holding its id and its destination cell, not where it
                // came from. The reader passes x and y as a braced GridPoint and adds the moves in
                // document order.
                for (const ReshufleMoveVO& move : c.swaps()) {
                    XmlElement m = e.appendChild("rSwp");
                    X::setInt(m, "id", move.piece());
                    X::setInt(m, "x", move.pieceDestination().x);
                    X::setInt(m, "y", move.pieceDestination().y);
                }
            },
            [](const XmlElement& e) {
                auto record = makePooled<ReshufleCommand>();
                for (const XmlElement& m : e.children("rSwp"))
                    record->movePiece(X::intAttribute(m, "id"), {X::intAttribute(m, "x"), X::intAttribute(m, "y")});
                return record;
            }));
        // The values are read back as recorded, with no access to the level that was won.
        f.push_back(form<WinCommand>(
            [](const WinCommand& c, XmlElement& e) {
                X::setInt(e, "left", c.left());
                X::setInt(e, "cleared", c.cleared());
                e.setAttribute("condition", c.condition());
            },
            [](const XmlElement& e) {
                return makePooled<WinCommand>(X::intAttribute(e, "left"), X::intAttribute(e, "cleared"),
                                              X::textAttribute(e, "condition"));
            }));
        f.push_back(form<LoseCommand>(
            [](const LoseCommand& c, XmlElement& e) {
                e.setAttribute("condition", c.condition());
                // The attribute "goal" holds magicObjectFeed(); the reader hands it back as the
                // constructor's second argument.
                X::setFlag(e, "goal", c.magicObjectFeed());
                X::setInt(e, "target", c.targetScore());
            },
            [](const XmlElement& e) {
                return makePooled<LoseCommand>(X::textAttribute(e, "condition"), X::flagAttribute(e, "goal"),
                                               X::intAttribute(e, "target"));
            }));
        f.push_back(form<TimeWarningCommand>(
            [](const TimeWarningCommand& c, XmlElement& e) { X::setInt(e, "timeLeft", c.timeLeft()); },
            [](const XmlElement& e) { return makePooled<TimeWarningCommand>(X::intAttribute(e, "timeLeft")); }));
        // The piece's values are written straight onto the record's element and not through the
        // "piece" child, because this record holds a PieceVO and not a BoardPiece.
        f.push_back(form<SpawnPieceCommand>(
            [](const SpawnPieceCommand& c, XmlElement& e) {
                const PieceVO& p = c.piece();
                X::setInt(e, "id", p.pieceID());
                X::setInt(e, "x", p.xPosition());
                X::setInt(e, "y", p.yPosition());
                e.setAttribute("color", p.jewelColor());
                // Named "pieceType" because "type" on this element is the record's name.
                e.setAttribute("pieceType", p.jewelType());
            },
            [](const XmlElement& e) {
                // The writer stores nothing for the last constructor argument, so each replayed
                // piece gets a new object value of its own there.
                return makePooled<SpawnPieceCommand>(
                    PieceVO(X::intAttribute(e, "id"), X::intAttribute(e, "x"), X::intAttribute(e, "y"),
                            X::textAttribute(e, "color"), X::textAttribute(e, "pieceType"),
                            std::make_shared<platform::ObjectValue>(platform::ObjectValue::object())));
            }));
        // Has no values, so the element's type is the whole form. Elements written for a
        // level-start record are read back through this entry too.
        f.push_back(form<DebugCommand>([](const DebugCommand&, XmlElement&) {},
                                       [](const XmlElement&) { return makePooled<DebugCommand>(); }));
        return f;
    }();
    return all;
}

// Compares addresses, not texts, in line with as(): a record finds its form only if it was made
// with that class's own NAME. Returns null for a class without an entry.
const Form* formOf(const std::string* name) {
    for (const Form& f : forms())
        if (f.name == name) return &f;
    return nullptr;
}

} // namespace

XmlElement ModelCommand::toXML(XmlElement parent) const {
    // The level-start record holds live model objects; its form is the debug record's.
    if (m_name == &InitializationCommand::NAME) {
        // This is one-way: reading the element gives a DebugCommand, so a replay has to set up the
        // level's start by other means.
        XmlElement e = parent.appendChild("command");
        e.setAttribute("type", DebugCommand::NAME);
        return e;
    }
    const Form* f = formOf(m_name);
    // The lookup comes before appendChild(), so a record without a form throws and leaves the
    // parent as it was.
    if (!f) throw std::logic_error(toString() + " must override the toXML() method");
    XmlElement e = parent.appendChild(f->element);
    // Set before the writer runs, from the NAME text that fromXML() compares.
    e.setAttribute("type", name());
    f->write(*this, e);
    return e;
}

// Only the text of the name survives in XML, so the search here goes by text where formOf() goes
// by address. Errors raised by the chosen reader pass through to the caller.
std::shared_ptr<ModelCommand> ModelCommand::fromXML(const XmlElement& element) {
    const std::string type = X::textAttribute(element, "type");
    for (const Form& f : forms())
        if (*f.name == type) return f.read(element);
    // Reached when no entry has this text, for instance for a record class that was never given a
    // form.
    throw ModelXmlError("Unknown Command: " + type);
}

} // namespace zarrow
