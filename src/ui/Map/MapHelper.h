#pragma once

namespace zarrow {

// The sizes every map layer works in. A map point is a position on the zoomed-out picture measured from its top-left
// corner without the vertical offset; multiplied by (platformScaleX, platformScaleY) it gives real map pixels.
class MapHelper {
public:
    static constexpr double BASE_WIDTH = 760;
    static constexpr double BASE_HEIGHT = 580;
    static constexpr double REAL_WIDTH = 3040;
    static constexpr double REAL_HEIGHT = 2280;

    // Follows the running display engine's stage; without one, the design stage 1136 x 640.
    MapHelper();
    // A stage of a fixed size, for tools and tests.
    MapHelper(double stageWidth, double stageHeight);

    // Re-reads the stage and recomputes width and height.
    void update();
    void setStageSize(double stageWidth, double stageHeight);

    double baseWidth() const { return BASE_WIDTH; }
    double baseHeight() const { return BASE_HEIGHT; }
    double aspectRatio() const { return BASE_WIDTH / BASE_HEIGHT; }
    double realWidth() const { return REAL_WIDTH; }
    double realHeight() const { return REAL_HEIGHT; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double stageWidth() const { return m_stageWidth; }
    double stageHeight() const { return m_stageHeight; }

    double platformScaleX() const { return REAL_WIDTH / m_width; }
    double platformScaleY() const { return REAL_HEIGHT / m_height; }
    double baseScaleX() const { return REAL_WIDTH / BASE_WIDTH; }
    double baseScaleY() const { return REAL_HEIGHT / BASE_HEIGHT; }
    double currentScaleX() const { return m_width / BASE_WIDTH; }
    double currentScaleY() const { return m_height / BASE_HEIGHT; }
    double offsetX() const { return (m_stageWidth - m_width) / 2; }
    // Negative when the stage is less tall than 760:580: the zoomed-out map overflows top and bottom equally.
    double offsetY() const { return (m_stageHeight - m_height) / 2; }

private:
    bool m_fixed = false;
    double m_stageWidth = 0;
    double m_stageHeight = 0;
    double m_width = 0;
    double m_height = 0;
};

} // namespace zarrow
