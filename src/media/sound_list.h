#pragma once

#include <string>
#include <string_view>

#include "media/file_list.h"

// The program's sound object: sound files opened under aliases (each alias is the file's
// program path, so paths must not hold spaces) and played once, in a loop or one after another
// through the platform's media commands. The file list holds the opened aliases; a file that
// does not exist is never added, so nothing later names it.
class CSoundList : public CFileList {
public:
    CSoundList() = default;
    ~CSoundList() override;
    CSoundList(const CSoundList&) = delete;
    CSoundList& operator=(const CSoundList&) = delete;

    void Open(std::wstring_view path);
    void OpenAll(std::wstring_view pattern);
    void OpenOneRandom(std::wstring_view pattern);

    // Each play starts at the beginning and returns at once; the sound plays on by itself.
    void Play(int i);
    void PlayLooped();
    void PlayNext();
    bool AllPlayed() const { return nextIndex >= Count(); }
    void Shuffle();

    void Seek(int ms, int i);
    int Length(int i);
    int NextLength() { return Length(nextIndex); }
    bool IsPlaying(int start);
    int StopAll();
    void CloseAll();

    int nextIndex = 0;           // the clip PlayNext plays next, and the one PlayLooped plays
    unsigned int lastError = 0;  // reply code of the last command, 0 for success
    std::wstring deviceType;     // device type of the last opened file
    std::wstring lastCommand;    // the last command built
    int shuffled = 0;            // 1 after Shuffle: PlayNext reshuffles when it wraps around

private:
    void Send(std::wstring command);
    std::wstring Ask(std::wstring command);
};
