/*
 * Runs the message box against a scripted message queue and a presenter that records what it is
 * shown, so a whole Show call finishes inside the test. The fixture hands the box its queue, main
 * window, back bitmap, surfaces and a window procedure that only records. A test queues its input
 * first and then calls Ask, which reads messages until the box answers or the queue quits. After
 * that the test compares the answer with what the fakes kept: messages passed on, frames
 * presented, time slept, the cursor counter and the pixels of the back bitmap.
 */
#include "media/frame_message_box.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "platform/key_map.h"

namespace {

using platform::Message;
using platform::MessageBoxAnswer;
using platform::MessageBoxButtons;
namespace vk = platform::vk;

// Does nothing with its calls. The tests need its address, which tells messages for the main
// window from those for the backdrop.
class CWindowStub : public platform::IWindow {
public:
    void WarpCursor(int, int) override {}
    intptr_t Send(Message, platform::WParam, platform::LParam) override { return 0; }
};

// Hands out the scripted messages one by one; an entry with the window null stands for a pass
// with an empty queue. When the script is used up the queue answers with a quit, so a box that
// never answers cannot hang the test.
class CScriptQueue : public platform::IMessageQueue {
public:
    platform::PeekResult Peek(platform::SMessage& message) override
    {
        // A posted quit goes ahead of input still in the script and is handed out once. Whoever
        // reads it must post it again if an outer loop is to see it too.
        if (quitPosted || script.empty()) {
            quitPosted = false;
            // A quit read while the script still holds input leaves this false, so a test can tell
            // a posted quit from a script that was used up.
            ranOut = script.empty();
            return platform::PeekResult::Quit;
        }
        message = script.front();
        script.pop_front();
        return message.window ? platform::PeekResult::Message : platform::PeekResult::Empty;
    }
    void PostQuit(int exitCode) override
    {
        quitPosted = true;
        code = exitCode;
    }
    int QuitCode() const override { return code; }

    std::deque<platform::SMessage> script;
    bool quitPosted = false;
    bool ranOut = false;
    // Starts at a value the tests do not expect, so reading 0 later proves that PostQuit was
    // called with 0.
    int code = -1;
};

// Keeps what the window surface was given to show: how often, and the frame's pixels.
class CRecordingPresenter : public platform::IPresenter {
public:
    void Present(const platform::CPicture& frame, const std::vector<platform::SRect>&) override
    {
        presents += 1;
        // Read at the moment of showing, because the box puts the counter back before Show returns
        // and a later look would miss the change.
        cursorCounterWhenShown = cursor ? cursor->Counter() : 0;
        platform::Argb argb = 0;
        // Bound by reference, so the colour is added to the watch itself. A copy would lose it at
        // the end of the pass.
        for (auto& [x, y, out] : watched) {
            frame.GetPixel(x, y, argb);
            out.push_back(argb);
        }
    }
    struct SWatch {
        int x, y;
        // Gains one colour for each present, in order: the first entry belongs to the first frame
        // shown, the second to the next.
        std::vector<platform::Argb> seen;
    };
    int presents = 0;
    int cursorCounterWhenShown = 0;
    platform::CCounterCursor* cursor = nullptr;
    std::vector<SWatch> watched;
};

// Fills the back surface before each test. Finding it again after Show proves that the box put the
// screen back.
constexpr platform::Argb kScreenColour = 0xff3c8250;

// The centres of the buttons: "Yes" and "No" of a question, the only "OK" of a notice.
constexpr int kButtonCentreY = CFrameMessageBox::kButtonY + 23;
// The arguments are the button's place in the row and the number of buttons in it, so a lone "OK"
// needs its own sum.
constexpr int YesX = CFrameMessageBox::ButtonX(0, 2) + CFrameMessageBox::kButtonWidth / 2;
constexpr int NoX = CFrameMessageBox::ButtonX(1, 2) + CFrameMessageBox::kButtonWidth / 2;
constexpr int OkX = CFrameMessageBox::ButtonX(0, 1) + CFrameMessageBox::kButtonWidth / 2;

// Holds a complete frame for the box and the helpers that fill the script. The helpers only queue
// messages; nothing is handled until Ask or Show runs.
class FrameMessageBox : public testing::Test {
public:
    FrameMessageBox()
        : backBitmap(800, 600),
          backSurface(backBitmap),
          windowSurface(presenter),
          box({.queue = &queue,
               .mainWindow = &mainWindow,
               .backBitmap = &backBitmap,
               .backSurface = &backSurface,
               .windowSurface = &windowSurface,
               .procedure =
                   [this](platform::IWindow*, Message message, platform::WParam wParam,
                          platform::LParam) {
                       // Records the message and its key instead of acting on it, so a test can
                       // compare exactly what the box let through to the screen.
                       delivered.push_back({message, static_cast<int>(wParam)});
                       return intptr_t{0};
                   },
               .framePeriodMs = 10},
              [](MessageBoxAnswer answer) {
                  return answer == MessageBoxAnswer::Yes  ? std::wstring(L"Ja")
                         : answer == MessageBoxAnswer::No ? std::wstring(L"Nej")
                                                          : std::wstring(L"OK");
              })
    {
        backSurface.Clear(kScreenColour);
        presenter.cursor = &services.cursor;
    }

