// SPDX-License-Identifier: MIT
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/scene/ContentLimits.h"
#include "platform/audio/OggHeader.h"
#include "platform/audio/WavHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

// Opens SDL_mixer in one fixed format, on a real device or on the dummy driver, turns sound files
// into chunks of that format and counts what a device plays. Decode passes a file's header through
// CheckHeader, starts the dummy driver through EnsureOpen if nothing is open, and only then hands
// the bytes to SDL_mixer. OpenDevice shuts a running decoder first, then hooks AfterMix to the new
// object, whose destructor unhooks it and closes the device. Lengths in bytes become seconds
// through this frame size: 2 channels of 2 bytes make 4.
constexpr int kBytesPerFrame = Mixer::kChannels * 2;

enum class State { Closed, Decoder, Device };

// What SDL has open, asked of SDL itself: the process keeps no state of its own beside it.
State Opened() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec answers how many times the mixer has been opened, so 0 means closed; the
    // values it fills in are not used.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return State::Closed;
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && SDL_strcmp(driver, "dummy") == 0 ? State::Decoder : State::Device;
}

bool Open(const char* driver, std::vector<ContentProblem>& problems) {
    // Over SDL_AUDIODRIVER too: a decoder never takes a real device, which would play to someone (or write a file).
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problems.push_back({"", "", SDL_GetError()});
        return false;
    }
    // No format changes allowed: SDL converts to the device's own, so every chunk is in ours.
    if (Mix_OpenAudioDevice(Mixer::kFrequency, AUDIO_S16SYS, Mixer::kChannels, 1024, nullptr, 0) != 0) {
        problems.push_back({"", "", Mix_GetError()});
        // Balances the SDL_InitSubSystem above, since CloseAudio is not run for a mixer that did
        // not open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(Mixer::kVoices);
    return true;
}

void CloseAudio() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

Mixer::Mixer() = default;

Mixer::~Mixer() {
    if (Opened() != State::Device) return;
    // Unhooked before the device closes and the object goes, because the audio thread calls
    // AfterMix with a raw pointer to it.
    Mix_SetPostMix(nullptr, nullptr);
    CloseAudio();
}

// SDL_mixer gives the length in bytes, while the limiter takes a count of 16-bit samples over both
// channels: 4096 bytes are 2048 samples, or 1024 frames. The counter can be relaxed because no
// other data is published through it.
void Mixer::AfterMix(void* mixer, Uint8* stream, int length) {
    auto& self = *static_cast<Mixer*>(mixer);
    self.limiter_.Process(reinterpret_cast<int16_t*>(stream), size_t(length) / sizeof(int16_t));
    self.playedBytes_.fetch_add(uint64_t(length), std::memory_order_relaxed);
}

