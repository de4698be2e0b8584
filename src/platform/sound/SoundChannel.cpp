/*
 * Controls one mixer voice by its number. The mixer is held weakly, so a channel may outlive its
 * device: it then reports position 0 and not playing. stop and complete share the ended flag, so
 * whichever comes first wins and a completion after stop sends nothing.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/sound/Sound.h"
#include "platform/sound/SoundMixer.h"

#include <algorithm>

namespace zarrow::platform {

void SoundChannel::setVolume(double volume) {
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (auto mixer = m_mixer.lock()) mixer->setVolume(m_voice, m_volume);
}

double SoundChannel::position() const {
    auto mixer = m_mixer.lock();
    return mixer ? mixer->positionFrames(m_voice) * 1000.0 / Sound::SAMPLE_RATE : 0;
}

bool SoundChannel::isPlaying() const {
    auto mixer = m_mixer.lock();
    return !m_ended && mixer && mixer->isPlaying(m_voice);
}

void SoundChannel::stop() {
    m_ended = true;
    if (auto mixer = m_mixer.lock()) mixer->stop(m_voice);
}

void SoundChannel::complete() {
    if (m_ended) return;
    // Set before the notice, so listeners already see the channel as ended and a nested call
    // cannot send it twice.
    m_ended = true;
    dispatchEventWith(SOUND_COMPLETE);
}

} // namespace zarrow::platform