    platform::SMessage Key(Message message, int key, bool repeat = false)
    {
        platform::SMessage m;
        m.window = &mainWindow;
        m.message = message;
        m.wParam = static_cast<platform::WParam>(key);
        // Laid out as in a Windows key message: the low bits hold a repeat count of 1, and bit 30
        // is set when the key was already down before this message.
        m.lParam = 1 | (repeat ? platform::LParam{1} << 30 : 0);
        return m;
    }
    platform::SMessage Mouse(Message message, int x, int y, platform::IWindow* window = nullptr)
    {
        platform::SMessage m;
        // No window given means the main window, the one the box belongs to.
        m.window = window ? window : &mainWindow;
        m.message = message;
        m.lParam = platform::MakePositionParam(x, y);
        return m;
    }
    // Queues a press and a release at the same point. Cases where the two differ push the messages
    // themselves.
    void Click(int x, int y, platform::IWindow* window = nullptr)
    {
        queue.script.push_back(Mouse(Message::LeftDown, x, y, window));
        queue.script.push_back(Mouse(Message::LeftUp, x, y, window));
    }
    void Press(int key)
    {
        queue.script.push_back(Key(Message::KeyDown, key));
        queue.script.push_back(Key(Message::KeyUp, key));
    }
    // A default message has no window, which the queue reports as a pass without input.
    void Idle() { queue.script.push_back(platform::SMessage{}); }
    // Opens the box on whatever the test has queued and returns when it has an answer. Input must
    // be queued before this call, since nothing can add to the script while it runs.
    MessageBoxAnswer Ask(MessageBoxButtons buttons = MessageBoxButtons::YesNo)
    {
        return box.Show(L"Do you want to stop playing now?", L"Tavlora", buttons,
                        platform::MessageBoxIcon::Question);
    }