std::unique_ptr<Mixer> Mixer::OpenDevice(std::vector<ContentProblem>& problems) {
    if (Opened() == State::Device) {
        problems.push_back({"", "", "another run holds the sound device"});
        return nullptr;
    }
    // SDL picks the driver when the audio subsystem starts, so the dummy one has to be shut down
    // before a real one can open.
    Close();
    // Without a device the mixer still decodes; a decoder that cannot start says so at the first decode.
    std::vector<ContentProblem> decoder;
    const char* chosen = SDL_getenv("SDL_AUDIODRIVER");
    if (chosen && SDL_strcmp(chosen, "dummy") == 0) {
        // Problems of this fallback go to the local list, so the caller's list gets just the
        // reason why there is no device.
        EnsureOpen(decoder);
        problems.push_back({"", "", "the dummy audio driver plays nothing"});
        return nullptr;
    }
    if (!Open(nullptr, problems)) {
        EnsureOpen(decoder);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. The hook keeps the raw
    // pointer, which stays valid when the unique_ptr passes to the caller, since the object itself
    // does not move.
    std::unique_ptr<Mixer> mixer(new Mixer());
    Mix_SetPostMix(AfterMix, mixer.get());
    return mixer;
}

// An open device decodes as well as the dummy driver does, so either state is enough.
bool Mixer::EnsureOpen(std::vector<ContentProblem>& problems) {
    if (Opened() != State::Closed) return true;
    return Open("dummy", problems);
}

void Mixer::Close() {
    if (Opened() == State::Decoder) CloseAudio();
}

// Divides bytes by the frame size, then by the rate: 352800 / 4 / 44100 is 2 seconds.
double Mixer::playedSeconds() const {
    return double(playedBytes_.load(std::memory_order_relaxed)) / kBytesPerFrame / kFrequency;
}

bool Mixer::CheckHeader(std::string_view bytes, const std::string& file, std::vector<ContentProblem>& problems) {
    const auto fail = [&](std::string message) {
        problems.push_back({file, "", std::move(message)});
        return false;
    };
    std::uint32_t rate = 0;
    unsigned channels = 0;
    double seconds = 0;
    // The first four bytes pick the reader; shorter or empty input matches neither and ends in the
    // last branch.
    if (bytes.substr(0, 4) == "RIFF") {
        const std::optional<WavHeader> wav = WavHeader::Read(bytes);
        if (!wav) return fail("cannot decode sound: not a plain WAV file (integer or float samples, all inside the file)");
        rate = wav->sampleRate;
        channels = wav->channels;
        seconds = wav->length();
    } else if (bytes.substr(0, 4) == "OggS") {
        // Marks where Parse starts adding, so the prefix goes on its problems and not on those
        // already in the caller's list.
        const size_t from = problems.size();
        const std::optional<OggHeader> ogg = OggHeader::Parse(bytes, file, problems);
        if (!ogg) {
            PrefixMessages(problems, from, "cannot decode sound: ");
            return false;
        }
        rate = ogg->sampleRate;
        channels = ogg->channels;
        seconds = ogg->length();
    } else {
        return fail("cannot decode sound: not a WAV or Ogg Vorbis sound");
    }
    if (channels == 0 || channels > 8) return fail(fmt::format("the sound has {} channels; at most 8 are read", channels));
    if (rate < ContentLimits::kLowestSampleRate || rate > ContentLimits::kHighestSampleRate)
        return fail(fmt::format("the sound's sample rate is {} Hz; the sound limits allow {} to {} Hz", rate,
                                ContentLimits::kLowestSampleRate, ContentLimits::kHighestSampleRate));
    if (seconds > ContentLimits::kSoundSeconds)
        return fail(fmt::format("the sound lasts {:.0f} s; the sound limit is {:g} s", seconds, ContentLimits::kSoundSeconds));
    return true;
}

Mix_Chunk* Mixer::Decode(const std::string& bytes, const std::string& file, std::vector<ContentProblem>& problems) {
    // The header is judged first: a decoder told of a tiny sample rate or an endless stream spends gigabytes.
    if (!CheckHeader(bytes, file, problems)) return nullptr;
    const size_t from = problems.size();
    if (!EnsureOpen(problems)) {
        // The decoder's own fault, reported as the file it could not decode.
        for (size_t i = from; i < problems.size(); ++i) problems[i].file = file;
        PrefixMessages(problems, from, "cannot start the sound decoder: ");
        return nullptr;
    }
    // The stream reads the bytes in place, so they must stay alive until the load below returns.
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer free the stream whether or not the load succeeds. The chunk comes back
    // converted to the open format, and the caller owns it.
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!chunk) problems.push_back({file, "", std::string("cannot decode sound: ") + Mix_GetError()});
    return chunk;
}

void Mixer::SetChannelVolume(int channel, float volume) const {
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MixLimiter::kHeadroom * MIX_MAX_VOLUME)));
}

// Holds for chunks in the mixer's own format, as Decode makes them: 88200 bytes / 4 / 44100 is
// half a second.
double Mixer::Length(const Mix_Chunk& chunk) { return double(chunk.alen) / kBytesPerFrame / kFrequency; }

} // namespace Engine
