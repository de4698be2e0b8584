// Branches that nothing changed hand on what they drew last frame; whatever changes inside one shows in the next
// frame, and a frame made of kept drawings is the frame a full walk makes.
#include "DisplayTestUtil.h"

#include "platform/display/Container.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderContext.h"
#include "platform/display/RenderList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace zarrow::platform {
namespace {

// A quad that counts how often it is drawn.
class CountedQuad : public Quad {
public:
    using Quad::Quad;
    // Counting first and then drawing as Quad does shows whether a walk reached this object; a
    // frame that reuses a kept drawing leaves draws as it was.
    void render(RenderContext& context) const override {
        ++draws;
        Quad::render(context);
    }
    // Mutable because render is const.
    mutable int draws = 0;
};

// Each call starts with a new list and context, so whatever is kept from one frame to the next
// lives in neither. With caching false the same tree is walked in full, which gives the reference
// that kept frames are held against.
RenderList frame(const DisplayObject& root, bool caching) {
    RenderList list(64, 48);
    RenderContext context(list, Matrix(2, 0, 0, 2, 1, 0));
    context.setCaching(caching);
    context.renderObject(root);
    return list;
}

// Same pixels: a filtered branch draws a new picture on every full walk.
bool samePicture(const std::shared_ptr<const Texture>& a, const std::shared_ptr<const Texture>& b) {
    // The same texture needs no pixel check. Different objects are equal only if both have bitmaps
    // of one size with identical bytes; a texture or bitmap missing on one side counts as a
    // difference.
    if (a == b) return true;
    if (!a || !b || !a->bitmap() || !b->bitmap()) return false;
    const Bitmap &x = *a->bitmap(), &y = *b->bitmap();
    return x.width() == y.width() && x.height() == y.height() &&
           std::memcmp(x.data(), y.data(), sizeof(uint32_t) * size_t(x.width()) * size_t(x.height())) == 0;
}

// Empty when equal, else where they part.
std::string difference(const RenderList& kept, const RenderList& walked) {
    // Batch counts are compared first because the loop below indexes both lists by the kept one's
    // count.
    if (kept.batches().size() != walked.batches().size()) {
        return "batches " + std::to_string(kept.batches().size()) + " vs " + std::to_string(walked.batches().size());
    }
    for (size_t i = 0; i < kept.batches().size(); ++i) {
        const DrawBatch &a = kept.batches()[i], &b = walked.batches()[i];
        if (!samePicture(a.texture, b.texture) || a.smoothing != b.smoothing || a.repeat != b.repeat ||
            a.quads.size() != b.quads.size()) {
            return "batch " + std::to_string(i);
        }
        // The quad counts were found equal above, so one length serves both arrays. The comparison
        // is bytewise with no tolerance: a kept quad has to repeat the walked one exactly.
        if (std::memcmp(a.quads.data(), b.quads.data(), sizeof(DrawQuad) * a.quads.size()) != 0) {
            return "quads of batch " + std::to_string(i);
        }
    }
    return {};
}

// root > [backdrop, map > [row > [a, b, icon], glowing > [c, spot]], corner > [counted]]
struct Tree {
    // The initialisers of the members below run before this body, so the pointers are already set
    // here.
    Tree() {
        root->addChild(backdrop);
        root->addChild(map);
        map->addChild(row);
        row->addChild(a);
        row->addChild(b);
        row->addChild(icon);
        map->addChild(glowing);
        glowing->addChild(c);
        glowing->addChild(spot);
        spot->setPosition(4, 0);
        glowing->setFilter(std::make_shared<GlowFilter>(0xff0000, 1.0, 1.0));
        root->addChild(corner);
        corner->addChild(counted);
        a->setPosition(2, 2);
        b->setPosition(10, 2);
        icon->setPosition(3, 12);
        glowing->setPosition(14, 10);
        counted->setPosition(20, 1);
    }
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Quad> backdrop = std::make_shared<Quad>(30, 22, 0x202020);
    std::shared_ptr<Container> map = std::make_shared<Container>();
    std::shared_ptr<Container> row = std::make_shared<Container>();
    std::shared_ptr<Quad> a = std::make_shared<Quad>(4, 4, 0x00ff00);
    std::shared_ptr<Quad> b = std::make_shared<Quad>(4, 4, 0x0000ff);
    // Declared before icon, whose initialiser uses it: members are initialised in declaration
    // order. dots and spot depend on the same rule.
    std::shared_ptr<Texture> stripes = test::solidTexture(4, 2, 0xffffff00);
    std::shared_ptr<Image> icon = std::make_shared<Image>(stripes);
    std::shared_ptr<Container> glowing = std::make_shared<Container>();
    std::shared_ptr<Quad> c = std::make_shared<Quad>(3, 3, 0xffffff);
    std::shared_ptr<Texture> dots = test::solidTexture(2, 2, 0xff808080);
    std::shared_ptr<Image> spot = std::make_shared<Image>(dots);
    std::shared_ptr<Container> corner = std::make_shared<Container>();
    std::shared_ptr<CountedQuad> counted = std::make_shared<CountedQuad>(5, 5, 0xff00ff);
};

TEST(KeptDrawing, EachChangeInsideAKeptBranchShowsInTheNextFrame) {
    const std::vector<std::pair<const char*, std::function<void(Tree&)>>> changes = {
        {"move", [](Tree& t) { t.b->setX(12); }},
        {"alpha", [](Tree& t) { t.a->setAlpha(0.5); }},
        {"hide", [](Tree& t) { t.b->setVisible(false); }},
        {"texture", [](Tree& t) { t.icon->setTexture(test::solidTexture(4, 2, 0xff00ffff)); }},
        {"colour", [](Tree& t) { t.a->setColor(0xff8800); }},
        {"add", [](Tree& t) { t.row->addChild(std::make_shared<Quad>(2, 2, 0x808080)); }},
        {"remove", [](Tree& t) { t.row->removeChild(t.a.get()); }},
        {"order", [](Tree& t) { t.row->swapChildren(t.a.get(), t.b.get()); }},
        {"dispose", [](Tree& t) { t.b->dispose(); }},
        {"filter", [](Tree& t) { t.row->setFilter(std::make_shared<GlowFilter>(0x00ffff, 1.0, 1.0)); }},
        {"inside a filter", [](Tree& t) { t.c->setY(1); }},
        {"move of a kept branch", [](Tree& t) { t.map->setX(3); }},
        {"pixels under a filter", [](Tree& t) {
             // This case calls no display object: the bitmap is written directly, and touch() on
             // its texture follows the write. The image showing it, spot, lies inside the filtered
             // branch.
             t.dots->bitmap()->setPixel32(0, 0, 0xff000000);
             t.dots->touch();
         }},
    };
    for (const auto& [name, change] : changes) {
        // A new tree for each case keeps the changes from adding up.
        Tree t;
        // This frame gives branches the chance to be kept, so that the next one can be made from
        // kept drawings and not from a first walk.
        frame(*t.root, true);
        const RenderList before = frame(*t.root, true);
        ASSERT_EQ(difference(before, frame(*t.root, false)), "") << name << ": kept before the change";
        change(t);
        const RenderList after = frame(*t.root, true);
        EXPECT_EQ(difference(after, frame(*t.root, false)), "") << name;
        // Without this check, a change that leaves no visible trace would let the comparison with
        // the full walk pass even if a stale drawing had been reused.
        EXPECT_NE(difference(after, before), "") << name << ": the change shows";
        EXPECT_EQ(difference(frame(*t.root, true), after), "") << name << ": and stays";
    }
}

TEST(KeptDrawing, AnUnchangedBranchIsNotWalkedAgain) {
    Tree t;
    frame(*t.root, true);
    // Only the growth from here matters. counted sits under corner while b sits under map and row,
    // so moving b touches a branch beside it, and the next two frames must do without a new draw
    // of counted.
    const int draws = t.counted->draws;
    t.b->setX(11); // another branch changes
    frame(*t.root, true);
    frame(*t.root, true);
    EXPECT_EQ(t.counted->draws, draws);
    t.counted->setY(2);
    frame(*t.root, true);
    // Its own move costs one new draw, and the full walk after it adds another, hence draws + 1
    // and then draws + 2.
    EXPECT_EQ(t.counted->draws, draws + 1);
    frame(*t.root, false);
    EXPECT_EQ(t.counted->draws, draws + 2) << "a full walk draws everything";
}

TEST(KeptDrawing, AChangeWhileABranchIsHiddenShowsWhenItIsShownAgain) {
    Tree t;
    frame(*t.root, true);
    // a moves while row is hidden, and then the parent map goes to alpha 0 as well, so frames pass
    // in which row is not drawn. The change has to outlast those frames and still show once both
    // are back.
    t.row->setVisible(false);
    frame(*t.root, true);
    t.a->setX(5);
    t.map->setAlpha(0); // not drawn at all
    frame(*t.root, true);
    t.map->setAlpha(1);
    t.row->setVisible(true);
    frame(*t.root, true);
    EXPECT_EQ(difference(frame(*t.root, true), frame(*t.root, false)), "");
}

TEST(KeptDrawing, ABranchChangingEveryFrameKeepsNothingUntilItRests) {
    auto root = std::make_shared<Container>();
    auto moving = std::make_shared<Container>();
    auto quad = std::make_shared<CountedQuad>(2, 2, 0xffffff);
    root->addChild(moving);
    moving->addChild(quad);
    // Each round sets the position before drawing, so a drawing left from the round before would
    // be out of place and differ from the full walk.
    for (int i = 0; i < 4; ++i) {
        quad->setX(i);
        EXPECT_EQ(difference(frame(*root, true), frame(*root, false)), "") << i;
    }
    const int draws = quad->draws;
    frame(*root, true); // unchanged once: drawn and kept
    frame(*root, true);
    frame(*root, true);
    // Three caching frames add a single draw: the first walks the rested branch, the other two
    // reuse what it kept.
    EXPECT_EQ(quad->draws, draws + 1);
    EXPECT_EQ(difference(frame(*root, true), frame(*root, false)), "");
}

} // namespace
} // namespace zarrow::platform
