#pragma once

#include "foundation/SfxSound.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarrow {

// The game's sound and music manager. Sounds are registered by id and played as effects or as music; each kind
// has a volume and an on/off switch. A sound enters the effects (music) map when first played as one, and only
// those sounds are reached by the switches and stops of that kind.
class SfxMgr {
public:
    // Makes the sound of a sound asset class.
    using SoundClass = std::function<std::shared_ptr<platform::Sound>()>;

    // A new manager becomes the current one; the previous one is dropped without stopping anything.
    static SfxMgr& init(double effectsVolume = 1, double musicVolume = 1);
    // Null before init and after destroy.
    static SfxMgr* i();

    static SfxSoundObject makeSoundObject(const std::string& id, std::shared_ptr<platform::Sound> sound,
                                          bool multiplay = false, double volume = 1);
    // The class is instantiated at once.
    static SfxSoundObject makeSoundObjectByClass(const std::string& id, const SoundClass& soundClass,
                                                 bool multiplay = false, double volume = 1);

    SfxMgr(double effectsVolume, double musicVolume);
    SfxMgr(const SfxMgr&) = delete;
    SfxMgr& operator=(const SfxMgr&) = delete;

    // An id already registered keeps its first sound.
    void addSound(const SfxSoundObject& object);
    void removeSound(const std::string& id);
    bool isResource(const std::string& id) const;
    // The sound as played through playSound / playMusic, or null.
    std::shared_ptr<SfxSound> getSfxSound(const std::string& id) const;
    std::shared_ptr<SfxSound> getMusicSfxSound(const std::string& id) const;

    std::shared_ptr<platform::SoundChannel> playSound(const std::string& id, bool loop = false,
                                                      double gapSeconds = 0);
    std::shared_ptr<platform::SoundChannel> playMusic(const std::string& id, bool loop = true, bool restart = false,
                                                      bool stopOthers = true);
    // Starts the music anew with every other music stopped at once; there is no fade, seconds is not used.
    std::shared_ptr<platform::SoundChannel> crossfadeMusic(const std::string& id, bool loop = true,
                                                           double seconds = 1);

    void toggleSound();
    void enableSound(bool on);
    void toggleMusic();
    void enableMusic(bool on);
    bool soundEnabled() const { return m_soundEnabled; }
    bool musicEnabled() const { return m_musicEnabled; }

    void stopSounds(const std::vector<std::string>* keep = nullptr);
    void stopMusics(const std::vector<std::string>* keep = nullptr);
    // Stops every sound of the runtime and forgets every registered sound; the last ids stay.
    void clearSounds();
    // Stops every sound of the runtime and clears i(); this manager is gone when it returns.
    void destroy();

    // The id last asked for, known or not; none before the first call.
    const std::optional<std::string>& lastSoundId() const { return m_lastSoundId; }
    const std::optional<std::string>& lastMusicId() const { return m_lastMusicId; }

    // Drops the current manager without stopping anything; for tests only.
    static void resetForTests();

private:
    using Sounds = std::unordered_map<std::string, std::shared_ptr<SfxSound>>;

    // From the kind's map, else from the registry (entering it in the kind's map); null when not registered.
    std::shared_ptr<SfxSound> take(Sounds& kind, const std::string& id);
    double volumeFor(const SfxSound& sound, bool music) const;
    void reapply(const Sounds& kind, bool music);
    static void stopAllBut(const Sounds& kind, const std::vector<std::string>* keep);

    double m_effectsVolume;
    double m_musicVolume;
    bool m_soundEnabled = true;
    bool m_musicEnabled = true;
    Sounds m_registry;
    Sounds m_effects;
    Sounds m_music;
    std::optional<std::string> m_lastSoundId;
    std::optional<std::string> m_lastMusicId;
};

} // namespace zarrow
