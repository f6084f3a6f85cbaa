#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace platform {

// Reply codes of media commands. 0 is success; the others tell why a command was refused.
enum MediaError : unsigned int {
    kMediaOk = 0,
    kMediaBadCommand = 1,         // an unknown command word or a malformed command
    kMediaUnknownAlias = 2,       // no clip is open under that alias
    kMediaAliasExists = 3,        // an open under an alias that is open already
    kMediaFileNotFound = 4,       // the file to open does not exist or cannot be read
    kMediaUnknownDeviceType = 5,  // a TYPE other than Waveaudio or mpegvideo
    kMediaCannotDecode = 6,       // the file is not a sound the device can decode
    kMediaNoChannel = 7,          // every mixing channel is busy
};

// The program plays all its sounds by text commands, for instance "Open sfx\click.wav ALIAS
// sfx\click.wav TYPE Waveaudio wait" and then "Play sfx\click.wav". Send answers the reply
// code and, when reply is given, fills it with the command's answer ("playing", a length in
// milliseconds) or leaves it empty.
class IMediaCommands {
public:
    virtual ~IMediaCommands() = default;
    virtual unsigned int Send(std::wstring_view command, std::wstring* reply) = 0;
};

// The command interpreter over SDL_mixer. Every open clip is decoded whole into memory and
// mixed on a channel of its own while it plays, so music, speech and effects sound together.
//
// The audio device is opened on the first open. Where there is no device (or when the
// interpreter is made silent) nothing is heard, but clips are still decoded so their lengths
// are right, and a clip reports "playing" until its length has passed on the program's clock
// since it was started: the program's timing, which waits for speech to end, stays the same.
class CMixerMediaCommands final : public IMediaCommands {
public:
    enum class Output { Device, Silent };

    explicit CMixerMediaCommands(Output output = Output::Device);
    ~CMixerMediaCommands() override;
    CMixerMediaCommands(const CMixerMediaCommands&) = delete;
    CMixerMediaCommands& operator=(const CMixerMediaCommands&) = delete;

    unsigned int Send(std::wstring_view command, std::wstring* reply) override;

    // Stops every clip at once, for shutting down.
    void StopEverything();

    // Whether sound reaches a device (false until the first open, and when that failed).
    bool Audible() const { return deviceOpen; }

private:
    struct SClip {
        Mix_Chunk* chunk = nullptr;  // the decoded sound, only with an open device
        Mix_Chunk* view = nullptr;   // the part after a seek position, while it plays
        uint32_t lengthMs = 0;
        uint32_t positionMs = 0;  // where the next play starts
        int channel = -1;         // the channel it was last started on
        // Without a device: when the clip was started and for how long it sounds.
        bool silentPlaying = false;
        bool silentLooped = false;
        uint32_t silentStartMs = 0;
        uint32_t silentDurationMs = 0;
    };
    using Words = std::vector<std::wstring_view>;

    unsigned int Open(const Words& words);
    unsigned int Play(SClip& clip, bool looped);
    unsigned int Status(SClip& clip, std::wstring_view item, std::wstring* reply);
    void Halt(SClip& clip);
    bool IsPlaying(const SClip& clip);
    void FreeChunks(SClip& clip);
    void OpenDevice();
    SClip* Find(std::wstring_view alias);

    Output output;
    bool deviceTried = false;
    bool deviceOpen = false;
    int deviceFrequency = 0;
    int deviceChannels = 0;
    int deviceBytesPerSample = 0;
    std::map<std::wstring, SClip> clips;  // by alias in lower case
};

// The length in milliseconds of a sound file's contents (WAV or MP3) without an audio device,
// or -1 when it is neither. MP3 lengths leave out the encoder's delay and padding when the
// file records them, as decoders do.
int64_t DecodedLengthMs(const std::vector<uint8_t>& bytes);

}  // namespace platform
