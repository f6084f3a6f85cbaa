/*
 * Plays sound files by sending text commands to the platform's media service, each naming a file
 * by its alias. Opening fills the inherited file list, and playing, seeking and status calls take
 * their aliases from it by index. Send and Ask record the command and its reply code, so lastError
 * tells only of the latest command. CloseAll must run while the list still holds the aliases.
 */
#include "media/sound_list.h"

#include <algorithm>
#include <climits>

#include "platform/services.h"

namespace {

// Replies are read as from a buffer of 256 characters.
constexpr size_t kReplyCharacters = 255;

}  // namespace

CSoundList::~CSoundList()
{
    StopAll();
    CloseAll();
}

void CSoundList::Send(std::wstring command)
{
    lastCommand = std::move(command);
    lastError = platform::Media().Send(lastCommand, nullptr);
}

std::wstring CSoundList::Ask(std::wstring command)
{
    lastCommand = std::move(command);
    std::wstring reply;
    lastError = platform::Media().Send(lastCommand, &reply);
    if (reply.size() > kReplyCharacters) {
        reply.resize(kReplyCharacters);
    }
    return reply;
}

void CSoundList::Open(std::wstring_view path)
{
    // The device by the ending, compared exactly; another ending stands as the type itself,
    // which the device refuses.
    const std::wstring_view ending = path.substr(path.size() < 4 ? 0 : path.size() - 4);
    if (ending == L".wav") {
        deviceType = L"Waveaudio";
    } else if (ending == L".mp3") {
        deviceType = L"mpegvideo";
    } else {
        deviceType = ending;
    }
    const std::wstring alias(path);
    Send(L"Open " + alias + L" ALIAS " + alias + L" TYPE " + deviceType + L" wait");
    AddIfExists(path);
}

void CSoundList::OpenAll(std::wstring_view pattern)
{
    CFileList listing;
    listing.List(pattern);
    for (int i = 0; i < listing.Count(); ++i) {
        Open(listing.Get(i));
    }
}

void CSoundList::OpenOneRandom(std::wstring_view pattern)
{
    CFileList listing;
    listing.List(pattern);
    if (listing.Count() == 0) {
        return;
    }
    // Shuffling this local listing and taking its first entry makes the random choice; the sound's
    // own play order is untouched.
    listing.Shuffle();
    Open(listing.Get(0));
}

void CSoundList::Play(int i)
{
    if (i < 0 || i >= Count()) {
        return;
    }
    // A play command continues from the current position, so a clip that has run to its end needs
    // the rewind to be heard again.
    Seek(0, i);
    Send(L"Play " + Get(i));
}

void CSoundList::PlayLooped()
{
    if (nextIndex < 0 || nextIndex >= Count()) {
        return;
    }
    Seek(0, nextIndex);
    Send(L"play " + Get(nextIndex) + L" repeat");
}

void CSoundList::PlayNext()
{
    // With three clips the calls play 0, 1, 2, and the fourth starts again at 0, in a new order if
    // shuffled.
    if (nextIndex < 0 || nextIndex >= Count()) {
        if (shuffled == 1) {
            CFileList::Shuffle();
        }
        nextIndex = 0;
    }
    Play(nextIndex);
    nextIndex += 1;
}

void CSoundList::Shuffle()
{
    shuffled = 1;
    CFileList::Shuffle();
}

void CSoundList::Seek(int ms, int i)
{
    if (i < 0 || i >= Count()) {
        return;
    }
    Send(L"Seek " + Get(i) + L" to " + std::to_wstring(ms));
}

int CSoundList::Length(int i)
{
    if (i < 0 || i >= Count()) {
        return 0;
    }
    const std::wstring alias = Get(i);
    // The length comes back in the device's current time format, so milliseconds must be set
    // before asking.
    Send(L"Set " + alias + L" time format milliseconds");
    const std::wstring reply = Ask(L"Status " + alias + L" length");
    if (lastError != 0) {
        return 0;
    }
    // Read as a decimal integer: leading digits, anything after them ignored.
    long long value = 0;
    for (wchar_t c : reply) {
        // Testing the value before each further digit keeps the long long from overflowing; the
        // result is then capped at INT_MAX.
        if (c < L'0' || c > L'9' || value > INT_MAX) {
            break;
        }
        value = value * 10 + (c - L'0');
    }
    return static_cast<int>(std::min<long long>(value, INT_MAX));
}

bool CSoundList::IsPlaying(int start)
{
    const int count = Count();
    int i = start < 0 || start >= count ? 0 : start;
    // Asks each clip once, going round from start: with three clips and start 2, the order is 2,
    // 0, 1.
    for (int n = 0; n < count; ++n, ++i) {
        if (i >= count) {
            i = 0;
        }
        if (Ask(L"Status " + Get(i) + L" Mode") == L"playing") {
            return true;
        }
    }
    return false;
}

int CSoundList::StopAll()
{
    for (int i = 0; i < Count(); ++i) {
        Send(L"Stop " + Get(i));
    }
    return Count();
}

void CSoundList::CloseAll()
{
    for (int i = 0; i < Count(); ++i) {
        Send(L"Close " + Get(i));
    }
    Clear();
    nextIndex = 0;
}
