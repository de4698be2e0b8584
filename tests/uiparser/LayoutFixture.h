/*
 * Gives the layout tests a common base that turns JSON text into display trees and cleans up
 * shared state between tests. A test usually builds text with clipJson(), hands it to parse() and
 * works on the typed result; node() stores the parsed JSON so that the tree can keep referring to
 * it. The scheduler and the parser are shared by the whole process, so TearDown resets them while
 * the stored nodes still exist.
 */
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextureAtlas.h"
#include "uiparser/ClipParser.h"
#include "uiparser/LayoutWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zarrow::test {

// Builds trees from small JSON clip nodes; the nodes live as long as the fixture, as descriptors must.
class LayoutFixture : public ::testing::Test {
protected:
    void TearDown() override {
        platform::Scheduler::i().purge();
        ClipParser::reset();
    }

    // Each node has its own heap allocation, so the returned reference stays valid when m_nodes
    // grows with later calls.
    platform::ObjectValue& node(const std::string& json) {
        m_nodes.push_back(std::make_unique<platform::ObjectValue>(platform::ObjectValue::parse(json)));
        return *m_nodes.back();
    }
    // The result is null when the parsed tree is not a T, so a test that is unsure of the type
    // should assert it first.
    template <typename T = platform::DisplayObject>
    std::shared_ptr<T> parse(const std::string& json, const platform::TextureAtlas* atlas = nullptr) {
        return std::dynamic_pointer_cast<T>(ClipParser::parseFromObject(node(json), atlas));
    }

    // One page of solid regions: "box" 40x20 red, "panel" 40x40 green, "spark" 8x8 white.
    static std::shared_ptr<platform::TextureAtlas> atlas() {
        platform::Bitmap page(96, 48, 0);
        page.fillRect({0, 0, 40, 20}, 0xffff0000);
        page.fillRect({40, 0, 40, 40}, 0xff00ff00);
        page.fillRect({80, 0, 8, 8}, 0xffffffff);
        return std::make_shared<platform::TextureAtlas>(platform::Texture::fromBitmap(std::move(page)),
                                    "<TextureAtlas><SubTexture name='box' x='0' y='0' width='40' height='20'/>"
                                    "<SubTexture name='panel' x='40' y='0' width='40' height='40'/>"
                                    "<SubTexture name='spark' x='80' y='0' width='8' height='8'/></TextureAtlas>");
    }

    // A clip of n frames named `name`; frame i shows the children listed in shows[i] at x = frame.
    static std::string clipJson(const std::string& name, int n, const std::string& children,
                                const std::vector<std::vector<std::string>>& shows,
                                const std::vector<std::string>& labels = {}) {
        // The lists in shows repeat when there are fewer than n, so two lists over four frames
        // serve frames 1, 3 and 2, 4; shows therefore needs at least one entry. Names and children
        // go into the text unescaped and must already be valid JSON.
        std::string frames;
        for (int i = 0; i < n; ++i) {
            std::string props;
            for (const auto& t : shows[size_t(i) % shows.size()]) {
                if (!props.empty()) props += ",";
                props += R"({"target":")" + t + R"(","x":)" + std::to_string(i + 1) +
                         R"(,"y":0,"scaleX":1,"scaleY":1})";
            }
            // Frames beyond the end of labels, or with an empty entry, get no label field.
            std::string label = size_t(i) < labels.size() && !labels[size_t(i)].empty()
                                    ? R"("label":")" + labels[size_t(i)] + R"(",)"
                                    : "";
            frames += std::string(i ? "," : "") + "{" + label + R"("props":[)" + props + "]}";
        }
        return R"({"name":")" + name + R"(","totalFrames":)" + std::to_string(n) + R"(,"clips":[)" + children +
               R"(],"frames":[)" + frames + "]}";
    }

private:
    std::vector<std::unique_ptr<platform::ObjectValue>> m_nodes;
};

} // namespace zarrow::test
