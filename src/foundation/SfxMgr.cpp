/*
 * Keeps one current sound manager and plays registered sounds through it as effects or music.
 * Registration fills m_registry; the first play of an id as one kind also enters the same SfxSound
 * in that kind's map, which the switches and stops walk. Volume is worked out here from the kind's
 * switch and level, then handed to the SfxSound, which owns the channels and the play count.
 * Sounds must be registered before they are played, otherwise the play calls return null.
 */
#include "foundation/SfxMgr.h"
#include "platform/core/ResetRegistry.h"

#include "platform/sound/AudioDevice.h"

#include <algorithm>

namespace zarrow {

using platform::SoundChannel;

namespace {

std::unique_ptr<SfxMgr>& current() {
    static std::unique_ptr<SfxMgr> manager;
    return manager;
}

// Copies first: stopping a sound may notify listeners that change the maps.
std::vector<std::shared_ptr<SfxSound>> soundsOf(const std::unordered_map<std::string, std::shared_ptr<SfxSound>>& map,
                                                const std::vector<std::string>* keep) {
    // The shared pointers also keep each sound alive while the caller works through the list, even
    // if a listener removes it from the manager.
    std::vector<std::shared_ptr<SfxSound>> sounds;
    for (const auto& [id, sound] : map) {
        if (keep && std::find(keep->begin(), keep->end(), id) != keep->end()) continue;
        sounds.push_back(sound);
    }
    return sounds;
}

} // namespace

SfxMgr& SfxMgr::init(double effectsVolume, double musicVolume) {
    auto manager = std::make_unique<SfxMgr>(effectsVolume, musicVolume);
    // The new manager is in place before the old one is destroyed at the end of this function, so
    // i() already gives the new one by then.
    std::swap(current(), manager);
    return *current();
}

SfxMgr* SfxMgr::i() { return current().get(); }

void SfxMgr::resetForTests() { current().reset(); }

SfxSoundObject SfxMgr::makeSoundObject(const std::string& id, std::shared_ptr<platform::Sound> sound, bool multiplay,
                                       double volume) {
    SfxSoundObject object;
    object.id = id;
    object.sound = std::move(sound);
    object.multiplay = multiplay;
    object.volume = volume;
    return object;
}

SfxSoundObject SfxMgr::makeSoundObjectByClass(const std::string& id, const SoundClass& soundClass, bool multiplay,
                                              double volume) {
    // Without a class the sound stays null. It can still be registered, but playing it gives no
    // channel.
    return makeSoundObject(id, soundClass ? soundClass() : nullptr, multiplay, volume);
}

SfxMgr::SfxMgr(double effectsVolume, double musicVolume)
    : m_effectsVolume(effectsVolume), m_musicVolume(musicVolume) {}

void SfxMgr::addSound(const SfxSoundObject& object) {
    auto sound = std::make_shared<SfxSound>(object);
    m_registry.emplace(sound->id(), std::move(sound));
}

void SfxMgr::removeSound(const std::string& id) {
    auto it = m_registry.find(id);
    if (it == m_registry.end()) return;
    // Holds the sound through the erases below, which may drop the maps' last references. They
    // come before the stop so that completion listeners run by stopAll no longer find the id here.
    auto sound = it->second;
    m_registry.erase(it);
    m_effects.erase(id);
    m_music.erase(id);
    // Once forgotten nothing could stop it any more, so every channel stops whatever the play count.
    sound->stopAll();
}

bool SfxMgr::isResource(const std::string& id) const { return m_registry.count(id) != 0; }

std::shared_ptr<SfxSound> SfxMgr::getSfxSound(const std::string& id) const {
    auto it = m_effects.find(id);
    return it == m_effects.end() ? nullptr : it->second;
}

std::shared_ptr<SfxSound> SfxMgr::getMusicSfxSound(const std::string& id) const {
    auto it = m_music.find(id);
    return it == m_music.end() ? nullptr : it->second;
}

// Both kinds share the registry's object. A sound played as effect and as music is in both maps
// with one set of channels, one volume and one play count, so either kind's switch reaches all its
// channels.
std::shared_ptr<SfxSound> SfxMgr::take(Sounds& kind, const std::string& id) {
    if (auto it = kind.find(id); it != kind.end()) return it->second;
    auto it = m_registry.find(id);
    if (it == m_registry.end()) return nullptr;
    kind[id] = it->second;
    return it->second;
}

// A disabled kind gives 0, which SfxSound::setVolume applies without storing, so the sound's own
// volume is still there when the kind is enabled again. A sound at the default volume takes the
// kind's level: with effects at 0.5 it plays at 0.5, while one registered at 0.3 plays at 0.3.
double SfxMgr::volumeFor(const SfxSound& sound, bool music) const {
    if (!(music ? m_musicEnabled : m_soundEnabled)) return 0;
    if (sound.volume() == SfxSound::DEFAULT_VOLUME) return music ? m_musicVolume : m_effectsVolume;
    return sound.volume();
}

std::shared_ptr<SoundChannel> SfxMgr::playSound(const std::string& id, bool loop, double gapSeconds) {
    m_lastSoundId = id;
    auto sound = take(m_effects, id);
    if (!sound) return nullptr;
    auto channel = sound->play(0, loop, gapSeconds);
    // Comes after play because setVolume reaches only channels already in the sound's list. With
    // effects disabled the channel still starts, but is silenced here. This also runs when the
    // replay gap refused the play.
    sound->setVolume(volumeFor(*sound, false));
    return channel;
}

std::shared_ptr<SoundChannel> SfxMgr::playMusic(const std::string& id, bool loop, bool restart, bool stopOthers) {
    m_lastMusicId = id;
    auto sound = take(m_music, id);
    if (!sound) return nullptr;
    if (stopOthers) {
        // take has already put this id in the music map, so it has to be left out of the stop.
        const std::vector<std::string> keep{id};
        stopMusics(&keep);
    }
    // Music that is already running carries on: its oldest channel is returned, and neither the
    // play count nor the volume changes.
    if (!restart && !sound->channels().empty()) return sound->channels().front();
    auto channel = sound->play(0, loop, 0);
    sound->setVolume(volumeFor(*sound, true));
    return channel;
}

std::shared_ptr<SoundChannel> SfxMgr::crossfadeMusic(const std::string& id, bool loop, double /*seconds*/) {
    return playMusic(id, loop, true, true);
}

void SfxMgr::reapply(const Sounds& kind, bool music) {
    for (auto& sound : soundsOf(kind, nullptr)) sound->setVolume(volumeFor(*sound, music));
}

void SfxMgr::toggleSound() { enableSound(!m_soundEnabled); }

// Nothing is stopped: playing effects run on at volume 0 and are heard again from wherever they
// are once enabled.
void SfxMgr::enableSound(bool on) {
    m_soundEnabled = on;
    reapply(m_effects, false);
}

void SfxMgr::toggleMusic() { enableMusic(!m_musicEnabled); }

void SfxMgr::enableMusic(bool on) {
    m_musicEnabled = on;
    reapply(m_music, true);
}

void SfxMgr::stopAllBut(const Sounds& kind, const std::vector<std::string>* keep) {
    // Without multiplay this takes back one play only. An effect played twice has count 2, so the
    // first stop leaves it playing and the second ends it.
    for (auto& sound : soundsOf(kind, keep)) sound->stop();
}

void SfxMgr::stopSounds(const std::vector<std::string>* keep) { stopAllBut(m_effects, keep); }

void SfxMgr::stopMusics(const std::vector<std::string>* keep) { stopAllBut(m_music, keep); }

void SfxMgr::clearSounds() {
    // Goes straight to the device, so play counts do not hold any channel back.
    platform::AudioDevice::i().stopAll();
    m_registry.clear();
    m_effects.clear();
    m_music.clear();
}

void SfxMgr::destroy() {
    platform::AudioDevice::i().stopAll();
    // Keeps this manager alive to the end of the call when it is the current one.
    std::unique_ptr<SfxMgr> self;
    // A manager that is not the current one leaves the current one in place.
    if (current().get() == this) self = std::move(current());
}

} // namespace zarrow

namespace {
// The sound manager holds the sounds of one run.
const bool resetRegistered = zarrow::platform::ResetRegistry::add("SfxMgr", [] { zarrow::SfxMgr::resetForTests(); });
} // namespace
