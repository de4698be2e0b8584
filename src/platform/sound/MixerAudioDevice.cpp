#include "platform/sound/MixerAudioDevice.h"

#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace zarrow::platform {

namespace {
void hook(void* userdata, Uint8* stream, int length) {
    auto* mixer = static_cast<SoundMixer*>(userdata);
    std::memset(stream, 0, size_t(length));
    mixer->mix(reinterpret_cast<float*>(stream), length / int(2 * sizeof(float)));
}
} // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // signals keep their default: end the process
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) return nullptr;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) {
        if (Mix_OpenAudioDevice(Sound::SAMPLE_RATE, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) return nullptr;
    } else if (freq != Sound::SAMPLE_RATE || format != AUDIO_F32SYS || channels != 2) {
        return nullptr; // opened elsewhere in a format our voices do not use
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    Mix_HookMusic(hook, device->mixer().get());
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HookMusic(nullptr, nullptr); // waits for the audio thread to leave the hook
    stopAll();
}

} // namespace zarrow::platform
