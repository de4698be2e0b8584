/*
 * Puts a score on screen as a text field on the scores layer, then moves, fades and finally drops
 * it over the following frames. The constructor tries to make the bitmap font available before
 * displayScore names it, and update works on the two lists that displayScore fills. Entry i of
 * m_scores and entry i of m_ages belong to the same pop-up, so both lists must grow and shrink
 * together.
 */
#include "gameplay/core/View/Board/PieceScoreDisplayManager.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Board/Layers.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

#include <string>
#include <string_view>

namespace zarrow {

namespace {

const std::string FONT = "pieceScore";

void registerFont() {
    // A font already registered under this name is kept, so a later manager does not parse the
    // descriptor again.
    if (platform::TextField::getBitmapFont(FONT)) return;
    const platform::LoaderItem* xml = platform::LoaderQueue::findLoaded("pieceScoreFont");
    const platform::LoaderItem* image = platform::LoaderQueue::findLoaded("pieceScoreFontImage");
    if (!xml || !image || !xml->content() || !image->content()) return;
    const platform::LoaderContent& x = *xml->content();
    const platform::LoaderContent& i = *image->content();
    if (!i.image || (!x.text && !x.bytes)) return;
    auto texture = platform::Texture::fromBitmap(*i.image, false);
    const std::string_view text = x.text ? std::string_view(*x.text)
                                         : std::string_view(reinterpret_cast<const char*>(x.bytes->data()), x.bytes->size());
    std::vector<std::shared_ptr<platform::BitmapFont>> fonts = platform::BitmapFont::fromXml(texture, text, "pieceScoreFont");
    if (!fonts.empty()) platform::TextField::registerBitmapFont(fonts.front(), FONT);
}

} // namespace

PieceScoreDisplayManager::PieceScoreDisplayManager() { registerFont(); }

PieceScoreDisplayManager::~PieceScoreDisplayManager() {
    for (const auto& field : m_scores) field->removeFromParent(true);
}

void PieceScoreDisplayManager::displayScore(int32_t score, int32_t x, int32_t y, uint32_t color) {
    // The mask drops the top byte, so the default 4294967295 becomes 0xFFFFFF, white.
    auto field = std::make_shared<platform::TextField>(100, 50, std::to_string(score), FONT, 25, color & 0xFFFFFF);
    // Half of 100 by 50, which puts the field's centre at (x, y) and lets update shrink it about
    // that point.
    field->setPivotX(50);
    field->setPivotY(25);
    field->setPosition(x, y);
    field->setTouchable(false);
    if (Layers* layers = Layers::current()) layers->scores().addChild(field);
    m_scores.push_back(field);
    m_ages.push_back(0);
}

void PieceScoreDisplayManager::update() {
    const double dt = Time::i().elapsedTime();
    for (size_t i = 0; i < m_scores.size();) {
        platform::TextField& field = *m_scores[i];
        m_ages[i] += dt;
        field.setY(field.y() - SPEED * dt);
        if (m_ages[i] > DISPLAY_TIME) {
            // A frame of 0.07 s takes off 0.07 / 0.35 = 0.2 of alpha; at alpha 0.5 the scale set
            // below is 0.5 + 0.5 * 0.5 = 0.75.
            const double alpha = field.alpha() - dt / FADE_TIME;
            if (alpha <= 0) {
                field.removeFromParent(true);
                // The next pop-up slides into slot i, so i must not advance here.
                m_scores.erase(m_scores.begin() + static_cast<std::ptrdiff_t>(i));
                m_ages.erase(m_ages.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            field.setAlpha(alpha);
            field.setScale(MIN_SIZE + (1 - MIN_SIZE) * alpha);
        }
        ++i;
    }
}

} // namespace zarrow