    // Members are built in this order and destroyed in reverse, whatever the initializer list
    // says. The presenter and the bitmap must come before the surfaces made from them, and the box
    // comes last because it is given pointers to the others.
    CFakeServices services;
    CWindowStub mainWindow;
    CWindowStub backdrop;
    CScriptQueue queue;
    CRecordingPresenter presenter;
    platform::CPicture backBitmap;
    platform::CSurface backSurface;
    platform::CSurface windowSurface;
    std::vector<std::pair<Message, int>> delivered;
    CFrameMessageBox box;
};

// How a question is answered. Each row is a script of input; when the script ends without an
// answer the queue quits, which answers "no" as well, so rows that must not answer end with a
// last step that tells them apart.
struct SAnswerCase {
    const char* why;
    // Runs before the box opens and only fills the queue. It takes the fixture so that it can use
    // the helpers and the backdrop.
    std::function<void(FrameMessageBox&)> script;
    MessageBoxAnswer expected;
};

// Adds the table row to the plain fixture, so these cases and the single tests below share one
// set-up.
class FrameMessageBoxAnswers : public FrameMessageBox,
                               public testing::WithParamInterface<SAnswerCase> {};

TEST_P(FrameMessageBoxAnswers, AsTheInputSays)
{
    GetParam().script(*this);
    EXPECT_EQ(Ask(), GetParam().expected) << GetParam().why;
    // An expected "no" could also come from the quit at the end of the script. This check makes
    // sure that a key or click gave the answer.
    EXPECT_FALSE(queue.ranOut) << GetParam().why << ": the box did not answer by itself";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameMessageBoxAnswers,
    testing::Values(
        SAnswerCase{"Enter presses the default button, no",
                    [](FrameMessageBox& box) { box.Press(vk::Return); }, MessageBoxAnswer::No},
        SAnswerCase{"Space presses it too", [](FrameMessageBox& box) { box.Press(vk::Space); },
                    MessageBoxAnswer::No},
        SAnswerCase{"Escape answers no",
                    [](FrameMessageBox& box) {
                        box.Press(vk::Tab);  // even with the focus on yes
                        box.Press(vk::Escape);
                    },
                    MessageBoxAnswer::No},
        SAnswerCase{"Tab moves the focus to yes",
                    [](FrameMessageBox& box) {
                        // The focus starts on no, so one Tab is enough to reach yes.
                        box.Press(vk::Tab);
                        box.Press(vk::Return);
                    },
                    MessageBoxAnswer::Yes},
        SAnswerCase{"Tab wraps round to no",
                    [](FrameMessageBox& box) {
                        // The focus goes from no to yes and back to no, where Enter presses it.
                        box.Press(vk::Tab);
                        box.Press(vk::Tab);
                        box.Press(vk::Return);
                    },
                    MessageBoxAnswer::No},
        SAnswerCase{"Left to yes, Left again stays",
                    [](FrameMessageBox& box) {
                        box.Press(vk::Left);
                        // If Left wrapped round as Tab does, this second press would bring the
                        // focus back to no and Space would answer no.
                        box.Press(vk::Left);
                        box.Press(vk::Space);
                    },
                    MessageBoxAnswer::Yes},
        SAnswerCase{"Left then Right is back on no",
                    [](FrameMessageBox& box) {
                        box.Press(vk::Left);
                        box.Press(vk::Right);
                        box.Press(vk::Return);
                    },
                    MessageBoxAnswer::No},
        SAnswerCase{"a click on yes", [](FrameMessageBox& box) { box.Click(YesX, kButtonCentreY); },
                    MessageBoxAnswer::Yes},
        SAnswerCase{
            "the right button acts as the left",
            [](FrameMessageBox& box) {
                // The press and the release both come from the right button, and together they
                // count as one full click.
                box.queue.script.push_back(box.Mouse(Message::RightDown, YesX, kButtonCentreY));
                box.queue.script.push_back(box.Mouse(Message::RightUp, YesX, kButtonCentreY));
            },
            MessageBoxAnswer::Yes},
        SAnswerCase{"a click outside the panel does nothing; Tab then goes from no to yes",
                    [](FrameMessageBox& box) {
                        // This point lies outside the panel. The next click lands on the panel but
                        // on no button, and neither may answer or move the focus away from no.
                        box.Click(60, 60);
                        box.Click(YesX, CFrameMessageBox::kPanelY + 100);  // on the message
                        box.Press(vk::Tab);
                        box.Press(vk::Return);
                    },
                    MessageBoxAnswer::Yes},
        SAnswerCase{"pressed on yes, released on no: no answer, but yes has the focus",
                    [](FrameMessageBox& box) {
                        // The press alone moves the focus to yes. The release over no must not
                        // count for either button, so the box is still open when Enter arrives and
                        // presses yes.
                        box.queue.script.push_back(
                            box.Mouse(Message::LeftDown, YesX, kButtonCentreY));
                        box.queue.script.push_back(box.Mouse(Message::LeftUp, NoX, kButtonCentreY));
                        box.Press(vk::Return);
                    },
                    MessageBoxAnswer::Yes},
        SAnswerCase{"a click on the backdrop where yes would be is outside the frame",
                    [](FrameMessageBox& box) {
                        // The same coordinates as a real click on yes, but addressed to another
                        // window. From no, the two Tabs then go to yes and back, Left goes to yes
                        // again and Enter answers.
                        box.Click(YesX, kButtonCentreY, &box.backdrop);
                        box.Press(vk::Tab);
                        box.Press(vk::Tab);
                        box.Press(vk::Left);
                        box.Press(vk::Return);
                    },
                    MessageBoxAnswer::Yes},
        SAnswerCase{"a key held when the box opened repeats without answering",
                    [](FrameMessageBox& box) {
                        // The flag marks these as repeats of a key that was already down. Taken as
                        // fresh presses, either one would answer no at once instead of the
                        // expected yes.
                        box.queue.script.push_back(box.Key(Message::KeyDown, vk::Return, true));
                        box.queue.script.push_back(box.Key(Message::KeyDown, vk::Escape, true));
                        // A release without a fresh press before it must not answer either.
                        box.queue.script.push_back(box.Key(Message::KeyUp, vk::Return));
                        box.Press(vk::Tab);
                        // A fresh press of the same key does count, so the earlier repeat has not
                        // blocked Enter for good.
                        box.Press(vk::Return);
                    },
                    MessageBoxAnswer::Yes}));

TEST_F(FrameMessageBox, NoticesAnswerOkToEveryWayOfClosingThem)
{
    Press(vk::Return);
    EXPECT_EQ(Ask(MessageBoxButtons::Ok), MessageBoxAnswer::Ok);
    // A notice has no "no" to fall back on, so Escape gives ok here where a question gets no.
    Press(vk::Escape);
    EXPECT_EQ(Ask(MessageBoxButtons::Ok), MessageBoxAnswer::Ok);
    // The position is worked out for a row of one button and so differs in its arguments from YesX
    // and NoX.
    Click(OkX, kButtonCentreY);
    EXPECT_EQ(Ask(MessageBoxButtons::Ok), MessageBoxAnswer::Ok);
    EXPECT_FALSE(queue.ranOut);
}

TEST_F(FrameMessageBox, ACaptionTooWideForItsLineIsCut)
{
    for (const auto& [caption, cut] :
         {std::pair{std::wstring(L"Tavlora"), false},
          std::pair{std::wstring(L"Do you really want to delete the profile Kimberley-Josephine?"),
                    true}}) {
        // Queued only so that Show returns. The answer is ignored, and the caption is read after
        // the box has closed.
        Press(vk::Return);
        box.Show(L"Sure?", caption, MessageBoxButtons::YesNo, platform::MessageBoxIcon::Question);
        if (cut) {
            EXPECT_TRUE(box.ShownCaption().ends_with(L"\u2026"));
            // Without its last character, the ellipsis, the shown text must be an unchanged
            // beginning of the full caption.
            EXPECT_TRUE(
                caption.starts_with(box.ShownCaption().substr(0, box.ShownCaption().size() - 1)));
        } else {
            EXPECT_EQ(box.ShownCaption(), caption);
        }
    }
}

TEST_F(FrameMessageBox, ClosingTheWindowAnswersNoAndLeavesTheQuitForTheMainLoop)
{
    Press(vk::Tab);  // yes has the focus, but nobody pressed it
    // Only the window and the message matter here; the position is a filler. Without this message
    // the script would run out and the queue's own quit would end the box.
    queue.script.push_back(Mouse(Message::Destroy, 0, 0));
    EXPECT_EQ(Ask(), MessageBoxAnswer::No);
    // The box has to post this quit itself, as the script holds none. Left in the queue, it is
    // still there for the main loop to read.
    EXPECT_TRUE(queue.quitPosted);
    EXPECT_EQ(queue.code, 0);

    // A box asked for after the quit was posted answers at once and keeps the quit posted.
    queue.script.push_back(Key(Message::KeyDown, vk::Tab));
    // The quit from the first box is still posted and goes ahead of the Tab. Peek clears
    // quitPosted when it hands the quit out, so a box that reads it there must post it again for
    // the next check to hold.
    EXPECT_EQ(Ask(), MessageBoxAnswer::No);
    EXPECT_TRUE(queue.quitPosted);
    EXPECT_EQ(queue.script.size(), 1u) << "no input was taken";
}

TEST_F(FrameMessageBox, DrawsOverTheScreenPacedAndPutsTheScreenBack)
{
    // A white patch in the corner covers the first watched point, (5, 5). Being far brighter than
    // the screen colour, it makes the dimming easy to measure.
    backSurface.FillRectangle(platform::CBrush(0xffffffff), 0, 0, 10, 10);
    // The second point lies on the yes button, 12 pixels above its centre, and shows whether the
    // button's look changes.
    presenter.watched = {{5, 5, {}}, {YesX, kButtonCentreY - 12, {}}};
    Idle();
    Idle();
    // The only input before Escape, and the reason for the second frame.
    queue.script.push_back(Mouse(Message::MouseMove, YesX, kButtonCentreY));
    Idle();
    Idle();
    Press(vk::Escape);
    // Takes the counter from 0 to -1. The box must raise it to 0 while open and leave it at -1
    // again.
    services.cursor.Show(false);  // the reward game hides the pointer while a ball flies

    EXPECT_EQ(Ask(), MessageBoxAnswer::No);

    // Drawn once at the start and once when the pointer lit yes, not on every pass; every pass
    // without input slept for the frame period.
    EXPECT_EQ(presenter.presents, 2);
    // One sleep for each of the four Idle entries, at 10 ms each. The passes that brought the
    // mouse move and the key add none.
    EXPECT_EQ(services.clock.sleeps, 4);
    EXPECT_EQ(services.clock.sleptMs, 40u);
    // The screen under the box is dimmed, the lit button differs from the one at rest.
    ASSERT_EQ(presenter.watched[0].seen.size(), 2u);
    // The mask keeps the lowest byte, blue. White starts at 255 there and must end below 192, so
    // at least a quarter of it is gone.
    EXPECT_LT(presenter.watched[0].seen[0] & 0xff, 0xc0u) << "the white corner is dimmed";
    EXPECT_NE(presenter.watched[1].seen[0], presenter.watched[1].seen[1]) << "yes lit up";
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Arrow);
    // The pointer shows while the box is open and is hidden again afterwards.
    EXPECT_EQ(presenter.cursorCounterWhenShown, 0);
    // Back to the hidden state from before the box, not simply to a shown cursor.
    EXPECT_EQ(services.cursor.Counter(), -1);

