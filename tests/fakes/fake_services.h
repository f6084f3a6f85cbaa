#pragma once

#include <deque>
#include <string>
#include <vector>

#include "fakes/fake_clock.h"
#include "platform/services.h"

// Scripted message boxes: each Show takes the next scripted answer (the default button when
// the script is empty) and records what was asked.
class CScriptedMessageBox : public platform::IMessageBox {
public:
    struct SQuestion {
        std::wstring text, caption;
        platform::MessageBoxButtons buttons;
        platform::MessageBoxIcon icon;
    };
    platform::MessageBoxAnswer Show(const std::wstring& text, const std::wstring& caption,
                                    platform::MessageBoxButtons buttons,
                                    platform::MessageBoxIcon icon) override
    {
        asked.push_back({text, caption, buttons, icon});
        if (answers.empty()) {
            return buttons == platform::MessageBoxButtons::YesNo ? platform::MessageBoxAnswer::No
                                                                 : platform::MessageBoxAnswer::Ok;
        }
        platform::MessageBoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<platform::MessageBoxAnswer> answers;
    std::vector<SQuestion> asked;
};

// A fake clock, a seeded generator, a counting cursor and scripted message boxes, installed
// for the lifetime of the object.
struct CFakeServices {
    CFakeServices() : scope({&clock, &random, &cursor, &messageBox}) { random.Seed(12345); }
    CFakeClock clock;
    platform::CRandom random;
    platform::CCounterCursor cursor;
    CScriptedMessageBox messageBox;
    platform::CScopedServices scope;
};
