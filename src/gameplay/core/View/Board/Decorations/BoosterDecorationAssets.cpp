/*
 * Loads a booster's layout and picture and turns them into parts that decorations can copy. The
 * static queue step must have run and finished loading first, because the constructor looks the
 * two items up by the same names. It builds the layout once as a template, collects the markers
 * and clip nodes, and marks the set ready only when every part was found. Machine clips circulate
 * through a small supply, while ray clips are built anew from their nodes.
 */
#include "gameplay/core/View/Board/Decorations/BoosterDecorationAssets.h"

#include "Constants.h"
#include "foundation/Assets.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "ui/ImageUtil.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"
#include "uiparser/LayoutDescriptor.h"
#include "util/PlatformUtils.h"

#include <cmath>
#include <iostream>
#include <stdexcept>

namespace zarrow {

namespace {

// The level plays without a booster's effect rather than not at all.
platform::LoaderItem::Options decorationItem() {
    platform::LoaderItem::Options options;
    options.optional = true;
    options.onError = [](platform::LoaderItem& item, const std::string& message) {
        std::cerr << "zarrow: " << item.url() << ": " << message << "\n";
    };
    return options;
}

} // namespace

namespace {

// Throws on a missing part instead of returning null, so the constructor's single catch handles
// every gap in the layout.
std::shared_ptr<platform::DisplayObject> part(platform::Container* parent, const std::string& name) {
    if (!parent) throw std::runtime_error("no container for " + name);
    std::shared_ptr<platform::DisplayObject> found = parent->getChildByName(name);
    if (!found) throw std::runtime_error("the layout has no " + name);
    return found;
}

} // namespace

void BoosterDecorationAssets::queue(platform::LoaderQueue& queue, const std::string& file, const std::string& symName,
                                    const std::string& atlasName) {
    const std::string path = "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/" + file;
    queue.append(platform::LoaderKind::Bytes, PlatformUtils::expand(path + ".sym", true), symName, decorationItem());
    ImageUtil::getLoader(queue, PlatformUtils::expand(path, true), atlasName, decorationItem());
}

BoosterDecorationAssets::BoosterDecorationAssets(const std::string& symName, const std::string& atlasName)
    : m_atlasName(atlasName) {
    const platform::LoaderItem* sym = platform::LoaderQueue::findLoaded(symName);
    const platform::LoaderItem* image = platform::LoaderQueue::findLoaded(atlasName);
    // An item that failed to load leaves the set not ready without a further message; the loader's
    // error handler has already had its chance to print one.
    if (!sym || !image || !sym->content() || !image->content() || !sym->content()->bytes) return;
    try {
        m_descriptor = LayoutDescriptor::read(*sym->content()->bytes, sym->url(), LayoutDescriptor::Kind::Symbol);
        m_texture = ImageUtil::getTexture(*image->content(), image->url());
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(),
                                                           atlasName);
        Assets::registerAtlas(atlasName, m_atlas);
        m_layout = ClipParser::parseFromObject(m_descriptor["pos"], m_atlas.get());
        platform::Container* root = m_layout ? m_layout->asContainer() : nullptr;
        // The two spellings differ on purpose of lookup: the outer container lacks an \"h\" that
        // the clip inside it has, and both must match the layout's names exactly.
        std::shared_ptr<platform::DisplayObject> machine = part(root, "pavinasBubbleMacine");
        for (int32_t i = 1; i <= 6; ++i)
            m_machine.holders.push_back(part(machine->asContainer(), "holder" + std::to_string(i)));
        m_machine.animation = part(machine->asContainer(), "pavinasBubbleMachine");
        // This points into m_descriptor rather than owning a node, so the descriptor must stay in
        // place for as long as copies are built from it.
        m_machine.animationObj = ClipParser::getObjectByPath(m_descriptor["pos"], "pavinasBubbleMacine.pavinasBubbleMachine");
        if (!m_machine.animationObj) throw std::runtime_error("the layout has no pavinasBubbleMachine node");
        for (int32_t i = 1; i <= 4; ++i) {
            const std::string name = "lighting" + std::to_string(i);
            std::shared_ptr<platform::DisplayObject> lighting = part(root, name);
            Ray ray;
            ray.start = part(lighting->asContainer(), "startHolder");
            ray.end = part(lighting->asContainer(), "endHolder");
            // Distance between the markers, used later to pick and stretch a template: a start at
            // (10, 20) and an end at (40, 60) give 50.
            ray.length = std::hypot(ray.end->x() - ray.start->x(), ray.end->y() - ray.start->y());
            const std::string clip = "pvmLighting_" + std::to_string(i);
            ray.animation = part(lighting->asContainer(), clip);
            ray.animationObj = ClipParser::getObjectByPath(m_descriptor["pos"], name + "." + clip);
            if (!ray.animationObj) throw std::runtime_error("the layout has no " + clip + " node");
            m_rays.push_back(std::move(ray));
        }
        // Reached only when no lookup threw, so a ready set has six holders, four rays and
        // non-null nodes.
        m_ready = true;
    } catch (const std::exception& e) {
        std::cerr << "zarrow: " << atlasName << ": " << e.what() << "\n";
        // Drops whatever was collected before the failure, so no half-filled list can be read; the
        // layout and atlas stay until dispose.
        m_rays.clear();
        m_machine = {};
    }
}

BoosterDecorationAssets::~BoosterDecorationAssets() { dispose(); }

std::shared_ptr<platform::DisplayObject> BoosterDecorationAssets::build(platform::ObjectValue& node) const {
    return ClipParser::parseFromObject(node, m_atlas.get());
}

// Clips are taken from the front and given back at the back, so the one returned longest ago is
// reused first. A caller owns the clip until it returns it.
std::shared_ptr<platform::DisplayObject> BoosterDecorationAssets::getMachineAnimation() {
    if (!m_ready) return nullptr;
    if (!m_machineAnimations.empty()) {
        std::shared_ptr<platform::DisplayObject> clip = m_machineAnimations.front();
        m_machineAnimations.pop_front();
        return clip;
    }
    return build(*m_machine.animationObj);
}

void BoosterDecorationAssets::returnMachineAnimation(std::shared_ptr<platform::DisplayObject> clip) {
    if (!clip) return;
    // Runs before the clip enters the supply, so a clip handed out again is already reset.
    prepareReturned(*clip);
    m_machineAnimations.push_back(std::move(clip));
}

// Runs once, whether called directly or by the destructor. Clips and layout go first, then the
// atlas they draw from, then its texture.
void BoosterDecorationAssets::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    for (const auto& clip : m_machineAnimations)
        if (dynamic_cast<FrameSprite*>(clip.get())) clip->dispose();
    m_machineAnimations.clear();
    if (m_machine.animation) m_machine.animation->dispose();
    for (const Ray& ray : m_rays)
        if (ray.animation) ray.animation->dispose();
    if (m_layout) m_layout->dispose();
    m_layout.reset();
    m_rays.clear();
    m_machine = {};
    // The node pointers in m_rays and m_machine were cleared just above, so none is left pointing
    // into the old descriptor.
    m_descriptor = platform::ObjectValue();
    // The name is released only if it still maps to this atlas; one registered later under the
    // same name is left alone.
    if (m_atlas && Assets::getAtlas(m_atlasName) == m_atlas) Assets::disposeAtlas(m_atlasName);
    m_atlas.reset();
    if (m_texture) m_texture->dispose();
    m_texture.reset();
}

} // namespace zarrow