    platform::Argb argb = 0;
    // Read from the back bitmap after Show has returned: the patch must be pure white again, not
    // the dimmed colour the presenter saw.
    backBitmap.GetPixel(5, 5, argb);
    EXPECT_EQ(argb, 0xffffffffu);
    // The middle of the 800 by 600 bitmap.
    backBitmap.GetPixel(400, 300, argb);
    EXPECT_EQ(argb, kScreenColour) << "the screen's frame is back under the closed box";
}

TEST_F(FrameMessageBox, TheScreenSeesOnlyTheKeyReleasesAndOnlyAfterTheBoxClosed)
{
    queue.script.push_back(Key(Message::KeyUp, vk::Escape));  // the key that opened the box
    queue.script.push_back(Mouse(Message::MouseMove, 10, 10));
    Click(20, 20);
    Press(vk::Tab);
    // Only the press is queued. It is enough to answer, and with no release in the script none can
    // appear in the list below.
    queue.script.push_back(Key(Message::KeyDown, vk::Return));
    EXPECT_EQ(Ask(), MessageBoxAnswer::Yes);
    // Two releases out of seven messages, in the order they were queued. The mouse move, the click
    // and both key presses are held back, since they were meant for the box.
    const std::vector<std::pair<Message, int>> expected = {{Message::KeyUp, vk::Escape},
                                                           {Message::KeyUp, vk::Tab}};
    EXPECT_EQ(delivered, expected);
}

TEST(FrameMessageBoxWithoutFrame, AnswersTheDefaultWithoutTakingInput)
{
    CFakeServices services;
    CScriptQueue queue;
    // One entry that would be read as an empty pass. It is still there at the end if the box never
    // looked into the queue.
    queue.script.push_back({});
    CFrameMessageBox::SFrame onlyQueue;
    onlyQueue.queue = &queue;
    // With a queue but no window, bitmap or surface, and no label function, the box cannot be
    // shown. It falls back on the default: no for a question, ok for a notice.
    CFrameMessageBox box(onlyQueue, nullptr);
    EXPECT_EQ(
        box.Show(L"text", L"caption", MessageBoxButtons::YesNo, platform::MessageBoxIcon::Question),
        MessageBoxAnswer::No);
    EXPECT_EQ(box.Show(L"text", L"caption", MessageBoxButtons::Ok, platform::MessageBoxIcon::Error),
              MessageBoxAnswer::Ok);
    EXPECT_EQ(queue.script.size(), 1u);
}

}  // namespace
