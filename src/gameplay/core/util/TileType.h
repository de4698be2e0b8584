/*
 * Gives each tile state one named constant that wraps a string. Code takes the text through name()
 * and compares or stores that, so a state held as a plain string can be matched against a
 * constant.
 */
#pragma once

#include <string>

namespace zarrow {

// The names of the tile states; tile states carry them and the game compares states by these names.
class TileType {
public:
    static const TileType BACKGROUND;
    static const TileType MAGIC;
    static const TileType EMPTY;
    static const TileType GROUND;
    static const TileType BUBBLE;
    static const TileType CAGED_BUBBLE;
    static const TileType GRANITE_CAGED_BUBBLE;
    static const TileType CAGE;
    static const TileType PAVINA_WAND_STAR;
    static const TileType QUOR_METAL_BLOCK;
    static const TileType QUOR_GRANITE_BLOCK;
    static const TileType BROOM_FORWARD;
    static const TileType BROOM_BACKWARD;
    static const TileType BROOM_UP;
    static const TileType BROOM_DOWN;
    static const TileType PRIZE;
    static const TileType PRIZE_FLOODED;
    static const TileType POTION;
    static const TileType TREASURE;
    static const TileType POTION_FLOODED;
    static const TileType TREASURE_FLOODED;
    static const TileType SOURCE_PIPE;
    static const TileType SOURCE_PIPE_FLOODED;
    static const TileType PIPE;

    // The reference points into the constant, which lives until the program ends, so it can be
    // held without a copy during normal running.
    const std::string& name() const { return m_name; }

    TileType(const TileType&) = delete;
    TileType& operator=(const TileType&) = delete;

private:
    // Being private, this keeps outside code from making further types, so a new state needs a
    // static member here and its definition in the source file.
    explicit TileType(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
};

} // namespace zarrow
