#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

class AnimationBatch;
class Piece;

// The base of every piece animation and of the tiles' batch locks. An animation of any batch type but CONCURRENT
// registers in the level view's batch queue when it is made, and steps only while its batch is the head of the
// queue; meanwhile it reports itself running, so it blocks what its piece has queued behind it.
class Animation {
public:
    Animation(Piece* piece, int32_t batchType);
    virtual ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // One frame; true while the animation runs or waits, false once it has finished.
    bool update();
    // Leaves the batch now, finished or not; later calls do nothing.
    void unblockFurtherAnimations();

    Piece* piece() const { return m_piece; }
    AnimationBatch* batch() const { return m_batch; }
    // The runtime's object text naming the class, e.g. "[object MoveAnimation]".
    std::string toString() const;
    virtual const char* className() const { return "Animation"; }

protected:
    // One step; true while it goes on. Every concrete animation overrides it.
    virtual bool updateImpl();

private:
    Piece* m_piece;
    AnimationBatch* m_batch = nullptr;
    bool m_unregistered = false;
};

} // namespace zarrow
