#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media_commands.h"

// Media commands that only record: every command string is kept, "Status <alias> length"
// answers the length set for the alias (defaultLength otherwise), "Status <alias> Mode" answers
// "playing" for the aliases in playing, and a command listed in errors answers that code.
class CSoundRecorder : public platform::IMediaCommands {
public:
    unsigned int Send(std::wstring_view command, std::wstring* reply) override
    {
        commands.emplace_back(command);
        if (reply) {
            reply->clear();
            constexpr std::wstring_view kStatus = L"Status ";
            constexpr std::wstring_view kLength = L" length";
            constexpr std::wstring_view kMode = L" Mode";
            if (command.starts_with(kStatus) && command.ends_with(kLength)) {
                const std::wstring alias(command.substr(
                    kStatus.size(), command.size() - kStatus.size() - kLength.size()));
                const auto found = lengths.find(alias);
                *reply = std::to_wstring(found == lengths.end() ? defaultLength : found->second);
            } else if (command.starts_with(kStatus) && command.ends_with(kMode)) {
                const std::wstring alias(
                    command.substr(kStatus.size(), command.size() - kStatus.size() - kMode.size()));
                *reply = playing.count(alias) ? L"playing" : L"stopped";
            }
        }
        const auto error = errors.find(std::wstring(command));
        return error == errors.end() ? 0 : error->second;
    }

    std::vector<std::wstring> commands;
    std::map<std::wstring, int> lengths;
    int defaultLength = 1000;
    std::set<std::wstring> playing;
    std::map<std::wstring, unsigned int> errors;
};
