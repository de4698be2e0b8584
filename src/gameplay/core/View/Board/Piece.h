#pragma once

#include "gameplay/core/View/Board/Animation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

class PieceVO;

// The view of one model piece: its display object on the jewels layer, centred on its cell in board pixels, and
// two lists of animations. Every concurrent animation steps each frame; of the blocking list only the head steps.
// A piece marked for removal is finished once both lists are empty.
class Piece {
public:
    explicit Piece(const PieceVO& vo);
    ~Piece();
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    void setVisible(bool visible);
    void addConcurrentAnimation(std::unique_ptr<Animation> animation);
    void addBlockingAnimation(std::unique_ptr<Animation> animation);
    // The head of the blocking list, or null.
    Animation* getCurrentBlockingAnimation() const;
    bool hasAnimations() const { return !m_blocking.empty(); }
    bool hasAnyAnimation() const { return !m_blocking.empty() || !m_concurrent.empty(); }
    // One frame; false once the view is finished.
    bool update();
    // Hides the display object, takes it off its layer and hands it to the pool; nothing without one.
    void destroyAsset();
    void markForRemoval() { m_markedForRemoval = true; }
    bool markedForRemoval() const { return m_markedForRemoval; }
    // Places the display object at whole board pixels (fractions cut toward zero).
    void move(double x, double y);
    void setAlpha(double alpha);

    int32_t id() const { return m_id; }
    const std::string& pieceType() const { return m_pieceType; }
    const std::string& pieceColor() const { return m_pieceColor; }
    const std::shared_ptr<platform::DisplayObject>& asset() const { return m_asset; }
    void setAsset(std::shared_ptr<platform::DisplayObject> asset) { m_asset = std::move(asset); }
    // "[Piece id: .. type: .. color: .. x: .. y: ..]", x and y as the cell of the display object.
    std::string toString() const;

private:
    std::shared_ptr<platform::DisplayObject> m_asset;
    int32_t m_id;
    std::string m_pieceType;
    std::string m_pieceColor;
    bool m_markedForRemoval = false;
    std::vector<std::unique_ptr<Animation>> m_concurrent;
    std::vector<std::unique_ptr<Animation>> m_blocking;
};

} // namespace zarrow
